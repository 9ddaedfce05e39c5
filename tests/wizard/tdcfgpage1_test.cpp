#include "resource.h"
#include "tdcfgfilecheck.h"
#include "tdmodalscript.h"
#include "tdstrings.h"
#include "wizardfixture.h"

#include <optional>
#include <vector>

namespace {

using Page1Test = WizardTest;

constexpr int kRange = -1;

struct LeaveCase {
    const char* pszWhat;
    std::string strPath; // typed into the path edit
    const char* pszDbNumber;
    // string id, 0 for the integer message, kRange for the range message;
    // empty: Next passes
    std::optional<int> nMessage;
    int nFocusId; // control with the focus after the message
};

TEST_F(Page1Test, LeaveChecksWithoutFileArgument) {
    CTdTestDriver& driver = Driver();
    const std::string strExisting = PathOf("old.awl");
    WriteText(strExisting, "anything");
    const LeaveCase aCases[] = {
        {"empty path", "", "1", IDS_NO_FILE, IDC_P1_BROWSE},
        {"three characters", "a.b", "1", IDS_NO_FILE, IDC_P1_BROWSE},
        {"folder that does not exist", PathOf("none/x.awl"), "1", IDS_CANNOT_CREATE, IDC_P1_BROWSE},
        {"number that is no integer", PathOf("x.awl"), "abc", 0, IDC_P1_DBNUMBER},
        {"empty number", PathOf("x.awl"), "", 0, IDC_P1_DBNUMBER},
        {"new file", PathOf("new.awl"), "1", std::nullopt, 0},
        {"other extension kept", PathOf("new.txt"), "1", std::nullopt, 0},
        {"no extension kept", PathOf("newfile"), "1", std::nullopt, 0},
        {"existing file, no question", strExisting, "1", std::nullopt, 0},
        {"number 0 refused", PathOf("new.awl"), "0", kRange, IDC_P1_DBNUMBER},
        {"number -5 refused", PathOf("new.awl"), "-5", kRange, IDC_P1_DBNUMBER},
        {"number 65536 refused", PathOf("new.awl"), "65536", kRange, IDC_P1_DBNUMBER},
        {"number 500 taken as typed", PathOf("new.awl"), " 500 ", std::nullopt, 0},
        {"number 65535 taken as typed", PathOf("new.awl"), "65535", std::nullopt, 0},
    };
    for (const LeaveCase& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        CTdModalScript script;
        CTdCfgWizard& wizard = Start();
        TypeOver(IDC_P1_FILENAME, c.strPath);
        TypeOver(IDC_P1_DBNUMBER, c.pszDbNumber);
        Next();
        if (c.nMessage) {
            EXPECT_EQ(driver.GetActivePage(), 0);
            ASSERT_EQ(script.GetBoxes().size(), 1u);
            const CTdMsgBoxRequest& box = script.GetBoxes()[0];
            if (*c.nMessage == kRange) {
                EXPECT_EQ(box.strText, "Please enter an integer between 1 and 65535.");
            } else if (*c.nMessage) {
                EXPECT_EQ(box.strText, LoadTdString(*c.nMessage));
                EXPECT_EQ(box.nType, TDMB_OK | TDMB_ICONSTOP);
            } else {
                EXPECT_EQ(box.strText, "Please enter an integer.");
            }
            EXPECT_EQ(driver.GetFocusId(), c.nFocusId);
            // The record keeps what it had.
            EXPECT_EQ(wizard.m_data.m_strFileName, "");
            EXPECT_EQ(wizard.m_data.m_nDbNumber, 1);
        } else {
            EXPECT_EQ(driver.GetActivePage(), 1);
            EXPECT_TRUE(script.GetBoxes().empty());
            EXPECT_EQ(wizard.m_data.m_strFileName, c.strPath);
            EXPECT_EQ(wizard.m_data.m_nDbNumber, std::stoi(c.pszDbNumber));
        }
        // The creation test leaves nothing behind.
        EXPECT_EQ(TdCfgPathExists(c.strPath), c.strPath == strExisting);
        m_pWizard.reset();
    }
}

TEST_F(Page1Test, WithFileArgumentTheNumberIsSteppedAndStored) {
    CTdTestDriver& driver = Driver();
    const std::string strPath = PathOf("TD.AWL");
    WriteWizardFile(strPath, 7, 1);
    CTdModalScript script;
    CTdCfgWizard& wizard = Start(strPath);
    ASSERT_TRUE(driver.ClickSpinArrow(IDC_P1_DBSPIN, -1));
    ASSERT_TRUE(driver.ClickSpinArrow(IDC_P1_DBSPIN, -1));
    EXPECT_EQ(driver.GetText(IDC_P1_DBNUMBER), "9");
    Next();
    EXPECT_EQ(driver.GetActivePage(), 1);
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 9);
    EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
    // Back shows the stored number again.
    Back();
    EXPECT_EQ(driver.GetText(IDC_P1_DBNUMBER), "9");
    EXPECT_TRUE(script.GetBoxes().empty());
}

