// Writes the fuzzer's seed corpus: the writer's files for a spread of
// random configurations, into the directory named by the first argument.

#include "../tests/model/randomconfig.h"
#include "tdcfgdata.h"
#include "tdcfgsink.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY [COUNT]\n", argv[0]);
        return 2;
    }
    const int nCount = argc > 2 ? std::stoi(argv[2]) : 40;
    std::mt19937 rng(20261212);
    int nWritten = 0;
    for (int i = 0; i < nCount; ++i) {
        CTdCfgData d;
        if (i > 0)
            MakeRandomConfig(d, rng, i % 8 != 0); // small files fuzz faster
        CTdCfgStringSink sink;
        if (!d.WriteAwl(sink))
            continue;
        std::ofstream(std::string(argv[1]) + "/seed" + std::to_string(i) + ".awl", std::ios::binary)
            << sink.m_strText;
        ++nWritten;
    }
    std::printf("%d seed files\n", nWritten);
    return 0;
}
