#include "tdcfgpage6.h"

#include "tdwizardsheet.h"

CTdCfgPage6::CTdCfgPage6(bool bNoFileArg) : CTdCfgPage(IDD_PAGE6, bNoFileArg) {}

bool CTdCfgPage6::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_NEXT);
    return CTdCfgPage::OnSetActive();
}
