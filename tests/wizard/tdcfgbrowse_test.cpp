/*
 * Checks the Browse button of the wizard's first page through a scripted modal layer. Pick
 * installs a file-request handler on a CTdModalScript that builds the Qt backend's QFileDialog
 * from the page's request, stores what that dialog would look like in the fixture's fields, and
 * answers with a path, or with an empty string for cancel. Browse then clicks the button, so each
 * Pick must come before the Browse it answers, and a later Pick replaces the earlier handler. The
 * last test runs the real dialog instead and drives it by keys from a zero timer.
 */
#include "resource.h"
#include "tdcfgfilecheck.h"
#include "tdmodalscript.h"
#include "tdqtfiledialog.h"
#include "wizardfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class BrowseTest : public WizardTest {
protected:
    // Scripts the next file request to pick strPath (or to be cancelled),
    // and looks at the dialog that the Qt backend makes of it.
    void Pick(CTdModalScript& script, const std::string& strPath, bool bCancel = false) {
        script.OnFileRequest([this, strPath, bCancel](const CTdFileRequest& request) {
            QFileDialog dlg;
            ConfigureTdFileDialog(dlg, request);
            m_aFilters = dlg.nameFilters();
            m_bNative = !dlg.testOption(QFileDialog::DontUseNativeDialog);
            m_eFileMode = dlg.fileMode();
            m_bSave = request.bSave;
            // The empty string is how the page learns that the request was cancelled.
            return bCancel ? std::string() : strPath;
        });
    }
    void Browse() { QTest::mouseClick(Button(IDC_P1_BROWSE), Qt::LeftButton); }

    // The defaults are the opposite of what the first test expects, so if the handler never runs,
    // the checks on these fields fail.
    QStringList m_aFilters;
    bool m_bNative = true;
    QFileDialog::FileMode m_eFileMode = QFileDialog::ExistingFile;
    bool m_bSave = true;
};

TEST_F(BrowseTest, PickedWizardFileIsReadAtOnce) {
    const std::string strPath = PathOf("TD.AWL");
    WriteWizardFile(strPath, 7, 3);
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    // A number typed but not yet taken is replaced by the file's.
    TypeInto(IDC_P1_DBNUMBER, "3");
    Pick(script, strPath);
    Browse();
    // The backend's own non-native dialog is opened for reading, but in AnyFile mode, so a name
    // that does not exist yet can still be chosen.
    EXPECT_FALSE(m_bNative);
    EXPECT_FALSE(m_bSave);
    EXPECT_EQ(m_eFileMode, QFileDialog::AnyFile);
    ASSERT_EQ(m_aFilters.size(), 2);
    EXPECT_TRUE(m_aFilters[0].startsWith("AWL files (*.AWL)"));
    EXPECT_TRUE(m_aFilters[1].startsWith("All files (*.*)"));
    EXPECT_EQ(Edit(IDC_P1_FILENAME)->text().toStdString(), strPath);
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "7");
    EXPECT_EQ(wizard.m_data.m_nMsgCount, 3);
    EXPECT_EQ(wizard.m_data.m_nLanguage, 1);
    // A valid file is read without any message box.
    EXPECT_TRUE(script.GetBoxes().empty());
    // Only Next takes the edits into m_data; until then the number from the file shows only in the
    // edit.
    Next();
    EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 7);
}

TEST_F(BrowseTest, InvalidFileAsksAndNoKeepsTheConfigurationInHand) {
    const std::string strGood = PathOf("TD.AWL");
    const std::string strBad = PathOf("readme.txt");
    WriteWizardFile(strGood, 7, 3);
    WriteText(strBad, "no data block here\r\n");
    // Each answer gets a fresh wizard and script; the reset at the end of the pass lets the next
    // Start build a new one.
    for (const int nAnswer : {TDID_NO, TDID_YES}) {
        SCOPED_TRACE(nAnswer == TDID_NO ? "No" : "Yes");
        CTdModalScript script;
        CTdCfgWizard& wizard = Start();
        Pick(script, strGood);
        Browse();
        // This handler replaces the first one, and Answer queues the reply the question box will
        // get.
        Pick(script, strBad);
        script.Answer(nAnswer);
        Browse();
        ASSERT_EQ(script.GetBoxes().size(), 1u);
        EXPECT_EQ(script.GetLastText(), "File you have selected is not correct .AWL file with "
                                        "Dispomat data.\nDo you want to continue?");
        EXPECT_EQ(script.GetBoxes()[0].nType, TDMB_YESNO | TDMB_ICONQUESTION);
        // The number on the page stays the one last loaded in both cases.
        EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "7");
        if (nAnswer == TDID_NO) {
            EXPECT_EQ(Edit(IDC_P1_FILENAME)->text().toStdString(), strGood);
            EXPECT_EQ(wizard.m_data.m_nMsgCount, 3);
            EXPECT_EQ(wizard.m_data.m_nLanguage, 1);
        } else {
            // Yes keeps the bad name, and the count and language become 1 and 0 instead of the
            // good file's 3 and 1.
            EXPECT_EQ(Edit(IDC_P1_FILENAME)->text().toStdString(), strBad);
            EXPECT_EQ(wizard.m_data.m_nMsgCount, 1);
            EXPECT_EQ(wizard.m_data.m_nLanguage, 0);
        }
        m_pWizard.reset();
    }
}

