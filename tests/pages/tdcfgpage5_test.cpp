#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"
#include "tdtranslation.h"

#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace {

// Index of page 5 among the pages, counted from 0.
constexpr int kPage5 = 4;

using Page5Test = PageTest;

CTdCfgData Record(int nMsgChars, int nMsgCount) {
    CTdCfgData data;
    data.m_nMsgChars = nMsgChars;
    data.m_nMsgCount = nMsgCount;
    return data;
}

TEST_F(Page5Test, ShowsSizeAndCountOfTheRecord) {
    CTdTestDriver& driver = Driver();
    struct Case {
        int nMsgChars;
        int nMsgCount;
        bool b40;
        const char* pszShown;
    } const aCases[] = {
        {20, 1, false, "1"},
        {40, 3, true, "3"},
        // Any size but 20 shows as 40 characters; the count is not limited.
        {0, 95, true, "95"},
        {40, 0, true, "0"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nMsgCount);
        CTdModalScript script;
        StartOnPage(5, Taking(Record(c.nMsgChars, c.nMsgCount)));
        EXPECT_EQ(driver.IsChecked(IDC_P5_MODE20), !c.b40);
        EXPECT_EQ(driver.IsChecked(IDC_P5_MODE40), c.b40);
        EXPECT_EQ(driver.GetText(IDC_P5_COUNT), c.pszShown);
        EXPECT_TRUE(driver.IsWizardButtonEnabled("back"));
        EXPECT_TRUE(driver.IsWizardButtonEnabled("next"));
        EXPECT_FALSE(driver.IsWizardButtonEnabled("finish"));
        EXPECT_TRUE(script.GetBoxes().empty());
        m_pWizard.reset();
    }
}

// Leaving by Next or by Back stores the size and the count limited to 1..80.
TEST_F(Page5Test, LeavingStoresSizeAndLimitedCount) {
    CTdTestDriver& driver = Driver();
    struct Case {
        int nMode; // IDC_P5_MODE20 or IDC_P5_MODE40
        const char* pszTyped;
        int nMsgChars;
        int nMsgCount;
    } const aCases[] = {
        {IDC_P5_MODE40, "3", 40, 3},           {IDC_P5_MODE20, " 7 ", 20, 7},
        {IDC_P5_MODE20, "0", 20, 1},           {IDC_P5_MODE40, "-5", 40, 1},
        {IDC_P5_MODE20, "500", 20, 80},        {IDC_P5_MODE40, "80", 40, 80},
        {IDC_P5_MODE40, "81", 40, 80},         {IDC_P5_MODE20, "1", 20, 1},
        {IDC_P5_MODE20, "-2147483648", 20, 1}, {IDC_P5_MODE40, "2147483647", 40, 80},
    };
    for (bool bBack : {false, true}) {
        for (const Case& c : aCases) {
            SCOPED_TRACE(std::string(c.pszTyped) + (bBack ? " back" : " next"));
            CTdModalScript script;
            CTdCfgWizard& wizard = StartOnPage(5, Taking(Record(40, 10)));
            ASSERT_TRUE(driver.ClickControl(c.nMode));
            TypeOver(IDC_P5_COUNT, c.pszTyped);
            if (bBack)
                Back();
            else
                Next();
            EXPECT_EQ(driver.GetActivePage(), bBack ? kPage5 - 1 : kPage5 + 1);
            EXPECT_EQ(wizard.m_data.m_nMsgChars, c.nMsgChars);
            EXPECT_EQ(wizard.m_data.m_nMsgCount, c.nMsgCount);
            EXPECT_TRUE(script.GetBoxes().empty());
            m_pWizard.reset();
        }
    }
}

TEST_F(Page5Test, CountThatIsNoIntegerKeepsTheUserAndTheRecord) {
    CTdTestDriver& driver = Driver();
    for (const char* pszTyped : {"", "abc", "9999999999"}) {
        SCOPED_TRACE(pszTyped);
        for (bool bBack : {false, true}) {
            CTdModalScript script;
            CTdCfgWizard& wizard = StartOnPage(5, Taking(Record(20, 5)));
            ASSERT_TRUE(driver.ClickControl(IDC_P5_MODE40));
            TypeOver(IDC_P5_COUNT, pszTyped);
            if (bBack)
                Back();
            else
                Next();
            EXPECT_EQ(driver.GetActivePage(), kPage5);
            EXPECT_EQ(script.GetLastText(), "Please enter an integer.");
            EXPECT_EQ(script.GetBoxes().size(), 1u);
            EXPECT_EQ(driver.GetFocusId(), IDC_P5_COUNT);
            EXPECT_EQ(wizard.m_data.m_nMsgChars, 20);
            EXPECT_EQ(wizard.m_data.m_nMsgCount, 5);
            m_pWizard.reset();
        }
    }
}

