#include "pagefixture.h"

CTdCfgWizard& PageTest::StartOnPage(int nPage, const std::function<void(CTdCfgData&)>& fnSetup) {
    CTdCfgWizard& wizard = Start(PathOf("td.awl"), fnSetup);
    GoToPage(nPage);
    return wizard;
}

void PageTest::GoToPage(int nPage) {
    while (Driver().GetActivePage() < nPage - 1) {
        const int nBefore = Driver().GetActivePage();
        Next();
        if (Driver().GetActivePage() == nBefore) {
            ADD_FAILURE() << "page " << nBefore + 1 << " could not be left";
            break;
        }
    }
}

std::function<void(CTdCfgData&)> PageTest::Taking(const CTdCfgData& data) {
    return [data](CTdCfgData& record) {
        const std::string strFileName = record.m_strFileName;
        record = data;
        record.m_strFileName = strFileName;
    };
}

unsigned PageTest::EnabledWizardButtons() {
    CTdTestDriver& driver = Driver();
    return (driver.IsWizardButtonEnabled("back") ? TDWIZB_BACK : 0u) |
           (driver.IsWizardButtonEnabled("next") ? TDWIZB_NEXT : 0u) |
           (driver.IsWizardButtonEnabled("finish") ? TDWIZB_FINISH : 0u);
}

void PageTest::ClickSpin(int nId, int nArrow) {
    ASSERT_TRUE(Driver().ClickSpinArrow(nId, nArrow));
}
