#pragma once

#include "tdcharcell.h"

#include <functional>
#include <memory>
#include <string>

struct DlgTemplate;
class CTdDataExchange;
class CTdDlgWindow;

// What a template-built page and a template-built dialog have in common: the
// controls, found by id, the data exchange between controls and members, and
// handlers connected by control id. The window and its controls belong to
// the platform's backend; the page or dialog sees them only through ids and
// texts (UTF-8), and overrides DoDataExchange.
class CTdDlgBase {
public:
    explicit CTdDlgBase(const DlgTemplate* pTemplate);
    virtual ~CTdDlgBase();
    CTdDlgBase(const CTdDlgBase&) = delete;
    CTdDlgBase& operator=(const CTdDlgBase&) = delete;
    CTdDlgBase(CTdDlgBase&&) = delete;
    CTdDlgBase& operator=(CTdDlgBase&&) = delete;

    bool HasControls() const;
    // True when the template built a control with id nId.
    bool HasDlgItem(int nId) const;

    // Runs DoDataExchange: bSaveAndValidate takes the controls into the
    // members, otherwise the members are shown. False when a value was
    // refused (the user has then been told and the control has the focus).
    bool UpdateData(bool bSaveAndValidate = true);

    void ShowDlgItem(int nId, bool bShow);
    void EnableDlgItem(int nId, bool bEnable);
    // False also for a control that does not exist.
    bool IsDlgItemEnabled(int nId) const;
    void SetDlgItemText(int nId, const std::string& strText);
    // The text a label, edit, button or frame shows, or a list's entry.
    std::string GetDlgItemText(int nId) const;
    void SetFocusTo(int nId);
    // The state of one button, read without a data exchange, so that a
    // handler that needs only this does not report other controls: whether
    // check box or radio button nId is checked; which button of the radio
    // group that starts at nFirstId is checked (from 0), -1 when none is.
    bool IsDlgButtonChecked(int nId) const;
    int GetCheckedRadio(int nFirstId) const;

    // Handlers by control id: a click of a button, radio button or check
    // box; a step of a spin control (up -1, down +1, larger while held).
    void OnClicked(int nId, std::function<void()> fnHandler);
    void OnSpinDelta(int nId, std::function<void(int nDelta)> fnHandler);
    // Calls fnHandler whenever the text of edit nId changes, typed or set.
    void OnTextChanged(int nId, std::function<void()> fnHandler);

    // Makes edit nId a character cell, whose events go to events with
    // nIndex; call before the controls are built (from the constructor).
    void UseCharCell(int nId, int nIndex, ITdCharCellEvents& events);
    // Character cell nId once the controls are built, or null.
    CTdCharCell* GetCharCell(int nId) const;

    // The backend's window and controls.
    CTdDlgWindow& GetWindow() const { return *m_pWindow; }

protected:
    virtual void DoDataExchange(CTdDataExchange& dx);

private:
    friend class CTdDlgWindow;
    std::unique_ptr<CTdDlgWindow> m_pWindow;
};