// A click on a size limits only the upper end of the count.
TEST_F(Page5Test, ClickOnASizeLimitsTheCountToEighty) {
    CTdTestDriver& driver = Driver();
    struct Case {
        int nMode;
        const char* pszTyped;
        const char* pszShown;
    } const aCases[] = {
        {IDC_P5_MODE40, "500", "80"}, {IDC_P5_MODE20, "500", "80"}, {IDC_P5_MODE40, "0", "0"},
        {IDC_P5_MODE20, "-3", "-3"},  {IDC_P5_MODE20, "80", "80"},  {IDC_P5_MODE40, "12", "12"},
    };
    CTdModalScript script;
    StartOnPage(5);
    for (const Case& c : aCases) {
        TypeOver(IDC_P5_COUNT, c.pszTyped);
        ASSERT_TRUE(driver.ClickControl(c.nMode));
        EXPECT_EQ(driver.GetText(IDC_P5_COUNT), c.pszShown) << c.pszTyped;
        EXPECT_TRUE(driver.IsChecked(c.nMode));
    }
    EXPECT_TRUE(script.GetBoxes().empty());
    // No integer: the message, and the count last taken replaces the text.
    TypeOver(IDC_P5_COUNT, "x");
    ASSERT_TRUE(driver.ClickControl(IDC_P5_MODE20));
    EXPECT_EQ(script.GetLastText(), "Please enter an integer.");
    EXPECT_EQ(driver.GetText(IDC_P5_COUNT), "12");
    EXPECT_TRUE(driver.IsChecked(IDC_P5_MODE20));
}

TEST_F(Page5Test, SpinStepsWithinOneToEighty) {
    CTdTestDriver& driver = Driver();
    struct Case {
        const char* pszTyped;
        int nArrow; // -1 up arrow, +1 down arrow
        const char* pszShown;
    } const aCases[] = {
        {"5", -1, "6"},   {"5", +1, "4"},           {"1", +1, "1"},           {"80", -1, "80"},
        {"95", +1, "80"}, {"0", -1, "1"},           {"-7", +1, "1"},          {"2", +1, "1"},
        {"79", -1, "80"}, {"-2147483648", +1, "1"}, {"2147483647", -1, "80"},
    };
    CTdModalScript script;
    StartOnPage(5);
    for (const Case& c : aCases) {
        TypeOver(IDC_P5_COUNT, c.pszTyped);
        ClickSpin(IDC_P5_COUNT_SPIN, c.nArrow);
        EXPECT_EQ(driver.GetText(IDC_P5_COUNT), c.pszShown) << c.pszTyped << " " << c.nArrow;
    }
    EXPECT_TRUE(script.GetBoxes().empty());
    // No integer: the message, and the step applies to the count last taken.
    TypeOver(IDC_P5_COUNT, "abc");
    ClickSpin(IDC_P5_COUNT_SPIN, -1);
    EXPECT_EQ(script.GetLastText(), "Please enter an integer.");
    EXPECT_EQ(driver.GetText(IDC_P5_COUNT), "80");
}

