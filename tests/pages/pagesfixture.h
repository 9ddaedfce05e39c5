#pragma once

#include "wizardfixture.h"

class QAbstractButton;

// A wizard started on a record of the test's own, walked to the page under
// test with Next.
class PagesTest : public WizardTest {
protected:
    // Builds the wizard for a destination file that does not exist yet,
    // puts data into its record (keeping that destination) and shows it.
    CTdCfgWizard& StartWith(const CTdCfgData& data);
    // Presses Next until page nIndex (from 0) is active.
    void GoToPage(int nIndex);
    // StartWith, then GoToPage.
    CTdCfgWizard& StartAtPage(int nIndex, const CTdCfgData& data = CTdCfgData());

    // The up or down arrow of spin nId on the active page, clicked.
    void ClickSpin(int nId, int nArrow);
    QAbstractButton* Radio(int nId) const;
};
