#include "resource.h"
#include "tdcfgapp.h"
#include "tdcfgfilecheck.h"
#include "tdmodalscript.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using StartupTest = WizardTest;

// Every page carries the start mode's title, shown as the sheet's caption.
void ExpectTitles(CTdCfgWizard& wizard, const QString& strTitle) {
    for (int i = 0; i < wizard.GetPageCount(); ++i)
        EXPECT_EQ(wizard.GetPage(i)->GetTitle(), strTitle) << "page " << i + 1;
    EXPECT_EQ(QtOf(wizard)->windowTitle(), strTitle);
}

TEST_F(StartupTest, WithoutFileArgument) {
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    ExpectTitles(wizard, "Dispomat. Version 1.3");
    EXPECT_TRUE(wizard.m_bNoFileArg);
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 1);
    EXPECT_EQ(wizard.m_data.m_strFileName, "");
    for (int nId : {IDC_P1_FILE_LABEL, IDC_P1_FILENAME, IDC_P1_BROWSE})
        EXPECT_FALSE(GetTdQtDlgItem(wizard.m_page1, nId)->isHidden()) << nId;
    EXPECT_TRUE(Edit(IDC_P1_DBNUMBER)->isEnabled());
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "1");
    EXPECT_EQ(Edit(IDC_P1_FILENAME)->text(), "");
    EXPECT_FALSE(QtOf(wizard)->windowIcon().isNull());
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
        EXPECT_TRUE(GetTdQtDlgItem(wizard.m_page1, nId)->isHidden()) << nId;
    EXPECT_FALSE(Edit(IDC_P1_DBNUMBER)->isEnabled());
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "7");
    EXPECT_FALSE(GetTdQtDlgItem(wizard.m_page1, IDC_P1_DBSPIN)->isHidden());
    EXPECT_TRUE(GetTdQtDlgItem(wizard.m_page1, IDC_P1_DBSPIN)->isEnabled());
    EXPECT_TRUE(script.GetBoxes().empty());
}

// A path naming nothing yet: defaults, no question, and the path is the
// destination, created only on Finish.
TEST_F(StartupTest, WithNewPathStartsFromDefaults) {
    const std::string strPath = PathOf("new.awl");
    CTdModalScript script;
    CTdCfgWizard& wizard = Start(strPath);
    EXPECT_TRUE(QtOf(wizard)->isVisible());
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 1);
    EXPECT_EQ(wizard.m_data.m_nMsgCount, 1);
    EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "1");
    EXPECT_TRUE(script.GetBoxes().empty());
    EXPECT_FALSE(TdCfgPathExists(strPath));
}

struct UnreadableCase {
    std::string strText;
    const char* pszReason; // the line below the question
};

// A file that exists but cannot be read is never replaced without a word:
// the question names the reader's reason, and Yes goes on from the defaults
// with the file as the destination.
TEST_F(StartupTest, UnreadableFileAsksAndYesStartsFromDefaults) {
    const UnreadableCase aCases[] = {
        {std::string("DATA_BLOCK DB 4\r\nSTRUCT\r\n"), "Line 2: no BEGIN"},
        {std::string("// notes\r\n"), "Line 1: no DATA_BLOCK header"},
        {std::string("DATA_BLOCK DB 4\r\n\0", 18), "the file is not text"},
    };
    const std::string strPath = PathOf("other.awl");
    for (const UnreadableCase& c : aCases) {
        SCOPED_TRACE(c.strText);
        std::ofstream(strPath, std::ios::binary) << c.strText;
        CTdModalScript script;
        script.Answer(TDID_YES);
        CTdCfgWizard& wizard = Start(strPath);
        ASSERT_EQ(script.GetBoxes().size(), 1u);
        const CTdMsgBoxRequest& box = script.GetBoxes()[0];
        // The reason before the question that the buttons answer.
        EXPECT_EQ(box.strText, "File you have selected is not correct .AWL file with "
                               "Dispomat data.\n" +
                                   std::string(c.pszReason) + "\nDo you want to continue?");
        EXPECT_EQ(box.nType, TDMB_YESNO | TDMB_ICONQUESTION);
        EXPECT_TRUE(QtOf(wizard)->isVisible());
        EXPECT_EQ(wizard.m_data.m_nDbNumber, 1);
        EXPECT_EQ(wizard.m_data.m_nMsgCount, 1);
        EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
        m_pWizard.reset();
        EXPECT_EQ(ReadText(strPath), c.strText);
    }
}

