// Reading the largest configuration's file (80 messages of 40 characters,
// embedded fields in every row) with ReadAwlFile, against reading the same
// file's bytes plainly into memory. Both with the parameter block at byte 0,
// where the reader also checks the whole assignment section for the block's
// place, and with the pointer word, which names it.

#include "largestconfig.h"

#include <benchmark/benchmark.h>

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

void BM_ReadAwlFile(benchmark::State& state) {
    const std::string strPath = WriteLargestFile(state.range(0) != 0);
    CTdCfgData data;
    for (auto _ : state) {
        if (!data.ReadAwlFile(strPath))
            state.SkipWithError("ReadAwlFile failed");
        benchmark::DoNotOptimize(data.m_abMsgText);
    }
    std::remove(strPath.c_str());
}
BENCHMARK(BM_ReadAwlFile)->ArgName("pointer")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state) {
    const std::string strPath = WriteLargestFile(false);
    std::string strText;
    for (auto _ : state) {
        std::FILE* f = std::fopen(strPath.c_str(), "rb");
        if (!f) {
            state.SkipWithError("cannot open");
            break;
        }
        std::fseek(f, 0, SEEK_END);
        strText.resize(static_cast<size_t>(std::ftell(f)));
        std::rewind(f);
        if (std::fread(strText.data(), 1, strText.size(), f) != strText.size())
            state.SkipWithError("plain read failed");
        std::fclose(f);
        benchmark::DoNotOptimize(strText.data());
    }
    state.counters["bytes"] = static_cast<double>(strText.size());
    std::remove(strPath.c_str());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
