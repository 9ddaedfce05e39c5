// Reading the largest configuration's file (80 messages of 40 characters,
// embedded fields in every row) with ReadAwlFile, against reading the same
// file's bytes plainly into memory. Both with the parameter block at byte 0,
// where the reader also checks the whole assignment section for the block's
// place, and with the pointer word, which names it.

#include "tdcfgdata.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

CTdCfgData LargestConfiguration(bool bPointer) {
    CTdCfgData data;
    data.m_nCharSet = 0;
    data.m_bPassword = true;
    data.m_nMsgChars = 40;
    data.m_nMsgCount = kMaxMessages;
    data.m_bBlockPointer = bPointer;
    data.m_nBlockStart = bPointer ? 2 : 0;
    data.m_nEnableStart = 16;
    data.m_nMsgStart = 32;
    for (int v = 0; v < kMaxMessages; ++v) {
        uint8_t* p = data.m_abMsgText[v];
        for (int k = 0; k < kMessageBytes; ++k)
            p[k] = static_cast<uint8_t>(0x41 + (v + k) % 26);
        // A real, a word and a no-data field in each row.
        for (int nRow = 0; nRow < 2; ++nRow) {
            uint8_t* r = p + nRow * kRowBytes;
            r[1] = 0x19, r[2] = 0x52, r[3] = r[4] = r[5] = r[6] = 0;
            r[9] = 0x11, r[10] = 0x13, r[11] = r[12] = 0;
            r[16] = 0x11, r[17] = 0x00;
        }
    }
    return data;
}

std::string WriteLargestFile(bool bPointer) {
    const char* pszDir = std::getenv("TMPDIR");
    CTdCfgData data = LargestConfiguration(bPointer);
    data.m_strFileName = std::string(pszDir && *pszDir ? pszDir : "/tmp") + "/bench_reader." +
                         std::to_string(getpid()) + (bPointer ? ".ptr" : "") + ".awl";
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
