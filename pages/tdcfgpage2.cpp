#include "tdcfgpage2.h"

#include "resource.h"
#include "tdcfgdata.h"
#include "tdcfgdisplaytype.h"
#include "tdcfgtables.h"
#include "tdddx.h"
#include "tdwizardsheet.h"

namespace {

// Index of the checked display type button.
constexpr int kDisplayZR08 = 0;
constexpr int kDisplayRT22 = 1;

} // namespace

CTdCfgPage2::CTdCfgPage2(CTdCfgData& data, bool bNoFileArg)
    : CTdCfgPage(IDD_PAGE2, data, bNoFileArg), m_nCharSetIndex(kZr08CharSet),
      m_nDisplayType(kDisplayZR08) {}

void CTdCfgPage2::DoDataExchange(CTdDataExchange& dx) {
    TdDdxListIndex(dx, IDC_P2_RT22_LANGUAGE, m_nRT22Language);
    TdDdxListIndex(dx, IDC_P2_ZR08_LANGUAGE, m_nZR08Language);
    TdDdxListIndex(dx, IDC_P2_CHARSET, m_nCharSetIndex);
    TdDdxRadio(dx, IDC_P2_ZR08, m_nDisplayType);
}

void CTdCfgPage2::OnInitPage() {
    OnClicked(IDC_P2_ZR08, [this] { UpdateVisibility(); });
    OnClicked(IDC_P2_RT22, [this] { UpdateVisibility(); });
}

bool CTdCfgPage2::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    const CTdCfgData& data = GetData();
    // An unknown code shows no selection.
    m_nCharSetIndex = GetCharSetIndex(data.m_nCharSet);
    if (GetDisplayType(data) == ETdCfgDisplayType::Zr08) {
        m_nDisplayType = kDisplayZR08;
        m_nZR08Language = data.m_nLanguage;
    } else {
        m_nDisplayType = kDisplayRT22;
        m_nZR08Language = 0;
    }
    // The RT22 list keeps the language behind the ZR08 list too.
    m_nRT22Language = data.m_nLanguage;
    UpdateData(false);
    UpdateVisibility();
    return CTdCfgPage::OnSetActive();
}

bool CTdCfgPage2::OnKillActive() {
    if (!CTdCfgPage::OnKillActive())
        return false;
    CTdCfgData& data = GetData();
    const bool bRT22 = m_nDisplayType == kDisplayRT22;
    const int nLanguage = bRT22 ? m_nRT22Language : m_nZR08Language;
    const int nCharSet = bRT22 ? GetCharSetCode(m_nCharSetIndex) : kZr08CharSet;
    // A list without a selection (an unknown value came in) leaves its field
    // as it was, rather than storing a value no table knows.
    if (nLanguage >= 0)
        data.m_nLanguage = nLanguage;
    if (nCharSet >= 0)
        data.m_nCharSet = nCharSet;
    return true;
}

// Only the language list of the chosen display shows (both lie in one
// place); the character set belongs to the RT22 alone.
void CTdCfgPage2::UpdateVisibility() {
    const bool bRT22 = GetCheckedRadio(IDC_P2_ZR08) == kDisplayRT22;
    ShowDlgItem(IDC_P2_ZR08_LANGUAGE, !bRT22);
    ShowDlgItem(IDC_P2_RT22_LANGUAGE, bRT22);
    ShowDlgItem(IDC_P2_CHARSET, bRT22);
    ShowDlgItem(IDC_P2_CHARSET_INFO, bRT22);
    ShowDlgItem(IDC_P2_CHARSET_TEXT, bRT22);
    ShowDlgItem(IDC_P2_CHARSET_LABEL, bRT22);
}
