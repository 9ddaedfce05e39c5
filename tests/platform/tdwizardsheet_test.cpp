/*
 * Drives a three-page CTdWizardSheet through its Qt buttons and keys. Each CTestPage counts how
 * often it is entered, left and finished, and asks for its own wizard buttons on entry. The
 * fixture creates the sheet and pages, adds the pages, shows and activates the sheet and runs
 * pending events before each test. A page's button request takes effect only once events run, so
 * the tests call ProcessTdEvents after each move before checking which buttons are enabled. The
 * tests cover the opening state, Back and Next with refusal, focus on entry, Finish, each way of
 * cancelling, and F1.
 */
#include "tdguitest.h"
#include "tdpage.h"
#include "tdwizardsheet.h"
#include "testtemplate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>

namespace {

class CTestPage : public CTdPage {
public:
    // Every page uses the same test template; the title set here becomes the sheet's window title
    // while this page is active.
    CTestPage(unsigned nButtons, const std::string& strTitle)
        : CTdPage(&kTestDlg), m_nButtons(nButtons) {
        SetTitle(strTitle);
    }

    // TDWIZB_ flags this page requests each time it is entered.
    unsigned m_nButtons;
    // When true, OnKillActive returns false and the sheet stays on the page; the attempt is still
    // counted.
    bool m_bRefuseLeave = false;
    int m_nSetActive = 0;
    int m_nKillActive = 0;
    int m_nFinish = 0;

    int m_nFocusId = 0; // control the page gives the focus to itself

    // Requests the buttons first, counts the entry, then places the focus if m_nFocusId is set,
    // before the base class runs.
    bool OnSetActive() override {
        GetSheet()->SetWizardButtons(m_nButtons);
        ++m_nSetActive;
        if (m_nFocusId)
            SetFocusTo(m_nFocusId);
        return CTdPage::OnSetActive();
    }
    bool OnKillActive() override {
        ++m_nKillActive;
        // The count rises even when leaving is refused; the refusal test relies on this and
        // expects 2 after two refused attempts.
        return !m_bRefuseLeave && CTdPage::OnKillActive();
    }
    bool OnWizardFinish() override {
        ++m_nFinish;
        return true;
    }
};

class WizardSheetTest : public CTdGuiTest {
protected:
    // The fixture owns the pages and hands the sheet raw pointers, so the pages stay alive while
    // the sheet uses them. ProcessTdEvents lets the first page's posted button request take effect
    // before the test begins.
    void SetUp() override {
        m_pSheet = std::make_unique<CTdWizardSheet>("Wizard");
        m_apPages = {std::make_unique<CTestPage>(TDWIZB_NEXT, "First"),
                     std::make_unique<CTestPage>(TDWIZB_BACK | TDWIZB_NEXT, "Second"),
                     std::make_unique<CTestPage>(TDWIZB_BACK | TDWIZB_FINISH, "Third")};
        for (auto& pPage : m_apPages)
            m_pSheet->AddPage(pPage.get());
        QtOf(*m_pSheet)->show();
        QtOf(*m_pSheet)->activateWindow();
        ProcessTdEvents();
    }
    void TearDown() override {
        // The pages go first, as members of a derived sheet would.
        m_apPages = {};
        m_pSheet.reset();
    }
    void Click(QPushButton* pButton) { QTest::mouseClick(pButton, Qt::LeftButton); }
    // Indexes the fixed three-page array without a range check, so n must be 0 to 2.
    CTestPage& Page(int n) { return *m_apPages[n]; }

