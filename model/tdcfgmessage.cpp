#include "tdcfgmessage.h"

#include "tdcfgcomments.h"
#include "tdcfgtables.h"
#include "tdcfgtrmark.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The field [*pnStart, *pnEnd) of the row that covers column c; false when c is a character.
bool FindField(TdConstRow row, int c, int* pnStart, int* pnEnd) {
    if (c < 0 || c >= kRowBytes)
        return false;
    for (int s = 0; s <= c;) {
        if (row[s] >= kFirstChar) {
            ++s;
            continue;
        }
        const int e = GetFieldEnd(row, s);
        if (c < e) {
            *pnStart = s;
            *pnEnd = e;
            return true;
        }
        s = e;
    }
    return false;
}

// Character bytes from column c on, up to the next control byte or the row end.
int CharsFrom(TdConstRow row, int c) {
    int n = 0;
    while (c + n < kRowBytes && row[c + n] >= kFirstChar)
        ++n;
    return n;
}

// Calls fn(control byte) for every field of the row, walking it from column 0.
template <typename Row, typename Fn> void ForEachControlByte(Row row, Fn fn) {
    for (int c = 0; c < kRowBytes;) {
        if (row[c] >= kFirstChar) {
            ++c;
            continue;
        }
        fn(row[c]);
        c = GetFieldEnd(row, c);
    }
}

// Byte range [nStart, nStart + nLength) cut to the row of nStart; empty when nStart is outside.
void ClipToRow(int nStart, int nLength, int* pnFrom, int* pnTo) {
    if (nStart < 0 || nStart >= kMessageBytes || nLength <= 0) {
        *pnFrom = *pnTo = 0;
        return;
    }
    const int nRowEnd = (nStart / kRowBytes + 1) * kRowBytes;
    *pnFrom = nStart;
    *pnTo = nStart + std::min(nLength, nRowEnd - nStart);
}

} // namespace

int GetFieldEnd(TdConstRow row, int c) {
    // A control byte in the last column has no format byte: a field of one byte.
    const int nLength = c + 1 < kRowBytes ? FieldLength(row[c + 1]) : 2;
    return std::min(c + nLength, kRowBytes);
}

bool IsTypeableByte(uint8_t ch, int nCharSet) {
    constexpr uint8_t kDel = 0x7F;
    constexpr uint8_t kFirstLatin1 = 0xA0;
    // The Latin-1 sets, normal and bold, show the upper half as Latin-1 does.
    const bool bLatin1 = nCharSet == kCharSetLatin1 || nCharSet == kCharSetLatin1Bold;
    return (ch >= kFirstChar && ch < kDel) || (ch >= kFirstLatin1 && bLatin1);
}

TdRow GetMessageRow(TdMessage msg, int r) {
    return msg.subspan(static_cast<size_t>(r == 0 ? 0 : kRowBytes)).first<kRowBytes>();
}

TdConstRow GetConstMessageRow(TdConstMessage msg, int r) {
    return msg.subspan(static_cast<size_t>(r == 0 ? 0 : kRowBytes)).first<kRowBytes>();
}

namespace {

constexpr CTdCfgFieldFormat kFieldFormats[] = {
    {0, "none", "", 0, IDS_CMT_NODATA, TD_TR("CTdCfgPage7", "No Data")},
    {1, "signed word", "INT", 2, IDS_CMT_SWORD, TD_TR("CTdCfgPage7", "Signed Word")},
    {2, "signed double word", "DINT", 4, IDS_CMT_SDWORD,
     TD_TR("CTdCfgPage7", "Signed Double Word")},
    {3, "unsigned word", "WORD", 2, IDS_CMT_UWORD, TD_TR("CTdCfgPage7", "Unsigned Word")},
    {4, "unsigned double word", "DWORD", 4, IDS_CMT_UDWORD,
     TD_TR("CTdCfgPage7", "Unsigned Double Word")},
    {5, "real", "REAL", 4, IDS_CMT_REAL, TD_TR("CTdCfgPage7", "Real Double Word")},
};

} // namespace

std::span<const CTdCfgFieldFormat> GetFieldFormats() {
    return kFieldFormats;
}

const CTdCfgFieldFormat* FindFieldFormat(int nCode) {
    return nCode >= 0 && nCode < static_cast<int>(std::size(kFieldFormats)) ? &kFieldFormats[nCode]
                                                                            : nullptr;
}

int FieldLength(uint8_t nFormat) {
    // A code without a format takes the longest field, so that nothing
    // behind it is read as a character.
    const CTdCfgFieldFormat* pFormat = FindFieldFormat(GetFormatCode(nFormat));
    return 2 + (pFormat ? pFormat->m_nValueBytes : 4);
}

