#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"

#include <functional>
#include <vector>

namespace {

// The radio group that takes the focus when its page is entered, and one way
// the record checks each of its buttons.
struct FocusCase {
    const char* pszName;
    int nPage;                 // from 1
    std::vector<int> anRadios; // the group's buttons
    int nChecked;              // the button the record checks
    std::function<void(CTdCfgData&)> fnSetup;
};

const std::vector<FocusCase>& FocusCases() {
    static const std::vector<FocusCase> aCases = {
        {"ZR08",
         2,
         {IDC_P2_ZR08, IDC_P2_RT22},
         IDC_P2_ZR08,
         [](CTdCfgData& d) {
             d.m_nLanguage = 1;
             d.m_nCharSet = 3;
         }},
        {"RT22",
         2,
         {IDC_P2_ZR08, IDC_P2_RT22},
         IDC_P2_RT22,
         [](CTdCfgData& d) {
             d.m_nLanguage = 2;
             d.m_nCharSet = 0;
         }},
        {"time of day on",
         3,
         {IDC_P3_TIMEOFDAY_YES, IDC_P3_TIMEOFDAY_NO},
         IDC_P3_TIMEOFDAY_YES,
         [](CTdCfgData& d) { d.m_bTimeOfDayMenu = 1; }},
        {"time of day off",
         3,
         {IDC_P3_TIMEOFDAY_YES, IDC_P3_TIMEOFDAY_NO},
         IDC_P3_TIMEOFDAY_NO,
         [](CTdCfgData& d) { d.m_bTimeOfDayMenu = 0; }},
        {"20 characters",
         5,
         {IDC_P5_MODE20, IDC_P5_MODE40},
         IDC_P5_MODE20,
         [](CTdCfgData& d) { d.m_nMsgChars = 20; }},
        {"40 characters",
         5,
         {IDC_P5_MODE20, IDC_P5_MODE40},
         IDC_P5_MODE40,
         [](CTdCfgData& d) { d.m_nMsgChars = 40; }},
    };
    return aCases;
}

enum class EEntry { Next, Back, AfterBrowse };

class FocusEntryTest : public PageTest, public testing::WithParamInterface<EEntry> {
protected:
    // Enters the case's page as the user would, with the focus inside the
    // page that is left, as it is after the keyboard has been used there.
    void Enter(const FocusCase& c, EEntry eEntry) {
        CTdTestDriver& driver = Driver();
        switch (eEntry) {
        case EEntry::Next:
            StartOnPage(c.nPage - 1, c.fnSetup);
            driver.PressKey(ETdKey::Enter);
            break;
        case EEntry::Back:
            StartOnPage(c.nPage + 1, c.fnSetup);
            // The focus is on a control of the page, not on a wizard button.
            ASSERT_GT(driver.GetFocusId(), 0);
            ASSERT_TRUE(driver.PressWizardButton("back"));
            break;
        case EEntry::AfterBrowse: {
            // "..." loads a file written with the case's choice into a
            // wizard that holds the other choice.
            const std::string strFile = PathOf("picked.awl");
            CTdCfgData data;
            ASSERT_TRUE(data.ReadAwlFile(TDWIZARD_TEST_DATA "/typical.awl"));
            c.fnSetup(data);
            data.m_strFileName = strFile;
            std::string strWhy;
            ASSERT_TRUE(data.IsWritable(&strWhy)) << strWhy;
            ASSERT_TRUE(data.WriteAwlFile());
            CTdModalScript script;
            script.AnswerFileDialog(strFile);
            Start();
            ASSERT_TRUE(driver.ClickControl(IDC_P1_BROWSE));
            ASSERT_EQ(driver.GetText(IDC_P1_FILENAME), strFile);
            ASSERT_TRUE(driver.FocusControl(IDC_P1_DBNUMBER));
            while (driver.GetActivePage() < c.nPage - 1) {
                const int nBefore = driver.GetActivePage();
                driver.PressKey(ETdKey::Enter);
                ASSERT_NE(driver.GetActivePage(), nBefore);
            }
            break;
        }
        }
    }
};

// Whatever entered the page, the focus stands on the group's checked button
// with its frame shown, a Space there changes nothing, and Tab leaves the
// group.
TEST_P(FocusEntryTest, EnteredGroupHasTheFocusOnItsCheckedButton) {
    for (const FocusCase& c : FocusCases()) {
        SCOPED_TRACE(c.pszName);
        CTdModalScript script;
        CTdTestDriver& driver = Driver();
        Enter(c, GetParam());
        ASSERT_EQ(driver.GetActivePage(), c.nPage - 1);
        ASSERT_TRUE(driver.IsChecked(c.nChecked));
        EXPECT_EQ(driver.GetFocusId(), c.nChecked);
        EXPECT_TRUE(driver.IsFocusFrameShown());

        driver.PressKey(ETdKey::Space);
        for (int nId : c.anRadios)
            EXPECT_EQ(driver.IsChecked(nId), nId == c.nChecked) << nId;
        driver.PressKey(ETdKey::Tab);
        for (int nId : c.anRadios)
            EXPECT_NE(driver.GetFocusId(), nId) << nId;
        m_pWizard.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, FocusEntryTest,
                         testing::Values(EEntry::Next, EEntry::Back, EEntry::AfterBrowse),
                         [](const testing::TestParamInfo<EEntry>& info) {
                             switch (info.param) {
                             case EEntry::Next:
                                 return "ByNext";
                             case EEntry::Back:
                                 return "ByBack";
                             case EEntry::AfterBrowse:
                                 return "AfterBrowse";
                             }
                             return "Unknown";
                         });

} // namespace
