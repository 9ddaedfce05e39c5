#pragma once

#include "tdtestdriver.h"

class QWidget;

// The test driver on Qt Widgets: windows are the application's top-level
// widgets, controls are found by their object name (the id as text), and
// keys and clicks are real input events.
class CTdQtTestDriver : public CTdTestDriver {
public:
    void PressKey(ETdKey eKey, unsigned nModifiers = 0) override;
    void PressChar(char ch, unsigned nModifiers = 0) override;
    void TypeText(const std::string& strText) override;

    bool ClickWizardButton(const std::string& strName) override;
    bool PressWizardButton(const std::string& strName) override;
    bool ClickControl(int nId) override;
    bool FocusControl(int nId) override;
    bool ClickSpinArrow(int nId, int nArrow) override;
    bool SetEditText(int nId, const std::string& strText) override;
    bool SelectListEntry(int nId, const std::string& strText) override;

    std::string GetText(int nId) override;
    std::vector<std::string> GetListEntries(int nId) override;
    std::string GetSelectedText(int nId) override;
    int GetCaret(int nId) override;
    bool IsEnabled(int nId) override;
    bool IsReadOnly(int nId) override;
    bool IsVisible(int nId) override;
    bool IsChecked(int nId) override;
    int GetFocusId() override;
    std::string GetFocusButton() override;
    bool IsFocusFrameShown() override;
    bool IsWizardButtonEnabled(const std::string& strName) override;
    int GetActivePage() override;
    std::string GetCaption() override;

    std::string GetClipboardText() override;
    void SetClipboardText(const std::string& strText) override;

    bool ActivateTopWindow() override;
    void PostCall(std::function<void()> fnCall) override;
    void ProcessEvents() override;

private:
    // The modal dialog on top, else the active window, else the one window
    // shown; null when none shows.
    static QWidget* GetTopWindow();
    // The wizard on screen (the window with a page area), or null.
    static QWidget* GetSheet();
    // Control nId of the top window; of several (one per page), the one on
    // the page shown.
    static QWidget* FindControl(int nId);
    static QWidget* FindWizardButton(const std::string& strName);
    // The widget that gets keys: the top window's focus widget, with the top
    // window made active first.
    QWidget* GetKeyTarget();
};