int FieldValueBytes(uint8_t nFormat) {
    const CTdCfgFieldFormat* pFormat = FindFieldFormat(GetFormatCode(nFormat));
    return pFormat ? pFormat->m_nValueBytes : 0;
}

bool IsInField(TdConstRow row, int c) {
    int s, e;
    return FindField(row, c, &s, &e);
}

CTdCfgFieldLocation LocateField(TdConstMessage msg, int p) {
    CTdCfgFieldLocation loc;
    loc.m_nStart = p;
    if (p < 0 || p >= kMessageBytes)
        return loc;
    const int r = p / kRowBytes;
    const int c = p % kRowBytes;
    TdConstRow row = GetConstMessageRow(msg, r);
    int s, e;
    if (FindField(row, c, &s, &e)) {
        loc.m_bFound = true;
        loc.m_nStart = r * kRowBytes + s;
        loc.m_nLength = e - s;
        loc.m_wHead = MakeFieldHead(row[s], s + 1 < e ? row[s + 1] : 0);
        loc.m_nRoom = e - s + CharsFrom(row, e);
    } else {
        loc.m_nRoom = CharsFrom(row, c);
    }
    return loc;
}

int PlaceField(TdMessage msg, int nStart, int nOldLength, uint16_t wHead) {
    if (nStart < 0 || nStart >= kMessageBytes)
        return HasMessageAck(msg) ? 1 : 0;
    int nFrom, nTo;
    ClipToRow(nStart, nOldLength, &nFrom, &nTo);
    std::fill(msg.begin() + nFrom, msg.begin() + nTo, kBlank);

    const uint8_t nFormat = GetHeadFormat(wHead);
    // Only bits 0..4 make a control byte; a higher bit would turn it into a
    // character and the zero data bytes behind it into fields of their own.
    const auto nControl = static_cast<uint8_t>(GetHeadControl(wHead) & 0x1F);
    ClipToRow(nStart, FieldLength(nFormat), &nFrom, &nTo);
    std::fill(msg.begin() + nFrom, msg.begin() + nTo, uint8_t{0});
    msg[nStart] = nControl;
    if (nStart + 1 < nTo)
        msg[nStart + 1] = nFormat;

    const bool bAck = (nControl & kCtrlAck) != 0;
    SetMessageAckBits(msg, bAck);
    return bAck ? 1 : 0;
}

void RemoveField(TdMessage msg, int nStart, int nLength) {
    int nFrom, nTo;
    ClipToRow(nStart, nLength, &nFrom, &nTo);
    std::fill(msg.begin() + nFrom, msg.begin() + nTo, kBlank);
}

bool HasMessageAck(TdConstMessage msg, int nBytes) {
    bool bAck = false;
    for (int r = 0; r < 2; ++r) {
        TdConstRow row = GetConstMessageRow(msg, r);
        const int nRowBytes = std::clamp(nBytes - r * kRowBytes, 0, kRowBytes);
        for (int c = 0; c < nRowBytes;) {
            if (row[c] >= kFirstChar) {
                ++c;
                continue;
            }
            bAck = bAck || (row[c] & kCtrlAck);
            c = GetFieldEnd(row, c);
        }
    }
    return bAck;
}

void SetMessageAckBits(TdMessage msg, bool bAck) {
    for (int r = 0; r < 2; ++r) {
        ForEachControlByte(GetMessageRow(msg, r), [bAck](uint8_t& nControl) {
            nControl = static_cast<uint8_t>(bAck ? nControl | kCtrlAck : nControl & ~kCtrlAck);
        });
    }
}

bool TypeChar(TdRow row, int c, uint8_t ch, bool bInsert) {
    if (c < 0 || c >= kRowBytes || ch < kFirstChar)
        return false;
    int s = 0;
    int e = 0;
    const bool bInField = FindField(row, c, &s, &e);
    if (!bInsert) {
        if (bInField)
            return false;
        row[c] = ch;
        return true;
    }
    // Nothing may be pushed out of the row but a character, and a field
    // moves only as a whole.
    if (IsInField(row, kRowBytes - 1) || (bInField && s != c))
        return false;
    std::memmove(row.data() + c + 1, row.data() + c, static_cast<size_t>(kRowBytes - 1 - c));
    row[c] = ch;
    return true;
}

bool BackspaceChar(TdRow row, int c) {
    if (c < 1 || c >= kRowBytes || IsInField(row, c - 1))
        return false;
    std::memmove(row.data() + c - 1, row.data() + c, static_cast<size_t>(kRowBytes - c));
    row[kRowBytes - 1] = kBlank;
    return true;
}

bool DeleteChar(TdRow row, int c) {
    if (c < 0 || c >= kRowBytes || IsInField(row, c))
        return false;
    std::memmove(row.data() + c, row.data() + c + 1, static_cast<size_t>(kRowBytes - 1 - c));
    row[kRowBytes - 1] = kBlank;
    return true;
}
