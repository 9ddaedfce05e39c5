#include "resource.h"
#include "tdcfgdata.h"
#include "tdcfgpage4.h"
#include "tdcfgpage7.h"
#include "tdguitest.h"
#include "tdqtresources.h"
#include "tdresources.h"
#include "tdwizardsheet.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// A page needs only the record it edits and the start mode: hosted alone by
// the bare platform sheet, with no wizard around it, it shows that record on
// entry and writes it back on leaving.
using PageHomeTest = CTdGuiTest;

TEST_F(PageHomeTest, PageEditsTheRecordItIsGiven) {
    CTdWizardSheet sheet("bare");
    CTdCfgData data;
    data.SetDefaults();
    data.m_nFKeyByte = 200;
    data.m_nUpdateRate = 7;
    CTdCfgPage4 page(data, false);
    sheet.AddPage(&page);
    QtOf(sheet)->show();
    ASSERT_TRUE(sheet.SetActivePage(0));

    auto* pByte = QtOf(page)->findChild<QLineEdit*>(QString::number(IDC_P4_MBYTE));
    auto* pRate = QtOf(page)->findChild<QComboBox*>(QString::number(IDC_P4_UPDATE));
    ASSERT_NE(pByte, nullptr);
    ASSERT_NE(pRate, nullptr);
    EXPECT_EQ(pByte->text(), "200");
    EXPECT_EQ(pRate->currentIndex(), 7);

    pByte->setText("12");
    pRate->setCurrentIndex(3);
    ASSERT_TRUE(page.OnKillActive());
    EXPECT_EQ(data.m_nFKeyByte, 12);
    EXPECT_EQ(data.m_nUpdateRate, 3);
}

TEST_F(PageHomeTest, StartModeChoosesTheTitle) {
    CTdCfgData data;
    data.SetDefaults();
    const std::string strVersion = LoadTdText(IDS_TITLE);
    EXPECT_EQ(CTdCfgPage4(data, true).GetTitle(), strVersion);
    EXPECT_EQ(CTdCfgPage7(data, true).GetTitle(), strVersion);
    EXPECT_NE(CTdCfgPage4(data, false).GetTitle(), strVersion);
    EXPECT_NE(CTdCfgPage7(data, false).GetTitle(), strVersion);
}

} // namespace
