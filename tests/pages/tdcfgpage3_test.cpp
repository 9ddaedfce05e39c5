#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using Page3Test = PageTest;

constexpr int kPage3 = 3;
constexpr const char* kLengthMessage = "Please enter no more than 4 characters.";

bool PasswordShown(const CTdCfgWizard& wizard) {
    const bool bEdit = !GetTdQtDlgItem(wizard.m_page3, IDC_P3_PASSWORD)->isHidden();
    EXPECT_EQ(bEdit, !GetTdQtDlgItem(wizard.m_page3, IDC_P3_PASSWORD_LABEL)->isHidden());
    return bEdit;
}

// The defaults: both menus on, the protection off with its password hidden
// (not disabled); "Yes" shows it at once and "No" hides it without clearing.
TEST_F(Page3Test, DefaultsAndThePasswordShownOnlyWithTheProtection) {
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(kPage3);
    EXPECT_EQ(wizard.GetWizardButtons(), TDWIZB_BACK | TDWIZB_NEXT);
    EXPECT_TRUE(Radio(IDC_P3_TIMEOFDAY_YES)->isChecked());
    EXPECT_TRUE(Radio(IDC_P3_FORCE_YES)->isChecked());
    EXPECT_TRUE(Radio(IDC_P3_PASSWORD_NO)->isChecked());
    EXPECT_FALSE(PasswordShown(wizard));
    EXPECT_TRUE(Edit(IDC_P3_PASSWORD)->isEnabled());
    EXPECT_EQ(Edit(IDC_P3_PASSWORD)->text(), "6317");

    QTest::mouseClick(Radio(IDC_P3_PASSWORD_YES), Qt::LeftButton);
    EXPECT_TRUE(PasswordShown(wizard));
    TypeInto(IDC_P3_PASSWORD, "4711");
    QTest::mouseClick(Radio(IDC_P3_PASSWORD_NO), Qt::LeftButton);
    EXPECT_FALSE(PasswordShown(wizard));
    EXPECT_EQ(Edit(IDC_P3_PASSWORD)->text(), "4711");
    // Clicks on the menu groups change nothing on the page.
    QTest::mouseClick(Radio(IDC_P3_FORCE_NO), Qt::LeftButton);
    EXPECT_FALSE(PasswordShown(wizard));
    EXPECT_TRUE(script.GetBoxes().empty());
}

struct LeaveCase {
    const char* pszWhat;
    bool bPassword; // in the record on entry
    int nPassword;
    const char* pszShown;                               // the edit on entry
    std::initializer_list<int> anClicks;                // radio buttons clicked
    const char* pszTyped;                               // typed into the edit, or null
    int bTimeOfDay, bForce, bPasswordOut, nPasswordOut; // stored
};

TEST_F(Page3Test, LeavingStoresTheFourFields) {
    const LeaveCase aCases[] = {
        {"unchanged defaults", false, 6317, "6317", {}, nullptr, 1, 1, false, 6317},
        {"two digits with leading zeros", true, 42, "0042", {}, nullptr, 1, 1, true, 42},
        {"zero", true, 0, "0000", {}, nullptr, 1, 1, true, 0},
        {"menus off",
         false,
         6317,
         "6317",
         {IDC_P3_TIMEOFDAY_NO, IDC_P3_FORCE_NO},
         nullptr,
         0,
         0,
         false,
         6317},
        {"protection on, new password",
         false,
         6317,
         "6317",
         {IDC_P3_PASSWORD_YES},
         "0815",
         1,
         1,
         true,
         815},
        {"emptied edit stores 0", true, 1234, "1234", {}, "", 1, 1, true, 0},
        {"password kept with the protection off",
         true,
         1234,
         "1234",
         {IDC_P3_PASSWORD_NO},
         "99",
         1,
         1,
         false,
         99},
        {"typing stops at four digits and takes digits only",
         true,
         5,
         "0005",
         {},
         "12a345",
         1,
         1,
         true,
         1234},
    };
    for (const bool bBack : {false, true}) {
        for (const LeaveCase& c : aCases) {
            SCOPED_TRACE(testing::Message() << c.pszWhat << (bBack ? ", Back" : ", Next"));
            CTdModalScript script;
            CTdCfgWizard& wizard = StartOnPage(kPage3, [&c](CTdCfgData& data) {
                data.m_bPassword = c.bPassword;
                data.m_nPassword = c.nPassword;
            });
            EXPECT_EQ(Edit(IDC_P3_PASSWORD)->text(), c.pszShown);
            EXPECT_EQ(PasswordShown(wizard), c.bPassword);
            for (int nId : c.anClicks)
                QTest::mouseClick(Radio(nId), Qt::LeftButton);
            if (c.pszTyped)
                TypeInto(IDC_P3_PASSWORD, c.pszTyped);
            bBack ? Back() : Next();
            EXPECT_EQ(wizard.GetActiveIndex(), bBack ? 1 : 3);
            EXPECT_EQ(wizard.m_data.m_bTimeOfDayMenu, c.bTimeOfDay);
            EXPECT_EQ(wizard.m_data.m_bForceMenu, c.bForce);
            EXPECT_EQ(wizard.m_data.m_bPassword, c.bPasswordOut);
            EXPECT_EQ(wizard.m_data.m_nPassword, c.nPasswordOut);
            EXPECT_TRUE(script.GetBoxes().empty());
            m_pWizard.reset();
        }
    }
}

