#include "tdcfgpage6.h"

#include "resource.h"
#include "tdcfglayout.h"
#include "tdcfgwizard.h"
#include "tdddx.h"
#include "tdmodal.h"
#include "tdresources.h"
#include "tdspin.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace {

// Each offset is stored in a 16-bit word of the data block.
constexpr int kMaxOffset = 0xFFFF;

// The bytes a region occupies, first and last inclusive.
struct CByteRange {
    int nFirst;
    int nLast;

    bool Holds(int n) const { return n >= nFirst && n <= nLast; }
};

// True when one end of a lies inside b.
bool EndInside(const CByteRange& a, const CByteRange& b) {
    return b.Holds(a.nFirst) || b.Holds(a.nLast);
}

// Two regions share a byte when an end of one lies inside the other, tried
// both ways round; no region is empty, so the ends tell it all.
bool Overlap(const CByteRange& a, const CByteRange& b) {
    return EndInside(a, b) || EndInside(b, a);
}

} // namespace

CTdCfgPage6::CTdCfgPage6(bool bNoFileArg) : CTdCfgPage(IDD_PAGE6, bNoFileArg) {}

void CTdCfgPage6::DoDataExchange(CTdDataExchange& dx) {
    TdDdxText(dx, IDC_P6_MSG, m_nMsgOffset);
    TdDdxText(dx, IDC_P6_ENABLE, m_nEnableOffset);
    TdDdxText(dx, IDC_P6_BLOCK, m_nBlockOffset);
}

void CTdCfgPage6::OnInitPage() {
    OnSpinDelta(IDC_P6_BLOCK_SPIN, [this](int nDelta) { OnDeltaposBlockSpin(nDelta); });
    OnSpinDelta(IDC_P6_ENABLE_SPIN,
                [this](int nDelta) { OnDeltaposOffsetSpin(m_nEnableOffset, nDelta); });
    OnSpinDelta(IDC_P6_MSG_SPIN,
                [this](int nDelta) { OnDeltaposOffsetSpin(m_nMsgOffset, nDelta); });
}

bool CTdCfgPage6::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    const CTdCfgData& data = GetData();
    const int nBlockSize = data.GetBlockLength();
    SetDlgItemText(IDC_P6_BLOCK_LABEL, FormatTdQString(IDS_BLOCK_LABEL, {nBlockSize}));
    SetDlgItemText(IDC_P6_BLOCK_INTRO,
                   FormatTdQString(IDS_BLOCK_INTRO, {data.m_nDbNumber, nBlockSize}));
    m_nBlockOffset = data.m_nBlockStart;
    m_nMsgOffset = data.m_nMsgStart;
    m_nEnableOffset = GetOfferedEnableStart(data);
    SetDlgItemText(IDC_P6_MSG_INTRO,
                   FormatTdQString(IDS_MSGAREA_INTRO,
                                   {data.m_nMsgCount, data.m_nMsgCount * data.m_nMsgChars}));
    SetDlgItemText(IDC_P6_ENABLE_INTRO,
                   FormatTdQString(IDS_ENABLE_INTRO, {data.m_nMsgCount, data.GetEnableBytes()}));
    UpdateData(false);
    return CTdCfgPage::OnSetActive();
}

bool CTdCfgPage6::OnKillActive() {
    if (!CTdCfgPage::OnKillActive())
        return false;
    // Checked on leaving only, so that the spins step from any typed number.
    if (!TdDdvMinMaxInt(*this, IDC_P6_MSG, m_nMsgOffset, 0, kMaxOffset) ||
        !TdDdvMinMaxInt(*this, IDC_P6_ENABLE, m_nEnableOffset, 0, kMaxOffset) ||
        !TdDdvMinMaxInt(*this, IDC_P6_BLOCK, m_nBlockOffset, 0, kMaxOffset))
        return false;
    CTdCfgData& data = GetData();
    const int nMsgCount = data.m_nMsgCount;
    const int b = m_nBlockOffset;
    const int f = m_nEnableOffset;
    const int t = m_nMsgOffset;
    // The regions with their edits, in the order the edits are read.
    const struct {
        int nId;
        CByteRange range;
    } aRegions[] = {
        {IDC_P6_MSG, {t, t + nMsgCount * data.m_nMsgChars - 1}},
        {IDC_P6_ENABLE, {f, f + (nMsgCount - 1) / 8}},
        {IDC_P6_BLOCK, {b, b + data.GetBlockLength() - 1}},
    };
    // Each region must also end within the bytes that a word addresses: its
    // start may be at most that much less.
    for (const auto& region : aRegions) {
        const int nLength = region.range.nLast - region.range.nFirst + 1;
        if (!TdDdvMinMaxInt(*this, region.nId, region.range.nFirst, 0, kMaxOffset + 1 - nLength))
            return false;
    }
    for (size_t i = 0; i < std::size(aRegions); ++i) {
        for (size_t j = i + 1; j < std::size(aRegions); ++j) {
            if (Overlap(aRegions[i].range, aRegions[j].range)) {
                RefuseOverlap();
                return false;
            }
        }
    }
    bool bPointer = false;
    if (b > 0) {
        bPointer =
            TdMessageBox(LoadTdQString(IDS_ASK_POINTER), TDMB_YESNO | TDMB_ICONSTOP) == TDID_YES;
        // The pointer word takes bytes 0 and 1 for itself.
        const CByteRange pointerWord = {0, 1};
        if (bPointer && std::any_of(std::begin(aRegions), std::end(aRegions),
                                    [&](const auto& r) { return Overlap(pointerWord, r.range); })) {
            RefuseOverlap();
            return false;
        }
    }
    data.m_bBlockPointer = bPointer;
    data.m_nBlockStart = b;
    data.m_nEnableStart = f;
    data.m_nMsgStart = t;
    return true;
}

void CTdCfgPage6::RefuseOverlap() {
    TdMessageBox(LoadTdQString(IDS_OVERLAP), TDMB_OK | TDMB_ICONSTOP);
    // Whichever regions collide, the flags edit takes the focus.
    SetFocusTo(IDC_P6_ENABLE);
}

void CTdCfgPage6::OnDeltaposBlockSpin(int nDelta) {
    // A text that is no integer is reported; the offsets last taken are used.
    UpdateData(true);
    m_nBlockOffset = StepTdNumber(m_nBlockOffset, nDelta, 0, INT_MAX);
    // Stepping never stops on byte 1, where a pointer word could not be
    // placed in front of the block; a 1 typed by hand stays.
    if (m_nBlockOffset == 1)
        m_nBlockOffset = StepTdNumber(1, nDelta, 0, INT_MAX);
    UpdateData(false);
}

void CTdCfgPage6::OnDeltaposOffsetSpin(int& nOffset, int nDelta) {
    // A text that is no integer is reported; the offsets last taken are used.
    UpdateData(true);
    // No upper stop.
    nOffset = StepTdNumber(nOffset, nDelta, 0, INT_MAX);
    UpdateData(false);
}
