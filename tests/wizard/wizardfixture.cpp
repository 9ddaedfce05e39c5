/*
 * Helpers behind WizardTest: Start builds the wizard that m_pWizard owns and shows it only when
 * the file argument is accepted, files live in the fixture's temporary folder, and buttons and
 * edits are driven through the test driver or by keys sent straight to a control.
 */
#include "wizardfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <sstream>

CTdCfgWizard& WizardTest::Start(const std::string& strFileArg,
                                const std::function<void(CTdCfgData&)>& fnSetup) {
    // The first argument is true exactly when there is no file argument.
    m_pWizard = std::make_unique<CTdCfgWizard>(strFileArg.empty(), strFileArg);
    // fnSetup runs before ConfirmFileArg, so its changes are in the record before any question is
    // asked.
    if (fnSetup)
        fnSetup(m_pWizard->m_data);
    // As the application does: a declined file argument shows no wizard.
    if (!m_pWizard->ConfirmFileArg())
        return *m_pWizard;
    QtOf(*m_pWizard)->show();
    QtOf(*m_pWizard)->activateWindow();
    // Waiting for activation, then processing events, lets the first page settle before a test
    // sends keys or clicks.
    EXPECT_TRUE(QTest::qWaitForWindowActive(QtOf(*m_pWizard)));
    ProcessTdEvents();
    return *m_pWizard;
}

std::string WizardTest::PathOf(const char* pszName) const {
    return m_tempDir.filePath(QString::fromUtf8(pszName)).toStdString();
}

void WizardTest::WriteWizardFile(const std::string& strPath, int nDbNumber, int nMsgCount) const {
    CTdCfgData data;
    data.m_nDbNumber = nDbNumber;
    data.m_nMsgCount = nMsgCount;
    data.m_nLanguage = 1;
    data.m_strFileName = strPath;
    // ASSERT_TRUE in a void helper returns only from this helper; the calling test goes on, marked
    // failed.
    ASSERT_TRUE(data.WriteAwlFile());
}

void WizardTest::WriteText(const std::string& strPath, const char* pszText) {
    std::ofstream(strPath, std::ios::binary) << pszText;
}

std::string WizardTest::ReadText(const std::string& strPath) {
    std::ifstream file(strPath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

QLineEdit* WizardTest::Edit(int nId) const {
    return FindControl<QLineEdit>(m_pWizard.get(), nId);
}

QPushButton* WizardTest::Button(int nId) const {
    return FindControl<QPushButton>(m_pWizard.get(), nId);
}

CTdTestDriver& WizardTest::Driver() {
    return GetTdTestDriver();
}

void WizardTest::Next() {
    EXPECT_TRUE(Driver().ClickWizardButton("next"));
}

void WizardTest::Back() {
    EXPECT_TRUE(Driver().ClickWizardButton("back"));
}

void WizardTest::Finish() {
    EXPECT_TRUE(Driver().ClickWizardButton("finish"));
}

void WizardTest::TypeInto(int nId, const std::string& strText) {
    QLineEdit* pEdit = Edit(nId);
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClicks(pEdit, QString::fromStdString(strText));
}

void WizardTest::TypeOver(int nId, const std::string& strText) {
    CTdTestDriver& driver = Driver();
    ASSERT_TRUE(driver.FocusControl(nId));
    // Home, then Shift+End, selects the whole text, which Delete then clears.
    driver.PressKey(ETdKey::Home);
    driver.PressKey(ETdKey::End, TDMOD_SHIFT);
    driver.PressKey(ETdKey::Delete);
    driver.TypeText(strText);
}
