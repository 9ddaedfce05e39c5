#pragma once

#include <memory>
#include <string>
#include <vector>

class CTdPage;
class CTdSheetWindow;

// Wizard buttons that a page asks for.
enum : unsigned {
    TDWIZB_BACK = 1,
    TDWIZB_NEXT = 2,
    TDWIZB_FINISH = 4,
};

// A modal wizard: the active page above a separator line, and the buttons
// "< Back", "Next >", "Finish" and "Cancel" below it. Pages are passed in
// order; leaving a page by Back or Next asks its OnKillActive, which can keep
// the user there, and entering a page always runs its OnSetActive. Cancel,
// Escape and closing the window end the wizard and change nothing. The
// window belongs to the platform's backend.
class CTdWizardSheet {
public:
    explicit CTdWizardSheet(const std::string& strCaption);
    virtual ~CTdWizardSheet();
    CTdWizardSheet(const CTdWizardSheet&) = delete;
    CTdWizardSheet& operator=(const CTdWizardSheet&) = delete;
    CTdWizardSheet(CTdWizardSheet&&) = delete;
    CTdWizardSheet& operator=(CTdWizardSheet&&) = delete;

    // Registers pPage (owned by the caller, living as long as the sheet).
    void AddPage(CTdPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_apPages.size()); }
    CTdPage* GetPage(int nIndex) const;
    CTdPage* GetActivePage() const;
    int GetActiveIndex() const { return m_nActive; }

    // The window's icon: icon nId of the resources (IDI_APP).
    void SetIcon(int nId);

    // Posts the button request (TDWIZB_* flags): it takes effect once the
    // event loop runs, after the handler that asked has returned.
    void SetWizardButtons(unsigned nFlags);
    // The flags in force.
    unsigned GetWizardButtons() const { return m_nButtons; }

    // Shows page nIndex and runs its OnSetActive, without asking the page
    // that is left. Used to open the sheet on its first page.
    bool SetActivePage(int nIndex);

    // Runs the wizard modally; 1 after Finish, 0 otherwise.
    int DoModal();

    // What the backend's buttons and window do.
    void OnBack();
    void OnNext();
    void OnFinish();

    // The backend's window.
    CTdSheetWindow& GetWindow() const { return *m_pWindow; }

private:
    void ApplyWizardButtons(unsigned nFlags);
    void Navigate(int nStep);

    std::unique_ptr<CTdSheetWindow> m_pWindow;
    std::vector<CTdPage*> m_apPages;
    int m_nActive = -1;
    unsigned m_nButtons = 0;
};
