/*
 * Fills a CTdCfgData with the maximum number of messages at 40 characters, with fixed field bytes
 * in both rows of each message. It also builds scratch file paths for the benchmarks that are
 * unique to the process.
 */
#include "largestconfig.h"

#include <cstddef>
#include <cstdlib>
#include <unistd.h>

CTdCfgData MakeLargestConfiguration(bool bPointer) {
    CTdCfgData data;
    data.m_nCharSet = 0;
    data.m_bPassword = true;
    data.m_nMsgChars = 40;
    data.m_nMsgCount = kMaxMessages;
    data.m_bBlockPointer = bPointer;
    // With the pointer word the block sits at byte 2, and without it at byte 0.
    data.m_nBlockStart = bPointer ? 2 : 0;
    data.m_nEnableStart = 16;
    data.m_nMsgStart = 32;
    for (int v = 0; v < kMaxMessages; ++v) {
        uint8_t* p = data.m_abMsgText[v];
        for (int k = 0; k < kMessageBytes; ++k)
            p[k] = static_cast<uint8_t>(0x41 + (v + k) % 26);
        for (int nRow = 0; nRow < 2; ++nRow) {
            // Both rows get the same field bytes at offsets 1–6, 9–12 and 16–17, which overwrite
            // the letters placed there just before.
            uint8_t* r = p + static_cast<ptrdiff_t>(nRow) * kRowBytes;
            r[1] = 0x19, r[2] = 0x52, r[3] = r[4] = r[5] = r[6] = 0;
            r[9] = 0x11, r[10] = 0x13, r[11] = r[12] = 0;
            r[16] = 0x11, r[17] = 0x00;
        }
    }
    return data;
}

std::string MakeBenchPath(const std::string& strName) {
    const char* pszDir = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp, and the pid keeps concurrent runs apart:
    // "bench_reader" in process 42 gives /tmp/bench_reader.42.awl.
    return std::string(pszDir && *pszDir ? pszDir : "/tmp") + "/" + strName + "." +
           std::to_string(getpid()) + ".awl";
}
