// The AWL reader: fills the record from a file that the writer produced. It
// reads the data block number from the header and picks the values it needs
// out of the assignment section (after "BEGIN"), line by line, by the byte
// names the writer gives them there.

#include "tdcfgdata.h"
#include "tdcfgmessage.h"
#include "tdcfgreadresult.h"
#include "tdcfgtables.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// No file the writer produces for a data block of 64 KiB comes near this.
constexpr size_t kMaxAwlBytes = 16u << 20;
// Lines are taken in pieces of at most this many characters, the line end
// (LF, or CR LF) counting as one; a longer line is read as several pieces.
constexpr size_t kPieceChars = 254;
constexpr int kMaxValue = INT_MAX;

bool IsHexDigit(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int HexDigitValue(char ch) {
    if (ch <= '9')
        return ch - '0';
    return (ch | 0x20) - 'a' + 10;
}

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// The hexadecimal number after position nPos of s (blanks skipped); false
// when no digit follows or the number does not fit an int.
bool ParseHex(std::string_view s, size_t nPos, int* pnValue, size_t* pnEnd = nullptr) {
    while (nPos < s.size() && IsBlank(s[nPos]))
        ++nPos;
    if (nPos >= s.size() || !IsHexDigit(s[nPos]))
        return false;
    long long nValue = 0;
    for (; nPos < s.size() && IsHexDigit(s[nPos]); ++nPos) {
        nValue = nValue * 16 + HexDigitValue(s[nPos]);
        if (nValue > kMaxValue)
            return false;
    }
    *pnValue = static_cast<int>(nValue);
    if (pnEnd)
        *pnEnd = nPos;
    return true;
}

// The value of a byte's line: the hexadecimal number after its last "#".
bool TakeValue(std::string_view strLine, int* pnValue) {
    size_t nHash = strLine.rfind('#');
    return nHash != std::string_view::npos && ParseHex(strLine, nHash + 1, pnValue);
}

// True when the text holds a byte that no text file holds: NUL, or a
// control character other than tab, line feed, vertical tab, form feed and
// carriage return.
bool HasBinaryByte(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char ch) {
        unsigned char c = static_cast<unsigned char>(ch);
        return c < 0x20 && !(c >= '\t' && c <= '\r');
    });
}

// Walks the text piece by piece, the way a line reader with a fixed buffer sees it.
class CPieceCursor {
public:
    explicit CPieceCursor(std::string_view strText) : m_strText(strText) { Cut(); }

    bool AtEnd() const { return m_nPos >= m_strText.size(); }
    std::string_view Get() const { return m_strText.substr(m_nPos, m_nLength); }
    // Line (from 1) that the piece in hand belongs to.
    int GetLine() const { return m_nLine; }

    // Moves to the next piece; false at the end of the text.
    bool Next() {
        if (AtEnd())
            return false;
        if (m_strText[m_nPos + m_nLength - 1] == '\n')
            ++m_nLine;
        m_nPos += m_nLength;
        Cut();
        return !AtEnd();
    }

private:
    void Cut() {
        const size_t nLeft = m_strText.size() - m_nPos;
        const size_t nLook = std::min(nLeft, kPieceChars + 2);
        const char* p = m_strText.data() + m_nPos;
        const void* pEol = std::memchr(p, '\n', nLook);
        if (pEol) {
            const size_t nEol = static_cast<size_t>(static_cast<const char*>(pEol) - p);
            const size_t nChars = nEol + 1 - (nEol > 0 && p[nEol - 1] == '\r' ? 1 : 0);
            if (nChars <= kPieceChars) {
                m_nLength = nEol + 1;
                return;
            }
        }
        m_nLength = std::min(nLeft, kPieceChars);
    }

    std::string_view m_strText;
    size_t m_nPos = 0;
    size_t m_nLength = 0;
    int m_nLine = 1;
};

// Expects the literal s at position *pnPos of the line and moves past it.
bool Expect(std::string_view strLine, size_t* pnPos, std::string_view s) {
    if (strLine.substr(*pnPos, s.size()) != s)
        return false;
    *pnPos += s.size();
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
    long long nAddress = 0;
    const size_t nDigits = nPos;
    for (; nPos < strLine.size() && strLine[nPos] >= '0' && strLine[nPos] <= '9'; ++nPos) {
        nAddress = nAddress * 10 + (strLine[nPos] - '0');
        if (nAddress > kMaxValue)
            return false;
    }
    if (nPos == nDigits)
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
    *pnAddress = static_cast<int>(nAddress);
    return true;
}