    std::unique_ptr<CTdWizardSheet> m_pSheet;
    std::array<std::unique_ptr<CTestPage>, 3> m_apPages;
};

TEST_F(WizardSheetTest, OpensOnTheFirstPageWithItsButtonsTitleAndFocus) {
    // Only the first page has been entered, and it asked for Next alone, so Back and Finish are
    // disabled.
    EXPECT_EQ(m_pSheet->GetActiveIndex(), 0);
    EXPECT_EQ(QtOf(*m_pSheet)->windowTitle(), "First");
    EXPECT_EQ(Page(0).m_nSetActive, 1);
    EXPECT_FALSE(GetTdQtSheet(*m_pSheet)->GetBackButton()->isEnabled());
    EXPECT_TRUE(GetTdQtSheet(*m_pSheet)->GetNextButton()->isEnabled());
    EXPECT_FALSE(GetTdQtSheet(*m_pSheet)->GetFinishButton()->isEnabled());
    EXPECT_TRUE(GetTdQtSheet(*m_pSheet)->GetCancelButton()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(Page(0), IDC_T_NAME));
    EXPECT_TRUE(QtOf(Page(1))->isHidden());
    // Buttons keep their labels and can be found by name.
    EXPECT_EQ(QtOf(*m_pSheet)->findChild<QPushButton*>("back")->text(), "< Back");
    EXPECT_EQ(QtOf(*m_pSheet)->findChild<QPushButton*>("next")->text(), "Next >");
    EXPECT_EQ(QtOf(*m_pSheet)->findChild<QPushButton*>("finish")->text(), "Finish");
    EXPECT_EQ(QtOf(*m_pSheet)->findChild<QPushButton*>("cancel")->text(), "Cancel");
}

TEST_F(WizardSheetTest, ButtonRequestsArePostedNotApplied) {
    Click(GetTdQtSheet(*m_pSheet)->GetNextButton());
    // The second page has asked for Back and Next; that waits for the loop.
    EXPECT_EQ(m_pSheet->GetActiveIndex(), 1);
    // Right after the click the sheet still holds the first page's TDWIZB_NEXT; the second page's
    // Back and Next request is applied only by ProcessTdEvents.
    EXPECT_EQ(m_pSheet->GetWizardButtons(), unsigned(TDWIZB_NEXT));
    EXPECT_FALSE(GetTdQtSheet(*m_pSheet)->GetBackButton()->isEnabled());
    ProcessTdEvents();
    EXPECT_EQ(m_pSheet->GetWizardButtons(), unsigned(TDWIZB_BACK | TDWIZB_NEXT));
    EXPECT_TRUE(GetTdQtSheet(*m_pSheet)->GetBackButton()->isEnabled());

    Click(GetTdQtSheet(*m_pSheet)->GetNextButton());
    ProcessTdEvents();
    EXPECT_TRUE(GetTdQtSheet(*m_pSheet)->GetBackButton()->isEnabled());
    EXPECT_FALSE(GetTdQtSheet(*m_pSheet)->GetNextButton()->isEnabled());
    EXPECT_TRUE(GetTdQtSheet(*m_pSheet)->GetFinishButton()->isEnabled());
    // A disabled Next does nothing even when pressed by the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Next is disabled on the third page, so Return on the focused widget must not try to leave
    // it, and OnKillActive stays uncalled.
    EXPECT_EQ(Page(2).m_nKillActive, 0);
}

TEST_F(WizardSheetTest, NavigatesByBackAndNextRunningLeaveAndEnterEveryTime) {
    Click(GetTdQtSheet(*m_pSheet)->GetNextButton());
    ProcessTdEvents();
    Click(GetTdQtSheet(*m_pSheet)->GetNextButton());
    ProcessTdEvents();
    EXPECT_EQ(QtOf(*m_pSheet)->windowTitle(), "Third");
    Click(GetTdQtSheet(*m_pSheet)->GetBackButton());
    ProcessTdEvents();
    Click(GetTdQtSheet(*m_pSheet)->GetBackButton());
    ProcessTdEvents();
    EXPECT_EQ(m_pSheet->GetActiveIndex(), 0);
    EXPECT_EQ(QtOf(*m_pSheet)->windowTitle(), "First");
    // Entries and exits go 0, 1, 2, 1, 0. So pages 0 and 1 are each entered twice and page 2 once.
    // Page 1 is left twice, once by Next and once by Back, which shows that Back also runs
    // OnKillActive.
    EXPECT_EQ(Page(0).m_nSetActive, 2);
    EXPECT_EQ(Page(1).m_nSetActive, 2);
    EXPECT_EQ(Page(2).m_nSetActive, 1);
    EXPECT_EQ(Page(0).m_nKillActive, 1);
    EXPECT_EQ(Page(1).m_nKillActive, 2);
    EXPECT_EQ(Page(2).m_nKillActive, 1);
    EXPECT_FALSE(QtOf(Page(0))->isHidden());
    EXPECT_TRUE(QtOf(Page(1))->isHidden());
    EXPECT_TRUE(QtOf(Page(2))->isHidden());
    // Enter in an edit presses Next.
    QTest::keyClick(GetTdQtDlgItem(Page(0), IDC_T_NAME), Qt::Key_Return);
    // The index changes at once; only the button request of the new page waits for the loop.
    EXPECT_EQ(m_pSheet->GetActiveIndex(), 1);
}

// A page entered gives the focus to its first tab stop, unless it has placed
// the focus itself.
TEST_F(WizardSheetTest, EnteredPageHasTheFocus) {
    // Page 1 places the focus on the check box itself, and this must take precedence over its
    // first tab stop.
    Page(1).m_nFocusId = IDC_T_CHECK;
    Click(GetTdQtSheet(*m_pSheet)->GetNextButton());
    ProcessTdEvents();
    EXPECT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(Page(1), IDC_T_CHECK));
    Click(GetTdQtSheet(*m_pSheet)->GetNextButton());
    ProcessTdEvents();
    EXPECT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(Page(2), IDC_T_NAME));
    // With the name edit hidden, page 0's first tab stop becomes IDC_T_NUMBER, the next tab stop
    // in the template.
    Page(0).ShowDlgItem(IDC_T_NAME, false);
    Click(GetTdQtSheet(*m_pSheet)->GetBackButton());
    ProcessTdEvents();
    Click(GetTdQtSheet(*m_pSheet)->GetBackButton());
    ProcessTdEvents();
    EXPECT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(Page(0), IDC_T_NUMBER));
}