TEST_F(BrowseTest, NewNameShowsWithoutReadingAndCancelChangesNothing) {
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    TypeInto(IDC_P1_FILENAME, "typed.awl");
    // A cancelled request returns an empty path, so the typed name stays.
    Pick(script, PathOf("x"), true);
    Browse();
    EXPECT_EQ(Edit(IDC_P1_FILENAME)->text(), "typed.awl");

    // The count is set by hand to show that choosing a file that does not exist neither reads it
    // nor changes the record.
    wizard.m_data.m_nMsgCount = 5;
    Pick(script, PathOf("fresh.awl"));
    Browse();
    EXPECT_EQ(Edit(IDC_P1_FILENAME)->text().toStdString(), PathOf("fresh.awl"));
    EXPECT_EQ(wizard.m_data.m_nMsgCount, 5);
    // Choosing a new name does not create the file.
    EXPECT_FALSE(TdCfgPathExists(PathOf("fresh.awl")));
    EXPECT_TRUE(script.GetBoxes().empty());
}

// The dialog itself, driven as the user would: the AWL entry lists .awl
// files of either case, "All files" lists every file, and a typed name is
// taken.
TEST_F(BrowseTest, RealFileDialogListsAwlFilesOfEitherCase) {
    WriteText(PathOf("lower.awl"), "x");
    WriteText(PathOf("UPPER.AWL"), "x");
    WriteText(PathOf("other.txt"), "x");
    WriteText(PathOf("README"), "x");
    CTdModalScript script;
    Start();
    QStringList aListed;
    QStringList aListedAll;
    // The page's request, run in the Qt backend's own dialog.
    script.OnFileRequest([&](const CTdFileRequest& request) {
        QFileDialog dlg;
        ConfigureTdFileDialog(dlg, request);
        // The timer is tied to the dialog, so it is dropped if the dialog goes first; it fires
        // only once exec below runs the dialog's event loop.
        auto* pFileDlg = &dlg;
        pFileDlg->setDirectory(m_tempDir.path());
        QTimer::singleShot(0, pFileDlg, [&, pFileDlg] {
            auto* pView = pFileDlg->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            auto* pName = pFileDlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // These object names belong to Qt's non-native dialog; if either is missing the dialog
            // is rejected, exec returns, and the handler answers with an empty path.
            if (!pView || !pName) {
                pFileDlg->reject();
                return;
            }
            // The folder is read in the background.
            const bool bListed = QTest::qWaitFor(
                [&] { return pView->model()->rowCount(pView->rootIndex()) >= 2; }, 3000);
            EXPECT_TRUE(bListed);
            QTest::qWait(100);
            const auto fnListed = [pView] {
                QStringList aNames;
                for (int i = 0; i < pView->model()->rowCount(pView->rootIndex()); ++i)
                    aNames << pView->model()->index(i, 0, pView->rootIndex()).data().toString();
                // The names are sorted case-sensitively, so "UPPER.AWL" comes before "lower.awl"
                // whatever order the view shows.
                aNames.sort();
                return aNames;
            };
            aListed = fnListed();
            // "All files" lists every file, with an extension or without.
            auto* pTypes = pFileDlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (pTypes) {
                pTypes->setFocus();
                // Down moves the type box from the first filter, the AWL one, to "All files",
                // which should list all four files.
                QTest::keyClick(pTypes, Qt::Key_Down);
                const bool bAll = QTest::qWaitFor([&] { return fnListed().size() == 4; }, 3000);
                EXPECT_TRUE(bAll);
                aListedAll = fnListed();
            }
            pName->setFocus();
            QTest::keyClicks(pName, QStringLiteral("chosen.awl"));
            // Return accepts the typed name, which the dialog takes in the folder set above.
            QTest::keyClick(pName, Qt::Key_Return);
        });
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return std::string();
        // The choice goes back to the page with native separators.
        return QDir::toNativeSeparators(dlg.selectedFiles().constFirst()).toStdString();
    });
    Browse();
    EXPECT_EQ(aListed, QStringList({"UPPER.AWL", "lower.awl"}));
    EXPECT_EQ(aListedAll, QStringList({"README", "UPPER.AWL", "lower.awl", "other.txt"}));
    EXPECT_EQ(Edit(IDC_P1_FILENAME)->text().toStdString(), PathOf("chosen.awl"));
}

} // namespace
