// The AWL reader: fills the record from a file that the writer produced. It
// reads the data block number from the header and picks the values it needs
// out of the assignment section (after "BEGIN"): one decoder of the
// parameter block and the messages, fed either by the section's text, line by
// line by the byte names the writer gives them there, or by the section's
// image when the section is the writer's exactly and shows where the block is.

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

// Where s (not empty) occurs in t at or after nFrom, or npos. Candidates
// are found by the character s[nAnchor] rather than the first, as
// string_view::find does: the declaration section in front of "BEGIN" holds
// a "B" several times on every line, and the searches for "BEGIN" and
// "VB..." would stop at each. Their last character, or one rarer still.
size_t FindText(std::string_view t, std::string_view s, size_t nFrom, size_t nAnchor) {
    if (nFrom > t.size() || t.size() - nFrom < s.size())
        return std::string_view::npos;
    const char* p = t.data() + nFrom + nAnchor;
    // One past the last place where the anchor of a whole hit can be.
    const char* const pEnd = t.data() + t.size() - (s.size() - 1 - nAnchor);
    while (p < pEnd && (p = static_cast<const char*>(std::memchr(
                            p, s[nAnchor], static_cast<size_t>(pEnd - p)))) != nullptr) {
        if (std::memcmp(p - nAnchor, s.data(), s.size()) == 0)
            return static_cast<size_t>(p - nAnchor - t.data());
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

// The assignment section (after "BEGIN") when it is the writer's exactly:
// one assignment "VBa := B#16#v;" per line for the consecutive addresses from
// the first one on, then END_DATA_BLOCK; a pointer word's line may come
// first. It holds each line's value and where the line starts, so that a
// byte is looked up instead of searched for. Empty for any other section.
class CSectionIndex {
public:
    // Parses the section behind the piece cur, the one holding "BEGIN".
    void Build(std::string_view strText, CPieceCursor cur);

    bool IsEmpty() const { return m_abValue.empty(); }
    // The bytes by address from 0 on, when the section starts with VB0.
    const std::vector<uint8_t>* GetImage() const {
        return !IsEmpty() && m_nFirst == 0 && !m_bPointerLine ? &m_abValue : nullptr;
    }
    // The line of byte a when a text search for "VBa" from the piece at nPos
    // lands on it (-1 when only a search of the text can say): every line
    // spells its address plainly, and the addresses rise.
    int FindByte(size_t nPos, int a) const;
    int GetCount() const { return static_cast<int>(m_abValue.size()); }
    uint8_t GetValue(int i) const { return m_abValue[static_cast<size_t>(i)]; }
    // The values from line i on.
    const uint8_t* GetValues(int i) const { return m_abValue.data() + i; }
    // Where line i starts; GetStart(GetCount()) is the END_DATA_BLOCK line.
    size_t GetStart(int i) const { return m_anStart[static_cast<size_t>(i)]; }

private:
    void Clear() {
        m_abValue.clear();
        m_anStart.clear();
    }

    std::vector<uint8_t> m_abValue;
    std::vector<size_t> m_anStart;
    int m_nFirst = 0;            // address of the first line
    bool m_bPointerLine = false; // a pointer word's line comes first
    bool m_bPlain = false;       // a search for each line's name "VBa" finds that line
};

// True when the characters from p on begin with s. Compared a character at a
// time, as Expect does: a library call per literal costs more than the literal.
bool StartsWith(const char* p, std::string_view s) {
    for (const char ch : s) {
        if (*p++ != ch)
            return false;
    }
    return true;
}

// The assignment "    VBa := B#16#v;" with a line end, spelt exactly as
// the writer spells it, at nPos of t, for the address whose decimal digits
// are strAddress. False for anything else, which the piece-by-piece parse
// then judges.
bool ParseWriterLine(std::string_view t, size_t nPos, std::string_view strAddress, int* pnValue,
                     size_t* pnNext) {
    constexpr std::string_view kHead = "    VB";
    constexpr std::string_view kAssign = " := B#16#";
    // The longest such line: two hexadecimal digits, CR LF.
    if (t.size() - nPos < kHead.size() + strAddress.size() + kAssign.size() + 5)
        return false;
    const char* p = t.data() + nPos;
    // The literals' lengths are known here, so that these compares need no
    // library call; the address has a few digits.
    if (std::memcmp(p, kHead.data(), kHead.size()) != 0)
        return false;
    p += kHead.size();
    if (!StartsWith(p, strAddress))
        return false;
    p += strAddress.size();
    if (std::memcmp(p, kAssign.data(), kAssign.size()) != 0)
        return false;
    p += kAssign.size();
    const std::from_chars_result value = std::from_chars(p, p + 2, *pnValue, 16);
    if (value.ec != std::errc() || !IsHexDigit(*p))
        return false;
    p = value.ptr;
    if (p[0] == ';' && p[1] == '\r' && p[2] == '\n')
        p += 3;
    else if (p[0] == ';' && p[1] == '\n')
        p += 2;
    else
        return false;
    *pnNext = static_cast<size_t>(p - t.data());
    return true;
}

// The decimal digits of the address after the one in sz[0, *pnLength), in place.
void StepDecimal(char* sz, size_t* pnLength) {
    size_t i = *pnLength;
    while (i > 0 && sz[i - 1] == '9')
        sz[--i] = '0';
    if (i > 0) {
        ++sz[i - 1];
        return;
    }
    // 9...9 becomes 10...0.
    sz[0] = '1';
    sz[*pnLength] = '0';
    ++*pnLength;
}

void CSectionIndex::Build(std::string_view strText, CPieceCursor cur) {
    Clear();
    m_bPlain = cur.Get().find("VB") == std::string_view::npos;
    m_bPointerLine = false;
    if (!cur.Next())
        return;
    if (cur.Get().find("VW0") != std::string_view::npos) {
        // The pointer word's line, which a search for a byte passes by.
        m_bPointerLine = true;
        m_bPlain = m_bPlain && cur.Get().find("VB") == std::string_view::npos;
        if (!cur.Next())
            return;
    }
    size_t nPos = cur.GetPos();
    // The next line's address in decimal, once the first line gave it.
    char szNext[16] = {};
    size_t nNextLength = 0;
    for (;;) {
        if (nPos >= strText.size())
            return Clear();
        int nAddress = m_nFirst + GetCount();
        int nValue;
        size_t nNext = 0;
        // The writer's lines are far shorter than a piece.
        if (!m_abValue.empty() &&
            ParseWriterLine(strText, nPos, std::string_view(szNext, nNextLength), &nValue,
                            &nNext)) {
            StepDecimal(szNext, &nNextLength);
        } else {
            // A line of another shape, or one longer than a piece.
            cur.JumpTo(nPos);
            const std::string_view strLine = cur.Get();
            if (strLine.starts_with("END_DATA_BLOCK"))
                break;
            if (!ParseAssignment(strLine, &nAddress, &nValue))
                return Clear();
            // Whether a search finds it by its address: a plain number, on
            // a line of its own.
            char szLabel[16] = {'V', 'B'};
            const std::to_chars_result label =
                std::to_chars(szLabel + 2, std::end(szLabel), nAddress);
            m_bPlain =
                m_bPlain &&
                strLine.find(std::string_view(szLabel, static_cast<size_t>(label.ptr - szLabel))) !=
                    std::string_view::npos;
            nNext = cur.GetEnd();
            const std::to_chars_result next =
                std::to_chars(szNext, std::end(szNext) - 1, static_cast<unsigned>(nAddress) + 1);
            nNextLength = static_cast<size_t>(next.ptr - szNext);
        }
        // A first address far beyond a word gains nothing from an index.
        if (m_abValue.empty() && nAddress > kMaxWordValue)
            return Clear();
        if (m_abValue.empty())
            m_nFirst = nAddress;
        else if (nAddress != m_nFirst + GetCount())
            return Clear();
        m_abValue.push_back(static_cast<uint8_t>(nValue));
        m_anStart.push_back(nPos);
        nPos = nNext;
    }
    m_anStart.push_back(nPos);
}

int CSectionIndex::FindByte(size_t nPos, int a) const {
    if (IsEmpty() || !m_bPlain)
        return -1;
    // The piece in hand: "BEGIN" or the pointer word before the first line
    // (neither holds "VB"), or one of the lines.
    int i = 0;
    if (nPos >= m_anStart.front()) {
        const auto it = std::lower_bound(m_anStart.begin(), m_anStart.end() - 1, nPos);
        if (it == m_anStart.end() - 1 || *it != nPos)
            return -1;
        i = static_cast<int>(it - m_anStart.begin());
    }
    // The lines before a's own have lower addresses, whose spelling cannot
    // start with a's; lines behind the cursor are not searched.
    if (a < m_nFirst + i || a >= m_nFirst + GetCount())
        return -1;
    return a - m_nFirst;
}

// Finds where the parameter block lies in a file without a pointer word.
// The assignment section must be the writer's exactly: one byte per line
// from VB0 up, then END_DATA_BLOCK. The block is the lowest address holding
// "T", "D" whose parameter bytes describe this very data block: regions
// that do not overlap, zero in every byte outside the block and the
// messages, and the data block's end where the writer would end it. True
// with the block's address; false for anything else (a hand-made file,
// say), which is read with the block at 0, as such files have always been.
bool FindBlockAddress(const CSectionIndex& section, int* pnAddress) {
    const std::vector<uint8_t>* pabImage = section.GetImage();
    if (!pabImage)
        return false;
    const std::vector<uint8_t>& abImage = *pabImage;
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

// A failure: its status, the line (from 1) it names and what was looked for.
bool Fail(CTdCfgReadResult& result, ETdCfgReadStatus eStatus, int nLine, CTdCfgText what = {}) {
    result.m_eStatus = eStatus;
    result.m_nLine = nLine;
    result.m_what = std::move(what);
    return false;
}

// Tests the piece in hand and reads on until one contains s, which then is
// in hand; false at the end of the text, with the cursor there. The text is
// searched as a whole; a hit counts only when it lies inside one piece,
// which matters for lines longer than a piece alone. The character
// s[nAnchor] is looked for first; by default the last.
bool SearchText(std::string_view strText, CPieceCursor& cursor, std::string_view s,
                size_t nAnchor = std::string_view::npos) {
    CPieceCursor cur = cursor;
    for (size_t nFrom = cur.GetPos();;) {
        const size_t nHit = FindText(strText, s, nFrom, std::min(nAnchor, s.size() - 1));
        if (nHit == std::string_view::npos) {
            cursor.JumpTo(strText.size());
            return false;
        }
        if (nHit >= cur.GetEnd()) {
            // A new piece begins at every line start.
            size_t nLineStart = nHit;
            while (nLineStart > cur.GetEnd() && strText[nLineStart - 1] != '\n')
                --nLineStart;
            cur.JumpTo(nLineStart);
            while (cur.GetEnd() <= nHit)
                cur.Next();
        }
        if (nHit + s.size() <= cur.GetEnd()) {
            cursor = cur;
            return true;
        }
        nFrom = nHit + 1;
    }
}

// Where the decoder takes the section's bytes from. A failure names the line
// of the byte that the source read last.
class CByteSource {
public:
    virtual ~CByteSource() = default;
    // Byte a of the data block, which may be above 255 in a hand-made file.
    virtual bool ReadByte(int a, int* pnValue) = 0;
    // Message v (0-based): nChars bytes from address a into pb.
    virtual bool ReadMessage(int v, int a, int nChars, uint8_t* pb) = 0;
    // The word at a and a + 1 when both are there, without moving on and
    // without failing: *pnValue is left alone when they are not.
    virtual void PeekWord(int a, int* pnValue) = 0;
    // Looks for the next bytes from the section's start again.
    virtual void Rewind() = 0;
    // The line (from 1) of the byte read last.
    virtual int GetLine() const = 0;

    // A word from the low bytes of bytes a (high) and a + 1.
    bool ReadWord(int a, int* pnValue) {
        int nHigh, nLow;
        if (!ReadByte(a, &nHigh) || !ReadByte(a + 1, &nLow))
            return false;
        *pnValue = MakeWord(nHigh, nLow);
        return true;
    }
};

// The text, read as a line reader reads it: each byte's line is searched for
// by its name "VBa" from the line in hand on. Where the section is the
// writer's and names every address plainly, its index finds the same line
// at once.
class CTextSource : public CByteSource {
public:
    CTextSource(std::string_view strText, const CPieceCursor& begin, const CSectionIndex& section,
                CTdCfgReadResult& result)
        : m_strText(strText), m_begin(begin), m_cur(begin), m_section(section), m_result(result) {}

    bool ReadByte(int a, int* pnValue) override {
        const int nLine = SearchByte(a);
        if (nLine == kNotFound)
            return false;
        if (nLine >= 0) {
            *pnValue = m_section.GetValue(nLine);
            return true;
        }
        if (!m_cur.TakeValue(pnValue))
            return Fail(
                m_result, ETdCfgReadStatus::NoValue, GetLine(),
                {TD_TR("TdCfgReasons", "a byte has no value (%1)"), {"VB" + std::to_string(a)}});
        return true;
    }

    bool ReadMessage(int v, int a, int nChars, uint8_t* pb) override {
        const int nLine = SearchByte(a);
        if (nLine == kNotFound)
            return false;
        if (nLine >= 0 && nLine + nChars <= m_section.GetCount()) {
            // The message's lines and the one behind them are all there.
            std::copy_n(m_section.GetValues(nLine), nChars, pb);
            m_cur.JumpTo(m_section.GetStart(nLine + nChars));
            return true;
        }
        int nValue;
        for (int i = 0; i < nChars; ++i) {
            if (!m_cur.TakeValue(&nValue))
                return Fail(m_result, ETdCfgReadStatus::NoValue, GetLine(),
                            {TD_TR("TdCfgReasons", "a byte has no value (byte %1 of message %2)"),
                             {std::to_string(i), std::to_string(v + 1)}});
            pb[i] = static_cast<uint8_t>(nValue & 0xFF);
            if (!m_cur.Next())
                return Fail(
                    m_result, ETdCfgReadStatus::MessageTooShort, GetLine(),
                    {TD_TR("TdCfgReasons",
                           "the file ends inside a message (line after byte %1 of message %2)"),
                     {std::to_string(i), std::to_string(v + 1)}});
        }
        return true;
    }

    void PeekWord(int a, int* pnValue) override {
        const CPieceCursor cur = m_cur;
        const CTdCfgReadResult result = m_result;
        int nValue;
        const bool bFound = ReadWord(a, &nValue);
        m_cur = cur;
        m_result = result;
        if (bFound)
            *pnValue = nValue;
    }

    void Rewind() override { m_cur = m_begin; }
    int GetLine() const override { return m_cur.GetLine(); }

private:
    // Moves to the piece that holds "VBa", searching on from the piece in
    // hand: the index's line of byte a when it has one, kElsewhere when the
    // piece was found in the text, kNotFound (failed) when there is none.
    static constexpr int kElsewhere = -1;
    static constexpr int kNotFound = -2;
    int SearchByte(int a) {
        const int nLine = m_section.FindByte(m_cur.GetPos(), a);
        if (nLine >= 0) {
            m_cur.JumpTo(m_section.GetStart(nLine));
            return nLine;
        }
        // "VB" and a in decimal.
        char szLabel[16] = {'V', 'B'};
        const std::to_chars_result label = std::to_chars(szLabel + 2, std::end(szLabel), a);
        const std::string_view strLabel(szLabel, static_cast<size_t>(label.ptr - szLabel));
        if (SearchText(m_strText, m_cur, strLabel))
            return kElsewhere;
        Fail(m_result, ETdCfgReadStatus::MissingByte, GetLine(),
             {TD_TR("TdCfgReasons", "a byte is missing (%1)"), {std::string(strLabel)}});
        return kNotFound;
    }

    std::string_view m_strText;
    CPieceCursor m_begin;
    CPieceCursor m_cur;
    const CSectionIndex& m_section;
    CTdCfgReadResult& m_result;
};

// The section's image: byte a is the value of line a, however the text
// spells it.
class CImageSource : public CByteSource {
public:
    CImageSource(std::string_view strText, const CSectionIndex& section)
        : m_strText(strText), m_section(section) {}

    bool ReadByte(int a, int* pnValue) override {
        // The block and the messages lie inside the section, as the search
        // for the block made sure.
        m_nLast = a;
        *pnValue = m_section.GetValue(a);
        return true;
    }
    bool ReadMessage(int /*v*/, int a, int nChars, uint8_t* pb) override {
        std::copy_n(m_section.GetValues(a), nChars, pb);
        m_nLast = a + nChars - 1;
        return true;
    }
    void PeekWord(int a, int* pnValue) override {
        *pnValue = MakeWord(m_section.GetValue(a), m_section.GetValue(a + 1));
    }
    void Rewind() override {}
    int GetLine() const override {
        CPieceCursor cur(m_strText);
        cur.JumpTo(m_section.GetStart(m_nLast));
        return cur.GetLine();
    }

private:
    std::string_view m_strText;
    const CSectionIndex& m_section;
    int m_nLast = 0; // the byte read last
};

// The one decoder of the parameter block and the messages, over the bytes
// that a source gives.
class CBlockDecoder {
public:
    CBlockDecoder(CTdCfgData& d, CByteSource& source, CTdCfgReadResult& result)
        : m_d(d), m_source(source), m_result(result) {}

    // The block at byte address nBlock, then every configured message.
    bool Decode(int nBlock) {
        if (!DecodeParameterBlock(nBlock))
            return false;
        // Messages in front of the block come before it in the file, too.
        if (m_d.m_nMsgStart < nBlock)
            m_source.Rewind();
        return DecodeMessages();
    }

private:
    bool Fail(ETdCfgReadStatus eStatus, CTdCfgText what) {
        return ::Fail(m_result, eStatus, m_source.GetLine(), std::move(what));
    }

    // The settings, the message count and the regions' starts.
    bool DecodeParameterBlock(int nBlock) {
        int x, y, nValue, nCode;
        if (!m_source.ReadByte(nBlock + kParamByte2, &x))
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

        if (!m_source.ReadByte(nBlock + kParamByte3, &y))
            return false;
        bits = DecodeParamBits(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
        m_d.m_nMsgChars = bits.m_bLongMessages ? kMessageBytes : kRowBytes;
        m_d.m_bForceMenu = bits.m_bForceMenu ? 1 : 0;
        m_d.m_bTimeOfDayMenu = bits.m_bTimeOfDayMenu ? 1 : 0;
        m_d.m_bPassword = bits.m_bPassword;
        const bool bCharSetWord = bits.m_bCharSetWord;

        if (!m_source.ReadByte(nBlock + kParamMsgCount, &nValue))
            return false;
        if (nValue < 1 || nValue > kMaxMessages)
            return Fail(ETdCfgReadStatus::BadMsgCount,
                        {kMsgCountNotInRange, {std::to_string(nValue)}});
        m_d.m_nMsgCount = nValue;
        if (!m_source.ReadByte(nBlock + kParamFKeyByte, &m_d.m_nFKeyByte))
            return false;
        if (!m_source.ReadWord(nBlock + kParamMsgStart, &m_d.m_nMsgStart) ||
            !m_source.ReadWord(nBlock + kParamEnableStart, &m_d.m_nEnableStart))
            return false;
        if (m_d.m_bPassword) {
            if (!m_source.ReadWord(nBlock + kParamPassword, &m_d.m_nPassword))
                return false;
            m_result.m_nPasswordWord = m_d.m_nPassword;
        } else if (bCharSetWord) {
            m_source.PeekWord(nBlock + kParamPassword, &m_result.m_nPasswordWord);
        }
        if (bCharSetWord) {
            if (!m_source.ReadWord(nBlock + kParamCharSet, &nCode))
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

    // The bytes of every configured message.
    bool DecodeMessages() {
        for (int v = 0; v < m_d.m_nMsgCount; ++v) {
            if (!m_source.ReadMessage(v, m_d.GetMsgAddress(v), m_d.m_nMsgChars, m_d.m_abMsgText[v]))
                return false;
        }
        // The flag follows the fields read; bytes of a 20-character message
        // beyond its row are not part of the file and do not count.
        for (int v = 0; v < m_d.m_nMsgCount; ++v)
            m_d.SetMessageAck(v, HasMessageAck(m_d.m_abMsgText[v], m_d.m_nMsgChars));
        return true;
    }

    CTdCfgData& m_d;
    CByteSource& m_source;
    CTdCfgReadResult& m_result;
};

// The data block number *pnDb: the decimal number after the first "DB" of
// the header line strLine. A sign is taken, a plus sign too; the digits'
// value fits an int.
bool ReadDbNumber(std::string_view strLine, int* pnDb) {
    size_t nPos = strLine.find("DB") + 2;
    SkipBlanks(strLine, &nPos);
    bool bNegative = false;
    if (nPos < strLine.size() && (strLine[nPos] == '-' || strLine[nPos] == '+'))
        bNegative = strLine[nPos++] == '-';
    int nValue = 0;
    if (!ParseDigits(strLine, nPos, 10, &nValue, &nPos))
        return false;
    *pnDb = bNegative ? -nValue : nValue;
    return true;
}

// Reads the header, then hands the assignment section to the decoder: from
// its image when the search found the block there, else from its text.
bool ReadText(CTdCfgData& d, std::string_view strText, CTdCfgReadResult& result) {
    CPieceCursor cur(strText);
    if (cur.AtEnd() || !SearchText(strText, cur, "DATA_BLOCK DB"))
        return Fail(result, ETdCfgReadStatus::NoHeader, cur.GetLine());
    if (!ReadDbNumber(cur.Get(), &d.m_nDbNumber))
        return Fail(result, ETdCfgReadStatus::NoDbNumber, cur.GetLine());
    // The declarations in front hold "B", "E" and "N" on every line or so,
    // a "G" hardly ever.
    if (!SearchText(strText, cur, "BEGIN", 2))
        return Fail(result, ETdCfgReadStatus::NoBegin, cur.GetLine());
    const CPieceCursor begin = cur;
    CSectionIndex section;
    section.Build(strText, begin);

    // A pointer word, when the writer wrote one, is the section's first
    // line and says where the block is. Without one, the block is where
    // the writer's own section shows it, else at byte 0.
    CPieceCursor first = begin;
    int nBlockStart = 0;
    const bool bPointer = first.Next() && first.Get().find("VW0") != std::string_view::npos;
    if (bPointer && (!first.TakeValue(&nBlockStart) || nBlockStart > kMaxWordValue))
        return Fail(result, ETdCfgReadStatus::NoValue, first.GetLine(),
                    {TD_TR("TdCfgReasons", "a byte has no value (%1)"), {"VW0"}});
    const bool bImage = !bPointer && FindBlockAddress(section, &nBlockStart);
    // The record says where it puts the block; a failed read leaves the
    // pointer flag as the caller had it, as every reset does.
    const bool bPointerBefore = d.m_bBlockPointer;
    d.m_nBlockStart = nBlockStart;
    d.m_bBlockPointer = bPointer;
    CImageSource image(strText, section);
    CTextSource text(strText, begin, section, result);
    CByteSource& source = bImage ? static_cast<CByteSource&>(image) : text;
    if (CBlockDecoder(d, source, result).Decode(d.GetBlockAddress()))
        return true;
    d.m_bBlockPointer = bPointerBefore;
    return false;
}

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
    return ReadText(d, strText, result);
}
