#pragma once

#include "tdguitest.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

class CTdWizardSheet;
class QWidget;

// Runs the real application object, as main() does, and drives the wizard
// it shows with key and mouse events only, from inside its modal loop.
class AppDriverTest : public CTdGuiTest {
protected:
    // Starts the application with these arguments; fnDrive runs once the
    // wizard is on screen and must end it (Finish, Cancel, Escape).
    // Returns false when the wizard never showed or was still open after it.
    bool RunApp(const std::vector<std::string>& aArgs, const std::function<void()>& fnDrive);

public:
    // The key helpers also serve scripts of dialogs that run above the wizard.

    // The wizard on screen, or null.
    static CTdWizardSheet* Sheet();
    // Makes the window active, as a window manager does for a new window;
    // false when it never becomes active.
    static bool Activate(QWidget& window);
    // The widget with the keyboard focus, or the active window.
    static QWidget* Focus();
    // One key to the focus widget, then the posted events run.
    static void Key(int nKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void Keys(int nKey, int nTimes);
    // Types the text into the focus widget, character by character.
    static void Type(const QString& strText);
    // Presses Tab until a control named strName (its text, or the label
    // before it) has the focus; false when Tab never gets there.
    static bool TabTo(const QString& strName);
    // Clicks a button of the wizard (by its visible text) with the mouse.
    static void Click(const QString& strButton);
    // The visible text of the active page's control nId ("" when it has none).
    static QString TextOf(int nId);

protected:
    std::string PathOf(const char* pszName) const;
    static std::string ReadFile(const std::string& strPath);
    static void WriteFile(const std::string& strPath, const std::string& strText);
    // A golden file from tests/data.
    static std::string ReadGolden(const char* pszName);

    QTemporaryDir m_tempDir;
};