// Finds where the parameter block lies in a file without a pointer word.
// The assignment section must be the writer's exactly: one byte per line
// from VB0 up, then END_DATA_BLOCK. The block is the lowest address holding
// "T", "D" whose parameter bytes describe this very data block: messages
// and enable flags that overlap neither the block nor each other, zero in
// every byte outside the block and the messages, and the block's end where
// the writer would end it. Anything else (a hand-made file, say) gives 0,
// the address such files have always been read with.
int FindBlockAddress(CPieceCursor cur) {
    std::vector<uint8_t> abImage;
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
            return 0;
        abImage.push_back(static_cast<uint8_t>(nValue));
    }
    if (!bEnded)
        return 0;

    const long long n = static_cast<long long>(abImage.size());
    // anNonZero[a]: non-zero bytes below address a.
    std::vector<int> anNonZero(abImage.size() + 1, 0);
    for (size_t a = 0; a < abImage.size(); ++a)
        anNonZero[a + 1] = anNonZero[a] + (abImage[a] != 0);
    auto NonZeroIn = [&](long long nFrom, long long nTo) {
        return anNonZero[static_cast<size_t>(nTo)] - anNonZero[static_cast<size_t>(nFrom)];
    };
    auto Overlap = [](long long a0, long long a1, long long b0, long long b1) {
        return a0 < b1 && b0 < a1;
    };

    for (long long b = 0; b + 10 <= n; ++b) {
        const uint8_t* p = abImage.data() + b;
        if (p[0] != 0x54 || p[1] != 0x44)
            continue;
        const bool bCharSetWord = p[3] & 0x80;
        const bool bPasswordWord = bCharSetWord || (p[3] & 0x40);
        const long long nBlockEnd = b + 10 + (bPasswordWord ? 2 : 0) + (bCharSetWord ? 2 : 0);
        const int nCount = p[4];
        if (nBlockEnd > n || nCount < 1 || nCount > kMaxMessages)
            continue;
        const long long nMsg = p[6] << 8 | p[7];
        const long long nMsgEnd = nMsg + nCount * ((p[3] & 0x0F) ? 40 : 20);
        const long long nFlags = p[8] << 8 | p[9];
        const long long nFlagsEnd = nFlags + (nCount + 7) / 8;
        if (Overlap(b, nBlockEnd, nMsg, nMsgEnd) || Overlap(b, nBlockEnd, nFlags, nFlagsEnd) ||
            Overlap(nMsg, nMsgEnd, nFlags, nFlagsEnd))
            continue;
        if (std::max({nBlockEnd, nMsgEnd, nFlagsEnd}) != n)
            continue;
        const int nOutside = NonZeroIn(0, n) - NonZeroIn(b, nBlockEnd) - NonZeroIn(nMsg, nMsgEnd);
        if (nOutside == 0)
            return static_cast<int>(b);
    }
    return 0;
}

class CAwlReader {
public:
    CAwlReader(CTdCfgData& d, std::string_view strText, CTdCfgReadResult& result)
        : m_d(d), m_cur(strText), m_result(result) {}

    bool Read() {
        if (m_cur.AtEnd())
            return Fail(ETdCfgReadStatus::NoHeader, "DATA_BLOCK DB");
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
            if (!TakeValue(first.Get(), &nBlockStart)) {
                m_cur = first;
                return Fail(ETdCfgReadStatus::NoValue, "VW0");
            }
            bPointer = true;
        } else {
            nBlockStart = FindBlockAddress(begin);
        }
        const int nBlock = bPointer && nBlockStart < 2 ? 2 : nBlockStart;

        int x, y, nValue, nCode;
        if (!ReadByte(nBlock + 2, &x))
            return false;
        m_d.m_nUpdateRate = x & 0x0F;
        if (x & 0x80)
            m_d.m_nCharSet = 4;
        m_d.m_nLanguage = ((x >> 4) & 7) - 1;
        if (GetLanguageName(m_d.m_nLanguage).empty())
            return Fail(ETdCfgReadStatus::BadLanguage, "language " + std::to_string(x >> 4 & 7));

