// Writing the largest configuration (80 messages of 40 characters, every one
// with embedded fields) as an AWL file, against one plain write of the same
// bytes to the same place.

#include "tdcfgdata.h"
#include "tdcfgsink.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

CTdCfgData LargestConfiguration(const std::string& strPath) {
    CTdCfgData data;
    data.m_nCharSet = 0;
    data.m_bPassword = true;
    data.m_nMsgChars = 40;
    data.m_nMsgCount = kMaxMessages;
    data.m_nEnableStart = 14;
    data.m_nMsgStart = 32;
    data.m_strFileName = strPath;
    for (int v = 0; v < kMaxMessages; ++v) {
        uint8_t* p = data.m_abMsgText[v];
        for (int k = 0; k < kMessageBytes; ++k)
            p[k] = static_cast<uint8_t>(0x41 + (v + k) % 26);
        // A double-word field and a word field in each row.
        for (int nRow = 0; nRow < 2; ++nRow) {
            uint8_t* r = p + nRow * kRowBytes;
            r[2] = 0x19, r[3] = 0x52, r[4] = r[5] = r[6] = r[7] = 0;
            r[10] = 0x11, r[11] = 0x13, r[12] = r[13] = 0;
        }
    }
    return data;
}

std::string TempPath(const char* pszName) {
    const char* pszDir = std::getenv("TMPDIR");
    return std::string(pszDir && *pszDir ? pszDir : "/tmp") + "/" + pszName + "." +
           std::to_string(getpid()) + ".awl";
}

void BM_WriteAwlFile(benchmark::State& state) {
    std::string strPath = TempPath("bench_writer");
    CTdCfgData data = LargestConfiguration(strPath);
    for (auto _ : state) {
        if (!data.WriteAwlFile())
            state.SkipWithError("WriteAwlFile failed");
    }
    std::remove(strPath.c_str());
}
BENCHMARK(BM_WriteAwlFile)->Unit(benchmark::kMicrosecond);

void BM_PlainWrite(benchmark::State& state) {
    std::string strPath = TempPath("bench_plain");
    CTdCfgStringSink sink;
    LargestConfiguration(strPath).WriteAwl(sink);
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
