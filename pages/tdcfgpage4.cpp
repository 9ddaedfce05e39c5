#include "tdcfgpage4.h"

#include "resource.h"
#include "tdcfgdata.h"
#include "tdddx.h"
#include "tdspin.h"
#include "tdwizardsheet.h"

namespace {

// The byte numbers the spin steps through.
constexpr int kMinSpinMByte = 0;
constexpr int kMaxSpinMByte = 32;
// The parameter block holds the byte number in one byte: a typed number may
// go beyond the spin's range, but not beyond that.
constexpr int kMinMByte = 0;
constexpr int kMaxMByte = kMaxFKeyByte;

} // namespace

CTdCfgPage4::CTdCfgPage4(CTdCfgData& data, bool bNoFileArg)
    : CTdCfgPage(IDD_PAGE4, data, bNoFileArg) {}

void CTdCfgPage4::DoDataExchange(CTdDataExchange& dx) {
    TdDdxListIndex(dx, IDC_P4_UPDATE, m_nUpdateSel);
    TdDdxText(dx, IDC_P4_MBYTE, m_nMByte);
}

void CTdCfgPage4::OnInitPage() {
    OnSpinDelta(IDC_P4_MBYTE_SPIN, [this](int nDelta) { OnDeltaposSpin(nDelta); });
}

bool CTdCfgPage4::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    const CTdCfgData& data = GetData();
    m_nUpdateSel = data.m_nUpdateRate;
    m_nMByte = data.m_nFKeyByte;
    UpdateData(false);
    return CTdCfgPage::OnSetActive();
}

bool CTdCfgPage4::OnKillActive() {
    if (!CTdCfgPage::OnKillActive())
        return false;
    // Checked on leaving only, so that the spin steps from any typed number.
    if (!TdDdvMinMaxInt(*this, IDC_P4_MBYTE, m_nMByte, kMinMByte, kMaxMByte))
        return false;
    CTdCfgData& data = GetData();
    data.m_nUpdateRate = m_nUpdateSel;
    data.m_nFKeyByte = m_nMByte;
    return true;
}

void CTdCfgPage4::OnDeltaposSpin(int nDelta) {
    // A text that is no integer is reported; the number last taken is used.
    UpdateData(true);
    m_nMByte = StepTdNumber(m_nMByte, nDelta, kMinSpinMByte, kMaxSpinMByte);
    UpdateData(false);
}
