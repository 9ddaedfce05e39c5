#include "tdcfgpage2.h"

#include "tdwizardsheet.h"

CTdCfgPage2::CTdCfgPage2(bool bNoFileArg) : CTdCfgPage(IDD_PAGE2, bNoFileArg) {}

bool CTdCfgPage2::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    return CTdCfgPage::OnSetActive();
}