// With a file argument the number's edit is disabled: its spin is then a
// tab stop and steps by Up and Down, and a number from the file that no data
// block can have shows as read, is refused on leaving with the focus on the
// spin, and can be stepped into range.
TEST_F(Page1Test, WithFileArgumentTheSpinWorksByKeyboard) {
    CTdTestDriver& driver = Driver();
    struct Case {
        const char* pszFileNumber;
        std::vector<ETdKey> aKeys; // pressed on the spin before Next
        bool bRefused;             // the first Next shows the range message
        int nStored;
    };
    const Case aCases[] = {
        {"7", {ETdKey::Up, ETdKey::Up, ETdKey::Down}, false, 8},
        {"70000", {}, true, 32},
        {"0", {}, true, 1},
    };
    const std::string strPath = PathOf("TD.AWL");
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszFileNumber);
        WriteWizardFile(strPath, 7, 1);
        std::string strText = ReadText(strPath);
        const std::string strHeader = "DATA_BLOCK DB 7";
        strText.replace(strText.find(strHeader), strHeader.size(),
                        std::string("DATA_BLOCK DB ") + c.pszFileNumber);
        WriteText(strPath, strText.c_str());
        CTdModalScript script;
        CTdCfgWizard& wizard = Start(strPath);
        EXPECT_EQ(driver.GetText(IDC_P1_DBNUMBER), c.pszFileNumber);
        ASSERT_EQ(driver.GetFocusId(), IDC_P1_DBSPIN);
        for (const ETdKey eKey : c.aKeys)
            driver.PressKey(eKey);
        driver.PressKey(ETdKey::Enter);
        if (c.bRefused) {
            EXPECT_EQ(driver.GetActivePage(), 0);
            EXPECT_EQ(script.GetLastText(), "Please enter an integer between 1 and 65535.");
            ASSERT_EQ(driver.GetFocusId(), IDC_P1_DBSPIN);
            driver.PressKey(ETdKey::Up);
            driver.PressKey(ETdKey::Enter);
        }
        EXPECT_EQ(driver.GetActivePage(), 1);
        EXPECT_EQ(wizard.m_data.m_nDbNumber, c.nStored);
        EXPECT_EQ(script.GetBoxes().size(), c.bRefused ? 1u : 0u);
        m_pWizard.reset();
    }
}

TEST_F(Page1Test, WithFileArgumentAnUncreatablePathKeepsTheUserOnThePage) {
    CTdTestDriver& driver = Driver();
    const std::string strPath = PathOf("gone/TD.AWL");
    CTdModalScript script;
    Start(strPath);
    Next();
    EXPECT_EQ(driver.GetActivePage(), 0);
    EXPECT_EQ(script.GetLastText(), "Cannot create result file");
}

// The page works from the keyboard alone: the path edit has the focus when
// the wizard opens, Tab follows the template order, Enter presses Next.
TEST_F(Page1Test, WorksFromTheKeyboard) {
    CTdTestDriver& driver = Driver();
    const std::string strPath = PathOf("keys.awl");
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    ASSERT_EQ(driver.GetFocusId(), IDC_P1_FILENAME);
    driver.TypeText(strPath);
    driver.PressKey(ETdKey::Tab);
    EXPECT_EQ(driver.GetFocusId(), IDC_P1_BROWSE);
    driver.PressKey(ETdKey::Tab);
    ASSERT_EQ(driver.GetFocusId(), IDC_P1_DBNUMBER);
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Enter);
    EXPECT_EQ(driver.GetActivePage(), 1);
    EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 3);
}

struct SpinCase {
    const char* pszTyped;
    int nArrow; // -1 up arrow, +1 down arrow
    const char* pszShown;
};

TEST_F(Page1Test, SpinStepsWithinOneToThirtyTwo) {
    CTdTestDriver& driver = Driver();
    const SpinCase aCases[] = {
        {"5", -1, "6"},   {"5", +1, "4"},  {"500", -1, "32"},        {"500", +1, "32"},
        {"0", -1, "1"},   {"-5", +1, "1"}, {"1", +1, "1"},           {"32", -1, "32"},
        {"31", -1, "32"}, {"2", +1, "1"},  {"-2147483648", +1, "1"},
    };
    CTdModalScript script;
    Start();
    for (const SpinCase& c : aCases) {
        TypeOver(IDC_P1_DBNUMBER, c.pszTyped);
        ASSERT_TRUE(driver.ClickSpinArrow(IDC_P1_DBSPIN, c.nArrow));
        EXPECT_EQ(driver.GetText(IDC_P1_DBNUMBER), c.pszShown) << c.pszTyped << " " << c.nArrow;
    }
    // The arrow keys in the edit step the same way.
    TypeOver(IDC_P1_DBNUMBER, "10");
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Up);
    driver.PressKey(ETdKey::Down);
    EXPECT_EQ(driver.GetText(IDC_P1_DBNUMBER), "11");
    EXPECT_TRUE(script.GetBoxes().empty());

    // No integer: the message, and the step applies to the number last taken.
    TypeOver(IDC_P1_DBNUMBER, "abc");
    ASSERT_TRUE(driver.ClickSpinArrow(IDC_P1_DBSPIN, -1));
    EXPECT_EQ(script.GetLastText(), "Please enter an integer.");
    EXPECT_EQ(driver.GetText(IDC_P1_DBNUMBER), "12");
}

} // namespace
