// Reading the largest configuration's file (80 messages of 40 characters,
// embedded fields in every row) with ReadAwlFile, against reading the same
// file's bytes plainly into memory. Both with the parameter block at byte 0,
// where the reader also checks the whole assignment section for the block's
// place, and with the pointer word, which names it.
//
// Target: a read takes at most 5 times the plain read of the same bytes.
// The counter x_plain reports that ratio, both timed in the same run.

#include "largestconfig.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

std::string WriteLargestFile(bool bPointer) {
    CTdCfgData data = MakeLargestConfiguration(bPointer);
    data.m_strFileName = MakeBenchPath(bPointer ? "bench_reader.ptr" : "bench_reader");
    if (!data.WriteAwlFile())
        return std::string();
    return data.m_strFileName;
}

// The file's bytes into strText with one fread; false when that fails.
bool ReadPlain(const std::string& strPath, std::string& strText) {
    std::FILE* f = std::fopen(strPath.c_str(), "rb");
    if (!f)
        return false;
    std::fseek(f, 0, SEEK_END);
    strText.resize(static_cast<size_t>(std::ftell(f)));
    std::rewind(f);
    const bool bDone = std::fread(strText.data(), 1, strText.size(), f) == strText.size();
    std::fclose(f);
    return bDone;
}

using CClock = std::chrono::steady_clock;

// Seconds per plain read of the file at strPath, averaged over many reads.
double TimePlainRead(const std::string& strPath) {
    constexpr int kReads = 2000;
    std::string strText;
    const CClock::time_point start = CClock::now();
    for (int i = 0; i < kReads; ++i) {
        ReadPlain(strPath, strText);
        benchmark::DoNotOptimize(strText.data());
    }
    return std::chrono::duration<double>(CClock::now() - start).count() / kReads;
}

void BM_ReadAwlFile(benchmark::State& state) {
    const std::string strPath = WriteLargestFile(state.range(0) != 0);
    const double dPlain = TimePlainRead(strPath);
    CTdCfgData data;
    const CClock::time_point start = CClock::now();
    for (auto _ : state) {
        if (!data.ReadAwlFile(strPath))
            state.SkipWithError("ReadAwlFile failed");
        benchmark::DoNotOptimize(data.m_abMsgText);
    }
    const double dRead = std::chrono::duration<double>(CClock::now() - start).count() /
                         static_cast<double>(state.iterations());
    state.counters["x_plain"] = dRead / dPlain;
    std::remove(strPath.c_str());
}
BENCHMARK(BM_ReadAwlFile)->ArgName("pointer")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state) {
    const std::string strPath = WriteLargestFile(false);
    std::string strText;
    for (auto _ : state) {
        if (!ReadPlain(strPath, strText)) {
            state.SkipWithError("plain read failed");
            break;
        }
        benchmark::DoNotOptimize(strText.data());
    }
    state.counters["bytes"] = static_cast<double>(strText.size());
    std::remove(strPath.c_str());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
