/*
 * Runs a template-built dialog modally and checks how it ends. RunWith registers a script handler
 * that queues an action on the dialog and then runs its event loop. Each case checks the result
 * DoModal returns, whether the edit's text reached m_strText, and that OnInitDialog ran once. A
 * control factory swaps the template's edit for CDigitEater, so keys sent to that control go
 * through its own handler.
 */
#include "tdddx.h"
#include "tddialog.h"
#include "tdguitest.h"
#include "tdmodalscript.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

enum : int { IDC_D_TEXT = 3001, IDC_D_DELETE = 3002, IDD_D = 950 };

const CtlTemplate kDlgControls[] = {
    {IDC_D_TEXT, CtlKind::Edit, 7, 7, 60, 14, "", CS_BORDER | CS_TABSTOP},
    {IDC_D_DELETE, CtlKind::Button, 7, 30, 50, 14, "Delete", CS_TABSTOP},
    {TDIDC_OK, CtlKind::Button, 60, 30, 50, 14, "OK", CS_DEFAULT | CS_TABSTOP},
    {TDIDC_CANCEL, CtlKind::Button, 113, 30, 50, 14, "Cancel", CS_TABSTOP},
};
// OK carries CS_DEFAULT, which is why Return in the edit ends the dialog with TDIDC_OK in the
// cases below.
const DlgTemplate kDlg{IDD_D, 170, 50, "Test dialog", "MS Sans Serif", 8, kDlgControls};

// A cell-like edit of the dialog's own class: it swallows digits and counts
// what it swallowed, as a subclassed edit with its own key handler would.
class CDigitEater : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Number of digit key presses swallowed so far, read by the test after typing.
    int m_nEaten = 0;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override {
        // Keys without text, such as Return, go to the base handler; typing "1x2" swallows two
        // digits and lets only x into the edit.
        if (!pEvent->text().isEmpty() && pEvent->text()[0].isDigit()) {
            ++m_nEaten;
            return;
        }
        QLineEdit::keyPressEvent(pEvent);
    }
};

class CTestDialog : public CTdDialog {
public:
    CTestDialog() : CTdDialog(&kDlg) {
        GetWindow().SetControlFactory([](const CtlTemplate& ctl, QWidget* pParent) -> QWidget* {
            // Only the text edit gets the subclass; the lambda returns nullptr for every other id.
            return ctl.nId == IDC_D_TEXT ? new CDigitEater(pParent) : nullptr;
        });
    }
    std::string m_strText = "init";
    int m_nInitCalls = 0;

protected:
    void DoDataExchange(CTdDataExchange& dx) override { TdDdxText(dx, IDC_D_TEXT, m_strText); }
    void OnInitDialog() override {
        ++m_nInitCalls;
        // Delete ends the dialog with its own id, and the edit's text is not taken, so m_strText
        // stays "init".
        OnClicked(IDC_D_DELETE, [this] { EndDialog(IDC_D_DELETE); });
    }
};

using DialogTest = CTdGuiTest;

// Runs the dialog for real and lets fnAct work on it once it is up.
void RunWith(CTdModalScript& script, const std::function<void(QDialog&)>& fnAct) {
    script.OnDialog([fnAct](QDialog& dlg) {
        // A zero-delay timer fires inside the loop that exec starts, so fnAct acts on a dialog
        // that is already up rather than before it runs.
        QTimer::singleShot(0, &dlg, [&dlg, fnAct] { fnAct(dlg); });
        return QtOf(dlg)->exec();
    });
}

TEST_F(DialogTest, EndsWithOkCancelEscapeOrItsOwnResult) {
    struct Case {
        const char* pszWhat;
        std::function<void(QDialog&)> fnAct;
        int nResult;
        const char* pszText;
    };
    const Case aCases[] = {
        {"OK takes the edit",
         [](QDialog& dlg) {
             auto* pEdit = FindControl<QLineEdit>(&dlg, IDC_D_TEXT);
             pEdit->clear();
             // CDigitEater swallows the 1, so OK takes "abc".
             QTest::keyClicks(pEdit, "ab1c");
             QTest::mouseClick(FindControl<QPushButton>(&dlg, TDIDC_OK), Qt::LeftButton);
         },
         TDIDC_OK, "abc"},
        {"Enter presses the default button",
         [](QDialog& dlg) {
             QTest::keyClick(FindControl<QLineEdit>(&dlg, IDC_D_TEXT), Qt::Key_Return);
         },
         TDIDC_OK, "init"},
        {"Cancel", [](QDialog& dlg) { FindControl<QPushButton>(&dlg, TDIDC_CANCEL)->click(); },
         TDIDC_CANCEL, "init"},
        {"Escape", [](QDialog& dlg) { QTest::keyClick(QtOf(dlg), Qt::Key_Escape); }, TDIDC_CANCEL,
         "init"},
        {"closing the window", [](QDialog& dlg) { QtOf(dlg)->close(); }, TDIDC_CANCEL, "init"},
        {"a result of its own",
         [](QDialog& dlg) {
             QTest::mouseClick(FindControl<QPushButton>(&dlg, IDC_D_DELETE), Qt::LeftButton);
         },
         IDC_D_DELETE, "init"},
    };
    for (const Case& c : aCases) {
        // A fresh script and dialog for each case keep the dialog count and init calls at their
        // expected single values.
        CTdModalScript script;
        CTestDialog dlg;
        RunWith(script, c.fnAct);
        EXPECT_EQ(dlg.DoModal(), c.nResult) << c.pszWhat;
        EXPECT_EQ(dlg.m_strText, c.pszText) << c.pszWhat;
        EXPECT_EQ(dlg.m_nInitCalls, 1) << c.pszWhat;
        EXPECT_EQ(script.GetDialogCount(), 1) << c.pszWhat;
    }
}

TEST_F(DialogTest, CustomControlClassReceivesItsKeys) {
    CTdModalScript script;
    CTestDialog dlg;
    int nEaten = -1;
    RunWith(script, [&nEaten](QDialog& d) {
        auto* pEdit = dynamic_cast<CDigitEater*>(FindControl<QLineEdit>(&d, IDC_D_TEXT));
        // If the edit is not the subclass, rejecting still ends DoModal and leaves nEaten at -1,
        // so the expectation fails instead of the test hanging.
        if (!pEdit)
            return d.reject();
        QTest::keyClicks(pEdit, "1x2");
        nEaten = pEdit->m_nEaten;
        d.reject();
    });
    dlg.DoModal();
    EXPECT_EQ(nEaten, 2);
}

} // namespace
