#pragma once

#include <QDialog>

#include <vector>

class CTdPage;
class QPushButton;
class QWidget;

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
// Escape and closing the window end the wizard and change nothing.
class CTdWizardSheet : public QDialog {
    Q_OBJECT
public:
    explicit CTdWizardSheet(const QString& strCaption, QWidget* pParent = nullptr);

    // Registers pPage (owned by the caller, living as long as the sheet).
    void AddPage(CTdPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_apPages.size()); }
    CTdPage* GetPage(int nIndex) const;
    CTdPage* GetActivePage() const;
    int GetActiveIndex() const { return m_nActive; }

    // Posts the button request (TDWIZB_* flags): it takes effect once the
    // event loop runs, after the handler that asked has returned.
    void SetWizardButtons(unsigned nFlags);
    // The flags in force.
    unsigned GetWizardButtons() const { return m_nButtons; }

    // Shows page nIndex and runs its OnSetActive, without asking the page
    // that is left. Used to open the sheet on its first page.
    bool SetActivePage(int nIndex);

    // Runs the wizard modally; Accepted after Finish, Rejected otherwise.
    int DoModal();

    // The sheet's own buttons, found also by object name "back", "next",
    // "finish" and "cancel".
    QPushButton* GetBackButton() const { return m_pBack; }
    QPushButton* GetNextButton() const { return m_pNext; }
    QPushButton* GetFinishButton() const { return m_pFinish; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool event(QEvent* pEvent) override;

private slots:
    void OnBack();
    void OnNext();
    void OnFinish();

private:
    void ApplyWizardButtons(unsigned nFlags);
    void Navigate(int nStep);
    void FitToPages();

    QWidget* m_pPageArea;
    QPushButton* m_pBack;
    QPushButton* m_pNext;
    QPushButton* m_pFinish;
    QPushButton* m_pCancel;
    std::vector<CTdPage*> m_apPages;
    int m_nActive = -1;
    unsigned m_nButtons = 0;
    QString m_strCaption;
};
