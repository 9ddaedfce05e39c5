#include "tdcfgpage4.h"

#include "tdwizardsheet.h"

CTdCfgPage4::CTdCfgPage4(bool bNoFileArg) : CTdCfgPage(IDD_PAGE4, bNoFileArg) {}

bool CTdCfgPage4::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    return CTdCfgPage::OnSetActive();
}
