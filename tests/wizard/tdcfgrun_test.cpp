/*
 * Drives the seven-page wizard with the fixture's Next, Back, TypeInto and Finish, while a
 * CTdModalScript records every message box and file dialog and answers them from queued replies.
 * Tests start the wizard in one of two modes: with no argument, where page 1 takes a typed file
 * name, or with a file path. They check button states, captions and which file Finish writes or
 * leaves alone. Each script is built before Start, and its answers are queued before the Finish
 * that raises the boxes or dialogs they answer.
 */
#include "resource.h"
#include "tdcfgfilecheck.h"
#include "tdmodalscript.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace {

using RunTest = WizardTest;

TEST_F(RunTest, RunsFromFirstToLastPageAndFinishWritesTheFile) {
    const std::string strPath = PathOf("out.awl");
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    TypeInto(IDC_P1_FILENAME, strPath);
    TypeInto(IDC_P1_DBNUMBER, "5");
    // Page indices run from 0 to 6, so this loop ends on index 6, the last page.
    for (int nPage = 1; nPage < 7; ++nPage) {
        Next();
        ASSERT_EQ(wizard.GetActiveIndex(), nPage);
        EXPECT_EQ(QtOf(wizard)->windowTitle(), "Dispomat. Version 1.3");
        // Only the last page swaps Next for Finish; Back stays enabled on every page after the
        // first.
        const bool bLast = nPage == 6;
        EXPECT_TRUE(GetTdQtSheet(wizard)->GetBackButton()->isEnabled());
        EXPECT_EQ(GetTdQtSheet(wizard)->GetNextButton()->isEnabled(), !bLast);
        EXPECT_EQ(GetTdQtSheet(wizard)->GetFinishButton()->isEnabled(), bLast);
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
    // On index 0 there is nowhere to go back to.
    EXPECT_FALSE(GetTdQtSheet(wizard)->GetBackButton()->isEnabled());
    for (int nPage = 1; nPage < 7; ++nPage)
        Next();
    // Walking through the pages writes nothing; the file appears only with Finish.
    EXPECT_FALSE(TdCfgPathExists(strPath));

    Finish();
    EXPECT_FALSE(QtOf(wizard)->isVisible());
    EXPECT_EQ(QtOf(wizard)->result(), QDialog::Accepted);
    // The success confirmation is the only box raised.
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    const CTdMsgBoxRequest& box = script.GetBoxes()[0];
    EXPECT_EQ(box.strText, "The file " + strPath + " was created successfully!");
    EXPECT_EQ(box.strCaption, "Dispomat");
    EXPECT_EQ(box.nType, unsigned(TDMB_OK));
    const std::string strText = ReadText(strPath);
    // The DB number typed on page 1 becomes the data block header; the first 200 characters go
    // into the failure message.
    EXPECT_NE(strText.find("DATA_BLOCK DB 5"), std::string::npos) << strText.substr(0, 200);
}

TEST_F(RunTest, FinishWithAFileArgumentRewritesThatFile) {
    const std::string strPath = PathOf("TD.AWL");
    // A wizard file with DB 7 and 3 messages, plus a foreign line appended below.
    WriteWizardFile(strPath, 7, 3);
    WriteText(strPath, (ReadText(strPath) + "// not from the wizard\r\n").c_str());
    CTdModalScript script;
    CTdCfgWizard& wizard = Start(strPath);
    for (int nPage = 1; nPage < 7; ++nPage) {
        Next();
        // In file-argument mode the caption drops the version.
        EXPECT_EQ(QtOf(wizard)->windowTitle(), "Dispomat");
    }
    Finish();
    EXPECT_FALSE(QtOf(wizard)->isVisible());
    const std::string strText = ReadText(strPath);
    EXPECT_NE(strText.find("DATA_BLOCK DB 7"), std::string::npos);
    // Finish rewrites the whole file, so the appended line is gone.
    EXPECT_EQ(strText.find("not from the wizard"), std::string::npos);
}

// Cancel, Escape and closing the window, on any page, write nothing.
TEST_F(RunTest, EndingWithoutFinishWritesNothing) {
    // fnEnd ends the wizard on page index nPage; pszWhat counts pages from 1.
    struct Case {
        const char* pszWhat;
        int nPage;
        std::function<void(CTdCfgWizard&)> fnEnd;
    };
    const Case aCases[] = {
        {"Cancel on page 7", 6,
         [](CTdCfgWizard& w) {
             QTest::mouseClick(GetTdQtSheet(w)->GetCancelButton(), Qt::LeftButton);
         }},
        {"Escape on page 4", 3,
         [](CTdCfgWizard& w) {
             QWidget* pFocus = QApplication::focusWidget();
             QTest::keyClick(pFocus ? pFocus : QtOf(w), Qt::Key_Escape);
         }},
        {"closing on page 1", 0, [](CTdCfgWizard& w) { QtOf(w)->close(); }},
    };
    const std::string strExisting = PathOf("TD.AWL");
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        WriteWizardFile(strExisting, 7, 3);
        const std::string strBefore = ReadText(strExisting);
        // Each ending runs twice, once with the existing file as argument and once without an
        // argument and with a new typed path.
        for (const std::string& strArg : {strExisting, std::string()}) {
            CTdModalScript script;
            CTdCfgWizard& wizard = Start(strArg);
            if (strArg.empty())
                TypeInto(IDC_P1_FILENAME, PathOf("new.awl"));
            for (int i = 0; i < c.nPage; ++i)
                Next();
            ASSERT_EQ(wizard.GetActiveIndex(), c.nPage);
            c.fnEnd(wizard);
            // Lets pending events run, so the close or reject has taken effect before the checks.
            ProcessTdEvents();
            EXPECT_FALSE(QtOf(wizard)->isVisible());
            EXPECT_EQ(QtOf(wizard)->result(), QDialog::Rejected);
            EXPECT_TRUE(script.GetBoxes().empty());
            // Destroys this wizard before the next Start.
            m_pWizard.reset();
        }
        // Checked after both runs: the existing file is byte for byte unchanged, and the typed
        // path was never created.
        EXPECT_EQ(ReadText(strExisting), strBefore);
        EXPECT_FALSE(TdCfgPathExists(PathOf("new.awl")));
    }
}

