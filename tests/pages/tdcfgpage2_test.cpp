#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"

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
    CTdTestDriver& driver = Driver();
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
            ASSERT_EQ(driver.GetActivePage(), 1);
            EXPECT_EQ(EnabledWizardButtons(), TDWIZB_BACK | TDWIZB_NEXT);
            EXPECT_EQ(driver.IsChecked(IDC_P2_ZR08), !c.bRT22);
            EXPECT_EQ(driver.IsChecked(IDC_P2_RT22), c.bRT22);
            EXPECT_EQ(driver.GetText(IDC_P2_ZR08_LANGUAGE), c.pszZR08List);
            EXPECT_EQ(driver.GetText(IDC_P2_RT22_LANGUAGE), c.pszRT22List);
            EXPECT_EQ(driver.GetText(IDC_P2_CHARSET), c.pszCharSetList);
            EXPECT_EQ(driver.IsVisible(IDC_P2_ZR08_LANGUAGE), !c.bRT22);
            for (int nId : kRT22Controls)
                EXPECT_EQ(driver.IsVisible(nId), c.bRT22) << nId;
            EXPECT_EQ(driver.GetText(IDC_P2_CHARSET_INFO), "");
            bBack ? Back() : Next();
            EXPECT_EQ(driver.GetActivePage(), bBack ? 0 : 2);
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
    CTdTestDriver& driver = Driver();
    CTdCfgWizard& wizard = StartOnPage(kPage2, [](CTdCfgData& data) {
        data.m_nLanguage = 4;
        data.m_nCharSet = 256;
    });
    ASSERT_TRUE(driver.ClickControl(IDC_P2_ZR08));
    EXPECT_TRUE(driver.IsVisible(IDC_P2_ZR08_LANGUAGE));
    EXPECT_FALSE(driver.IsVisible(IDC_P2_RT22_LANGUAGE));
    EXPECT_FALSE(driver.IsVisible(IDC_P2_CHARSET));
    ASSERT_TRUE(driver.SelectListEntry(IDC_P2_ZR08_LANGUAGE, "German"));
    Next();
    EXPECT_EQ(wizard.m_data.m_nLanguage, 1);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 3);
    // The next visit shows a ZR08 with German.
    Back();
    EXPECT_TRUE(driver.IsChecked(IDC_P2_ZR08));
    EXPECT_EQ(driver.GetText(IDC_P2_ZR08_LANGUAGE), "German");
}

// Switching back and forth keeps each list's choice; only the lists of the
// display in force at leaving are stored.
TEST_F(Page2Test, SwitchingKeepsEachListAndStoresTheOneInForce) {
    CTdTestDriver& driver = Driver();
    CTdCfgWizard& wizard = StartOnPage(kPage2);
    ASSERT_TRUE(driver.ClickControl(IDC_P2_RT22));
    ASSERT_TRUE(driver.SelectListEntry(IDC_P2_RT22_LANGUAGE, "Italian"));
    ASSERT_TRUE(driver.SelectListEntry(IDC_P2_CHARSET, "Latin 1 (Bold)"));
    ASSERT_TRUE(driver.ClickControl(IDC_P2_ZR08));
    ASSERT_TRUE(driver.SelectListEntry(IDC_P2_ZR08_LANGUAGE, "German"));
    ASSERT_TRUE(driver.ClickControl(IDC_P2_RT22));
    EXPECT_EQ(driver.GetText(IDC_P2_RT22_LANGUAGE), "Italian");
    EXPECT_EQ(driver.GetText(IDC_P2_CHARSET), "Latin 1 (Bold)");
    Back();
    EXPECT_EQ(wizard.m_data.m_nLanguage, 3);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 1);
    // An RT22 with the ZR08's character set and language shows as a ZR08.
    wizard.m_data.m_nLanguage = 1;
    wizard.m_data.m_nCharSet = 3;
    Next();
    EXPECT_TRUE(driver.IsChecked(IDC_P2_ZR08));
    Next();
    EXPECT_EQ(wizard.m_data.m_nLanguage, 1);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 3);
}

