#pragma once

#include "tddlgbase.h"

// Ids of the standard dialog buttons in templates.
enum : int {
    TDIDC_OK = 1,
    TDIDC_CANCEL = 2,
};

// A modal dialog built from its dialog template. Button 1 runs OnOK and
// button 2 (like Escape and closing the window) OnCancel; EndDialog ends it
// with any result, so a dialog can return a code of its own.
class CTdDialog : public CTdDlgBase {
public:
    // pOwner: the page or dialog whose window the dialog belongs to; null
    // for the window the user is working in.
    explicit CTdDialog(const DlgTemplate* pTemplate, const CTdDlgBase* pOwner = nullptr);

    // Builds the controls, shows the members, runs OnInitDialog and then the
    // dialog, through the modal seam; returns the result it ended with.
    int DoModal();
    void EndDialog(int nResult);

    // Default: end with 2. Also run by Escape and by closing the window.
    virtual void OnCancel();

protected:
    // After the controls exist and show the members; connect handlers here.
    virtual void OnInitDialog();
    // Default: take the controls into the members and end with 1.
    virtual void OnOK();

private:
    void CreateDialog();
};
