#pragma once

#include "tddlgbase.h"

#include <string>

class CTdWizardSheet;

// A wizard page built from its dialog template. The sheet creates the
// controls the first time it shows the page; the page reads and writes the
// shared data in OnSetActive and OnKillActive.
class CTdPage : public CTdDlgBase {
public:
    explicit CTdPage(const DlgTemplate* pTemplate);

    // Title shown as the sheet's caption while the page is active; the
    // template's title unless the page sets another.
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& strTitle) { m_strTitle = strTitle; }

    // The name screen readers speak when the focus enters the page, which
    // they are told is a panel.
    void SetPageName(const std::string& strName);

    CTdWizardSheet* GetSheet() const { return m_pSheet; }

    // Entered: fill the controls. The sheet has already shown the page and
    // stays on it either way; false only makes SetActivePage return false,
    // and the sheet then places no focus.
    virtual bool OnSetActive();
    // Left by Back or Next: take and check the controls. False keeps the
    // user on the page. The default takes the controls into the members.
    virtual bool OnKillActive();
    // Finish pressed on this page; true lets the sheet close.
    virtual bool OnWizardFinish();

protected:
    // Called once, after the controls exist: connect handlers here.
    virtual void OnInitPage();

private:
    friend class CTdWizardSheet;
    // Builds the controls into the sheet's page area, once.
    void CreatePage(CTdWizardSheet* pSheet);

    std::string m_strTitle;
    CTdWizardSheet* m_pSheet = nullptr;
};