// Size and count only say how much of each buffer and how many buffers are
// used: no message byte changes when either shrinks.
TEST_F(Page5Test, LeavingTouchesNoMessageByte) {
    CTdTestDriver& driver = Driver();
    CTdCfgData data = Record(40, 10);
    for (int v = 0; v < kMaxMessages; ++v) {
        for (int k = 0; k < kMessageBytes; ++k)
            data.m_abMsgText[v][k] = static_cast<uint8_t>(0x21 + (v * 7 + k) % 0xDE);
        data.m_abMsgAck[v] = v % 2;
    }
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(5, Taking(data));
    ASSERT_TRUE(driver.ClickControl(IDC_P5_MODE20));
    TypeOver(IDC_P5_COUNT, "5");
    Next();
    ASSERT_EQ(driver.GetActivePage(), kPage5 + 1);
    EXPECT_EQ(wizard.m_data.m_nMsgChars, 20);
    EXPECT_EQ(wizard.m_data.m_nMsgCount, 5);
    EXPECT_EQ(std::memcmp(wizard.m_data.m_abMsgText, data.m_abMsgText, sizeof data.m_abMsgText), 0);
    EXPECT_EQ(std::memcmp(wizard.m_data.m_abMsgAck, data.m_abMsgAck, sizeof data.m_abMsgAck), 0);
}

// From the keyboard: the size group is one tab stop whose arrows move the
// choice, Tab goes on to the count, Up and Down in the count step it, Enter
// presses Next.
TEST_F(Page5Test, WorksFromTheKeyboard) {
    CTdTestDriver& driver = Driver();
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(5, Taking(Record(20, 3)));
    ASSERT_EQ(driver.GetFocusId(), IDC_P5_MODE20);
    driver.PressKey(ETdKey::Down);
    EXPECT_TRUE(driver.IsChecked(IDC_P5_MODE40));
    EXPECT_EQ(driver.GetFocusId(), IDC_P5_MODE40);
    driver.PressKey(ETdKey::Tab);
    ASSERT_EQ(driver.GetFocusId(), IDC_P5_COUNT);
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Down);
    EXPECT_EQ(driver.GetText(IDC_P5_COUNT), "4");
    // Shift+Tab goes back to the size group, to the checked button.
    driver.PressKey(ETdKey::Tab, TDMOD_SHIFT);
    EXPECT_EQ(driver.GetFocusId(), IDC_P5_MODE40);
    driver.PressKey(ETdKey::Enter);
    EXPECT_EQ(driver.GetActivePage(), kPage5 + 1);
    EXPECT_EQ(wizard.m_data.m_nMsgChars, 40);
    EXPECT_EQ(wizard.m_data.m_nMsgCount, 4);
    EXPECT_TRUE(script.GetBoxes().empty());
}

// The unit after the count follows the count as shown, typed, stepped or
// set: German has a singular of its own, English says "Message(s)" for any
// count. A screen reader hears the same unit as the count's description.
// Reads the accessible description, which the test driver does not offer.
TEST_F(Page5Test, UnitAfterTheCountFollowsTheCount) {
    struct Case {
        const char* pszLanguage; // empty for English
        const char* pszOne;
        const char* pszOther;
    } const aCases[] = {
        {"", "Message(s)", "Message(s)"},
        {"de", "Meldung", "Meldungen"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszLanguage);
        const CTdTranslationScope language(*c.pszLanguage ? std::vector<std::string>{c.pszLanguage}
                                                          : std::vector<std::string>{});
        CTdModalScript script;
        StartOnPage(5, Taking(Record(40, 1)));
        auto* pUnit = FindControl<QLabel>(m_pWizard.get(), IDC_P5_COUNT_UNIT);
        ASSERT_NE(pUnit, nullptr);
        const auto expectUnit = [&](const char* pszUnit, const char* pszWhen) {
            EXPECT_EQ(pUnit->text(), QString::fromUtf8(pszUnit)) << pszWhen;
            EXPECT_EQ(Edit(IDC_P5_COUNT)->accessibleDescription(), QString::fromUtf8(pszUnit))
                << pszWhen;
        };
        expectUnit(c.pszOne, "entered with 1");
        TypeInto(IDC_P5_COUNT, "12");
        expectUnit(c.pszOther, "12 typed");
        TypeInto(IDC_P5_COUNT, " 1 ");
        expectUnit(c.pszOne, "1 typed with blanks");
        ClickSpin(IDC_P5_COUNT_SPIN, -1);
        expectUnit(c.pszOther, "stepped to 2");
        ClickSpin(IDC_P5_COUNT_SPIN, +1);
        expectUnit(c.pszOne, "stepped back to 1");
        TypeInto(IDC_P5_COUNT, "");
        expectUnit(c.pszOther, "nothing typed");
        EXPECT_TRUE(script.GetBoxes().empty());
        m_pWizard.reset();
    }
}

} // namespace
