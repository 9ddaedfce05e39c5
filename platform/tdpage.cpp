#include "tdpage.h"

#include "tdaccessible.h"
#include "tdtranslation.h"

CTdPage::CTdPage(const DlgTemplate* pTemplate) : CTdDlgBase(pTemplate) {
    // Before anything asks how the page is told, which Qt then keeps.
    InstallTdAccessibility();
    if (pTemplate)
        m_strTitle = TranslateTd(pTemplate->pszContext, pTemplate->pszTitle);
    hide();
}

bool CTdPage::OnSetActive() {
    return true;
}

bool CTdPage::OnKillActive() {
    return UpdateData(true);
}

bool CTdPage::OnWizardFinish() {
    return true;
}

void CTdPage::OnInitPage() {}

void CTdPage::CreatePage(CTdWizardSheet* pSheet, QWidget* pParent) {
    m_pSheet = pSheet;
    if (HasControls())
        return;
    setParent(pParent);
    CreateControls(this);
    OnInitPage();
    // Members start as the constructor set them, and so do the controls.
    UpdateData(false);
}
