#include "tdapptitle.h"
#include "tdguitest.h"
#include "tdmodalscript.h"

#include <QAbstractButton>
#include <QAccessible>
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
    EXPECT_EQ(seen.strTitle, GetTdAppTitle());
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