        if (!ReadByte(nBlock + 3, &y))
            return false;
        y &= 0xFF;
        m_d.m_nMsgChars = (y & 0x0F) ? 40 : 20;
        m_d.m_bForceMenu = (y >> 4) & 1;
        m_d.m_bTimeOfDayMenu = (y >> 5) & 1;
        m_d.m_bPassword = (y >> 6) & 1;
        const bool bCharSetWord = y & 0x80;

        if (!ReadByte(nBlock + 4, &nValue))
            return false;
        if (nValue < 1 || nValue > kMaxMessages)
            return Fail(ETdCfgReadStatus::BadMsgCount, "message count " + std::to_string(nValue));
        m_d.m_nMsgCount = nValue;
        if (!ReadByte(nBlock + 5, &m_d.m_nFKeyByte))
            return false;
        if (!ReadWord(nBlock + 6, &m_d.m_nMsgStart) || !ReadWord(nBlock + 8, &m_d.m_nEnableStart))
            return false;
        if (m_d.m_bPassword && !ReadWord(nBlock + 10, &m_d.m_nPassword))
            return false;
        if (bCharSetWord) {
            if (!ReadWord(nBlock + 12, &nCode))
                return false;
            if (!IsValidCharSet(nCode))
                return Fail(ETdCfgReadStatus::BadCharSet, "character set " + std::to_string(nCode));
            m_d.m_nCharSet = nCode;
        } else if (!(x & 0x80)) {
            m_d.m_nCharSet = 3;
        }

        // Messages in front of the block come before it in the file, too.
        if (m_d.m_nMsgStart < nBlock)
            m_cur = begin;
        for (int v = 0; v < m_d.m_nMsgCount; ++v) {
            if (!SearchByte(m_d.GetMsgAddress(v)))
                return false;
            for (int i = 0; i < m_d.m_nMsgChars; ++i) {
                if (!TakeValue(m_cur.Get(), &nValue))
                    return Fail(ETdCfgReadStatus::NoValue, "byte " + std::to_string(i) +
                                                               " of message " +
                                                               std::to_string(v + 1));
                m_d.m_abMsgText[v][i] = static_cast<uint8_t>(nValue & 0xFF);
                if (!m_cur.Next())
                    return Fail(ETdCfgReadStatus::MessageTooShort,
                                "line after byte " + std::to_string(i) + " of message " +
                                    std::to_string(v + 1));
            }
        }

        // The flag follows the fields read; bytes of a 20-character message
        // beyond its row are not part of the file and do not count.
        for (int v = 0; v < m_d.m_nMsgCount; ++v)
            m_d.SetMessageAck(v, HasMessageAck(m_d.m_abMsgText[v], m_d.m_nMsgChars));
        m_d.m_nBlockStart = nBlockStart;
        m_d.m_bBlockPointer = bPointer;
        return true;
    }

private:
    bool Fail(ETdCfgReadStatus eStatus, std::string strWhat) {
        m_result.m_eStatus = eStatus;
        m_result.m_nLine = m_cur.GetLine();
        m_result.m_strWhat = std::move(strWhat);
        return false;
    }

    // Tests the piece in hand and reads on until one contains s.
    bool Search(std::string_view s, ETdCfgReadStatus eMissing) {
        while (m_cur.Get().find(s) == std::string_view::npos) {
            if (!m_cur.Next())
                return Fail(eMissing, std::string(s));
        }
        return true;
    }

    bool SearchByte(int a) {
        char szLabel[16];
        int n = std::snprintf(szLabel, sizeof szLabel, "VB%d", a);
        return Search(std::string_view(szLabel, static_cast<size_t>(n)),
                      ETdCfgReadStatus::MissingByte);
    }

    bool ReadByte(int a, int* pnValue) {
        if (!SearchByte(a))
            return false;
        if (!TakeValue(m_cur.Get(), pnValue))
            return Fail(ETdCfgReadStatus::NoValue, "VB" + std::to_string(a));
        return true;
    }

    // A word from the low bytes of bytes a (high) and a + 1.
    bool ReadWord(int a, int* pnValue) {
        int nHigh, nLow;
        if (!ReadByte(a, &nHigh) || !ReadByte(a + 1, &nLow))
            return false;
        *pnValue = (nHigh & 0xFF) << 8 | (nLow & 0xFF);
        return true;
    }

    // The decimal number after the first "DB" of the header line.
    bool ReadDbNumber() {
        std::string_view strLine = m_cur.Get();
        size_t nPos = strLine.find("DB") + 2;
        SkipBlanks(strLine, &nPos);
        bool bNegative = false;
        if (nPos < strLine.size() && (strLine[nPos] == '-' || strLine[nPos] == '+'))
            bNegative = strLine[nPos++] == '-';
        long long nValue = 0;
        const size_t nDigits = nPos;
        for (; nPos < strLine.size() && strLine[nPos] >= '0' && strLine[nPos] <= '9'; ++nPos) {
            nValue = nValue * 10 + (strLine[nPos] - '0');
            if (nValue > kMaxValue)
                return Fail(ETdCfgReadStatus::NoDbNumber, "data block number");
        }
        if (nPos == nDigits)
            return Fail(ETdCfgReadStatus::NoDbNumber, "data block number");
        m_d.m_nDbNumber = static_cast<int>(bNegative ? -nValue : nValue);
        return true;
    }

    CTdCfgData& m_d;
    CPieceCursor m_cur;
    CTdCfgReadResult& m_result;
};

