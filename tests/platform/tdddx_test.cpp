#include "tdguitest.h"
#include "tdmodalscript.h"
#include "testdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <string>

namespace {

// The members a test dialog exchanges, in the order of the exchange.
struct Members {
    std::string strName = "start";
    int nNumber = 5;
    int nRadioA = 0;
    int nRadioB = 2;
    int nCheck = 1;
    int nList = 1;
    std::string strInfo = "info";
};

class DataExchangeTest : public CTdGuiTest {
protected:
    void SetUp() override {
        m_dlg.m_fnExchange = [this](CTdDataExchange& dx) {
            TdDdxText(dx, IDC_T_NAME, m_members.strName);
            TdDdvMaxChars(dx, m_members.strName, 6);
            TdDdxText(dx, IDC_T_NUMBER, m_members.nNumber);
            TdDdxRadio(dx, IDC_T_A1, m_members.nRadioA);
            TdDdxRadio(dx, IDC_T_B1, m_members.nRadioB);
            TdDdxCheck(dx, IDC_T_CHECK, m_members.nCheck);
            TdDdxListIndex(dx, IDC_T_LIST, m_members.nList);
            TdDdxText(dx, IDC_T_INFO, m_members.strInfo);
        };
        QtOf(m_dlg)->show();
        QtOf(m_dlg)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(QtOf(m_dlg)));
    }
    QLineEdit* Edit(int nId) { return GetTdQtDlgItemAs<QLineEdit>(m_dlg, nId); }

    CTestDlg m_dlg;
    Members m_members;
};

TEST_F(DataExchangeTest, ShowsMembersAndTakesThemBack) {
    ASSERT_TRUE(m_dlg.UpdateData(false));
    EXPECT_EQ(Edit(IDC_T_NAME)->text(), "start");
    EXPECT_EQ(Edit(IDC_T_NAME)->maxLength(), 6);
    EXPECT_EQ(Edit(IDC_T_NUMBER)->text(), "5");
    EXPECT_TRUE(GetTdQtDlgItemAs<QRadioButton>(m_dlg, IDC_T_A1)->isChecked());
    EXPECT_TRUE(GetTdQtDlgItemAs<QRadioButton>(m_dlg, IDC_T_B3)->isChecked());
    EXPECT_TRUE(GetTdQtDlgItemAs<QCheckBox>(m_dlg, IDC_T_CHECK)->isChecked());
    EXPECT_EQ(GetTdQtDlgItemAs<QComboBox>(m_dlg, IDC_T_LIST)->currentText(), "Two");
    EXPECT_EQ(GetTdQtDlgItemAs<QLabel>(m_dlg, IDC_T_INFO)->text(), "info");

    Edit(IDC_T_NAME)->setText("abc");
    Edit(IDC_T_NUMBER)->setText(" -17 ");
    GetTdQtDlgItemAs<QRadioButton>(m_dlg, IDC_T_A2)->setChecked(true);
    GetTdQtDlgItemAs<QRadioButton>(m_dlg, IDC_T_B1)->setChecked(true);
    GetTdQtDlgItemAs<QCheckBox>(m_dlg, IDC_T_CHECK)->setChecked(false);
    GetTdQtDlgItemAs<QComboBox>(m_dlg, IDC_T_LIST)->setCurrentIndex(2);
    ASSERT_TRUE(m_dlg.UpdateData(true));
    EXPECT_EQ(m_members.strName, "abc");
    EXPECT_EQ(m_members.nNumber, -17);
    EXPECT_EQ(m_members.nRadioA, 1);
    EXPECT_EQ(m_members.nRadioB, 0);
    EXPECT_EQ(m_members.nCheck, 0);
    EXPECT_EQ(m_members.nList, 2);
}

