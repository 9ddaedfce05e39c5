#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"

namespace {

using Page3Test = PageTest;

constexpr int kPage3 = 3;
constexpr const char* kLengthMessage = "Please enter no more than 4 characters.";

// Whether the password and its label show (they are hidden, not disabled,
// with the protection off).
bool PasswordShown() {
    CTdTestDriver& driver = GetTdTestDriver();
    const bool bEdit = driver.IsVisible(IDC_P3_PASSWORD);
    EXPECT_EQ(bEdit, driver.IsVisible(IDC_P3_PASSWORD_LABEL));
    return bEdit;
}

// The defaults: both menus on, the protection off with its password hidden
// (not disabled); "Yes" shows it at once and "No" hides it without clearing.
TEST_F(Page3Test, DefaultsAndThePasswordShownOnlyWithTheProtection) {
    CTdTestDriver& driver = Driver();
    CTdModalScript script;
    StartOnPage(kPage3);
    EXPECT_EQ(EnabledWizardButtons(), TDWIZB_BACK | TDWIZB_NEXT);
    EXPECT_TRUE(driver.IsChecked(IDC_P3_TIMEOFDAY_YES));
    EXPECT_TRUE(driver.IsChecked(IDC_P3_FORCE_YES));
    EXPECT_TRUE(driver.IsChecked(IDC_P3_PASSWORD_NO));
    EXPECT_FALSE(PasswordShown());
    EXPECT_TRUE(driver.IsEnabled(IDC_P3_PASSWORD));
    EXPECT_EQ(driver.GetText(IDC_P3_PASSWORD), "6317");

    ASSERT_TRUE(driver.ClickControl(IDC_P3_PASSWORD_YES));
    EXPECT_TRUE(PasswordShown());
    TypeOver(IDC_P3_PASSWORD, "4711");
    ASSERT_TRUE(driver.ClickControl(IDC_P3_PASSWORD_NO));
    EXPECT_FALSE(PasswordShown());
    EXPECT_EQ(driver.GetText(IDC_P3_PASSWORD), "4711");
    // Clicks on the menu groups change nothing on the page.
    ASSERT_TRUE(driver.ClickControl(IDC_P3_FORCE_NO));
    EXPECT_FALSE(PasswordShown());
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
    CTdTestDriver& driver = Driver();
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
            EXPECT_EQ(driver.GetText(IDC_P3_PASSWORD), c.pszShown);
            EXPECT_EQ(PasswordShown(), c.bPassword);
            for (int nId : c.anClicks)
                ASSERT_TRUE(driver.ClickControl(nId));
            if (c.pszTyped)
                TypeInto(IDC_P3_PASSWORD, c.pszTyped);
            bBack ? Back() : Next();
            EXPECT_EQ(driver.GetActivePage(), bBack ? 1 : 3);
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
    CTdTestDriver& driver = Driver();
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
    ASSERT_EQ(driver.GetActivePage(), 2);
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    EXPECT_EQ(script.GetLastText(), kLengthMessage);
    EXPECT_EQ(driver.GetText(IDC_P3_PASSWORD), "12345");
    EXPECT_TRUE(PasswordShown());
    EXPECT_EQ(driver.GetFocusId(), IDC_P3_PASSWORD);

    // Changes elsewhere on the page are not stored while the page refuses.
    ASSERT_TRUE(driver.ClickControl(IDC_P3_TIMEOFDAY_NO));
    for (const bool bBack : {false, true}) {
        bBack ? Back() : Next();
        EXPECT_EQ(driver.GetActivePage(), 2);
        EXPECT_EQ(script.GetLastText(), kLengthMessage);
        EXPECT_EQ(driver.GetFocusId(), IDC_P3_PASSWORD);
        EXPECT_EQ(wizard.m_data.m_bTimeOfDayMenu, 1);
        EXPECT_EQ(wizard.m_data.m_nPassword, 12345);
    }
    EXPECT_EQ(script.GetBoxes().size(), 3u);

    // Typing stops at four digits: a fifth cannot be typed back in once one
    // is deleted, and the caret stays where the user left it.
    driver.PressKey(ETdKey::End);
    driver.PressChar('6');
    EXPECT_EQ(driver.GetText(IDC_P3_PASSWORD), "12345");
    driver.PressKey(ETdKey::Home);
    for (int i = 0; i < 3; ++i)
        driver.PressKey(ETdKey::Right);
    driver.PressKey(ETdKey::Backspace);
    EXPECT_EQ(driver.GetText(IDC_P3_PASSWORD), "1245");
    EXPECT_EQ(driver.GetCaret(IDC_P3_PASSWORD), 2);
    driver.PressChar('9');
    EXPECT_EQ(driver.GetText(IDC_P3_PASSWORD), "1245");
    Next();
    EXPECT_EQ(driver.GetActivePage(), 3);
    EXPECT_EQ(script.GetBoxes().size(), 3u);
    EXPECT_EQ(wizard.m_data.m_nPassword, 1245);
    EXPECT_EQ(wizard.m_data.m_bTimeOfDayMenu, 0);
    EXPECT_EQ(wizard.m_data.m_bForceMenu, 0);
    EXPECT_TRUE(wizard.m_data.m_bPassword);
}

// From the keyboard alone: each Yes/No group is one tab stop whose arrows
// move the choice, and Tab goes on to the password once it shows.
TEST_F(Page3Test, WorksFromTheKeyboard) {
    CTdTestDriver& driver = Driver();
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(kPage3);
    ASSERT_EQ(driver.GetFocusId(), IDC_P3_TIMEOFDAY_YES);
    driver.PressKey(ETdKey::Right);
    EXPECT_TRUE(driver.IsChecked(IDC_P3_TIMEOFDAY_NO));
    driver.PressKey(ETdKey::Tab);
    ASSERT_EQ(driver.GetFocusId(), IDC_P3_FORCE_YES);
    driver.PressKey(ETdKey::Tab);
    // The protection group is entered at its checked button, "No".
    ASSERT_EQ(driver.GetFocusId(), IDC_P3_PASSWORD_NO);
    driver.PressKey(ETdKey::Left);
    EXPECT_TRUE(driver.IsChecked(IDC_P3_PASSWORD_YES));
    EXPECT_TRUE(PasswordShown());
    driver.PressKey(ETdKey::Tab);
    ASSERT_EQ(driver.GetFocusId(), IDC_P3_PASSWORD);
    driver.PressKey(ETdKey::Home);
    driver.PressKey(ETdKey::End, TDMOD_SHIFT);
    driver.TypeText("2468");
    driver.PressKey(ETdKey::Enter);
    EXPECT_EQ(driver.GetActivePage(), 3);
    EXPECT_EQ(wizard.m_data.m_bTimeOfDayMenu, 0);
    EXPECT_EQ(wizard.m_data.m_bForceMenu, 1);
    EXPECT_TRUE(wizard.m_data.m_bPassword);
    EXPECT_EQ(wizard.m_data.m_nPassword, 2468);
    EXPECT_TRUE(script.GetBoxes().empty());
}

} // namespace
