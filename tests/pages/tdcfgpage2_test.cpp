#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

using Page2Test = PageTest;

constexpr int kPage2 = 2;

// The controls that belong to the RT22 alone.
constexpr int kRT22Controls[] = {IDC_P2_RT22_LANGUAGE, IDC_P2_CHARSET, IDC_P2_CHARSET_INFO,
                                 IDC_P2_CHARSET_TEXT, IDC_P2_CHARSET_LABEL};

struct EntryCase {
    int nLanguage;
    int nCharSet;
    bool bRT22;              // the display shown
    const char* pszZR08List; // shown in the two-entry list
    const char* pszRT22List; // shown in the six-entry list
    const char* pszCharSetList;
};

// The display type is inferred from the record, each list shows its part,
// and passing the page unchanged stores the same two values.
TEST_F(Page2Test, EntryInfersTheDisplayAndPassingStoresTheSame) {
    const EntryCase aCases[] = {
        {0, 3, false, "English", "English", "Original RT22"},
        {1, 3, false, "German", "German", "Original RT22"},
        {1, 0, true, "English", "German", "Latin 1"},
        {0, 4, true, "English", "English", "Bar Graph"},
        {2, 3, true, "English", "French", "Original RT22"},
        {5, 256, true, "English", "Chinese", "Simplified Chinese"},
        {4, 2, true, "English", "Spanish", "Cyrillic"},
    };
    for (const bool bBack : {false, true}) {
        for (const EntryCase& c : aCases) {
            SCOPED_TRACE(testing::Message()
                         << c.nLanguage << " " << c.nCharSet << " back " << bBack);
            CTdModalScript script;
            CTdCfgWizard& wizard = StartOnPage(kPage2, [&c](CTdCfgData& data) {
                data.m_nLanguage = c.nLanguage;
                data.m_nCharSet = c.nCharSet;
            });
            ASSERT_EQ(wizard.GetActiveIndex(), 1);
            EXPECT_EQ(wizard.GetWizardButtons(), TDWIZB_BACK | TDWIZB_NEXT);
            EXPECT_EQ(Radio(IDC_P2_ZR08)->isChecked(), !c.bRT22);
            EXPECT_EQ(Radio(IDC_P2_RT22)->isChecked(), c.bRT22);
            EXPECT_EQ(List(IDC_P2_ZR08_LANGUAGE)->currentText(), c.pszZR08List);
            EXPECT_EQ(List(IDC_P2_RT22_LANGUAGE)->currentText(), c.pszRT22List);
            EXPECT_EQ(List(IDC_P2_CHARSET)->currentText(), c.pszCharSetList);
            EXPECT_EQ(List(IDC_P2_ZR08_LANGUAGE)->isVisible(), !c.bRT22);
            for (int nId : kRT22Controls)
                EXPECT_EQ(GetTdQtDlgItem(wizard.m_page2, nId)->isVisible(), c.bRT22) << nId;
            EXPECT_EQ(FindControl<QLabel>(&wizard, IDC_P2_CHARSET_INFO)->text(), "");
            bBack ? Back() : Next();
            EXPECT_EQ(wizard.GetActiveIndex(), bBack ? 0 : 2);
            EXPECT_EQ(wizard.m_data.m_nLanguage, c.nLanguage);
            EXPECT_EQ(wizard.m_data.m_nCharSet, c.nCharSet);
            EXPECT_TRUE(script.GetBoxes().empty());
            m_pWizard.reset();
        }
    }
}

// A ZR08 is stored with character set 3 and the language of its own list,
// whatever the RT22 lists show behind it.
TEST_F(Page2Test, ChoosingZR08StoresCharacterSetThree) {
    CTdCfgWizard& wizard = StartOnPage(kPage2, [](CTdCfgData& data) {
        data.m_nLanguage = 4;
        data.m_nCharSet = 256;
    });
    QTest::mouseClick(Radio(IDC_P2_ZR08), Qt::LeftButton);
    EXPECT_TRUE(List(IDC_P2_ZR08_LANGUAGE)->isVisible());
    EXPECT_FALSE(List(IDC_P2_RT22_LANGUAGE)->isVisible());
    EXPECT_FALSE(List(IDC_P2_CHARSET)->isVisible());
    List(IDC_P2_ZR08_LANGUAGE)->setCurrentIndex(1);
    Next();
    EXPECT_EQ(wizard.m_data.m_nLanguage, 1);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 3);
    // The next visit shows a ZR08 with German.
    Back();
    EXPECT_TRUE(Radio(IDC_P2_ZR08)->isChecked());
    EXPECT_EQ(List(IDC_P2_ZR08_LANGUAGE)->currentText(), "German");
}

