#include "tdcfgdata.h"

#include "tdcfgtables.h"

#include <cstring>

CTdCfgData::CTdCfgData() {
    SetDefaults();
}

void CTdCfgData::SetDefaults() {
    m_nDbNumber = 1;
    m_strFileName.clear();
    m_nCharSet = 3;
    m_nLanguage = 0;
    m_bTimeOfDayMenu = 1;
    m_bForceMenu = 1;
    m_bPassword = false;
    m_nPassword = 6317;
    m_nFKeyByte = 0;
    m_nUpdateRate = 0;
    m_nMsgChars = 20;
    m_nMsgCount = 1;
    m_nBlockStart = 0;
    m_nEnableStart = 12;
    m_nMsgStart = 32;
    std::memset(m_abMsgAck, 0, sizeof m_abMsgAck);
    std::memset(m_abMsgText, 0x20, sizeof m_abMsgText);
}

bool CTdCfgData::HasCharSetWord() const {
    return m_nCharSet != 3 && m_nCharSet != 4;
}

bool CTdCfgData::HasPasswordWord() const {
    return m_bPassword || HasCharSetWord();
}

int CTdCfgData::GetBlockLength() const {
    return 10 + (HasPasswordWord() ? 2 : 0) + (HasCharSetWord() ? 2 : 0);
}

int CTdCfgData::GetBlockAddress() const {
    return (m_bBlockPointer && m_nBlockStart < 2) ? 2 : m_nBlockStart;
}

int CTdCfgData::GetEnableBytes() const {
    return (m_nMsgCount + 7) / 8;
}

int CTdCfgData::GetEnableByte(int v) const {
    return m_nEnableStart + v / 8;
}

int CTdCfgData::GetEnableBit(int v) const {
    return 7 - v % 8;
}

int CTdCfgData::GetMsgAddress(int v) const {
    return m_nMsgStart + v * m_nMsgChars;
}

namespace {

struct Range {
    long long nFirst;
    long long nEnd; // one past the last byte
    const char* pszName;
};

bool Overlap(const Range& a, const Range& b) {
    return a.nFirst < b.nEnd && b.nFirst < a.nEnd;
}

bool Fail(std::string* pstrReason, std::string strReason) {
    if (pstrReason)
        *pstrReason = std::move(strReason);
    return false;
}

} // namespace

bool CTdCfgData::IsWritable(std::string* pstrReason) const {
    if (GetLanguageName(m_nLanguage).empty())
        return Fail(pstrReason, "language index " + std::to_string(m_nLanguage) + " is not 0..5");
    if (GetUpdateRateText(m_nUpdateRate).empty())
        return Fail(pstrReason,
                    "update interval code " + std::to_string(m_nUpdateRate) + " is not 0..15");
    if (!IsValidCharSet(m_nCharSet))
        return Fail(pstrReason, "character set code " + std::to_string(m_nCharSet) + " is unknown");
    if (m_nMsgCount < 1 || m_nMsgCount > kMaxMessages)
        return Fail(pstrReason, "message count " + std::to_string(m_nMsgCount) + " is not 1..80");
    if (m_nMsgChars != 20 && m_nMsgChars != 40)
        return Fail(pstrReason, "message size " + std::to_string(m_nMsgChars) + " is not 20 or 40");
    if (m_nFKeyByte < 0 || m_nFKeyByte > 255)
        return Fail(pstrReason,
                    "function-key byte M" + std::to_string(m_nFKeyByte) + " is not M0..M255");
    // Each of these goes into one 16-bit word of the data block.
    struct Word {
        int nValue;
        const char* pszName;
        bool bWritten;
    } const aWords[] = {
        {m_nMsgStart, "message start", true},
        {m_nEnableStart, "enable-flag start", true},
        {m_nPassword, "password", HasPasswordWord()},
        // Also without a pointer word: the block must lie where the display can
        // address it, and within what the reader accepts.
        {m_nBlockStart, "parameter block start", true},
    };
    for (const Word& w : aWords) {
        if (w.bWritten && (w.nValue < 0 || w.nValue > 0xFFFF))
            return Fail(pstrReason, std::string(w.pszName) + " " + std::to_string(w.nValue) +
                                        " does not fit a word");
    }
    const Range aRanges[] = {
        {m_nBlockStart, static_cast<long long>(m_nBlockStart) + GetBlockLength(),
         "parameter block"},
        {m_nEnableStart, static_cast<long long>(m_nEnableStart) + GetEnableBytes(), "enable flags"},
        {m_nMsgStart, m_nMsgStart + static_cast<long long>(m_nMsgCount) * m_nMsgChars, "messages"},
        {0, m_bBlockPointer ? 2 : 0, "pointer word"},
    };
    for (size_t i = 0; i < std::size(aRanges); ++i) {
        for (size_t j = i + 1; j < std::size(aRanges); ++j) {
            if (Overlap(aRanges[i], aRanges[j]))
                return Fail(pstrReason, std::string(aRanges[i].pszName) + " and " +
                                            aRanges[j].pszName + " overlap");
        }
    }
    return true;
}
