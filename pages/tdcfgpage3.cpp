#include "tdcfgpage3.h"

#include "resource.h"
#include "tdcfgdata.h"
#include "tdcfgformat.h"
#include "tdddx.h"
#include "tdwizardsheet.h"

#include <cctype>

namespace {

// Index of the "Yes" and the "No" button of each group.
constexpr int kYes = 0;
constexpr int kNo = 1;
// Digits of the password.
constexpr int kPasswordChars = 4;

// Value of the leading decimal digits of strText; 0 when there are none.
int LeadingNumber(const std::string& strText) {
    long long nValue = 0;
    for (char c : strText) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        nValue = nValue * 10 + (c - '0');
        // The length check keeps a taken text to 4 digits; stop short of overflow anyway.
        if (nValue > kMaxWordValue)
            break;
    }
    return static_cast<int>(nValue);
}

} // namespace

CTdCfgPage3::CTdCfgPage3(CTdCfgData& data, bool bNoFileArg)
    : CTdCfgPage(IDD_PAGE3, data, bNoFileArg) {}

void CTdCfgPage3::DoDataExchange(CTdDataExchange& dx) {
    TdDdxRadio(dx, IDC_P3_TIMEOFDAY_YES, m_nTimeOfDayRadio);
    TdDdxRadio(dx, IDC_P3_FORCE_YES, m_nForceRadio);
    TdDdxRadio(dx, IDC_P3_PASSWORD_YES, m_nPasswordRadio);
    TdDdxText(dx, IDC_P3_PASSWORD, m_strPasswordText);
    TdDdvMaxChars(dx, m_strPasswordText, kPasswordChars);
}

void CTdCfgPage3::OnInitPage() {
    OnClicked(IDC_P3_PASSWORD_YES, [this] { UpdateVisibility(); });
    OnClicked(IDC_P3_PASSWORD_NO, [this] { UpdateVisibility(); });
}

bool CTdCfgPage3::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    const CTdCfgData& data = GetData();
    m_nTimeOfDayRadio = data.m_bTimeOfDayMenu ? kYes : kNo;
    m_nForceRadio = data.m_bForceMenu ? kYes : kNo;
    m_nPasswordRadio = data.m_bPassword ? kYes : kNo;
    // Zero-padded to four digits; a longer number from a file shows whole.
    m_strPasswordText = FormatPassword(data.m_nPassword);
    UpdateData(false);
    UpdateVisibility();
    return CTdCfgPage::OnSetActive();
}

bool CTdCfgPage3::OnKillActive() {
    if (!CTdCfgPage::OnKillActive())
        return false;
    CTdCfgData& data = GetData();
    data.m_bTimeOfDayMenu = m_nTimeOfDayRadio == kYes ? 1 : 0;
    data.m_bForceMenu = m_nForceRadio == kYes ? 1 : 0;
    data.m_bPassword = m_nPasswordRadio == kYes;
    // Kept also with the protection off, so that it is there when it is
    // switched on again.
    data.m_nPassword = LeadingNumber(m_strPasswordText);
    return true;
}

// The password and its label show only with the protection on; hidden, the
// edit keeps its text.
void CTdCfgPage3::UpdateVisibility() {
    // A password too long is reported here too; the groups are read before it.
    UpdateData(true);
    const bool bShow = m_nPasswordRadio == kYes;
    ShowDlgItem(IDC_P3_PASSWORD, bShow);
    ShowDlgItem(IDC_P3_PASSWORD_LABEL, bShow);
}
