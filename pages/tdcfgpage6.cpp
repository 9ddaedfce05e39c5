#include "tdcfgpage6.h"

#include "resource.h"
#include "tdcfgdata.h"
#include "tdcfglayout.h"
#include "tdddx.h"
#include "tdmodal.h"
#include "tdresources.h"
#include "tdspin.h"
#include "tdwizardsheet.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

namespace {

// Each offset is stored in a 16-bit word of the data block.
constexpr int kMaxOffset = kMaxWordValue;

// The problem eFault of region eRegion, or null.
const CTdCfgLayoutProblem* FindProblem(const std::vector<CTdCfgLayoutProblem>& aProblems,
                                       ETdCfgLayoutFault eFault, ETdCfgRegion eRegion) {
    const auto it =
        std::find_if(aProblems.begin(), aProblems.end(), [&](const CTdCfgLayoutProblem& p) {
            return p.m_eFault == eFault && p.m_eRegion == eRegion;
        });
    return it == aProblems.end() ? nullptr : &*it;
}

bool HasOverlap(const std::vector<CTdCfgLayoutProblem>& aProblems) {
    return std::any_of(aProblems.begin(), aProblems.end(), [](const CTdCfgLayoutProblem& p) {
        return p.m_eFault == ETdCfgLayoutFault::Overlap;
    });
}

} // namespace

CTdCfgPage6::CTdCfgPage6(CTdCfgData& data, bool bNoFileArg)
    : CTdCfgPage(IDD_PAGE6, data, bNoFileArg) {}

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
    SetDlgItemText(IDC_P6_BLOCK_LABEL, FormatTdText(IDS_BLOCK_LABEL, {nBlockSize}));
    SetDlgItemText(IDC_P6_BLOCK_INTRO,
                   FormatTdText(IDS_BLOCK_INTRO, {data.m_nDbNumber, nBlockSize}));
    m_nBlockOffset = data.m_nBlockStart;
    m_nMsgOffset = data.m_nMsgStart;
    m_nEnableOffset = GetOfferedEnableStart(data);
    SetDlgItemText(IDC_P6_MSG_INTRO,
                   FormatTdText(IDS_MSGAREA_INTRO,
                                {data.m_nMsgCount, static_cast<int>(data.GetMsgAreaBytes())}));
    SetDlgItemText(IDC_P6_ENABLE_INTRO,
                   FormatTdText(IDS_ENABLE_INTRO, {data.m_nMsgCount, data.GetEnableBytes()}));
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
    // The layout is judged on a copy of the record, by the rules the writer
    // applies; the record takes the offsets only when they pass.
    CTdCfgData layout = GetData();
    layout.m_nBlockStart = m_nBlockOffset;
    layout.m_nEnableStart = m_nEnableOffset;
    layout.m_nMsgStart = m_nMsgOffset;
    layout.m_bBlockPointer = false;
    const std::vector<CTdCfgLayoutProblem> aProblems = CheckLayout(layout);
    // A region that runs past the last byte a word addresses is reported on
    // its edit, in the order the edits are read, with the highest start
    // that still fits.
    const struct {
        int nId;
        ETdCfgRegion eRegion;
    } aEdits[] = {
        {IDC_P6_MSG, ETdCfgRegion::Messages},
        {IDC_P6_ENABLE, ETdCfgRegion::EnableFlags},
        {IDC_P6_BLOCK, ETdCfgRegion::ParameterBlock},
    };
    for (const auto& edit : aEdits) {
        // Every start is within a word already, as each edit's check made sure.
        const CTdCfgLayoutProblem* pProblem =
            FindProblem(aProblems, ETdCfgLayoutFault::EndBeyondWord, edit.eRegion);
        if (!pProblem)
            continue;
        TdDdvMinMaxInt(*this, edit.nId, static_cast<int>(pProblem->m_nStart), 0,
                       static_cast<int>(pProblem->m_nHighestStart));
        return false;
    }
    if (HasOverlap(aProblems)) {
        RefuseOverlap();
        return false;
    }
    if (layout.m_nBlockStart > 0) {
        layout.m_bBlockPointer =
            TdMessageBox(LoadTdText(IDS_ASK_POINTER), TDMB_YESNO | TDMB_ICONSTOP) == TDID_YES;
        // The pointer word takes bytes 0 and 1 for itself.
        if (layout.m_bBlockPointer && HasOverlap(CheckLayout(layout))) {
            RefuseOverlap();
            return false;
        }
    }
    CTdCfgData& data = GetData();
    data.m_bBlockPointer = layout.m_bBlockPointer;
    data.m_nBlockStart = layout.m_nBlockStart;
    data.m_nEnableStart = layout.m_nEnableStart;
    data.m_nMsgStart = layout.m_nMsgStart;
    return true;
}

void CTdCfgPage6::RefuseOverlap() {
    TdMessageBox(LoadTdText(IDS_OVERLAP), TDMB_OK | TDMB_ICONSTOP);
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
