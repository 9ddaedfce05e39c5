/*
 * Runs the real application with one call posted ahead of it, so the test's script runs inside the
 * wizard's own event loop. RunApp posts that call first and only then calls InitInstance, which
 * returns once the wizard closes. The posted call checks that a page is showing, raises the top
 * window and runs the script, and cancels a wizard the script left open. Every key, text and
 * button helper forwards to the one global test driver, and the file helpers move whole files as
 * raw bytes.
 */
#include "appdriver.h"

#include "tdcfgapp.h"
#include "tdtranslation.h"

#include <QLocale>

#include <fstream>
#include <sstream>

bool AppDriverTest::RunApp(const std::vector<std::string>& aArgs,
                           const std::function<void()>& fnDrive) {
    bool bShown = false;
    bool bLeftOpen = false;
    CTdTestDriver& driver = Driver();
    // The lambda captures both flags by reference; they outlive it because RunApp reads them only
    // after InitInstance has returned.
    driver.PostCall([&] {
        // A negative page means no wizard is on screen, so bShown stays false and RunApp reports
        // failure.
        if (driver.GetActivePage() < 0)
            return;
        bShown = true;
        EXPECT_TRUE(driver.ActivateTopWindow());
        fnDrive();
        driver.ProcessEvents();
        // A driver that failed half-way must not leave the loop running.
        if (driver.GetActivePage() >= 0) {
            bLeftOpen = true;
            EXPECT_TRUE(driver.PressWizardButton("cancel"));
        }
    });
    CTdCfgApp app;
    app.InitInstance(aArgs);
    // A wizard that had to be cancelled here still ends the loop but counts as a failure.
    return bShown && !bLeftOpen;
}

std::unique_ptr<CTdTranslationScope> AppDriverTest::UseGerman() {
    return std::make_unique<CTdTranslationScope>(
        TdLanguages(QLocale(QLocale::German, QLocale::Germany).uiLanguages()));
}

CTdTestDriver& AppDriverTest::Driver() {
    return GetTdTestDriver();
}

int AppDriverTest::Page() {
    return Driver().GetActivePage();
}

void AppDriverTest::Key(ETdKey eKey, unsigned nModifiers) {
    Driver().PressKey(eKey, nModifiers);
}

void AppDriverTest::Keys(ETdKey eKey, int nTimes) {
    for (int i = 0; i < nTimes; ++i)
        Key(eKey);
}

void AppDriverTest::Char(char ch, unsigned nModifiers) {
    Driver().PressChar(ch, nModifiers);
}

void AppDriverTest::Type(const std::string& strText) {
    Driver().TypeText(strText);
}

bool AppDriverTest::TabTo(int nId) {
    // Sixty presses bound the search, so a control that can never take the focus gives false
    // instead of an endless loop.
    for (int i = 0; i < 60; ++i) {
        if (Driver().GetFocusId() == nId)
            return true;
        Key(ETdKey::Tab);
    }
    return false;
}

void AppDriverTest::Click(const char* pszButton) {
    EXPECT_TRUE(Driver().ClickWizardButton(pszButton)) << "no button " << pszButton;
}

std::string AppDriverTest::TextOf(int nId) {
    return Driver().GetText(nId);
}

std::string AppDriverTest::CheckedText(int nId) {
    return Driver().IsChecked(nId) ? Driver().GetText(nId) : std::string();
}

std::string AppDriverTest::PathOf(const char* pszName) const {
    return m_tempDir.filePath(QString::fromUtf8(pszName)).toStdString();
}

std::string AppDriverTest::ReadFile(const std::string& strPath) {
    // Binary mode keeps CR LF bytes as they are.
    std::ifstream file(strPath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void AppDriverTest::WriteFile(const std::string& strPath, const std::string& strText) {
    std::ofstream(strPath, std::ios::binary) << strText;
}

std::string AppDriverTest::ReadGolden(const char* pszName) {
    return ReadFile(std::string(TDWIZARD_TEST_DATA) + "/" + pszName);
}
