#pragma once

#include "tddlgbase.h"

#include <QWidget>

class CTdWizardSheet;

// A wizard page built from its dialog template. The sheet creates the
// controls the first time it shows the page; the page reads and writes the
// shared data in OnSetActive and OnKillActive.
class CTdPage : public QWidget, public CTdDlgBase {
    Q_OBJECT
public:
    explicit CTdPage(const DlgTemplate* pTemplate);

    // Title shown as the sheet's caption while the page is active; the
    // template's title unless the page sets another.
    QString GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& strTitle) { m_strTitle = strTitle; }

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
    void CreatePage(CTdWizardSheet* pSheet, QWidget* pParent);

    QString m_strTitle;
    CTdWizardSheet* m_pSheet = nullptr;
};
