#pragma once

#include "wizardfixture.h"

#include <functional>

class CTdCfgData;

// The wizard opened on one of its pages: started on a new destination file
// (so the record holds the defaults), the record set up before page 1 shows,
// then Next up to the page.
class PageTest : public WizardTest {
protected:
    // nPage counts from 1; fnSetup (when given) changes the record first.
    CTdCfgWizard& StartOnPage(int nPage, const std::function<void(CTdCfgData&)>& fnSetup = {});
    // A set-up that puts every field of data into the record but the
    // destination path.
    static std::function<void(CTdCfgData&)> Taking(const CTdCfgData& data);
    // Presses Next until page nPage (from 1) shows.
    void GoToPage(int nPage);

    // The wizard buttons enabled on screen, as TDWIZB_* flags.
    static unsigned EnabledWizardButtons();
    // Clicks the up (nArrow -1) or down (+1) arrow of spin nId.
    static void ClickSpin(int nId, int nArrow);
};
