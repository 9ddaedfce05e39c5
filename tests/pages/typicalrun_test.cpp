#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"

namespace {

using TypicalRunTest = PageTest;

// The run most users make: a new file, data block 1, the RT22 with German
// menus and Latin 1, both menus, a password, M10 for the function keys, three
// messages of 40 characters; page 6 puts the enable flags behind the 14-byte
// parameter block and takes the layout without a question.
TEST_F(TypicalRunTest, PagesOneToSixFillTheRecord) {
    const std::string strPath = PathOf("typical.awl");
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    CTdTestDriver& driver = Driver();
    TypeOver(IDC_P1_FILENAME, strPath);
    Next();
    ASSERT_EQ(driver.GetActivePage(), 1);

    ASSERT_TRUE(driver.ClickControl(IDC_P2_RT22));
    ASSERT_TRUE(driver.IsVisible(IDC_P2_RT22_LANGUAGE));
    ASSERT_TRUE(driver.SelectListEntry(IDC_P2_RT22_LANGUAGE, "German"));
    ASSERT_TRUE(driver.SelectListEntry(IDC_P2_CHARSET, "Latin 1"));
    Next();
    ASSERT_EQ(driver.GetActivePage(), 2);

    ASSERT_TRUE(driver.ClickControl(IDC_P3_PASSWORD_YES));
    TypeOver(IDC_P3_PASSWORD, "4711");
    Next();
    ASSERT_EQ(driver.GetActivePage(), 3);

    TypeOver(IDC_P4_MBYTE, "10");
    Next();
    ASSERT_EQ(driver.GetActivePage(), 4);

    ASSERT_TRUE(driver.ClickControl(IDC_P5_MODE40));
    TypeOver(IDC_P5_COUNT, "3");
    Next();
    ASSERT_EQ(driver.GetActivePage(), 5);

    EXPECT_EQ(driver.GetText(IDC_P6_BLOCK), "0");
    EXPECT_EQ(driver.GetText(IDC_P6_ENABLE), "14");
    EXPECT_EQ(driver.GetText(IDC_P6_MSG), "32");
    Next();
    ASSERT_EQ(driver.GetActivePage(), 6);
    EXPECT_TRUE(script.GetBoxes().empty());

    const CTdCfgData& data = wizard.m_data;
    EXPECT_EQ(data.m_strFileName, strPath);
    EXPECT_EQ(data.m_nDbNumber, 1);
    EXPECT_EQ(data.m_nLanguage, 1);
    EXPECT_EQ(data.m_nCharSet, 0);
    EXPECT_EQ(data.m_bTimeOfDayMenu, 1);
    EXPECT_EQ(data.m_bForceMenu, 1);
    EXPECT_TRUE(data.m_bPassword);
    EXPECT_EQ(data.m_nPassword, 4711);
    EXPECT_EQ(data.m_nFKeyByte, 10);
    EXPECT_EQ(data.m_nUpdateRate, 0);
    EXPECT_EQ(data.m_nMsgChars, 40);
    EXPECT_EQ(data.m_nMsgCount, 3);
    EXPECT_EQ(data.m_nBlockStart, 0);
    EXPECT_EQ(data.m_nEnableStart, 14);
    EXPECT_EQ(data.m_nMsgStart, 32);
    EXPECT_FALSE(data.m_bBlockPointer);
    std::string strReason;
    EXPECT_TRUE(data.IsWritable(&strReason)) << strReason;

    // Finish writes the typical file's header and parameter block, up to
    // the first message.
    Finish();
    const std::string strWant = ReadText(TDWIZARD_TEST_DATA "/typical.awl");
    const std::string strHead = strWant.substr(0, strWant.find("//MESSAGE 1 "));
    ASSERT_GT(strHead.size(), 200u);
    EXPECT_EQ(ReadText(strPath).substr(0, strHead.size()), strHead);
}

} // namespace
