#pragma once

#include <string>

class CTdDlgBase;

// One run of a dialog's data exchange, in one direction. The exchange
// functions below do nothing once a value has been refused, so the run
// stops at the first failure: the user has been told, the control concerned
// has the focus, and the members after it keep their values.
class CTdDataExchange {
public:
    CTdDataExchange(CTdDlgBase& dlg, bool bSaveAndValidate)
        : m_dlg(dlg), m_bSaveAndValidate(bSaveAndValidate) {}

    bool IsSaving() const { return m_bSaveAndValidate; }
    bool HasFailed() const { return m_bFailed; }
    CTdDlgBase& GetDlg() const { return m_dlg; }

    // Marks the run failed and gives control nId the focus, its text
    // selected; no control for kNoControl.
    void Fail(int nId);

    // The control of the last exchange, the one a limit check refers to;
    // kNoControl before the first.
    int GetLastControl() const { return m_nLastControl; }
    void SetLastControl(int nId) { m_nLastControl = nId; }

    static constexpr int kNoControl = -1;

private:
    CTdDlgBase& m_dlg;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
    int m_nLastControl = kNoControl;
};

// Text of an edit (or of a static) as a string.
void TdDdxText(CTdDataExchange& dx, int nId, std::string& strValue);
// Edit text as a decimal integer; "Please enter an integer." when the text is
// no integer (the member then keeps its value).
void TdDdxText(CTdDataExchange& dx, int nId, int& nValue);
// Length limit of the string just exchanged: limits typing when showing,
// "Please enter no more than %1 characters." when taking a longer text.
void TdDdvMaxChars(CTdDataExchange& dx, const std::string& strValue, int nMaxChars);
// Range of the integer just exchanged, nMin..nMax inclusive: "Please enter an
// integer between %1 and %2." when taking a value outside it.
void TdDdvMinMaxInt(CTdDataExchange& dx, int nValue, int nMin, int nMax);
// The same check on its own, for the value taken from edit nId, when a range
// applies only at some point (such as leaving a page, while a spin may step
// from any number). False when refused; edit nId then has the focus.
bool TdDdvMinMaxInt(CTdDlgBase& dlg, int nId, int nValue, int nMin, int nMax);
// Index of the checked button of the radio group that starts at nId; -1 for
// none. Showing also moves the group's tab stop to the checked button.
void TdDdxRadio(CTdDataExchange& dx, int nId, int& nIndex);
// Check box: 0 clear, 1 ticked.
void TdDdxCheck(CTdDataExchange& dx, int nId, int& nValue);
// Selected index of a drop-down list; -1 for none.
void TdDdxListIndex(CTdDataExchange& dx, int nId, int& nIndex);
