// Writing the largest configuration (80 messages of 40 characters, embedded
// fields in every row) as an AWL file, against one plain write of the same
// bytes to the same place.

#include "largestconfig.h"
#include "tdcfgsink.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

void BM_WriteAwlFile(benchmark::State& state) {
    CTdCfgData data = MakeLargestConfiguration(false);
    data.m_strFileName = MakeBenchPath("bench_writer");
    const std::string strPath = data.m_strFileName;
    for (auto _ : state) {
        if (!data.WriteAwlFile())
            state.SkipWithError("WriteAwlFile failed");
    }
    std::remove(strPath.c_str());
}
BENCHMARK(BM_WriteAwlFile)->Unit(benchmark::kMicrosecond);

// The text alone, into memory: what formatting costs without the file.
void BM_WriteAwlToMemory(benchmark::State& state) {
    const CTdCfgData data = MakeLargestConfiguration(false);
    for (auto _ : state) {
        CTdCfgStringSink sink;
        if (!data.WriteAwl(sink))
            state.SkipWithError("WriteAwl failed");
        benchmark::DoNotOptimize(sink.m_strText.data());
    }
}
BENCHMARK(BM_WriteAwlToMemory)->Unit(benchmark::kMicrosecond);

void BM_PlainWrite(benchmark::State& state) {
    const std::string strPath = MakeBenchPath("bench_plain");
    CTdCfgStringSink sink;
    MakeLargestConfiguration(false).WriteAwl(sink);
    const std::string& strText = sink.m_strText;
    state.counters["bytes"] = static_cast<double>(strText.size());
    for (auto _ : state) {
        std::FILE* f = std::fopen(strPath.c_str(), "wb");
        if (!f || std::fwrite(strText.data(), 1, strText.size(), f) != strText.size())
            state.SkipWithError("plain write failed");
        if (f)
            std::fclose(f);
    }
    std::remove(strPath.c_str());
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
