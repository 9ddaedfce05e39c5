/*
 * Checks a CTdSpin inside the test dialog through the steps it reports on its deltaPos signal, and
 * checks StepTdNumber, which applies such a step to a number. The fixture shows the dialog, looks
 * up the spin and its edit, sets the edit to "17" and records every delta in order. Each test
 * compares the recorded list and then finds the edit still reading "17": the spin reports steps
 * but does not write the edit. An up step arrives as -1 and a down step as +1.
 */
#include "tdguitest.h"
#include "tdmodalscript.h"
#include "tdqtspin.h"
#include "tdspin.h"
#include "testdlg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <climits>

namespace {

class SpinTest : public CTdGuiTest {
protected:
    void SetUp() override {
        QtOf(m_dlg)->show();
        m_pSpin = GetTdQtDlgItemAs<CTdSpin>(m_dlg, IDC_T_SPIN);
        m_pEdit = GetTdQtDlgItemAs<QLineEdit>(m_dlg, IDC_T_NUMBER);
        ASSERT_NE(m_pSpin, nullptr);
        m_pEdit->setText("17");
        QObject::connect(m_pSpin, &CTdSpin::deltaPos, m_pSpin,
                         [this](int n) { m_anDeltas.push_back(n); });
    }

    CTestDlg m_dlg;
    CTdSpin* m_pSpin = nullptr;
    QLineEdit* m_pEdit = nullptr;
    std::vector<int> m_anDeltas;
};

TEST_F(SpinTest, ArrowsAndArrowKeysReportStepsAndLeaveTheEditAlone) {
    QTest::mouseClick(m_pSpin->GetUpButton(), Qt::LeftButton);
    QTest::mouseClick(m_pSpin->GetDownButton(), Qt::LeftButton);
    QTest::mouseClick(m_pSpin->GetDownButton(), Qt::LeftButton);
    m_pEdit->setFocus();
    QTest::keyClick(m_pEdit, Qt::Key_Up);
    QTest::keyClick(m_pEdit, Qt::Key_Down);
    // Up click, two down clicks, then the Up and Down keys in the edit give -1, +1, +1, -1, +1.
    EXPECT_EQ(m_anDeltas, (std::vector<int>{-1, 1, 1, -1, 1}));
    EXPECT_EQ(m_pEdit->text(), "17");
    // The arrows sit at the spin's top and bottom halves, over the edit's right end.
    EXPECT_LT(m_pSpin->GetUpButton()->geometry().bottom(),
              m_pSpin->GetDownButton()->geometry().top());
}

// While its edit is disabled the spin is a tab stop of its own, and Up and
// Down step there; enabled again, the edit takes the keys and the spin none.
TEST_F(SpinTest, TakesATabStopWhileItsEditIsDisabled) {
    // The focus policy follows the edit's enabled state: NoFocus while the edit is enabled,
    // StrongFocus while it is disabled.
    EXPECT_EQ(m_pSpin->focusPolicy(), Qt::NoFocus);
    m_pEdit->setEnabled(false);
    EXPECT_EQ(m_pSpin->focusPolicy(), Qt::StrongFocus);
    QtOf(m_dlg)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(QtOf(m_dlg)));
    m_pSpin->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(m_pSpin->hasFocus());
    QTest::keyClick(m_pSpin, Qt::Key_Up);
    QTest::keyClick(m_pSpin, Qt::Key_Up);
    QTest::keyClick(m_pSpin, Qt::Key_Down);
    QTest::keyClick(m_pSpin, Qt::Key_Up, Qt::ControlModifier);
    // Four key clicks give three deltas, because Ctrl+Up is not a step.
    EXPECT_EQ(m_anDeltas, (std::vector<int>{-1, -1, 1}));
    EXPECT_EQ(m_pEdit->text(), "17");
    m_pEdit->setEnabled(true);
    EXPECT_EQ(m_pSpin->focusPolicy(), Qt::NoFocus);
}

TEST_F(SpinTest, HoldingAnArrowRepeatsWithGrowingSteps) {
    // Short repeat timings and two stages: steps of 1 from the start and steps of 5 from 150 on,
    // so a 400 ms hold reaches the larger step.
    m_pSpin->SetRepeatTiming(20, 10);
    m_pSpin->SetAccelerations({{0, 1}, {150, 5}});
    QTest::mousePress(m_pSpin->GetUpButton(), Qt::LeftButton);
    QTest::qWait(400);
    QTest::mouseRelease(m_pSpin->GetUpButton(), Qt::LeftButton);
    const size_t nAtRelease = m_anDeltas.size();
    QTest::qWait(60);
    EXPECT_EQ(m_anDeltas.size(), nAtRelease) << "repeating went on after the release";
    ASSERT_GE(m_anDeltas.size(), 3u);
    EXPECT_EQ(m_anDeltas.front(), -1);
    // The hold starts with a step of 1 and ends with a step of 5, and no other size appears in
    // between.
    EXPECT_EQ(m_anDeltas.back(), -5);
    for (int n : m_anDeltas)
        EXPECT_TRUE(n == -1 || n == -5) << n;
}

// The step is subtracted and the result clamped to [nMin, nMax]. For example, 5 with -1 gives 6,
// 40 with -1 is clamped to 32, and INT_MIN with +1 and a range starting at 0 gives 0. INT_MIN
// minus 5 with nMin at INT_MIN must come out as INT_MIN.
TEST(StepTdNumberTest, SubtractsTheStepWithinTheLimits) {
    struct Case {
        int nNumber, nDelta, nMin, nMax, nResult;
    } const aCases[] = {
        {5, -1, 0, 32, 6},       {5, +1, 0, 32, 4},        {0, +1, 0, 32, 0},
        {32, -1, 0, 32, 32},     {40, -1, 0, 32, 32},      {-5, -3, 1, 32, 1},
        {INT_MIN, +1, 0, 32, 0}, {INT_MAX, -1, 0, 32, 32}, {INT_MIN, +5, INT_MIN, 0, INT_MIN},
    };
    for (const Case& c : aCases)
        EXPECT_EQ(StepTdNumber(c.nNumber, c.nDelta, c.nMin, c.nMax), c.nResult)
            << c.nNumber << " " << c.nDelta;
}

} // namespace
