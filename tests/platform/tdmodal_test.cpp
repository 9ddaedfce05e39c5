#include "tdapptitle.h"
#include "tdguitest.h"
#include "tdmodalscript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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
TEST_F(ModalTest, RealMessageBoxShowsAndAnswers) {
    struct Seen {
        QString strTitle, strText;
        QMessageBox::Icon eIcon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    } seen;
    QTimer::singleShot(0, [&seen] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox)
            return;
        seen = {pBox->windowTitle(), pBox->text(), pBox->icon(), pBox->standardButtons()};
        pBox->button(QMessageBox::No)->click();
    });
    const int nAnswer = TdMessageBox("Place it?", TDMB_YESNO | TDMB_ICONSTOP);
    EXPECT_EQ(nAnswer, TDID_NO);
    EXPECT_EQ(seen.strTitle, GetTdAppTitle());
    EXPECT_EQ(seen.strText, "Place it?");
    EXPECT_EQ(seen.eIcon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);

    QTimer::singleShot(0, [&seen] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox)
            return;
        seen = {pBox->windowTitle(), pBox->text(), pBox->icon(), pBox->standardButtons()};
        pBox->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(TdMessageBox("Careful", TDMB_OK | TDMB_ICONEXCLAMATION), TDID_OK);
    EXPECT_EQ(seen.eIcon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

} // namespace