// Switching back and forth keeps each list's choice; only the lists of the
// display in force at leaving are stored.
TEST_F(Page2Test, SwitchingKeepsEachListAndStoresTheOneInForce) {
    CTdCfgWizard& wizard = StartOnPage(kPage2);
    QTest::mouseClick(Radio(IDC_P2_RT22), Qt::LeftButton);
    List(IDC_P2_RT22_LANGUAGE)->setCurrentIndex(3);
    List(IDC_P2_CHARSET)->setCurrentIndex(1);
    QTest::mouseClick(Radio(IDC_P2_ZR08), Qt::LeftButton);
    List(IDC_P2_ZR08_LANGUAGE)->setCurrentIndex(1);
    QTest::mouseClick(Radio(IDC_P2_RT22), Qt::LeftButton);
    EXPECT_EQ(List(IDC_P2_RT22_LANGUAGE)->currentText(), "Italian");
    EXPECT_EQ(List(IDC_P2_CHARSET)->currentText(), "Latin 1 (Bold)");
    Back();
    EXPECT_EQ(wizard.m_data.m_nLanguage, 3);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 1);
    // An RT22 with the ZR08's character set and language shows as a ZR08.
    wizard.m_data.m_nLanguage = 1;
    wizard.m_data.m_nCharSet = 3;
    Next();
    EXPECT_TRUE(Radio(IDC_P2_ZR08)->isChecked());
    Next();
    EXPECT_EQ(wizard.m_data.m_nLanguage, 1);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 3);
}

// Values no list knows show no selection; leaving keeps them rather than
// storing "no selection".
TEST_F(Page2Test, UnknownValuesAreKeptNotReplacedByNoSelection) {
    CTdCfgWizard& wizard = StartOnPage(kPage2, [](CTdCfgData& data) {
        data.m_nLanguage = 9;
        data.m_nCharSet = 7;
    });
    EXPECT_TRUE(Radio(IDC_P2_RT22)->isChecked());
    EXPECT_EQ(List(IDC_P2_RT22_LANGUAGE)->currentIndex(), -1);
    EXPECT_EQ(List(IDC_P2_CHARSET)->currentIndex(), -1);
    Next();
    EXPECT_EQ(wizard.GetActiveIndex(), 2);
    EXPECT_EQ(wizard.m_data.m_nLanguage, 9);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 7);
}

// From the keyboard alone: the display group has the focus, Right picks the
// RT22, Tab goes on to its language list (not to the wizard's buttons), the
// arrows change the lists, and Tab skips the hidden ZR08 list.
TEST_F(Page2Test, WorksFromTheKeyboard) {
    CTdCfgWizard& wizard = StartOnPage(kPage2);
    ASSERT_EQ(Focus(), Radio(IDC_P2_ZR08));
    Press(Qt::Key_Right);
    EXPECT_TRUE(Radio(IDC_P2_RT22)->isChecked());
    EXPECT_TRUE(List(IDC_P2_RT22_LANGUAGE)->isVisible());
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), List(IDC_P2_RT22_LANGUAGE));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), List(IDC_P2_CHARSET));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(List(IDC_P2_CHARSET)->currentText(), "Simplified Chinese");
    // Back to the group, and Left makes it a ZR08 again.
    Press(Qt::Key_Backtab);
    Press(Qt::Key_Backtab);
    ASSERT_EQ(Focus(), Radio(IDC_P2_RT22));
    Press(Qt::Key_Left);
    EXPECT_TRUE(Radio(IDC_P2_ZR08)->isChecked());
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    EXPECT_EQ(wizard.GetActiveIndex(), 2);
    EXPECT_EQ(wizard.m_data.m_nLanguage, 2);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 256);
}

// Entered with an RT22, the group has the focus at "RT22 from Kelvane"; Left
// makes it a ZR08, and Tab reaches the ZR08's own list, not the hidden one.
TEST_F(Page2Test, KeyboardFromAnRT22ToAZR08) {
    CTdCfgWizard& wizard = StartOnPage(kPage2, [](CTdCfgData& data) {
        data.m_nLanguage = 2;
        data.m_nCharSet = 0;
    });
    ASSERT_EQ(Focus(), Radio(IDC_P2_RT22));
    Press(Qt::Key_Left);
    EXPECT_TRUE(Radio(IDC_P2_ZR08)->isChecked());
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), List(IDC_P2_ZR08_LANGUAGE));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(List(IDC_P2_ZR08_LANGUAGE)->currentText(), "German");
    Press(Qt::Key_Return);
    EXPECT_EQ(wizard.GetActiveIndex(), 2);
    EXPECT_EQ(wizard.m_data.m_nLanguage, 1);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 3);
}

} // namespace
