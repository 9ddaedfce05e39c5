#pragma once

#include "tdguitest.h"
#include "tdtestdriver.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CTdTranslationScope;

// Runs the real application object, as main() does, and drives the wizard
// it shows with key and mouse events only, from inside its modal loop,
// through the test driver.
class AppDriverTest : public CTdGuiTest {
protected:
    // Starts the application with these arguments; fnDrive runs once the
    // wizard is on screen and must end it (Finish, Cancel, Escape).
    // Returns false when the wizard never showed or was still open after it.
    bool RunApp(const std::vector<std::string>& aArgs, const std::function<void()>& fnDrive);
    // German as the interface language, for the scope's life.
    static std::unique_ptr<CTdTranslationScope> UseGerman();

public:
    // The key helpers also serve scripts of dialogs that run above the wizard.

    static CTdTestDriver& Driver();
    // The wizard's page on screen, from 0; -1 when no wizard shows.
    static int Page();
    // One key to the focus control, then the posted events run.
    static void Key(ETdKey eKey, unsigned nModifiers = 0);
    static void Keys(ETdKey eKey, int nTimes);
    // The key of a character with modifiers, such as Ctrl+Z.
    static void Char(char ch, unsigned nModifiers);
    // Types the text into the focus control, character by character.
    static void Type(const std::string& strText);
    // Presses Tab until control nId has the focus; false when Tab never
    // gets there.
    static bool TabTo(int nId);
    // Clicks a button of the wizard ("back", "next", "finish", "cancel")
    // with the mouse.
    static void Click(const char* pszButton);
    // The visible text of the top window's control nId ("" when it has
    // none).
    static std::string TextOf(int nId);
    // A radio button's caption while it is checked, else "".
    static std::string CheckedText(int nId);

protected:
    std::string PathOf(const char* pszName) const;
    static std::string ReadFile(const std::string& strPath);
    static void WriteFile(const std::string& strPath, const std::string& strText);
    // A golden file from tests/data.
    static std::string ReadGolden(const char* pszName);

    QTemporaryDir m_tempDir;
};