TEST_F(DataExchangeTest, IndexOutOfRangeShowsNoSelectionAndReadsBackMinusOne) {
    m_members.nRadioB = 7;
    m_members.nList = 3;
    ASSERT_TRUE(m_dlg.UpdateData(false));
    for (int nId : {IDC_T_B1, IDC_T_B2, IDC_T_B3})
        EXPECT_FALSE(GetTdQtDlgItemAs<QRadioButton>(m_dlg, nId)->isChecked()) << nId;
    EXPECT_EQ(GetTdQtDlgItemAs<QComboBox>(m_dlg, IDC_T_LIST)->currentIndex(), -1);
    ASSERT_TRUE(m_dlg.UpdateData(true));
    EXPECT_EQ(m_members.nRadioB, -1);
    EXPECT_EQ(m_members.nList, -1);
    // The group is exclusive again afterwards.
    GetTdQtDlgItemAs<QRadioButton>(m_dlg, IDC_T_B1)->click();
    GetTdQtDlgItemAs<QRadioButton>(m_dlg, IDC_T_B2)->click();
    EXPECT_FALSE(GetTdQtDlgItemAs<QRadioButton>(m_dlg, IDC_T_B1)->isChecked());
}

// A refused value: one message, focus and selection on the control, and the
// exchange stops there, so neither that member nor a later one changes.
// One button's state is read without an exchange: a number that is no
// integer is neither reported nor taken.
TEST_F(DataExchangeTest, ButtonStateIsReadWithoutTheExchange) {
    m_members.nRadioB = 1;
    ASSERT_TRUE(m_dlg.UpdateData(false));
    Edit(IDC_T_NUMBER)->setText("99999999999");
    CTdModalScript script;
    EXPECT_EQ(m_dlg.GetCheckedRadio(IDC_T_A1), 0);
    EXPECT_EQ(m_dlg.GetCheckedRadio(IDC_T_B1), 1);
    EXPECT_TRUE(m_dlg.IsDlgButtonChecked(IDC_T_CHECK));
    EXPECT_TRUE(m_dlg.IsDlgButtonChecked(IDC_T_B2));
    EXPECT_FALSE(m_dlg.IsDlgButtonChecked(IDC_T_B3));

    GetTdQtDlgItemAs<QRadioButton>(m_dlg, IDC_T_B3)->click();
    GetTdQtDlgItemAs<QCheckBox>(m_dlg, IDC_T_CHECK)->click();
    EXPECT_EQ(m_dlg.GetCheckedRadio(IDC_T_B1), 2);
    EXPECT_FALSE(m_dlg.IsDlgButtonChecked(IDC_T_CHECK));
    // A group with nothing checked, and ids that name no button.
    m_members.nRadioB = 7;
    ASSERT_TRUE(m_dlg.UpdateData(false));
    EXPECT_EQ(m_dlg.GetCheckedRadio(IDC_T_B1), -1);
    EXPECT_EQ(m_dlg.GetCheckedRadio(IDC_T_NAME), -1);
    EXPECT_FALSE(m_dlg.IsDlgButtonChecked(IDC_T_LIST));
    EXPECT_TRUE(script.GetBoxes().empty());
    EXPECT_EQ(m_members.nNumber, 5);
}

// Controls by id: their texts in UTF-8 both ways, and whether they are
// enabled (false for an id that names no control).
TEST_F(DataExchangeTest, ControlsAreReachedByIdWithUtf8Texts) {
    m_dlg.SetDlgItemText(IDC_T_NAME, "Füllstand ä");
    EXPECT_EQ(Edit(IDC_T_NAME)->text(), QString::fromUtf8("Füllstand ä"));
    Edit(IDC_T_NAME)->setText(QString::fromUtf8("Größe"));
    EXPECT_EQ(m_dlg.GetDlgItemText(IDC_T_NAME), "Größe");
    EXPECT_TRUE(m_dlg.IsDlgItemEnabled(IDC_T_NAME));
    EXPECT_FALSE(m_dlg.IsDlgItemEnabled(IDC_T_OFF));
    m_dlg.EnableDlgItem(IDC_T_NAME, false);
    m_dlg.EnableDlgItem(IDC_T_OFF, true);
    EXPECT_FALSE(m_dlg.IsDlgItemEnabled(IDC_T_NAME));
    EXPECT_TRUE(m_dlg.IsDlgItemEnabled(IDC_T_OFF));
    EXPECT_FALSE(m_dlg.IsDlgItemEnabled(IDC_STATIC));
    EXPECT_FALSE(m_dlg.IsDlgItemEnabled(4711));
    EXPECT_FALSE(m_dlg.HasDlgItem(4711));
    EXPECT_EQ(m_dlg.GetDlgItemText(4711), "");
}

