#include "tdcfgpage3.h"

#include "tdwizardsheet.h"

CTdCfgPage3::CTdCfgPage3(bool bNoFileArg) : CTdCfgPage(IDD_PAGE3, bNoFileArg) {}

bool CTdCfgPage3::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    return CTdCfgPage::OnSetActive();
}
