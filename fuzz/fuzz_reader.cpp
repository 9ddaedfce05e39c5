// libFuzzer target for the AWL reader. Any input must either fail with the
// record at its defaults, or give a record whose values index no table out
// of range; a record that can be written must read back the same, and every
// message operation must keep to the message's 40 bytes (each message is
// copied into a heap block of exactly that size, so that the address
// sanitizer sees any step outside).

#include "tdcfgdata.h"
#include "tdcfgmessage.h"
#include "tdcfgreadresult.h"
#include "tdcfgsamecontent.h"
#include "tdcfgsink.h"
#include "tdcfgtables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

void Check(bool bOk, const char* pszWhat) {
    if (!bOk) {
        std::fprintf(stderr, "check failed: %s\n", pszWhat);
        std::abort();
    }
}

void ExerciseMessage(const uint8_t* pText, uint8_t nSeed) {
    std::unique_ptr<uint8_t[]> ab(new uint8_t[kMessageBytes]);
    TdMessage msg(ab.get(), kMessageBytes);
    for (int p = 0; p < kMessageBytes; ++p) {
        std::memcpy(ab.get(), pText, kMessageBytes);
        const int r = p / kRowBytes, c = p % kRowBytes;
        CTdCfgFieldLocation loc = LocateField(msg, p);
        Check(loc.m_nStart / kRowBytes == r &&
                  loc.m_nStart % kRowBytes + loc.m_nLength <= kRowBytes &&
                  loc.m_nRoom <= kRowBytes - loc.m_nStart % kRowBytes,
              "located field inside its row");
        Check(loc.m_bFound == IsInField(GetMessageRow(msg, r), c), "IsInField agrees");
        switch ((nSeed + p) % 6) {
        case 0:
            PlaceField(msg, loc.m_nStart, loc.m_nLength, static_cast<uint16_t>(nSeed << 8 | p));
            break;
        case 1:
            RemoveField(msg, loc.m_nStart, loc.m_nLength);
            break;
        case 2:
            TypeChar(GetMessageRow(msg, r), c, static_cast<uint8_t>(0x20 + nSeed % 0xE0), true);
            break;
        case 3:
            TypeChar(GetMessageRow(msg, r), c, 'x', false);
            break;
        case 4:
            BackspaceChar(GetMessageRow(msg, r), c);
            break;
        case 5:
            DeleteChar(GetMessageRow(msg, r), c);
            break;
        }
        SetMessageAckBits(msg, false);
        Check(!HasMessageAck(msg), "ack bits cleared");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    std::string_view strText(reinterpret_cast<const char*>(pData), nSize);
    static const CTdCfgData defaults;
    CTdCfgData d;
    CTdCfgReadResult result;
    if (!d.ReadAwl(strText, &result)) {
        Check(!result.IsOk(), "failure has a status");
        Check(DescribeContentDifference(d, defaults).empty() && d.m_strFileName.empty(),
              "failure leaves the defaults");
        return 0;
    }
    Check(result.IsOk(), "success has no failure status");
    Check(d.m_nMsgCount >= 1 && d.m_nMsgCount <= kMaxMessages, "message count in range");
    Check(!GetLanguageName(d.m_nLanguage).empty(), "language in the table");
    Check(IsValidCharSet(d.m_nCharSet), "character set in the table");
    Check(!GetUpdateRateText(d.m_nUpdateRate).empty(), "update rate in the table");
    Check(d.m_nMsgChars == 20 || d.m_nMsgChars == 40, "message size");
    for (int v = 0; v < d.m_nMsgCount; ++v) {
        Check(d.m_abMsgAck[v] == (d.GetMessageAck(v) ? 1 : 0), "ack flag matches the fields");
        ExerciseMessage(d.m_abMsgText[v], static_cast<uint8_t>(nSize + v));
    }

    if (d.IsWritable()) {
        const std::string strText = WriteToString(d);
        Check(!strText.empty(), "writable record is written");
        CTdCfgData again;
        CTdCfgReadResult resultAgain;
        Check(again.ReadAwl(strText, &resultAgain), "written file reads back");
        Check(DescribeContentDifference(again, d).empty(), "written file reads back the same");
    }
    return 0;
}
