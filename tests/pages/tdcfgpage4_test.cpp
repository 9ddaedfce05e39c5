#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"
#include "tdqtspin.h"
#include "tdspin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <optional>

namespace {

using Page4Test = PageTest;

constexpr int kPage4 = 4;

TEST_F(Page4Test, EntryShowsTheRecord) {
    CTdCfgWizard& wizard = StartOnPage(kPage4);
    EXPECT_EQ(wizard.GetWizardButtons(), TDWIZB_BACK | TDWIZB_NEXT);
    EXPECT_EQ(Edit(IDC_P4_MBYTE)->text(), "0");
    EXPECT_EQ(List(IDC_P4_UPDATE)->currentText(), "As fast as possible");
    ASSERT_EQ(List(IDC_P4_UPDATE)->count(), 16);
    EXPECT_EQ(List(IDC_P4_UPDATE)->itemText(1), "Every 1 second");
    EXPECT_EQ(List(IDC_P4_UPDATE)->itemText(15), "Every 15 seconds");
    m_pWizard.reset();

    StartOnPage(kPage4, [](CTdCfgData& data) {
        data.m_nFKeyByte = 200;
        data.m_nUpdateRate = 7;
    });
    EXPECT_EQ(Edit(IDC_P4_MBYTE)->text(), "200");
    EXPECT_EQ(List(IDC_P4_UPDATE)->currentText(), "Every 7 seconds");
}

struct SpinCase {
    const char* pszTyped;
    int nArrow; // -1 up arrow, +1 down arrow
    const char* pszShown;
};

// The spin steps within 0 to 32 from any typed number.
TEST_F(Page4Test, SpinStepsWithinZeroToThirtyTwo) {
    const SpinCase aCases[] = {
        {"5", -1, "6"}, {"5", +1, "4"},   {"32", -1, "32"}, {"0", +1, "0"},    {"31", -1, "32"},
        {"1", +1, "0"}, {"40", -1, "32"}, {"40", +1, "32"}, {"255", +1, "32"}, {"300", -1, "32"},
    };
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(kPage4);
    auto* pSpin = GetTdQtDlgItemAs<CTdSpin>(wizard.m_page4, IDC_P4_MBYTE_SPIN);
    for (const SpinCase& c : aCases) {
        TypeInto(IDC_P4_MBYTE, c.pszTyped);
        QTest::mouseClick(c.nArrow < 0 ? pSpin->GetUpButton() : pSpin->GetDownButton(),
                          Qt::LeftButton);
        EXPECT_EQ(Edit(IDC_P4_MBYTE)->text(), c.pszShown) << c.pszTyped << " " << c.nArrow;
    }
    // The arrow keys in the edit step the same way.
    TypeInto(IDC_P4_MBYTE, "10");
    QTest::keyClick(Edit(IDC_P4_MBYTE), Qt::Key_Up);
    QTest::keyClick(Edit(IDC_P4_MBYTE), Qt::Key_Up);
    QTest::keyClick(Edit(IDC_P4_MBYTE), Qt::Key_Down);
    EXPECT_EQ(Edit(IDC_P4_MBYTE)->text(), "11");
    EXPECT_TRUE(script.GetBoxes().empty());

    // No integer: the message, and the step applies to the number last held.
    TypeInto(IDC_P4_MBYTE, "");
    QTest::mouseClick(pSpin->GetUpButton(), Qt::LeftButton);
    EXPECT_EQ(script.GetLastText(), "Please enter an integer.");
    EXPECT_EQ(Edit(IDC_P4_MBYTE)->text(), "12");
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
            List(IDC_P4_UPDATE)->setCurrentIndex(15);
            Edit(IDC_P4_MBYTE)->setText(c.pszTyped);
            bBack ? Back() : Next();
            if (c.nStored) {
                EXPECT_EQ(wizard.GetActiveIndex(), bBack ? 2 : 4);
                EXPECT_TRUE(script.GetBoxes().empty());
                EXPECT_EQ(wizard.m_data.m_nFKeyByte, *c.nStored);
                EXPECT_EQ(wizard.m_data.m_nUpdateRate, 15);
            } else {
                EXPECT_EQ(wizard.GetActiveIndex(), 3);
                ASSERT_EQ(script.GetBoxes().size(), 1u);
                EXPECT_EQ(script.GetLastText(), c.pszMessage);
                EXPECT_EQ(QApplication::focusWidget(), Edit(IDC_P4_MBYTE));
                EXPECT_EQ(Edit(IDC_P4_MBYTE)->selectedText(), c.pszTyped);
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
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(kPage4);
    ASSERT_EQ(Focus(), Edit(IDC_P4_MBYTE));
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), List(IDC_P4_UPDATE));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(List(IDC_P4_UPDATE)->currentText(), "Every 2 seconds");
    Press(Qt::Key_Return);
    EXPECT_EQ(wizard.GetActiveIndex(), 4);
    EXPECT_EQ(wizard.m_data.m_nFKeyByte, 2);
    EXPECT_EQ(wizard.m_data.m_nUpdateRate, 2);
    EXPECT_TRUE(script.GetBoxes().empty());
}

} // namespace
