#include "resource.h"
#include "tdcfgfilecheck.h"
#include "tdcfgmsgboxreport.h"
#include "tdmodalscript.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using RunTest = WizardTest;

TEST_F(RunTest, RunsFromFirstToLastPageAndFinishWritesTheFile) {
    const std::string strPath = PathOf("out.awl");
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    TypeInto(IDC_P1_FILENAME, strPath);
    TypeInto(IDC_P1_DBNUMBER, "5");
    for (int nPage = 1; nPage < 7; ++nPage) {
        Next();
        ASSERT_EQ(wizard.GetActiveIndex(), nPage);
        EXPECT_EQ(wizard.windowTitle(), "Dispomat. Version 1.3");
        const bool bLast = nPage == 6;
        EXPECT_TRUE(wizard.GetBackButton()->isEnabled());
        EXPECT_EQ(wizard.GetNextButton()->isEnabled(), !bLast);
        EXPECT_EQ(wizard.GetFinishButton()->isEnabled(), bLast);
        // Keyboard use: each page gives the focus to a control of its own
        // or, having none, to the sheet.
        EXPECT_NE(QApplication::focusWidget(), nullptr);
    }
    // Back on page 2 returns to page 1 with the values taken.
    Back();
    Back();
    Back();
    Back();
    Back();
    Back();
    EXPECT_EQ(wizard.GetActiveIndex(), 0);
    EXPECT_EQ(Edit(IDC_P1_FILENAME)->text().toStdString(), strPath);
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "5");
    EXPECT_FALSE(wizard.GetBackButton()->isEnabled());
    for (int nPage = 1; nPage < 7; ++nPage)
        Next();
    EXPECT_FALSE(TdCfgPathExists(strPath));

    Finish();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    const CTdMsgBoxRequest& box = script.GetBoxes()[0];
    EXPECT_EQ(box.strText.toStdString(), "The file " + strPath + " was created successfully!");
    EXPECT_EQ(box.strCaption, "Dispomat");
    EXPECT_EQ(box.nType, unsigned(TDMB_OK));
    const std::string strText = ReadText(strPath);
    EXPECT_NE(strText.find("DATA_BLOCK DB 5"), std::string::npos) << strText.substr(0, 200);
}

TEST_F(RunTest, FinishWithAFileArgumentRewritesThatFile) {
    const std::string strPath = PathOf("TD.AWL");
    WriteWizardFile(strPath, 7, 3);
    WriteText(strPath, (ReadText(strPath) + "// not from the wizard\r\n").c_str());
    CTdModalScript script;
    CTdCfgWizard& wizard = Start(strPath);
    for (int nPage = 1; nPage < 7; ++nPage) {
        Next();
        EXPECT_EQ(wizard.windowTitle(), "Dispomat");
    }
    Finish();
    EXPECT_FALSE(wizard.isVisible());
    const std::string strText = ReadText(strPath);
    EXPECT_NE(strText.find("DATA_BLOCK DB 7"), std::string::npos);
    EXPECT_EQ(strText.find("not from the wizard"), std::string::npos);
}

// Cancel, Escape and closing the window, on any page, write nothing.
TEST_F(RunTest, EndingWithoutFinishWritesNothing) {
    struct Case {
        const char* pszWhat;
        int nPage;
        std::function<void(CTdCfgWizard&)> fnEnd;
    };
    const Case aCases[] = {
        {"Cancel on page 7", 6,
         [](CTdCfgWizard& w) { QTest::mouseClick(w.GetCancelButton(), Qt::LeftButton); }},
        {"Escape on page 4", 3,
         [](CTdCfgWizard& w) {
             QWidget* pFocus = QApplication::focusWidget();
             QTest::keyClick(pFocus ? pFocus : &w, Qt::Key_Escape);
         }},
        {"closing on page 1", 0, [](CTdCfgWizard& w) { w.close(); }},
    };
    const std::string strExisting = PathOf("TD.AWL");
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        WriteWizardFile(strExisting, 7, 3);
        const std::string strBefore = ReadText(strExisting);
        for (const std::string& strArg : {strExisting, std::string()}) {
            CTdModalScript script;
            CTdCfgWizard& wizard = Start(strArg);
            if (strArg.empty())
                TypeInto(IDC_P1_FILENAME, PathOf("new.awl"));
            for (int i = 0; i < c.nPage; ++i)
                Next();
            ASSERT_EQ(wizard.GetActiveIndex(), c.nPage);
            c.fnEnd(wizard);
            ProcessTdEvents();
            EXPECT_FALSE(wizard.isVisible());
            EXPECT_EQ(wizard.result(), QDialog::Rejected);
            EXPECT_TRUE(script.GetBoxes().empty());
            m_pWizard.reset();
        }
        EXPECT_EQ(ReadText(strExisting), strBefore);
        EXPECT_FALSE(TdCfgPathExists(PathOf("new.awl")));
    }
}

// A write that fails is reported, and the wizard stays open on the last page
// so that the configuration is not lost; the user can choose another file.
TEST_F(RunTest, FailedWriteKeepsTheWizardOpen) {
    const QString strFolder = m_tempDir.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(strFolder));
    const std::string strPath = PathOf("sub/out.awl");
    CTdCfgMsgBoxReportScope report;
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    TypeInto(IDC_P1_FILENAME, strPath);
    for (int nPage = 1; nPage < 7; ++nPage)
        Next();
    ASSERT_EQ(wizard.GetActiveIndex(), 6);
    ASSERT_TRUE(QDir(strFolder).removeRecursively());

    Finish();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(wizard.GetActiveIndex(), 6);
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    EXPECT_EQ(script.GetLastText(), "Cannot create result file");
    EXPECT_EQ(script.GetBoxes()[0].nType, TDMB_OK | TDMB_ICONSTOP);

    ASSERT_TRUE(QDir().mkpath(strFolder));
    Finish();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(TdCfgPathExists(strPath));
    EXPECT_EQ(script.GetBoxes().size(), 2u);
}

} // namespace
