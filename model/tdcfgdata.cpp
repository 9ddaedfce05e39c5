/*
 * Sets the defaults of the display configuration record and derives from its fields the parameter
 * block's length and address, the enable-bit positions and the message addresses. The derived
 * getters only read fields and trust a record that IsWritable accepts. IsWritable checks table
 * values and ranges, then the layout, and reports only the first problem. The acknowledgement
 * setter keeps m_abMsgAck and the control-byte bits in the message text in step.
 */
#include "tdcfgdata.h"

#include "tdcfglayout.h"
#include "tdcfgmessage.h"
#include "tdcfgparambits.h"
#include "tdcfgtables.h"

#include <cstring>
#include <vector>

CTdCfgData::CTdCfgData() {
    SetDefaults();
}

void CTdCfgData::SetDefaults() {
    // The defaults give one 20-character message at byte 32, enable bits at byte 12 and the block
    // at byte 0, with every message byte blank.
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
    m_nMsgChars = kRowBytes;
    m_nMsgCount = 1;
    m_nBlockStart = 0;
    m_nEnableStart = 12;
    m_nMsgStart = 32;
    std::memset(m_abMsgAck, 0, sizeof m_abMsgAck);
    std::memset(m_abMsgText, kBlank, sizeof m_abMsgText);
}

bool CTdCfgData::HasCharSetWord() const {
    return m_nCharSet != kCharSetOriginal && m_nCharSet != kCharSetBarGraph;
}

bool CTdCfgData::HasPasswordWord() const {
    return m_bPassword || HasCharSetWord();
}

int CTdCfgData::GetBlockLength() const {
    // A character-set word always brings a password word with it, so the length is the minimum,
    // the minimum plus one word, or the minimum plus two words.
    return kParamMinLength + (HasPasswordWord() ? kParamWordLength : 0) +
           (HasCharSetWord() ? kParamWordLength : 0);
}

int CTdCfgData::GetBlockAddress() const {
    // With a pointer word occupying bytes 0 and 1, a start of 0 or 1 moves to 2; a start of 2 or
    // more is used as given.
    return (m_bBlockPointer && m_nBlockStart < 2) ? 2 : m_nBlockStart;
}

int CTdCfgData::GetEnableBytes() const {
    // Example: 9 messages need (9+7)/8 = 2 bytes.
    return (m_nMsgCount + 7) / 8;
}

int CTdCfgData::GetEnableByte(int v) const {
    return m_nEnableStart + v / 8;
}

int CTdCfgData::GetEnableBit(int v) const {
    // Example: message 9 lies in byte m_nEnableStart+1, at bit 7-1 = 6.
    return 7 - v % 8;
}

int CTdCfgData::GetMsgAddress(int v) const {
    // Example: with start 32 and 40-character messages, message 2 starts at byte 112.
    return m_nMsgStart + v * m_nMsgChars;
}

long long CTdCfgData::GetMsgAreaBytes() const {
    return static_cast<long long>(m_nMsgCount) * m_nMsgChars;
}

namespace {

bool Fail(std::string* pstrReason, std::string strReason) {
    if (pstrReason)
        *pstrReason = std::move(strReason);
    return false;
}

} // namespace

// The checks run in a fixed order and stop at the first failure. The password range is checked
// only when the block will actually hold a password word.
bool CTdCfgData::IsWritable(std::string* pstrReason) const {
    if (GetLanguageName(m_nLanguage).empty())
        return Fail(pstrReason, "language index " + std::to_string(m_nLanguage) + " is not 0..5");
    if (GetUpdateRateText(m_nUpdateRate).empty())
        return Fail(pstrReason,
                    "update interval code " + std::to_string(m_nUpdateRate) + " is not 0..15");
    if (!IsValidCharSet(m_nCharSet))
        return Fail(pstrReason, "character set code " + std::to_string(m_nCharSet) + " is unknown");
    if (m_nMsgCount < 1 || m_nMsgCount > kMaxMessages)
        return Fail(pstrReason,
                    CTdCfgText(kMsgCountNotInRange, {std::to_string(m_nMsgCount)}).Fill());
    if (m_nMsgChars != kRowBytes && m_nMsgChars != kMessageBytes)
        return Fail(pstrReason, "message size " + std::to_string(m_nMsgChars) + " is not 20 or 40");
    if (m_nFKeyByte < 0 || m_nFKeyByte > kMaxFKeyByte)
        return Fail(pstrReason,
                    "function-key byte M" + std::to_string(m_nFKeyByte) + " is not M0..M255");
    if (HasPasswordWord() && (m_nPassword < 0 || m_nPassword > kMaxWordValue))
        return Fail(pstrReason, "password " + std::to_string(m_nPassword) + " does not fit a word");
    // The starts go into 16-bit words; the block start too without a pointer
    // word, since the display must be able to address it.
    const std::vector<CTdCfgLayoutProblem> aProblems = CheckLayout(*this);
    if (!aProblems.empty())
        return Fail(pstrReason, aProblems.front().Describe());
    return true;
}

void CTdCfgData::SetMessageAck(int i, bool bAck) {
    // An index outside 0..79 is ignored without any report.
    if (i < 0 || i >= kMaxMessages)
        return;
    m_abMsgAck[i] = bAck ? 1 : 0;
    SetMessageAckBits(m_abMsgText[i], bAck);
}

bool CTdCfgData::GetMessageAck(int i) const {
    // Reads the control bits in the text rather than m_abMsgAck, so the two can disagree when the
    // text was changed directly.
    return i >= 0 && i < kMaxMessages && HasMessageAck(m_abMsgText[i]);
}