TEST_F(WizardSheetTest, PageCanRefuseToBeLeftByBackAndByNext) {
    Click(GetTdQtSheet(*m_pSheet)->GetNextButton());
    ProcessTdEvents();
    // Page 1 now refuses: Next and then Back each call its OnKillActive and get false. Its count
    // goes from 1 to... two refused attempts give 2, no neighbour page is entered, and the sheet
    // stays open.
    Page(1).m_bRefuseLeave = true;
    Click(GetTdQtSheet(*m_pSheet)->GetNextButton());
    Click(GetTdQtSheet(*m_pSheet)->GetBackButton());
    ProcessTdEvents();
    EXPECT_EQ(m_pSheet->GetActiveIndex(), 1);
    EXPECT_EQ(Page(1).m_nKillActive, 2);
    EXPECT_EQ(Page(0).m_nSetActive, 1);
    EXPECT_EQ(Page(2).m_nSetActive, 0);
    EXPECT_TRUE(QtOf(*m_pSheet)->isVisible());
}

TEST_F(WizardSheetTest, FinishAsksTheActivePageAndAccepts) {
    for (int i = 0; i < 2; ++i) {
        Click(GetTdQtSheet(*m_pSheet)->GetNextButton());
        ProcessTdEvents();
    }
    // Finish on the third page calls its OnWizardFinish once; a true result accepts and hides the
    // sheet with no event processing needed.
    Click(GetTdQtSheet(*m_pSheet)->GetFinishButton());
    EXPECT_EQ(Page(2).m_nFinish, 1);
    EXPECT_EQ(QtOf(*m_pSheet)->result(), QDialog::Accepted);
    EXPECT_FALSE(QtOf(*m_pSheet)->isVisible());
}

TEST_F(WizardSheetTest, CancelEscapeAndCloseEndWithoutFinishing) {
    // Four ways to end the sheet: the Cancel button, Escape at the focused widget (or at the sheet
    // if nothing has focus), closing the window, and Return with Cancel focused. Each must reject
    // and hide the sheet.
    const std::function<void(CTdWizardSheet&)> aEnds[] = {
        [](CTdWizardSheet& sheet) {
            QTest::mouseClick(GetTdQtSheet(sheet)->GetCancelButton(), Qt::LeftButton);
        },
        [](CTdWizardSheet& sheet) {
            QWidget* pFocus = QApplication::focusWidget();
            QTest::keyClick(pFocus ? pFocus : QtOf(sheet), Qt::Key_Escape);
        },
        [](CTdWizardSheet& sheet) { QtOf(sheet)->close(); },
        // Enter presses the button that has the focus, not Next.
        [](CTdWizardSheet& sheet) {
            GetTdQtSheet(sheet)->GetCancelButton()->setFocus();
            QTest::keyClick(GetTdQtSheet(sheet)->GetCancelButton(), Qt::Key_Return);
        },
    };
    for (const auto& fnEnd : aEnds) {
        // Each round shows the same sheet again, because the previous way hid it.
        QtOf(*m_pSheet)->show();
        QtOf(*m_pSheet)->activateWindow();
        ProcessTdEvents();
        fnEnd(*m_pSheet);
        EXPECT_FALSE(QtOf(*m_pSheet)->isVisible());
        EXPECT_EQ(QtOf(*m_pSheet)->result(), QDialog::Rejected);
    }
    // None of the four ways may leave or finish any page.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Page(i).m_nFinish, 0);
        EXPECT_EQ(Page(i).m_nKillActive, 0);
    }
}

TEST_F(WizardSheetTest, F1DoesNothing) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ProcessTdEvents();
    EXPECT_TRUE(QtOf(*m_pSheet)->isVisible());
    EXPECT_EQ(m_pSheet->GetActiveIndex(), 0);
    // F1 must neither move nor close the sheet nor open any other top-level window.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
}

} // namespace
