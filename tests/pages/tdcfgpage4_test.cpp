#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Page4Test = PageTest;

constexpr int kPage4 = 4;

TEST_F(Page4Test, EntryShowsTheRecord) {
    CTdTestDriver& driver = Driver();
    StartOnPage(kPage4);
    EXPECT_EQ(EnabledWizardButtons(), TDWIZB_BACK | TDWIZB_NEXT);
    EXPECT_EQ(driver.GetText(IDC_P4_MBYTE), "0");
    EXPECT_EQ(driver.GetText(IDC_P4_UPDATE), "As fast as possible");
    const std::vector<std::string> aIntervals = driver.GetListEntries(IDC_P4_UPDATE);
    ASSERT_EQ(aIntervals.size(), 16u);
    EXPECT_EQ(aIntervals[1], "Every 1 second");
    EXPECT_EQ(aIntervals[15], "Every 15 seconds");
    m_pWizard.reset();

    StartOnPage(kPage4, [](CTdCfgData& data) {
        data.m_nFKeyByte = 200;
        data.m_nUpdateRate = 7;
    });
    EXPECT_EQ(driver.GetText(IDC_P4_MBYTE), "200");
    EXPECT_EQ(driver.GetText(IDC_P4_UPDATE), "Every 7 seconds");
}

struct SpinCase {
    const char* pszTyped;
    int nArrow; // -1 up arrow, +1 down arrow
    const char* pszShown;
};

// The spin steps within 0 to 32 from any typed number.
TEST_F(Page4Test, SpinStepsWithinZeroToThirtyTwo) {
    CTdTestDriver& driver = Driver();
    const SpinCase aCases[] = {
        {"5", -1, "6"}, {"5", +1, "4"},   {"32", -1, "32"}, {"0", +1, "0"},    {"31", -1, "32"},
        {"1", +1, "0"}, {"40", -1, "32"}, {"40", +1, "32"}, {"255", +1, "32"}, {"300", -1, "32"},
    };
    CTdModalScript script;
    StartOnPage(kPage4);
    for (const SpinCase& c : aCases) {
        TypeOver(IDC_P4_MBYTE, c.pszTyped);
        ClickSpin(IDC_P4_MBYTE_SPIN, c.nArrow);
        EXPECT_EQ(driver.GetText(IDC_P4_MBYTE), c.pszShown) << c.pszTyped << " " << c.nArrow;
    }
    // The arrow keys in the edit step the same way.
    TypeOver(IDC_P4_MBYTE, "10");
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Down);
    EXPECT_EQ(driver.GetText(IDC_P4_MBYTE), "11");
    EXPECT_TRUE(script.GetBoxes().empty());

    // No integer: the message, and the step applies to the number last held.
    TypeOver(IDC_P4_MBYTE, "");
    ClickSpin(IDC_P4_MBYTE_SPIN, -1);
    EXPECT_EQ(script.GetLastText(), "Please enter an integer.");
    EXPECT_EQ(driver.GetText(IDC_P4_MBYTE), "12");
}

struct LeaveCase {
    const char* pszTyped; // set as the edit's text
    std::optional<int> nStored;
    const char* pszMessage; // when refused
};

// Typed numbers are stored as typed up to 255, the most one byte of the
// parameter block holds; beyond, and for no integer, the page stays with the
// focus in the edit and the record as it was.
TEST_F(Page4Test, LeavingStoresTheByteWithinOneByte) {
    CTdTestDriver& driver = Driver();
    constexpr const char* kRange = "Please enter an integer between 0 and 255.";
    constexpr const char* kInteger = "Please enter an integer.";
    const LeaveCase aCases[] = {
        {"0", 0, nullptr},     {"32", 32, nullptr},
        {"33", 33, nullptr},   {"200", 200, nullptr},
        {"255", 255, nullptr}, {"256", {}, kRange},
        {"1000", {}, kRange},  {"-1", {}, kRange},
        {"", {}, kInteger},    {"99999999999", {}, kInteger},
    };
    for (const bool bBack : {false, true}) {
        for (const LeaveCase& c : aCases) {
            SCOPED_TRACE(testing::Message()
                         << '"' << c.pszTyped << (bBack ? "\", Back" : "\", Next"));
            CTdModalScript script;
            CTdCfgWizard& wizard = StartOnPage(kPage4, [](CTdCfgData& data) {
                data.m_nFKeyByte = 10;
                data.m_nUpdateRate = 2;
            });
            ASSERT_TRUE(driver.SelectListEntry(IDC_P4_UPDATE, "Every 15 seconds"));
            // Set, not typed: the edit takes digits only, and "-1" must
            // reach the check.
            ASSERT_TRUE(driver.SetEditText(IDC_P4_MBYTE, c.pszTyped));
            bBack ? Back() : Next();
            if (c.nStored) {
                EXPECT_EQ(driver.GetActivePage(), bBack ? 2 : 4);
                EXPECT_TRUE(script.GetBoxes().empty());
                EXPECT_EQ(wizard.m_data.m_nFKeyByte, *c.nStored);
                EXPECT_EQ(wizard.m_data.m_nUpdateRate, 15);
            } else {
                EXPECT_EQ(driver.GetActivePage(), 3);
                ASSERT_EQ(script.GetBoxes().size(), 1u);
                EXPECT_EQ(script.GetLastText(), c.pszMessage);
                EXPECT_EQ(driver.GetFocusId(), IDC_P4_MBYTE);
                EXPECT_EQ(driver.GetSelectedText(IDC_P4_MBYTE), c.pszTyped);
                EXPECT_EQ(wizard.m_data.m_nFKeyByte, 10);
                EXPECT_EQ(wizard.m_data.m_nUpdateRate, 2);
            }
            m_pWizard.reset();
        }
    }
}

// From the keyboard alone: the edit has the focus, Up and Down step it, Tab
// goes to the interval list, whose arrows change the interval.
TEST_F(Page4Test, WorksFromTheKeyboard) {
    CTdTestDriver& driver = Driver();
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(kPage4);
    ASSERT_EQ(driver.GetFocusId(), IDC_P4_MBYTE);
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Down);
    driver.PressKey(ETdKey::Tab);
    ASSERT_EQ(driver.GetFocusId(), IDC_P4_UPDATE);
    driver.PressKey(ETdKey::Down);
    driver.PressKey(ETdKey::Down);
    EXPECT_EQ(driver.GetText(IDC_P4_UPDATE), "Every 2 seconds");
    driver.PressKey(ETdKey::Enter);
    EXPECT_EQ(driver.GetActivePage(), 4);
    EXPECT_EQ(wizard.m_data.m_nFKeyByte, 2);
    EXPECT_EQ(wizard.m_data.m_nUpdateRate, 2);
    EXPECT_TRUE(script.GetBoxes().empty());
}

} // namespace
