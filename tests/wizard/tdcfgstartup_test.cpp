#include "resource.h"
#include "tdcfgapp.h"
#include "tdcfgfilecheck.h"
#include "tdmodalscript.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using StartupTest = WizardTest;

// Every page carries the start mode's title, shown as the sheet's caption.
void ExpectTitles(CTdCfgWizard& wizard, const QString& strTitle) {
    for (int i = 0; i < wizard.GetPageCount(); ++i)
        EXPECT_EQ(wizard.GetPage(i)->GetTitle(), strTitle) << "page " << i + 1;
    EXPECT_EQ(wizard.windowTitle(), strTitle);
}

TEST_F(StartupTest, WithoutFileArgument) {
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    ExpectTitles(wizard, "Dispomat. Version 1.3");
    EXPECT_TRUE(wizard.m_bNoFileArg);
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 1);
    EXPECT_EQ(wizard.m_data.m_strFileName, "");
    for (int nId : {IDC_P1_FILE_LABEL, IDC_P1_FILENAME, IDC_P1_BROWSE})
        EXPECT_FALSE(wizard.m_page1.GetDlgItem(nId)->isHidden()) << nId;
    EXPECT_TRUE(Edit(IDC_P1_DBNUMBER)->isEnabled());
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "1");
    EXPECT_EQ(Edit(IDC_P1_FILENAME)->text(), "");
    EXPECT_FALSE(wizard.windowIcon().isNull());
    EXPECT_TRUE(script.GetBoxes().empty());
}

TEST_F(StartupTest, WithWizardFileReadsItAndFixesThePath) {
    const std::string strPath = PathOf("TD.AWL");
    WriteWizardFile(strPath, 7, 3);
    CTdModalScript script;
    CTdCfgWizard& wizard = Start(strPath);
    ExpectTitles(wizard, "Dispomat");
    EXPECT_FALSE(wizard.m_bNoFileArg);
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 7);
    EXPECT_EQ(wizard.m_data.m_nMsgCount, 3);
    EXPECT_EQ(wizard.m_data.m_nLanguage, 1);
    EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
    for (int nId : {IDC_P1_FILE_LABEL, IDC_P1_FILENAME, IDC_P1_BROWSE})
        EXPECT_TRUE(wizard.m_page1.GetDlgItem(nId)->isHidden()) << nId;
    EXPECT_FALSE(Edit(IDC_P1_DBNUMBER)->isEnabled());
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "7");
    EXPECT_FALSE(wizard.m_page1.GetDlgItem(IDC_P1_DBSPIN)->isHidden());
    EXPECT_TRUE(wizard.m_page1.GetDlgItem(IDC_P1_DBSPIN)->isEnabled());
    EXPECT_TRUE(script.GetBoxes().empty());
}

// A path naming nothing, or a file of another kind: defaults, no message,
// and the path is the destination all the same.
TEST_F(StartupTest, WithOtherPathsStartsFromDefaults) {
    const std::string strOther = PathOf("notes.txt");
    WriteText(strOther, "DATA_BLOCK nonsense\r\n");
    for (const std::string& strPath : {PathOf("new.awl"), strOther}) {
        CTdModalScript script;
        CTdCfgWizard& wizard = Start(strPath);
        EXPECT_EQ(wizard.m_data.m_nDbNumber, 1) << strPath;
        EXPECT_EQ(wizard.m_data.m_nMsgCount, 1) << strPath;
        EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
        EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "1");
        EXPECT_TRUE(script.GetBoxes().empty()) << strPath;
        m_pWizard.reset();
    }
    EXPECT_FALSE(TdCfgPathExists(PathOf("new.awl")));
}

// The application runs the wizard modally with the first argument that is
// no switch; an absolute path is no switch here.
TEST_F(StartupTest, ApplicationRunsTheWizardWithItsFileArgument) {
    const std::string strPath = PathOf("TD.AWL");
    WriteWizardFile(strPath, 7, 3);
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
        auto* pWizard = dynamic_cast<CTdCfgWizard*>(QApplication::activeModalWidget());
        if (!pWizard)
            return;
        bSeen = true;
        EXPECT_FALSE(pWizard->m_bNoFileArg);
        EXPECT_EQ(pWizard->m_data.m_strFileName, strPath);
        EXPECT_EQ(pWizard->m_data.m_nDbNumber, 7);
        pWizard->reject();
    });
    CTdCfgApp app;
    EXPECT_FALSE(app.InitInstance({"-x", strPath, "other.awl"}));
    EXPECT_TRUE(bSeen);
    EXPECT_EQ(app.m_strFileArg, strPath);
}

} // namespace