// A file can hold a password of five digits: it shows whole, the length
// message comes already on entry and on every try to leave, and the record
// stays as it is until the entry is cut to four digits.
TEST_F(Page3Test, FiveDigitPasswordFromAFileIsRefusedUntilCut) {
    const std::string strPath = PathOf("long.awl");
    CTdCfgData file;
    file.m_bPassword = true;
    file.m_nPassword = 12345;
    file.m_bForceMenu = 0;
    file.m_strFileName = strPath;
    ASSERT_TRUE(file.WriteAwlFile());

    CTdModalScript script;
    CTdCfgWizard& wizard = Start(strPath);
    ASSERT_EQ(wizard.m_data.m_nPassword, 12345);
    Next();
    Next();
    ASSERT_EQ(wizard.GetActiveIndex(), 2);
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    EXPECT_EQ(script.GetLastText(), kLengthMessage);
    EXPECT_EQ(Edit(IDC_P3_PASSWORD)->text(), "12345");
    EXPECT_TRUE(PasswordShown(wizard));
    EXPECT_EQ(QApplication::focusWidget(), Edit(IDC_P3_PASSWORD));

    // Changes elsewhere on the page are not stored while the page refuses.
    QTest::mouseClick(Radio(IDC_P3_TIMEOFDAY_NO), Qt::LeftButton);
    for (const bool bBack : {false, true}) {
        bBack ? Back() : Next();
        EXPECT_EQ(wizard.GetActiveIndex(), 2);
        EXPECT_EQ(script.GetLastText(), kLengthMessage);
        EXPECT_EQ(QApplication::focusWidget(), Edit(IDC_P3_PASSWORD));
        EXPECT_EQ(wizard.m_data.m_bTimeOfDayMenu, 1);
        EXPECT_EQ(wizard.m_data.m_nPassword, 12345);
    }
    EXPECT_EQ(script.GetBoxes().size(), 3u);

    // Typing stops at four digits: a fifth cannot be typed back in once one
    // is deleted, and the caret stays where the user left it.
    Edit(IDC_P3_PASSWORD)->end(false);
    QTest::keyClick(Edit(IDC_P3_PASSWORD), Qt::Key_6);
    EXPECT_EQ(Edit(IDC_P3_PASSWORD)->text(), "12345");
    Edit(IDC_P3_PASSWORD)->setCursorPosition(3);
    QTest::keyClick(Edit(IDC_P3_PASSWORD), Qt::Key_Backspace);
    EXPECT_EQ(Edit(IDC_P3_PASSWORD)->text(), "1245");
    EXPECT_EQ(Edit(IDC_P3_PASSWORD)->cursorPosition(), 2);
    QTest::keyClick(Edit(IDC_P3_PASSWORD), Qt::Key_9);
    EXPECT_EQ(Edit(IDC_P3_PASSWORD)->text(), "1245");
    Next();
    EXPECT_EQ(wizard.GetActiveIndex(), 3);
    EXPECT_EQ(script.GetBoxes().size(), 3u);
    EXPECT_EQ(wizard.m_data.m_nPassword, 1245);
    EXPECT_EQ(wizard.m_data.m_bTimeOfDayMenu, 0);
    EXPECT_EQ(wizard.m_data.m_bForceMenu, 0);
    EXPECT_TRUE(wizard.m_data.m_bPassword);
}

// From the keyboard alone: each Yes/No group is one tab stop whose arrows
// move the choice, and Tab goes on to the password once it shows.
TEST_F(Page3Test, WorksFromTheKeyboard) {
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(kPage3);
    ASSERT_EQ(Focus(), Radio(IDC_P3_TIMEOFDAY_YES));
    Press(Qt::Key_Right);
    EXPECT_TRUE(Radio(IDC_P3_TIMEOFDAY_NO)->isChecked());
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Radio(IDC_P3_FORCE_YES));
    Press(Qt::Key_Tab);
    // The protection group is entered at its checked button, "No".
    ASSERT_EQ(Focus(), Radio(IDC_P3_PASSWORD_NO));
    Press(Qt::Key_Left);
    EXPECT_TRUE(Radio(IDC_P3_PASSWORD_YES)->isChecked());
    EXPECT_TRUE(PasswordShown(wizard));
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Edit(IDC_P3_PASSWORD));
    Edit(IDC_P3_PASSWORD)->selectAll();
    QTest::keyClicks(Focus(), "2468");
    Press(Qt::Key_Return);
    EXPECT_EQ(wizard.GetActiveIndex(), 3);
    EXPECT_EQ(wizard.m_data.m_bTimeOfDayMenu, 0);
    EXPECT_EQ(wizard.m_data.m_bForceMenu, 1);
    EXPECT_TRUE(wizard.m_data.m_bPassword);
    EXPECT_EQ(wizard.m_data.m_nPassword, 2468);
    EXPECT_TRUE(script.GetBoxes().empty());
}

} // namespace
