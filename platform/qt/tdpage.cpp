#include "tdpage.h"

#include "dlgtemplate.h"
#include "tdqtaccessible.h"
#include "tdqtwindow.h"
#include "tdtranslation.h"
#include "tdwizardsheet.h"

CTdPage::CTdPage(const DlgTemplate* pTemplate) : CTdDlgBase(pTemplate) {
    // Before anything asks how the page is told, which Qt then keeps.
    InstallTdAccessibility();
    if (pTemplate)
        m_strTitle = TranslateTd(pTemplate->pszContext, pTemplate->pszTitle);
    auto* pWidget = new CTdQtPage;
    pWidget->hide();
    GetWindow().SetHost(pWidget);
}

void CTdPage::SetPageName(const std::string& strName) {
    GetWindow().GetHost()->setAccessibleName(QString::fromStdString(strName));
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

void CTdPage::CreatePage(CTdWizardSheet* pSheet) {
    m_pSheet = pSheet;
    if (HasControls())
        return;
    GetWindow().GetHost()->setParent(GetTdQtSheet(*pSheet)->GetPageArea());
    GetWindow().CreateControls();
    OnInitPage();
    // Members start as the constructor set them, and so do the controls.
    UpdateData(false);
}
