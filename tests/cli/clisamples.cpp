// Writes the documents that export gives for a spread of random
// configurations, one file each, into the directory named by the first
// argument: for the schema test and the import fuzzer's seed corpus.

#include "randomconfig.h"
#include "tdcfgexport.h"
#include "tdcfgreadresult.h"
#include "tdcfgsink.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

int WriteSamples(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY [COUNT]\n", argv[0]);
        return 2;
    }
    const int nCount = argc > 2 ? std::atoi(argv[2]) : 100;
    std::mt19937 rng(20261213);
    int nWritten = 0;
    for (int i = 0; i < nCount; ++i) {
        CTdCfgData d;
        if (i > 0)
            MakeRandomConfig(d, rng, i % 4 != 0);
        // Through the file and back, so that the document is the one export
        // gives for the file.
        CTdCfgStringSink sink;
        CTdCfgData read;
        CTdCfgReadResult result;
        nlohmann::ordered_json doc;
        std::string strError;
        if (!d.WriteAwl(sink) || !read.ReadAwl(sink.m_strText, &result) ||
            !ExportJson(read, result.m_nPasswordWord, &doc, &strError))
            continue;
        std::ofstream(std::string(argv[1]) + "/doc" + std::to_string(i) + ".json", std::ios::binary)
            << DumpJson(doc);
        ++nWritten;
    }
    std::printf("%d documents\n", nWritten);
    return nWritten > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Only the library can throw here (out of memory); say so instead of aborting.
    try {
        return WriteSamples(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
}