// A Finish that cannot write reports why and opens a save dialog, in both
// start modes: cancelled, the wizard stays on the last page with everything
// kept; another failure reports again and asks again; a write that succeeds
// confirms and ends the wizard.
TEST_F(RunTest, FailedFinishOffersASaveDialogInBothStartModes) {
    for (const bool bFileArg : {false, true}) {
        SCOPED_TRACE(bFileArg ? "with a file argument" : "without a file argument");
        const std::string strPath = PathOf(bFileArg ? "arg.awl" : "typed.awl");
        const std::string strSaved = PathOf(bFileArg ? "saved-arg.awl" : "saved-typed.awl");
        CTdModalScript script;
        std::vector<QString> astrFolders;
        // Records the file request and answers it with strPick, or cancels.
        const auto fnAnswer = [&](const std::string& strPick) {
            // strPick is captured by value because the handler is called after fnAnswer has
            // returned.
            script.OnFileRequest([&, strPick](const CTdFileRequest& request) {
                EXPECT_TRUE(request.bSave);
                EXPECT_EQ(request.strDefaultSuffix, "awl");
                EXPECT_EQ(request.astrFilters.at(0), "AWL files (*.awl)");
                astrFolders.push_back(
                    QDir(QString::fromStdString(request.strFolder)).absolutePath());
                return strPick;
            });
        };
        CTdCfgWizard& wizard = Start(bFileArg ? strPath : std::string());
        if (!bFileArg)
            TypeInto(IDC_P1_FILENAME, strPath);
        TypeInto(IDC_P1_DBNUMBER, "9");
        for (int nPage = 1; nPage < 7; ++nPage)
            Next();
        ASSERT_EQ(wizard.GetActiveIndex(), 6);
        // The destination turns out to be a folder by the time of Finish.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(strPath)));

        // Cancels the first save dialog.
        fnAnswer({});
        Finish();
        // After the cancel the wizard is still open on the last page, and the chosen name is kept.
        EXPECT_TRUE(QtOf(wizard)->isVisible());
        EXPECT_EQ(wizard.GetActiveIndex(), 6);
        EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
        ASSERT_EQ(script.GetBoxes().size(), 1u);
        const QStringList astrLines =
            QString::fromStdString(script.GetBoxes()[0].strText).split('\n');
        // A fixed heading, then a line that names the failing path.
        ASSERT_EQ(astrLines.size(), 2);
        EXPECT_EQ(astrLines[0], "Cannot create result file");
        EXPECT_TRUE(astrLines[1].contains(QString::fromStdString(strPath)))
            << astrLines[1].toStdString();
        EXPECT_EQ(script.GetBoxes()[0].nType, TDMB_OK | TDMB_ICONSTOP);
        ASSERT_EQ(astrFolders.size(), 1u);
        EXPECT_EQ(astrFolders[0], QDir(m_tempDir.path()).absolutePath());

        // A folder that is gone fails again; an existing file is replaced
        // only after a question, and No asks for a file once more.
        WriteText(strSaved, "old");
        // Three queued file answers, used in order: a missing folder, then strSaved answered No,
        // then strSaved answered Yes.
        fnAnswer(PathOf("gone/out.awl"));
        fnAnswer(strSaved);
        fnAnswer(strSaved);
        // Two reports of failure, then No and Yes to replacing the file.
        for (const int nAnswer : {TDID_OK, TDID_OK, TDID_NO, TDID_YES})
            script.Answer(nAnswer);
        Finish();
        EXPECT_FALSE(QtOf(wizard)->isVisible());
        EXPECT_EQ(QtOf(wizard)->result(), QDialog::Accepted);
        // The earlier failure box, a failure for the folder, a failure for the missing folder, two
        // replace questions and the success box.
        ASSERT_EQ(script.GetBoxes().size(), 6u);
        for (const size_t i : {1u, 2u})
            EXPECT_TRUE(script.GetBoxes()[i].strText.starts_with("Cannot create result file\n"));
        const std::string strReplace = strSaved + " already exists.\nDo you want to replace it?";
        for (const size_t i : {3u, 4u}) {
            EXPECT_EQ(script.GetBoxes()[i].strText, strReplace);
            EXPECT_EQ(script.GetBoxes()[i].nType, TDMB_YESNO | TDMB_ICONEXCLAMATION);
        }
        EXPECT_EQ(script.GetLastText().toStdString(),
                  "The file " + strSaved + " was created successfully!");
        // One cancelled dialog plus three dialogs in the second Finish.
        EXPECT_EQ(script.GetDialogCount(), 4);
        CTdCfgData saved;
        EXPECT_TRUE(saved.ReadAwlFile(strSaved));
        // With a file argument the typed 9 is not taken, and the default 1 is written.
        EXPECT_EQ(saved.m_nDbNumber, bFileArg ? 1 : 9);
        m_pWizard.reset();
    }
}