struct CFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

const char* CTdCfgReadResult::Describe() const {
    switch (m_eStatus) {
    case ETdCfgReadStatus::Ok:
        return "read";
    case ETdCfgReadStatus::CannotOpen:
        return "the file cannot be opened";
    case ETdCfgReadStatus::ReadError:
        return "the file cannot be read";
    case ETdCfgReadStatus::TooLarge:
        return "the file is too large";
    case ETdCfgReadStatus::NotText:
        return "the file is not text";
    case ETdCfgReadStatus::NoHeader:
        return "no DATA_BLOCK header";
    case ETdCfgReadStatus::NoDbNumber:
        return "no data block number";
    case ETdCfgReadStatus::NoBegin:
        return "no BEGIN";
    case ETdCfgReadStatus::MissingByte:
        return "a byte is missing";
    case ETdCfgReadStatus::NoValue:
        return "a byte has no value";
    case ETdCfgReadStatus::BadLanguage:
        return "unknown language";
    case ETdCfgReadStatus::BadMsgCount:
        return "message count out of range";
    case ETdCfgReadStatus::BadCharSet:
        return "unknown character set";
    case ETdCfgReadStatus::MessageTooShort:
        return "the file ends inside a message";
    }
    return "unknown";
}

bool CTdCfgData::ReadAwl(std::string_view strText, CTdCfgReadResult* pResult) {
    CTdCfgReadResult result;
    bool bOk;
    if (strText.size() > kMaxAwlBytes) {
        result.m_eStatus = ETdCfgReadStatus::TooLarge;
        bOk = false;
    } else if (HasBinaryByte(strText)) {
        result.m_eStatus = ETdCfgReadStatus::NotText;
        bOk = false;
    } else {
        bOk = CAwlReader(*this, strText, result).Read();
    }
    if (!bOk)
        SetDefaults();
    if (pResult)
        *pResult = std::move(result);
    return bOk;
}

bool CTdCfgData::ReadAwlFile(const std::string& strPath, CTdCfgReadResult* pResult) {
    CTdCfgReadResult result;
    std::unique_ptr<std::FILE, CFileCloser> file(std::fopen(strPath.c_str(), "rb"));
    if (!file) {
        result.m_eStatus = ETdCfgReadStatus::CannotOpen;
        if (pResult)
            *pResult = std::move(result);
        return false;
    }
    // Never more than one byte past the limit is held, whatever the file.
    size_t nHint = 64 * 1024;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        long nSize = std::ftell(file.get());
        if (nSize >= 0)
            nHint = std::max(nHint, static_cast<size_t>(nSize) + 1);
        std::rewind(file.get());
    }
    std::string strText;
    for (;;) {
        const size_t nOld = strText.size();
        const size_t nWant = std::min(nHint, kMaxAwlBytes + 1 - nOld);
        if (nWant == 0)
            break;
        strText.resize(nOld + nWant);
        const size_t nGot = std::fread(strText.data() + nOld, 1, nWant, file.get());
        strText.resize(nOld + nGot);
        if (nGot < nWant)
            break;
    }
    if (std::ferror(file.get())) {
        SetDefaults();
        result.m_eStatus = ETdCfgReadStatus::ReadError;
        if (pResult)
            *pResult = std::move(result);
        return false;
    }
    return ReadAwl(strText, pResult);
}
