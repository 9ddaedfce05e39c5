#pragma once

#include "tdkeys.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Drives the program's windows as a user does, by keys and mouse clicks, and
// reads what they show, so that one test runs on every backend. Each backend
// implements it on its own windows (object names, window ids, window
// messages); it never calls a page or the sheet.
//
// The verbs work on the top window: the modal dialog above the wizard when
// one is open, else the wizard. Controls are found there by their id, the
// wizard's buttons by the names "back", "next", "finish" and "cancel". Keys
// are the platform's own codes and modifier flags (tdkeys.h).
// Message boxes and file requests never open a window under test: they are
// answered by the modal script.
class CTdTestDriver {
public:
    virtual ~CTdTestDriver() = default;

    // The focus control of the top window (which is made active first, as a
    // window manager does for a new window) gets a key press and release;
    // then the posted work runs.
    virtual void PressKey(ETdKey eKey, unsigned nModifiers = 0) = 0;
    // The key of a character (a letter, a digit), such as Ctrl+Z.
    virtual void PressChar(char ch, unsigned nModifiers = 0) = 0;
    // Types UTF-8 text, one key per character, into the focus control.
    virtual void TypeText(const std::string& strText) = 0;

    // Clicks a wizard button with the mouse; false when there is none.
    virtual bool ClickWizardButton(const std::string& strName) = 0;
    // Presses a wizard button as the program would, without moving the
    // focus; false when there is none or it is disabled.
    virtual bool PressWizardButton(const std::string& strName) = 0;
    // Clicks control nId with the mouse (a button, a radio button, a check
    // box); false when the top window has no such control.
    virtual bool ClickControl(int nId) = 0;
    // Gives control nId the keyboard focus, without the side effects of a
    // click; false when there is no such control or it cannot take the
    // focus (hidden, disabled).
    virtual bool FocusControl(int nId) = 0;
    // Clicks the up (nArrow -1) or down (+1) arrow of up-down control nId
    // with the mouse; false when there is no such control.
    virtual bool ClickSpinArrow(int nId, int nArrow) = 0;
    // Sets edit nId's text as a program would, past what typing refuses
    // (the length limit, characters the edit refuses); false when there is
    // no such edit.
    virtual bool SetEditText(int nId, const std::string& strText) = 0;
    // Picks the entry strText of list nId, as a user would from its drop
    // down; false when the list has no such entry.
    virtual bool SelectListEntry(int nId, const std::string& strText) = 0;

    // The text control nId shows: an edit's or a static's text, a list's
    // entry, a button's or a group box's caption; "" when there is no such
    // control.
    virtual std::string GetText(int nId) = 0;
    // The entries of list nId, in their order.
    virtual std::vector<std::string> GetListEntries(int nId) = 0;
    // The selected part of edit nId's text, and its caret counted in
    // characters from 0 (-1 when nId is no edit).
    virtual std::string GetSelectedText(int nId) = 0;
    virtual int GetCaret(int nId) = 0;
    virtual bool IsEnabled(int nId) = 0;
    // An edit that refuses typing, such as a character cell of a field;
    // false when nId is no edit.
    virtual bool IsReadOnly(int nId) = 0;
    // Shown on the top window (on the active page of the wizard).
    virtual bool IsVisible(int nId) = 0;
    // A radio button or check box that is checked.
    virtual bool IsChecked(int nId) = 0;
    // The id of the control with the keyboard focus, or -1 when the focus
    // is on none (such as on a wizard button).
    virtual int GetFocusId() = 0;
    // The name of the wizard button with the focus, or "".
    virtual std::string GetFocusButton() = 0;
    // Whether the top window shows the focus frame, as after a Tab.
    virtual bool IsFocusFrameShown() = 0;
    virtual bool IsWizardButtonEnabled(const std::string& strName) = 0;
    // The wizard's page on screen, counted from 0; -1 when no wizard shows.
    virtual int GetActivePage() = 0;
    // The top window's caption.
    virtual std::string GetCaption() = 0;

    // The clipboard's text as UTF-8, and the text put there as another
    // program would (an empty text leaves the clipboard empty).
    virtual std::string GetClipboardText() = 0;
    virtual void SetClipboardText(const std::string& strText) = 0;

    // Makes the top window active and waits until it is; false when no
    // window shows or it never becomes active.
    virtual bool ActivateTopWindow() = 0;
    // Runs fnCall once the event loop runs, such as inside a modal loop
    // about to start.
    virtual void PostCall(std::function<void()> fnCall) = 0;
    // Runs the posted work and the events waiting.
    virtual void ProcessEvents() = 0;
};

// The driver of the backend the tests are linked with.
std::unique_ptr<CTdTestDriver> CreateTdTestDriver();
