#include "tdcfgpage5.h"

#include "resource.h"
#include "tdaccessible.h"
#include "tdcfgdata.h"
#include "tdcfgtrmark.h"
#include "tdddx.h"
#include "tdintparse.h"
#include "tdspin.h"
#include "tdtranslation.h"
#include "tdwizardsheet.h"

#include <algorithm>

namespace {

// The number of messages the display holds, whatever their size.
constexpr int kMinCount = 1;
constexpr int kMaxCount = kMaxMessages;

} // namespace

CTdCfgPage5::CTdCfgPage5(CTdCfgData& data, bool bNoFileArg)
    : CTdCfgPage(IDD_PAGE5, data, bNoFileArg) {}

void CTdCfgPage5::DoDataExchange(CTdDataExchange& dx) {
    TdDdxRadio(dx, IDC_P5_MODE20, m_nModeRadio);
    TdDdxText(dx, IDC_P5_COUNT, m_nCount);
}

void CTdCfgPage5::OnInitPage() {
    OnClicked(IDC_P5_MODE20, [this] { OnClickedMode(); });
    OnClicked(IDC_P5_MODE40, [this] { OnClickedMode(); });
    OnSpinDelta(IDC_P5_COUNT_SPIN, [this](int nDelta) { OnDeltaposCountSpin(nDelta); });
    OnTextChanged(IDC_P5_COUNT, [this] { ShowCountUnit(); });
    ShowCountUnit();
}

bool CTdCfgPage5::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    const CTdCfgData& data = GetData();
    // Any size but 20 shows as the 40-character mode.
    m_nModeRadio = data.m_nMsgChars == kRowBytes ? 0 : 1;
    // Shown as it stands; leaving the page limits it.
    m_nCount = data.m_nMsgCount;
    UpdateData(false);
    ShowCountUnit();
    return CTdCfgPage::OnSetActive();
}

bool CTdCfgPage5::OnKillActive() {
    if (!CTdCfgPage::OnKillActive())
        return false;
    m_nCount = std::max(std::min(m_nCount, kMaxCount), kMinCount);
    CTdCfgData& data = GetData();
    data.m_nMsgChars = (m_nModeRadio + 1) * 20; // 20 or 40
    data.m_nMsgCount = m_nCount;
    return true;
}

void CTdCfgPage5::OnClickedMode() {
    // A text that is no integer is reported; the count last taken is used.
    UpdateData(true);
    // Only the upper end here: a count of 0 or less stays until the page is
    // left.
    m_nCount = std::min(m_nCount, kMaxCount);
    UpdateData(false);
}

void CTdCfgPage5::OnDeltaposCountSpin(int nDelta) {
    // A text that is no integer is reported; the count last taken is used.
    UpdateData(true);
    m_nCount = StepTdNumber(m_nCount, nDelta, kMinCount, kMaxCount);
    UpdateData(false);
}

void CTdCfgPage5::ShowCountUnit() {
    int nCount = 0;
    const bool bOne = ParseTdInteger(GetDlgItemText(IDC_P5_COUNT), &nCount) && nCount == 1;
    // Two entries of the catalogue, both "Message(s)" in English.
    SetDlgItemText(IDC_P5_COUNT_UNIT,
                   bOne ? TranslateTd("TdCfgCountOfOne", TD_TR("TdCfgCountOfOne", "Message(s)"))
                        : TranslateTd("CTdCfgPage5", TD_TR("CTdCfgPage5", "Message(s)")));
    // The count's description is the unit, as the screen shows it.
    DescribeTdDlgItem(*this, IDC_P5_COUNT, IDC_P5_COUNT_UNIT);
}
