#pragma once

// What the round-trip test, the reader test and the reader's fuzz target
// count as the same configuration, and the writer's text as a string. No
// test framework here: the fuzz target uses it too.

#include "tdcfgdata.h"
#include "tdcfgsink.h"

#include <cstring>
#include <string>

// The AWL text of d; empty when the writer refuses the record.
inline std::string WriteToString(const CTdCfgData& d) {
    CTdCfgStringSink sink;
    if (!d.WriteAwl(sink))
        return {};
    return sink.m_strText;
}

// The first field the file carries in which got differs from want, named;
// empty when they agree. The file carries every field but the path, the
// password while the password is off (the reader keeps the record's own),
// and nothing beyond the configured messages and their size.
inline std::string DescribeContentDifference(const CTdCfgData& got, const CTdCfgData& want) {
    struct Field {
        const char* pszName;
        bool bSame;
    } const aFields[] = {
        {"data block number", got.m_nDbNumber == want.m_nDbNumber},
        {"language", got.m_nLanguage == want.m_nLanguage},
        {"character set", got.m_nCharSet == want.m_nCharSet},
        {"time-of-day menu", got.m_bTimeOfDayMenu == want.m_bTimeOfDayMenu},
        {"forced menu", got.m_bForceMenu == want.m_bForceMenu},
        {"password flag", got.m_bPassword == want.m_bPassword},
        {"password", !want.m_bPassword || got.m_nPassword == want.m_nPassword},
        {"function key byte", got.m_nFKeyByte == want.m_nFKeyByte},
        {"update rate", got.m_nUpdateRate == want.m_nUpdateRate},
        {"message size", got.m_nMsgChars == want.m_nMsgChars},
        {"message count", got.m_nMsgCount == want.m_nMsgCount},
        {"block start", got.m_nBlockStart == want.m_nBlockStart},
        {"pointer word", got.m_bBlockPointer == want.m_bBlockPointer},
        {"enable-flag start", got.m_nEnableStart == want.m_nEnableStart},
        {"message start", got.m_nMsgStart == want.m_nMsgStart},
    };
    for (const Field& f : aFields) {
        if (!f.bSame)
            return f.pszName;
    }
    for (int v = 0; v < want.m_nMsgCount && v < kMaxMessages; ++v) {
        if (std::memcmp(got.m_abMsgText[v], want.m_abMsgText[v],
                        static_cast<size_t>(want.m_nMsgChars)) != 0)
            return "text of message " + std::to_string(v + 1);
        if (got.m_abMsgAck[v] != want.m_abMsgAck[v])
            return "acknowledgement of message " + std::to_string(v + 1);
    }
    return {};
}
