#include "tdcfgpage5.h"

#include "tdwizardsheet.h"

CTdCfgPage5::CTdCfgPage5(bool bNoFileArg) : CTdCfgPage(IDD_PAGE5, bNoFileArg) {}

bool CTdCfgPage5::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    return CTdCfgPage::OnSetActive();
}
