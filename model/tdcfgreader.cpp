// The AWL reader: fills the record from a file that the writer produced. It
// reads the data block number from the header and picks the values it needs
// out of the assignment section (after "BEGIN"), line by line, by the byte
// names the writer gives them there.

#include "tdcfgreader.h"

#include "tdcfgdata.h"
#include "tdcfglayout.h"
#include "tdcfgmessage.h"
#include "tdcfgparambits.h"
#include "tdcfgreadresult.h"
#include "tdcfgtables.h"
#include "tdcfgtrmark.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Lines are taken in pieces of at most this many characters, the line end
// (LF, or CR LF) counting as one; a longer line is read as several pieces.
constexpr size_t kPieceChars = 254;

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsHexDigit(char ch) {
    return IsDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// The unsigned number in base nBase at position nPos of s: digits only, no
// sign. False when no digit is there or the number does not fit an int.
bool ParseDigits(std::string_view s, size_t nPos, int nBase, int* pnValue, size_t* pnEnd) {
    // from_chars would take a minus sign; the file's numbers have none.
    if (nPos >= s.size() || !(nBase == 16 ? IsHexDigit(s[nPos]) : IsDigit(s[nPos])))
        return false;
    const char* pEnd = s.data() + s.size();
    const std::from_chars_result result = std::from_chars(s.data() + nPos, pEnd, *pnValue, nBase);
    if (result.ec != std::errc())
        return false;
    *pnEnd = static_cast<size_t>(result.ptr - s.data());
    return true;
}

// The hexadecimal number after position nPos of s (blanks skipped); false
// when no digit follows or the number does not fit an int.
inline bool ParseHex(std::string_view s, size_t nPos, int* pnValue, size_t* pnEnd = nullptr) {
    while (nPos < s.size() && IsBlank(s[nPos]))
        ++nPos;
    int nValue = 0;
    size_t nEnd = 0;
    if (!ParseDigits(s, nPos, 16, &nValue, &nEnd))
        return false;
    *pnValue = nValue;
    if (pnEnd)
        *pnEnd = nEnd;
    return true;
}

// Where s (not empty) occurs in t at or after nFrom, or npos. Each candidate
// is found by its last character rather than its first, as string_view::find
// does: the declaration section in front of "BEGIN" holds a "B" several times
// on every line, and the searches for "BEGIN" and "VB..." would stop at each.
size_t FindText(std::string_view t, std::string_view s, size_t nFrom) {
    const size_t nLast = s.size() - 1;
    if (nFrom > t.size() || t.size() - nFrom <= nLast)
        return std::string_view::npos;
    const char* p = t.data() + nFrom + nLast;
    const char* const pEnd = t.data() + t.size();
    while ((p = static_cast<const char*>(
                std::memchr(p, s.back(), static_cast<size_t>(pEnd - p)))) != nullptr) {
        if (std::memcmp(p - nLast, s.data(), nLast) == 0)
            return static_cast<size_t>(p - nLast - t.data());
        ++p;
    }
    return std::string_view::npos;
}

// Walks the text piece by piece, the way a line reader with a fixed buffer
// sees it: every line end ends a piece, and so does every 254th character
// of a longer line.
class CPieceCursor {
public:
    explicit CPieceCursor(std::string_view strText) : m_strText(strText) { Cut(); }

    bool AtEnd() const { return m_nPos >= m_strText.size(); }
    std::string_view Get() const { return m_strText.substr(m_nPos, m_nLength); }
    size_t GetPos() const { return m_nPos; }
    // One past the last byte of the piece in hand.
    size_t GetEnd() const { return m_nPos + m_nLength; }
    // Line (from 1) that the piece in hand belongs to; counted only when asked.
    // At the end of a text whose last line ends with a line end, that last
    // line: a search that ran out is reported at a line the file has.
    int GetLine() const {
        size_t nUpTo = m_nPos;
        if (nUpTo == m_strText.size() && nUpTo > 0 && m_strText[nUpTo - 1] == '\n')
            --nUpTo;
        return 1 + static_cast<int>(std::count(m_strText.begin(),
                                               m_strText.begin() + static_cast<long>(nUpTo), '\n'));
    }

    // The value of the piece: the hexadecimal number after its last "#".
    bool TakeValue(int* pnValue) const {
        const std::string_view strPiece = Get();
        const size_t nHash = strPiece.rfind('#');
        return nHash != std::string_view::npos && ParseHex(strPiece, nHash + 1, pnValue);
    }

    // Moves to the next piece; false at the end of the text.
    bool Next() {
        if (AtEnd())
            return false;
        JumpTo(GetEnd());
        return !AtEnd();
    }

    // Moves to the piece that starts at nPos, which must be a line start or
    // the end of the piece in hand.
    void JumpTo(size_t nPos) {
        m_nPos = std::min(nPos, m_strText.size());
        Cut();
    }

private:
    void Cut() {
        const size_t nLeft = m_strText.size() - m_nPos;
        const std::string_view strLook = m_strText.substr(m_nPos, kPieceChars + 2);
        const size_t nEol = strLook.find('\n');
        m_nLength = std::min(nLeft, kPieceChars);
        if (nEol != std::string_view::npos) {
            const size_t nChars = nEol + 1 - (nEol > 0 && strLook[nEol - 1] == '\r' ? 1 : 0);
            if (nChars <= kPieceChars)
                m_nLength = nEol + 1;
        }
    }

    std::string_view m_strText;
    size_t m_nPos = 0;
    size_t m_nLength = 0;
};

// Expects the literal s at position *pnPos of the line and moves past it.
bool Expect(std::string_view strLine, size_t* pnPos, std::string_view s) {
    // Compared a character at a time: the literals are a few characters
    // long, and a library compare per literal costs more than the line.
    size_t nPos = *pnPos;
    for (const char ch : s) {
        if (nPos >= strLine.size() || strLine[nPos] != ch)
            return false;
        ++nPos;
    }
    *pnPos = nPos;
    return true;
}

void SkipBlanks(std::string_view strLine, size_t* pnPos) {
    while (*pnPos < strLine.size() && IsBlank(strLine[*pnPos]))
        ++*pnPos;
}

// One assignment "VBa := B#16#v;" exactly as the writer forms it (blanks
// aside): its address and value.
bool ParseAssignment(std::string_view strLine, int* pnAddress, int* pnValue) {
    size_t nPos = 0;
    SkipBlanks(strLine, &nPos);
    if (!Expect(strLine, &nPos, "VB"))
        return false;
    int nAddress = 0;
    if (!ParseDigits(strLine, nPos, 10, &nAddress, &nPos))
        return false;
    SkipBlanks(strLine, &nPos);
    if (!Expect(strLine, &nPos, ":="))
        return false;
    SkipBlanks(strLine, &nPos);
    if (!Expect(strLine, &nPos, "B#16#") || !ParseHex(strLine, nPos, pnValue, &nPos) ||
        *pnValue > 0xFF)
        return false;
    SkipBlanks(strLine, &nPos);
    if (!Expect(strLine, &nPos, ";"))
        return false;
    for (; nPos < strLine.size(); ++nPos) {
        if (!IsBlank(strLine[nPos]) && strLine[nPos] != '\r' && strLine[nPos] != '\n')
            return false;
    }
    *pnAddress = nAddress;
    return true;
}

// True when pb, the bytes from address nBlock on, hold "T", "D", 1..80
// messages and regions that the writer can lay out. pLayout is a scratch
// record that takes the layout, so that the record's own rules judge it.
bool DecodeLayout(const uint8_t* pb, long long nBlock, CTdCfgData* pLayout) {
    if (pb[kParamMarker] != kParamMarkerBytes[0] || pb[kParamMarker + 1] != kParamMarkerBytes[1] ||
        pb[kParamMsgCount] < 1 || pb[kParamMsgCount] > kMaxMessages)
        return false;
    const CTdCfgParamBits bits = DecodeParamBits(pb[kParamByte2], pb[kParamByte3]);
    CTdCfgData& d = *pLayout;
    d.m_nBlockStart = static_cast<int>(nBlock);
    d.m_bBlockPointer = false;
    d.m_nMsgCount = pb[kParamMsgCount];
    d.m_nMsgChars = bits.m_bLongMessages ? kMessageBytes : kRowBytes;
    d.m_bPassword = bits.m_bPassword;
    // Only whether the character-set word is there matters for the layout;
    // the code of one set that has it stands for all of them.
    d.m_nCharSet = bits.m_bCharSetWord ? kCharSetChinese : kCharSetOriginal;
    d.m_nMsgStart = MakeWord(pb[kParamMsgStart], pb[kParamMsgStart + 1]);
    d.m_nEnableStart = MakeWord(pb[kParamEnableStart], pb[kParamEnableStart + 1]);
    return CheckLayout(d).empty();
}

// Finds where the parameter block lies in a file without a pointer word.
// The assignment section must be the writer's exactly: one byte per line
// from VB0 up, then END_DATA_BLOCK. The block is the lowest address holding
// "T", "D" whose parameter bytes describe this very data block: regions
// that do not overlap, zero in every byte outside the block and the
// messages, and the data block's end where the writer would end it. True
// with the block's address and the section's bytes; false for anything else
// (a hand-made file, say), which is read with the block at 0, as such files
// have always been.
bool FindBlockAddress(CPieceCursor cur, int* pnAddress, std::vector<uint8_t>* pabImage) {
    std::vector<uint8_t>& abImage = *pabImage;
    abImage.clear();
    bool bEnded = false;
    while (cur.Next()) {
        std::string_view strLine = cur.Get();
        if (strLine.starts_with("END_DATA_BLOCK")) {
            bEnded = true;
            break;
        }
        int nAddress, nValue;
        if (!ParseAssignment(strLine, &nAddress, &nValue) ||
            nAddress != static_cast<int>(abImage.size()))
            return false;
        abImage.push_back(static_cast<uint8_t>(nValue));
    }
    if (!bEnded)
        return false;

    const auto n = static_cast<long long>(abImage.size());
    // anNonZero[a]: non-zero bytes below address a.
    std::vector<int> anNonZero(abImage.size() + 1, 0);
    for (size_t a = 0; a < abImage.size(); ++a)
        anNonZero[a + 1] = anNonZero[a] + (abImage[a] != 0);
    auto NonZeroIn = [&](long long nFrom, long long nTo) {
        return anNonZero[static_cast<size_t>(nTo)] - anNonZero[static_cast<size_t>(nFrom)];
    };
    const long long nNonZero = NonZeroIn(0, n);
    CTdCfgData layout;
    for (long long b = 0; b + kParamMinLength <= n; ++b) {
        if (!DecodeLayout(abImage.data() + b, b, &layout))
            continue;
        const std::vector<CTdCfgRegionRange> aRegions = GetLayoutRegions(layout);
        long long nEnd = 0;
        for (const CTdCfgRegionRange& r : aRegions)
            nEnd = std::max(nEnd, r.m_nEnd);
        if (nEnd != n)
            continue;
        // Outside the block and the messages every byte is zero, the enable
        // flags included.
        long long nNonZeroInside = 0;
        for (const CTdCfgRegionRange& r : aRegions) {
            if (r.m_eRegion != ETdCfgRegion::EnableFlags)
                nNonZeroInside += NonZeroIn(r.m_nFirst, r.m_nEnd);
        }
        if (nNonZeroInside == nNonZero) {
            *pnAddress = static_cast<int>(b);
            return true;
        }
    }
    return false;
}

class CAwlReader {
public:
    CAwlReader(CTdCfgData& d, std::string_view strText, CTdCfgReadResult& result)
        : m_d(d), m_strText(strText), m_cur(strText), m_result(result) {}

    bool Read() {
        if (m_cur.AtEnd())
            return Fail(ETdCfgReadStatus::NoHeader);
        if (!Search("DATA_BLOCK DB", ETdCfgReadStatus::NoHeader) || !ReadDbNumber())
            return false;
        if (!Search("BEGIN", ETdCfgReadStatus::NoBegin))
            return false;
        const CPieceCursor begin = m_cur;

        // A pointer word, when the writer wrote one, is the section's first
        // line and says where the block is.
        int nBlockStart = 0;
        bool bPointer = false;
        CPieceCursor first = begin;
        if (first.Next() && first.Get().find("VW0") != std::string_view::npos) {
            if (!first.TakeValue(&nBlockStart) || nBlockStart > kMaxWordValue) {
                m_cur = first;
                return Fail(ETdCfgReadStatus::NoValue,
                            {TD_TR("TdCfgReasons", "a byte has no value (%1)"), {"VW0"}});
            }
            bPointer = true;
        } else if (FindBlockAddress(begin, &nBlockStart, &m_abImage)) {
            // The section's bytes are in hand: read from them, and read the
            // text again only for a value refused, to say on which line.
            m_bFromImage = true;
            if (ReadParameterBlock(nBlockStart) && ReadMessages()) {
                m_d.m_nBlockStart = nBlockStart;
                m_d.m_bBlockPointer = false;
                return true;
            }
            m_bFromImage = false;
            m_cur = begin;
        }
        const int nBlock = bPointer && nBlockStart < 2 ? 2 : nBlockStart;
        if (!ReadParameterBlock(nBlock))
            return false;
        // Messages in front of the block come before it in the file, too.
        if (m_d.m_nMsgStart < nBlock)
            m_cur = begin;
        if (!ReadMessages())
            return false;
        m_d.m_nBlockStart = nBlockStart;
        m_d.m_bBlockPointer = bPointer;
        return true;
    }

private:
    // The parameter block at byte address nBlock: the settings, the message
    // count and the regions' starts.
    bool ReadParameterBlock(int nBlock) {
        int x, y, nValue, nCode;
        if (!ReadByte(nBlock + kParamByte2, &x))
            return false;
        // The language is checked before byte 3 is looked for.
        CTdCfgParamBits bits = DecodeParamBits(static_cast<uint8_t>(x), 0);
        m_d.m_nUpdateRate = bits.m_nUpdateRate;
        if (bits.m_bCharSet4)
            m_d.m_nCharSet = kCharSetBarGraph;
        m_d.m_nLanguage = bits.m_nLanguageCode - 1;
        if (GetLanguageName(m_d.m_nLanguage).empty())
            return Fail(ETdCfgReadStatus::BadLanguage,
                        {TD_TR("TdCfgReasons", "language %1 is unknown"),
                         {std::to_string(bits.m_nLanguageCode)}});

        if (!ReadByte(nBlock + kParamByte3, &y))
            return false;
        bits = DecodeParamBits(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
        m_d.m_nMsgChars = bits.m_bLongMessages ? kMessageBytes : kRowBytes;
        m_d.m_bForceMenu = bits.m_bForceMenu ? 1 : 0;
        m_d.m_bTimeOfDayMenu = bits.m_bTimeOfDayMenu ? 1 : 0;
        m_d.m_bPassword = bits.m_bPassword;
        const bool bCharSetWord = bits.m_bCharSetWord;

        if (!ReadByte(nBlock + kParamMsgCount, &nValue))
            return false;
        if (nValue < 1 || nValue > kMaxMessages)
            return Fail(
                ETdCfgReadStatus::BadMsgCount,
                {TD_TR("TdCfgReasons", "message count %1 is not 1..80"), {std::to_string(nValue)}});
        m_d.m_nMsgCount = nValue;
        if (!ReadByte(nBlock + kParamFKeyByte, &m_d.m_nFKeyByte))
            return false;
        if (!ReadWord(nBlock + kParamMsgStart, &m_d.m_nMsgStart) ||
            !ReadWord(nBlock + kParamEnableStart, &m_d.m_nEnableStart))
            return false;
        if (m_d.m_bPassword) {
            if (!ReadWord(nBlock + kParamPassword, &m_d.m_nPassword))
                return false;
            m_result.m_nPasswordWord = m_d.m_nPassword;
        } else if (bCharSetWord) {
            PeekWord(nBlock + kParamPassword, &m_result.m_nPasswordWord);
        }
        if (bCharSetWord) {
            if (!ReadWord(nBlock + kParamCharSet, &nCode))
                return false;
            if (!IsValidCharSet(nCode))
                return Fail(ETdCfgReadStatus::BadCharSet,
                            {TD_TR("TdCfgReasons", "character set %1 is unknown"),
                             {std::to_string(nCode)}});
            m_d.m_nCharSet = nCode;
        } else if (!bits.m_bCharSet4) {
            m_d.m_nCharSet = kCharSetOriginal;
        }
        return true;
    }

    // The bytes of every configured message, searched from the piece in hand.
    bool ReadMessages() {
        int nValue;
        for (int v = 0; v < m_d.m_nMsgCount; ++v) {
            if (m_bFromImage) {
                std::copy_n(m_abImage.begin() + m_d.GetMsgAddress(v), m_d.m_nMsgChars,
                            m_d.m_abMsgText[v]);
                continue;
            }
            if (!SearchByte(m_d.GetMsgAddress(v)))
                return false;
            for (int i = 0; i < m_d.m_nMsgChars; ++i) {
                if (!m_cur.TakeValue(&nValue))
                    return Fail(
                        ETdCfgReadStatus::NoValue,
                        {TD_TR("TdCfgReasons", "a byte has no value (byte %1 of message %2)"),
                         {std::to_string(i), std::to_string(v + 1)}});
                m_d.m_abMsgText[v][i] = static_cast<uint8_t>(nValue & 0xFF);
                if (!m_cur.Next())
                    return Fail(
                        ETdCfgReadStatus::MessageTooShort,
                        {TD_TR("TdCfgReasons",
                               "the file ends inside a message (line after byte %1 of message %2)"),
                         {std::to_string(i), std::to_string(v + 1)}});
            }
        }

        // The flag follows the fields read; bytes of a 20-character message
        // beyond its row are not part of the file and do not count.
        for (int v = 0; v < m_d.m_nMsgCount; ++v)
            m_d.SetMessageAck(v, HasMessageAck(m_d.m_abMsgText[v], m_d.m_nMsgChars));
        return true;
    }

    bool Fail(ETdCfgReadStatus eStatus, CTdCfgText what = {}) {
        m_result.m_eStatus = eStatus;
        m_result.m_nLine = m_cur.GetLine();
        m_result.m_what = std::move(what);
        return false;
    }

    // Tests the piece in hand and reads on until one contains s. The text
    // is searched as a whole; a hit counts only when it lies inside one
    // piece, which matters for lines longer than a piece alone.
    bool Search(std::string_view s, ETdCfgReadStatus eMissing) {
        CPieceCursor cur = m_cur;
        for (size_t nFrom = cur.GetPos();;) {
            const size_t nHit = FindText(m_strText, s, nFrom);
            if (nHit == std::string_view::npos) {
                m_cur.JumpTo(m_strText.size());
                // Only a byte's address is worth naming; the header and
                // BEGIN are named by their status.
                return Fail(eMissing,
                            eMissing == ETdCfgReadStatus::MissingByte
                                ? CTdCfgText{TD_TR("TdCfgReasons", "a byte is missing (%1)"),
                                             {std::string(s)}}
                                : CTdCfgText{});
            }
            if (nHit >= cur.GetEnd()) {
                // A new piece begins at every line start.
                size_t nLineStart = nHit;
                while (nLineStart > cur.GetEnd() && m_strText[nLineStart - 1] != '\n')
                    --nLineStart;
                cur.JumpTo(nLineStart);
                while (cur.GetEnd() <= nHit)
                    cur.Next();
            }
            if (nHit + s.size() <= cur.GetEnd()) {
                m_cur = cur;
                return true;
            }
            nFrom = nHit + 1;
        }
    }

    bool SearchByte(int a) {
        // "VB" and a in decimal.
        char szLabel[16] = {'V', 'B'};
        const std::to_chars_result result = std::to_chars(szLabel + 2, std::end(szLabel), a);
        return Search(std::string_view(szLabel, static_cast<size_t>(result.ptr - szLabel)),
                      ETdCfgReadStatus::MissingByte);
    }

    bool ReadByte(int a, int* pnValue) {
        if (m_bFromImage) {
            // The block lies inside the section, as its search made sure.
            *pnValue = m_abImage[static_cast<size_t>(a)];
            return true;
        }
        if (!SearchByte(a))
            return false;
        if (!m_cur.TakeValue(pnValue))
            return Fail(
                ETdCfgReadStatus::NoValue,
                {TD_TR("TdCfgReasons", "a byte has no value (%1)"), {"VB" + std::to_string(a)}});
        return true;
    }

    // A word from the low bytes of bytes a (high) and a + 1.
    bool ReadWord(int a, int* pnValue) {
        int nHigh, nLow;
        if (!ReadByte(a, &nHigh) || !ReadByte(a + 1, &nLow))
            return false;
        *pnValue = MakeWord(nHigh, nLow);
        return true;
    }

    // The word at a and a + 1 when both lines are there, without moving on
    // and without failing: *pnValue is left alone when they are not.
    void PeekWord(int a, int* pnValue) {
        const CPieceCursor cur = m_cur;
        const CTdCfgReadResult result = m_result;
        int nValue;
        const bool bFound = ReadWord(a, &nValue);
        m_cur = cur;
        m_result = result;
        if (bFound)
            *pnValue = nValue;
    }

    // The decimal number after the first "DB" of the header line.
    bool ReadDbNumber() {
        std::string_view strLine = m_cur.Get();
        size_t nPos = strLine.find("DB") + 2;
        SkipBlanks(strLine, &nPos);
        // A sign is taken, a plus sign too; the digits' value fits an int.
        bool bNegative = false;
        if (nPos < strLine.size() && (strLine[nPos] == '-' || strLine[nPos] == '+'))
            bNegative = strLine[nPos++] == '-';
        int nValue = 0;
        if (!ParseDigits(strLine, nPos, 10, &nValue, &nPos))
            return Fail(ETdCfgReadStatus::NoDbNumber);
        m_d.m_nDbNumber = bNegative ? -nValue : nValue;
        return true;
    }

    CTdCfgData& m_d;
    std::string_view m_strText;
    CPieceCursor m_cur;
    CTdCfgReadResult& m_result;
    // The assignment section's bytes, by address, when it is the writer's
    // exactly; the values are then taken from here instead of the text.
    std::vector<uint8_t> m_abImage;
    bool m_bFromImage = false;
};

} // namespace

const char* CTdCfgReadResult::Describe() const {
    switch (m_eStatus) {
    case ETdCfgReadStatus::Ok:
        return TD_TR("TdCfgReasons", "read");
    case ETdCfgReadStatus::CannotOpen:
        return TD_TR("TdCfgReasons", "the file cannot be opened");
    case ETdCfgReadStatus::NotRegularFile:
        return TD_TR("TdCfgReasons", "not a regular file");
    case ETdCfgReadStatus::ReadError:
        return TD_TR("TdCfgReasons", "the file cannot be read");
    case ETdCfgReadStatus::TooLarge:
        return TD_TR("TdCfgReasons", "the file is too large");
    case ETdCfgReadStatus::NotText:
        return TD_TR("TdCfgReasons", "the file is not text");
    case ETdCfgReadStatus::NoHeader:
        return TD_TR("TdCfgReasons", "no DATA_BLOCK header");
    case ETdCfgReadStatus::NoDbNumber:
        return TD_TR("TdCfgReasons", "no data block number");
    case ETdCfgReadStatus::NoBegin:
        return TD_TR("TdCfgReasons", "no BEGIN");
    case ETdCfgReadStatus::MissingByte:
        return TD_TR("TdCfgReasons", "a byte is missing");
    case ETdCfgReadStatus::NoValue:
        return TD_TR("TdCfgReasons", "a byte has no value");
    case ETdCfgReadStatus::BadLanguage:
        return TD_TR("TdCfgReasons", "unknown language");
    case ETdCfgReadStatus::BadMsgCount:
        return TD_TR("TdCfgReasons", "message count out of range");
    case ETdCfgReadStatus::BadCharSet:
        return TD_TR("TdCfgReasons", "unknown character set");
    case ETdCfgReadStatus::MessageTooShort:
        return TD_TR("TdCfgReasons", "the file ends inside a message");
    }
    return TD_TR("TdCfgReasons", "unknown");
}

// The reason once: what the reader looked for is added only where the
// description does not already say it.
CTdCfgText CTdCfgReadResult::GetReason() const {
    switch (m_eStatus) {
    case ETdCfgReadStatus::CannotOpen:
    case ETdCfgReadStatus::ReadError:
        // The system's own text, as the system gives it.
        if (m_nErrno != 0)
            return {"%1", {std::strerror(m_nErrno)}};
        break;
    case ETdCfgReadStatus::BadLanguage:
    case ETdCfgReadStatus::BadCharSet:
    case ETdCfgReadStatus::BadMsgCount:
    case ETdCfgReadStatus::MissingByte:
    case ETdCfgReadStatus::NoValue:
    case ETdCfgReadStatus::MessageTooShort:
        if (!m_what.IsEmpty())
            return m_what;
        break;
    default:
        break;
    }
    return {Describe(), {}};
}

std::string CTdCfgReadResult::DescribeWithWhat() const {
    return GetReason().Fill();
}

bool ReadAwlText(CTdCfgData& d, std::string_view strText, CTdCfgReadResult& result) {
    return CAwlReader(d, strText, result).Read();
}