// Values no list knows show no selection; leaving keeps them rather than
// storing "no selection".
TEST_F(Page2Test, UnknownValuesAreKeptNotReplacedByNoSelection) {
    CTdTestDriver& driver = Driver();
    CTdCfgWizard& wizard = StartOnPage(kPage2, [](CTdCfgData& data) {
        data.m_nLanguage = 9;
        data.m_nCharSet = 7;
    });
    EXPECT_TRUE(driver.IsChecked(IDC_P2_RT22));
    // No entry chosen: the lists show nothing.
    EXPECT_EQ(driver.GetText(IDC_P2_RT22_LANGUAGE), "");
    EXPECT_EQ(driver.GetText(IDC_P2_CHARSET), "");
    Next();
    EXPECT_EQ(driver.GetActivePage(), 2);
    EXPECT_EQ(wizard.m_data.m_nLanguage, 9);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 7);
}

// From the keyboard alone: the display group has the focus, Right picks the
// RT22, Tab goes on to its language list (not to the wizard's buttons), the
// arrows change the lists, and Tab skips the hidden ZR08 list.
TEST_F(Page2Test, WorksFromTheKeyboard) {
    CTdTestDriver& driver = Driver();
    CTdCfgWizard& wizard = StartOnPage(kPage2);
    ASSERT_EQ(driver.GetFocusId(), IDC_P2_ZR08);
    driver.PressKey(ETdKey::Right);
    EXPECT_TRUE(driver.IsChecked(IDC_P2_RT22));
    EXPECT_TRUE(driver.IsVisible(IDC_P2_RT22_LANGUAGE));
    driver.PressKey(ETdKey::Tab);
    ASSERT_EQ(driver.GetFocusId(), IDC_P2_RT22_LANGUAGE);
    driver.PressKey(ETdKey::Down);
    driver.PressKey(ETdKey::Down);
    driver.PressKey(ETdKey::Tab);
    ASSERT_EQ(driver.GetFocusId(), IDC_P2_CHARSET);
    driver.PressKey(ETdKey::Down);
    driver.PressKey(ETdKey::Down);
    EXPECT_EQ(driver.GetText(IDC_P2_CHARSET), "Simplified Chinese");
    // Back to the group, and Left makes it a ZR08 again.
    driver.PressKey(ETdKey::Tab, TDMOD_SHIFT);
    driver.PressKey(ETdKey::Tab, TDMOD_SHIFT);
    ASSERT_EQ(driver.GetFocusId(), IDC_P2_RT22);
    driver.PressKey(ETdKey::Left);
    EXPECT_TRUE(driver.IsChecked(IDC_P2_ZR08));
    driver.PressKey(ETdKey::Right);
    driver.PressKey(ETdKey::Enter);
    EXPECT_EQ(driver.GetActivePage(), 2);
    EXPECT_EQ(wizard.m_data.m_nLanguage, 2);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 256);
}

// Entered with an RT22, the group has the focus at "RT22 from Kelvane"; Left
// makes it a ZR08, and Tab reaches the ZR08's own list, not the hidden one.
TEST_F(Page2Test, KeyboardFromAnRT22ToAZR08) {
    CTdTestDriver& driver = Driver();
    CTdCfgWizard& wizard = StartOnPage(kPage2, [](CTdCfgData& data) {
        data.m_nLanguage = 2;
        data.m_nCharSet = 0;
    });
    ASSERT_EQ(driver.GetFocusId(), IDC_P2_RT22);
    driver.PressKey(ETdKey::Left);
    EXPECT_TRUE(driver.IsChecked(IDC_P2_ZR08));
    driver.PressKey(ETdKey::Tab);
    ASSERT_EQ(driver.GetFocusId(), IDC_P2_ZR08_LANGUAGE);
    driver.PressKey(ETdKey::Down);
    driver.PressKey(ETdKey::Down);
    EXPECT_EQ(driver.GetText(IDC_P2_ZR08_LANGUAGE), "German");
    driver.PressKey(ETdKey::Enter);
    EXPECT_EQ(driver.GetActivePage(), 2);
    EXPECT_EQ(wizard.m_data.m_nLanguage, 1);
    EXPECT_EQ(wizard.m_data.m_nCharSet, 3);
}

} // namespace
