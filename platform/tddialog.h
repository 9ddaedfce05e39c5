#pragma once

#include "tddlgbase.h"

#include <QDialog>

// Ids of the standard dialog buttons in templates.
enum : int {
    TDIDC_OK = 1,
    TDIDC_CANCEL = 2,
};

// A modal dialog built from its dialog template. Button 1 runs OnOK and
// button 2 (like Escape and closing the window) OnCancel; EndDialog ends it
// with any result, so a dialog can return a code of its own.
class CTdDialog : public QDialog, public CTdDlgBase {
    Q_OBJECT
public:
    explicit CTdDialog(const DlgTemplate* pTemplate, QWidget* pParent = nullptr);

    // Builds the controls, shows the members, runs OnInitDialog and then the
    // dialog, through the modal seam; returns the result it ended with.
    int DoModal();
    void EndDialog(int nResult);

protected:
    // After the controls exist and show the members; connect handlers here.
    virtual void OnInitDialog();
    // Default: take the controls into the members and end with 1.
    virtual void OnOK();
    // Default: end with 2.
    virtual void OnCancel();

    void reject() override;

private:
    void CreateDialog();
};