// Finish writes through a link to the file it names, as engineers keep a
// project's file linked into a working folder, and refuses a destination that
// is no regular file, leaving it what it was and naming the reason.
TEST_F(RunTest, FinishWritesThroughALinkAndRefusesAFifo) {
    const std::string strTarget = PathOf("project/td.awl");
    ASSERT_TRUE(QDir().mkpath(m_tempDir.filePath(QStringLiteral("project"))));
    WriteWizardFile(strTarget, 7, 2);
    const std::string strLink = PathOf("td.awl");
    // The link points to the absolute target inside project.
    std::filesystem::create_symlink(strTarget, strLink);
    const std::string strFifo = PathOf("pipe.awl");
    ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0);
    {
        SCOPED_TRACE("absolute link");
        CTdModalScript script;
        CTdCfgWizard& wizard = Start(strLink);
        EXPECT_EQ(wizard.m_data.m_nDbNumber, 7);
        for (int nPage = 1; nPage < 7; ++nPage)
            Next();
        // Set directly in the data, so Finish writes a value that differs from the 7 that was
        // read.
        wizard.m_data.m_nDbNumber = 12;
        Finish();
        EXPECT_FALSE(QtOf(wizard)->isVisible());
        EXPECT_EQ(script.GetLastText().toStdString(),
                  "The file " + strLink + " was created successfully!");
        // The link is still a link, and its target holds the new data, so the write went through
        // the link rather than replacing it.
        EXPECT_TRUE(std::filesystem::is_symlink(strLink));
        CTdCfgData written;
        EXPECT_TRUE(written.ReadAwlFile(strTarget));
        EXPECT_EQ(written.m_nDbNumber, 12);
        m_pWizard.reset();
    }
    {
        SCOPED_TRACE("FIFO");
        CTdModalScript script;
        CTdCfgWizard& wizard = Start();
        TypeInto(IDC_P1_FILENAME, strFifo);
        for (int nPage = 1; nPage < 7; ++nPage)
            Next();
        ASSERT_EQ(wizard.GetActiveIndex(), 6);
        // The save dialog that follows the refusal is cancelled.
        script.AnswerFile({});
        Finish();
        EXPECT_TRUE(QtOf(wizard)->isVisible());
        ASSERT_EQ(script.GetBoxes().size(), 1u);
        EXPECT_EQ(script.GetLastText().toStdString(),
                  "Cannot create result file\ncannot replace '" + strFifo +
                      "': not a regular file");
        EXPECT_EQ(script.GetDialogCount(), 1);
        // The pipe is left as a pipe, not replaced by a regular file.
        EXPECT_TRUE(std::filesystem::is_fifo(strFifo));
    }
}

} // namespace