TEST_F(DataExchangeTest, RefusedIntegerStopsTheExchangeAtItsControl) {
    ASSERT_TRUE(m_dlg.UpdateData(false));
    Edit(IDC_T_NAME)->setText("taken");
    Edit(IDC_T_NUMBER)->setText("99999999999");
    GetTdQtDlgItemAs<QCheckBox>(m_dlg, IDC_T_CHECK)->setChecked(false);
    Edit(IDC_T_NAME)->setFocus();

    CTdModalScript script;
    EXPECT_FALSE(m_dlg.UpdateData(true));
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    EXPECT_EQ(script.GetLastText(), "Please enter an integer.");
    EXPECT_EQ(script.GetBoxes()[0].nType, TDMB_OK | TDMB_ICONEXCLAMATION);
    EXPECT_EQ(m_members.strName, "taken");
    EXPECT_EQ(m_members.nNumber, 5);
    EXPECT_EQ(m_members.nCheck, 1);
    EXPECT_EQ(QApplication::focusWidget(), Edit(IDC_T_NUMBER));
    EXPECT_EQ(Edit(IDC_T_NUMBER)->selectedText(), "99999999999");
}

TEST_F(DataExchangeTest, TooLongTextIsRefusedWithTheLimit) {
    ASSERT_TRUE(m_dlg.UpdateData(false));
    // Typing stops at the limit; a text set otherwise is checked on taking.
    Edit(IDC_T_NAME)->clear();
    QTest::keyClicks(Edit(IDC_T_NAME), "abcdefgh");
    EXPECT_EQ(Edit(IDC_T_NAME)->text(), "abcdef");
    Edit(IDC_T_NAME)->setMaxLength(32767);
    Edit(IDC_T_NAME)->setText("abcdefg");
    Edit(IDC_T_NUMBER)->setText("8");

    CTdModalScript script;
    EXPECT_FALSE(m_dlg.UpdateData(true));
    EXPECT_EQ(script.GetLastText(), "Please enter no more than 6 characters.");
    EXPECT_EQ(m_members.nNumber, 5);
    EXPECT_EQ(QApplication::focusWidget(), Edit(IDC_T_NAME));
    EXPECT_EQ(Edit(IDC_T_NAME)->selectedText(), "abcdefg");
}

// A member longer than the limit is shown whole, not cut, and refused when
// taken back until the user shortens it.
TEST_F(DataExchangeTest, LongerMemberIsShownWholeAndRefusedUntilShortened) {
    m_members.strName = "12345678";
    ASSERT_TRUE(m_dlg.UpdateData(false));
    EXPECT_EQ(Edit(IDC_T_NAME)->text(), "12345678");
    CTdModalScript script;
    EXPECT_FALSE(m_dlg.UpdateData(true));
    EXPECT_EQ(script.GetLastText(), "Please enter no more than 6 characters.");
    Edit(IDC_T_NAME)->setFocus();
    Edit(IDC_T_NAME)->end(false);
    QTest::keyClick(Edit(IDC_T_NAME), Qt::Key_Backspace);
    QTest::keyClick(Edit(IDC_T_NAME), Qt::Key_Backspace);
    EXPECT_TRUE(m_dlg.UpdateData(true));
    EXPECT_EQ(m_members.strName, "123456");
    // Showing a short value again brings the limit back for typing.
    ASSERT_TRUE(m_dlg.UpdateData(false));
    QTest::keyClicks(Edit(IDC_T_NAME), "78");
    EXPECT_EQ(Edit(IDC_T_NAME)->text(), "123456");
}

