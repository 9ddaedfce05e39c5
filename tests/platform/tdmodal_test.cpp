#include "tdapptitle.h"
#include "tdguitest.h"
#include "tdmodalscript.h"
#include "tdpost.h"
#include "tdqtfiledialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using ModalTest = CTdGuiTest;

TEST_F(ModalTest, AppTitleIsTheExecutableNameWithoutExtension) {
    EXPECT_EQ(GetTdAppTitle(), "platform_tests");
}

TEST_F(ModalTest, ScriptAnswersAndRecordsEveryBox) {
    CTdModalScript script;
    script.Answer(TDID_NO);
    EXPECT_EQ(TdMessageBox("Go on?", TDMB_YESNO | TDMB_ICONQUESTION), TDID_NO);
    EXPECT_EQ(TdMessageBox("Done", "Dispomat", TDMB_OK), TDID_OK);
    ASSERT_EQ(script.GetBoxes().size(), 2u);
    EXPECT_EQ(script.GetBoxes()[0].strText, "Go on?");
    EXPECT_EQ(script.GetBoxes()[0].strCaption, GetTdAppTitle());
    EXPECT_EQ(script.GetBoxes()[0].nType, TDMB_YESNO | TDMB_ICONQUESTION);
    EXPECT_EQ(script.GetBoxes()[1].strCaption, "Dispomat");
}

// Without a script the box is a real QMessageBox: its caption, icon, text
// and buttons are checked on screen, and the button pressed is the answer.
// Screen readers are told it as an alert with its text.
TEST_F(ModalTest, RealMessageBoxShowsAndAnswers) {
    struct Seen {
        QString strTitle, strText;
        QMessageBox::Icon eIcon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QAccessible::Role eRole = QAccessible::NoRole;
        QString strAccessibleText;
    } seen;
    // Looks at the box on screen, then presses eAnswer.
    const auto fnLookAndAnswer = [&seen](QMessageBox::StandardButton eAnswer) {
        return [&seen, eAnswer] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!pBox)
                return;
            const QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pBox);
            seen = {pBox->windowTitle(), pBox->text(),
                    pBox->icon(),        pBox->standardButtons(),
                    pAccessible->role(), pAccessible->text(QAccessible::Value)};
            pBox->button(eAnswer)->click();
        };
    };
    QTimer::singleShot(0, fnLookAndAnswer(QMessageBox::No));
    const int nAnswer = TdMessageBox("Place it?", TDMB_YESNO | TDMB_ICONSTOP);
    EXPECT_EQ(nAnswer, TDID_NO);
    EXPECT_EQ(seen.strTitle, QString::fromStdString(GetTdAppTitle()));
    EXPECT_EQ(seen.strText, "Place it?");
    EXPECT_EQ(seen.eIcon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.eRole, QAccessible::AlertMessage);
    EXPECT_EQ(seen.strAccessibleText, "Place it?");

    QTimer::singleShot(0, fnLookAndAnswer(QMessageBox::Ok));
    EXPECT_EQ(TdMessageBox("Careful", TDMB_OK | TDMB_ICONEXCLAMATION), TDID_OK);
    EXPECT_EQ(seen.eIcon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.eRole, QAccessible::AlertMessage);
    EXPECT_EQ(seen.strAccessibleText, "Careful");
}

} // namespace

namespace {

// A file request is the program's own question; the script answers it with
// a path, or cancels with an empty one, and records what was asked.
TEST_F(ModalTest, ScriptAnswersFileRequests) {
    CTdModalScript script;
    script.AnswerFile("/tmp/a.awl");
    script.AnswerFile({});
    CTdFileRequest request;
    request.bSave = true;
    request.astrFilters = {"AWL files (*.awl)", "All files (*)"};
    request.strDefaultSuffix = "awl";
    std::string strPath = "unchanged";
    EXPECT_TRUE(TdAskFile(request, strPath));
    EXPECT_EQ(strPath, "/tmp/a.awl");
    strPath = "unchanged";
    EXPECT_FALSE(TdAskFile(request, strPath));
    EXPECT_EQ(strPath, "unchanged");
    ASSERT_EQ(script.GetFileRequests().size(), 2u);
    EXPECT_TRUE(script.GetFileRequests()[0].bSave);
    EXPECT_EQ(script.GetFileRequests()[0].astrFilters, request.astrFilters);
}

// The Qt backend's dialog for a request: Qt's own, in the mode asked, with
// the suffix, folder and name, patterns regardless of case, and no question
// of its own before replacing a file.
TEST_F(ModalTest, FileRequestsMakeQtsOwnDialog) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        bool bSave;
        const char* pszSuffix;
    };
    for (const Case c : {Case{true, "awl"}, Case{false, ""}}) {
        SCOPED_TRACE(c.bSave ? "save" : "open");
        CTdFileRequest request;
        request.bSave = c.bSave;
        request.astrFilters = {"AWL files (*.awl)", "All files (*)"};
        request.nAllFiles = 1;
        request.strDefaultSuffix = c.pszSuffix;
        request.strFolder = dir.path().toStdString();
        request.strName = "td.awl";
        QFileDialog dlg;
        ConfigureTdFileDialog(dlg, request);
        EXPECT_TRUE(dlg.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dlg.acceptMode(), c.bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dlg.testOption(QFileDialog::DontConfirmOverwrite), c.bSave);
        EXPECT_EQ(dlg.fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(dlg.defaultSuffix(), c.pszSuffix);
        EXPECT_FALSE(dlg.filter() & QDir::CaseSensitive);
        EXPECT_EQ(dlg.nameFilters(), QStringList({"AWL files (*.awl)", "All files (*)"}));
        EXPECT_EQ(dlg.directory().absolutePath(), QDir(dir.path()).absolutePath());
        ASSERT_EQ(dlg.selectedFiles().size(), 1);
        EXPECT_EQ(QFileInfo(dlg.selectedFiles()[0]).fileName(), "td.awl");
    }
}

// A posted call runs once the event loop runs, after the code that posted
// it, in the order posted.
TEST_F(ModalTest, PostedCallsRunLaterInOrder) {
    std::string strRun;
    PostTdCall([&strRun] { strRun += "a"; });
    PostTdCall([&strRun] { strRun += "b"; });
    strRun += "-";
    EXPECT_EQ(strRun, "-");
    ProcessTdEvents();
    EXPECT_EQ(strRun, "-ab");
}

} // namespace