// No ends the program before the wizard shows, and the file stays as it was.
TEST_F(StartupTest, UnreadableFileAnsweredNoEndsWithoutWriting) {
    const std::string strPath = PathOf("other.awl");
    const char* pszText = "DATA_BLOCK nonsense\r\n";
    WriteText(strPath, pszText);
    CTdModalScript script;
    script.Answer(TDID_NO);
    bool bShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* pWizard = ActiveTdSheet<CTdCfgWizard>()) {
            bShown = true;
            QtOf(*pWizard)->reject();
        }
    });
    CTdCfgApp app;
    EXPECT_FALSE(app.InitInstance({strPath}));
    ProcessTdEvents();
    EXPECT_FALSE(bShown);
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    EXPECT_EQ(script.GetBoxes()[0].nType, TDMB_YESNO | TDMB_ICONQUESTION);
    EXPECT_EQ(ReadText(strPath), pszText);
}

// The application runs the wizard modally with the first argument that is
// no switch; an absolute path is no switch here.
TEST_F(StartupTest, ApplicationRunsTheWizardWithItsFileArgument) {
    const std::string strPath = PathOf("TD.AWL");
    WriteWizardFile(strPath, 7, 3);
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
        auto* pWizard = ActiveTdSheet<CTdCfgWizard>();
        if (!pWizard)
            return;
        bSeen = true;
        EXPECT_FALSE(pWizard->m_bNoFileArg);
        EXPECT_EQ(pWizard->m_data.m_strFileName, strPath);
        EXPECT_EQ(pWizard->m_data.m_nDbNumber, 7);
        QtOf(*pWizard)->reject();
    });
    CTdCfgApp app;
    EXPECT_FALSE(app.InitInstance({"-x", strPath, "other.awl"}));
    EXPECT_TRUE(bSeen);
    EXPECT_EQ(app.m_strFileArg, strPath);
}

// The half of FifoArgumentAsksWithoutWaiting that runs in a child of its
// own: the wizard given a pipe (its path in TDWIZARD_TEST_FIFO), then the
// same pipe picked with "...". Skipped when run by itself.
TEST_F(StartupTest, FifoInChild) {
    const char* pszFifo = std::getenv("TDWIZARD_TEST_FIFO");
    if (!pszFifo)
        GTEST_SKIP() << "run by FifoArgumentAsksWithoutWaiting, in a child of its own";
    const std::string strQuestion =
        "File you have selected is not correct .AWL file with Dispomat data.\nDo you want to "
        "continue?";
    {
        CTdModalScript script;
        script.Answer(TDID_YES);
        CTdCfgWizard& wizard = Start(pszFifo);
        ASSERT_EQ(script.GetBoxes().size(), 1u);
        EXPECT_EQ(script.GetBoxes()[0].strText,
                  "File you have selected is not correct .AWL file with Dispomat data.\nnot a "
                  "regular file\nDo you want to continue?");
        EXPECT_EQ(script.GetBoxes()[0].nType, TDMB_YESNO | TDMB_ICONQUESTION);
        EXPECT_EQ(wizard.m_data.m_nDbNumber, 1);
        EXPECT_EQ(wizard.m_data.m_strFileName, pszFifo);
        m_pWizard.reset();
    }
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    script.AnswerFile(pszFifo);
    script.Answer(TDID_NO);
    QTest::mouseClick(Button(IDC_P1_BROWSE), Qt::LeftButton);
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    EXPECT_EQ(script.GetBoxes()[0].strText, strQuestion);
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 1);
}

// A pipe given to the wizard is a file it cannot read, asked about at once:
// opening it would wait for a writer that never comes, before any window
// shows. Run in a child, so that a wait ends in a failure, not a hang.
TEST(StartupFifo, FifoArgumentAsksWithoutWaiting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string strFifo = dir.filePath("pipe.awl").toStdString();
    ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0);
    std::vector<std::string> astrEnv = {"TDWIZARD_TEST_FIFO=" + strFifo};
    for (char** ppsz = environ; *ppsz; ++ppsz)
        astrEnv.emplace_back(*ppsz);
    std::vector<char*> apszEnv;
    apszEnv.reserve(astrEnv.size() + 1);
    for (std::string& str : astrEnv)
        apszEnv.push_back(str.data());
    apszEnv.push_back(nullptr);
    std::string strProgram = "/proc/self/exe";
    std::string strFilter = "--gtest_filter=StartupTest.FifoInChild";
    char* apszArgs[] = {strProgram.data(), strFilter.data(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, strProgram.c_str(), nullptr, nullptr, apszArgs, apszEnv.data()), 0);
    // Far longer than the child takes; only a wait on the pipe lasts this long.
    constexpr int kTimeoutMs = 20000;
    int nStatus = 0;
    bool bDone = false;
    for (int nMs = 0; nMs < kTimeoutMs && !bDone; nMs += 20) {
        bDone = waitpid(pid, &nStatus, WNOHANG) == pid;
        if (!bDone)
            usleep(20000);
    }
    if (!bDone) {
        kill(pid, SIGKILL);
        waitpid(pid, &nStatus, 0);
        FAIL() << "the wizard waited on the pipe";
    }
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << "the child's test failed";
}

} // namespace