// A range check refers to the integer just exchanged: a value outside the
// range is refused with the range, at its edit, and the run stops there.
TEST_F(DataExchangeTest, IntegerOutsideTheRangeIsRefusedAtItsEdit) {
    m_dlg.m_fnExchange = [this](CTdDataExchange& dx) {
        TdDdxText(dx, IDC_T_NUMBER, m_members.nNumber);
        TdDdvMinMaxInt(dx, m_members.nNumber, 0, 255);
        TdDdxCheck(dx, IDC_T_CHECK, m_members.nCheck);
    };
    // Showing a value outside the range is no failure.
    m_members.nNumber = 300;
    ASSERT_TRUE(m_dlg.UpdateData(false));
    EXPECT_EQ(Edit(IDC_T_NUMBER)->text(), "300");

    struct Case {
        const char* pszText;
        bool bTaken;
    } const aCases[] = {
        {"0", true},   {"255", true},  {"33", true},           {"256", false},
        {"-1", false}, {"300", false}, {"-2147483648", false}, {"2147483647", false}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        m_members.nNumber = 5;
        m_members.nCheck = 1;
        Edit(IDC_T_NUMBER)->setText(c.pszText);
        GetTdQtDlgItemAs<QCheckBox>(m_dlg, IDC_T_CHECK)->setChecked(false);
        GetTdQtDlgItemAs<QCheckBox>(m_dlg, IDC_T_CHECK)->setFocus();
        CTdModalScript script;
        EXPECT_EQ(m_dlg.UpdateData(true), c.bTaken);
        EXPECT_EQ(m_members.nNumber, std::stoi(c.pszText));
        if (c.bTaken) {
            EXPECT_TRUE(script.GetBoxes().empty());
            EXPECT_EQ(m_members.nCheck, 0);
            continue;
        }
        ASSERT_EQ(script.GetBoxes().size(), 1u);
        EXPECT_EQ(script.GetLastText(), "Please enter an integer between 0 and 255.");
        EXPECT_EQ(script.GetBoxes()[0].nType, TDMB_OK | TDMB_ICONEXCLAMATION);
        EXPECT_EQ(m_members.nCheck, 1);
        EXPECT_EQ(QApplication::focusWidget(), Edit(IDC_T_NUMBER));
        EXPECT_EQ(Edit(IDC_T_NUMBER)->selectedText(), c.pszText);
    }
}

// No range message follows a text that is no integer.
TEST_F(DataExchangeTest, RangeCheckAfterARefusedIntegerStaysSilent) {
    m_dlg.m_fnExchange = [this](CTdDataExchange& dx) {
        TdDdxText(dx, IDC_T_NUMBER, m_members.nNumber);
        TdDdvMinMaxInt(dx, m_members.nNumber, 10, 65535);
    };
    Edit(IDC_T_NUMBER)->setText("");
    CTdModalScript script;
    EXPECT_FALSE(m_dlg.UpdateData(true));
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    EXPECT_EQ(script.GetLastText(), "Please enter an integer.");
}

// The check on its own refers to the edit it is given.
TEST_F(DataExchangeTest, RangeCheckOnItsOwnFocusesItsEdit) {
    Edit(IDC_T_NAME)->setFocus();
    CTdModalScript script;
    EXPECT_TRUE(TdDdvMinMaxInt(m_dlg, IDC_T_NUMBER, 65535, 0, 65535));
    EXPECT_TRUE(script.GetBoxes().empty());
    Edit(IDC_T_NUMBER)->setText("-1");
    EXPECT_FALSE(TdDdvMinMaxInt(m_dlg, IDC_T_NUMBER, -1, 0, 65535));
    EXPECT_EQ(script.GetLastText(), "Please enter an integer between 0 and 65535.");
    EXPECT_EQ(QApplication::focusWidget(), Edit(IDC_T_NUMBER));
    EXPECT_EQ(Edit(IDC_T_NUMBER)->selectedText(), "-1");
}

// Tab enters a radio group at the button the exchange checked, or at the
// first when none is checked.
TEST_F(DataExchangeTest, TabEntersARadioGroupAtItsCheckedButton) {
    for (const auto& [nIndex, nExpectedId] :
         {std::pair{2, IDC_T_B3}, std::pair{1, IDC_T_B2}, std::pair{7, IDC_T_B1}}) {
        m_members.nRadioB = nIndex;
        ASSERT_TRUE(m_dlg.UpdateData(false));
        GetTdQtDlgItem(m_dlg, IDC_T_A1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(m_dlg, nExpectedId)) << nIndex;
    }
}

} // namespace
