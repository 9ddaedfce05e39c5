#include "resource.h"
#include "tdcfgfilecheck.h"
#include "tdmodalscript.h"
#include "tdqtspin.h"
#include "tdspin.h"
#include "tdstrings.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
        TypeInto(IDC_P1_FILENAME, c.strPath);
        TypeInto(IDC_P1_DBNUMBER, c.pszDbNumber);
        Next();
        if (c.nMessage) {
            EXPECT_EQ(wizard.GetActiveIndex(), 0);
            ASSERT_EQ(script.GetBoxes().size(), 1u);
            const CTdMsgBoxRequest& box = script.GetBoxes()[0];
            if (*c.nMessage == kRange) {
                EXPECT_EQ(box.strText, "Please enter an integer between 1 and 65535.");
            } else if (*c.nMessage) {
                EXPECT_EQ(box.strText, QString::fromStdString(LoadTdString(*c.nMessage)));
                EXPECT_EQ(box.nType, TDMB_OK | TDMB_ICONSTOP);
            } else {
                EXPECT_EQ(box.strText, "Please enter an integer.");
            }
            EXPECT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(wizard.m_page1, c.nFocusId));
            // The record keeps what it had.
            EXPECT_EQ(wizard.m_data.m_strFileName, "");
            EXPECT_EQ(wizard.m_data.m_nDbNumber, 1);
        } else {
            EXPECT_EQ(wizard.GetActiveIndex(), 1);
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
    const std::string strPath = PathOf("TD.AWL");
    WriteWizardFile(strPath, 7, 1);
    CTdModalScript script;
    CTdCfgWizard& wizard = Start(strPath);
    auto* pSpin = GetTdQtDlgItemAs<CTdSpin>(wizard.m_page1, IDC_P1_DBSPIN);
    QTest::mouseClick(pSpin->GetUpButton(), Qt::LeftButton);
    QTest::mouseClick(pSpin->GetUpButton(), Qt::LeftButton);
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "9");
    Next();
    EXPECT_EQ(wizard.GetActiveIndex(), 1);
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 9);
    EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
    // Back shows the stored number again.
    Back();
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "9");
    EXPECT_TRUE(script.GetBoxes().empty());
}

// With a file argument the number's edit is disabled: its spin is then a
// tab stop and steps by Up and Down, and a number from the file that no data
// block can have shows as read, is refused on leaving with the focus on the
// spin, and can be stepped into range.
TEST_F(Page1Test, WithFileArgumentTheSpinWorksByKeyboard) {
    struct Case {
        const char* pszFileNumber;
        std::vector<Qt::Key> aKeys; // pressed on the spin before Next
        bool bRefused;              // the first Next shows the range message
        int nStored;
    };
    const Case aCases[] = {
        {"7", {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}, false, 8},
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
        auto* pSpin = GetTdQtDlgItemAs<CTdSpin>(wizard.m_page1, IDC_P1_DBSPIN);
        EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), c.pszFileNumber);
        ASSERT_EQ(QApplication::focusWidget(), pSpin);
        for (Qt::Key key : c.aKeys)
            QTest::keyClick(pSpin, key);
        QTest::keyClick(pSpin, Qt::Key_Return);
        ProcessTdEvents();
        if (c.bRefused) {
            EXPECT_EQ(wizard.GetActiveIndex(), 0);
            EXPECT_EQ(script.GetLastText(), "Please enter an integer between 1 and 65535.");
            ASSERT_EQ(QApplication::focusWidget(), pSpin);
            QTest::keyClick(pSpin, Qt::Key_Up);
            QTest::keyClick(pSpin, Qt::Key_Return);
            ProcessTdEvents();
        }
        EXPECT_EQ(wizard.GetActiveIndex(), 1);
        EXPECT_EQ(wizard.m_data.m_nDbNumber, c.nStored);
        EXPECT_EQ(script.GetBoxes().size(), c.bRefused ? 1u : 0u);
        m_pWizard.reset();
    }
}

TEST_F(Page1Test, WithFileArgumentAnUncreatablePathKeepsTheUserOnThePage) {
    const std::string strPath = PathOf("gone/TD.AWL");
    CTdModalScript script;
    CTdCfgWizard& wizard = Start(strPath);
    Next();
    EXPECT_EQ(wizard.GetActiveIndex(), 0);
    EXPECT_EQ(script.GetLastText(), "Cannot create result file");
}

// The page works from the keyboard alone: the path edit has the focus when
// the wizard opens, Tab follows the template order, Enter presses Next.
TEST_F(Page1Test, WorksFromTheKeyboard) {
    const std::string strPath = PathOf("keys.awl");
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    ASSERT_EQ(QApplication::focusWidget(), Edit(IDC_P1_FILENAME));
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(strPath));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button(IDC_P1_BROWSE));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Edit(IDC_P1_DBNUMBER));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ProcessTdEvents();
    EXPECT_EQ(wizard.GetActiveIndex(), 1);
    EXPECT_EQ(wizard.m_data.m_strFileName, strPath);
    EXPECT_EQ(wizard.m_data.m_nDbNumber, 3);
}

struct SpinCase {
    const char* pszTyped;
    int nArrow; // -1 up arrow, +1 down arrow
    const char* pszShown;
};

TEST_F(Page1Test, SpinStepsWithinOneToThirtyTwo) {
    const SpinCase aCases[] = {
        {"5", -1, "6"},   {"5", +1, "4"},  {"500", -1, "32"},        {"500", +1, "32"},
        {"0", -1, "1"},   {"-5", +1, "1"}, {"1", +1, "1"},           {"32", -1, "32"},
        {"31", -1, "32"}, {"2", +1, "1"},  {"-2147483648", +1, "1"},
    };
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    auto* pSpin = GetTdQtDlgItemAs<CTdSpin>(wizard.m_page1, IDC_P1_DBSPIN);
    for (const SpinCase& c : aCases) {
        TypeInto(IDC_P1_DBNUMBER, c.pszTyped);
        QTest::mouseClick(c.nArrow < 0 ? pSpin->GetUpButton() : pSpin->GetDownButton(),
                          Qt::LeftButton);
        EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), c.pszShown) << c.pszTyped << " " << c.nArrow;
    }
    // The arrow keys in the edit step the same way.
    TypeInto(IDC_P1_DBNUMBER, "10");
    QTest::keyClick(Edit(IDC_P1_DBNUMBER), Qt::Key_Up);
    QTest::keyClick(Edit(IDC_P1_DBNUMBER), Qt::Key_Up);
    QTest::keyClick(Edit(IDC_P1_DBNUMBER), Qt::Key_Down);
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "11");
    EXPECT_TRUE(script.GetBoxes().empty());

    // No integer: the message, and the step applies to the number last taken.
    TypeInto(IDC_P1_DBNUMBER, "abc");
    QTest::mouseClick(pSpin->GetUpButton(), Qt::LeftButton);
    EXPECT_EQ(script.GetLastText(), "Please enter an integer.");
    EXPECT_EQ(Edit(IDC_P1_DBNUMBER)->text(), "12");
}

} // namespace
