/*
 * Helpers for PagesTest. They build the wizard on td.awl in the test's directory, replace its
 * record with the test's own, and walk to a page with Next, counting pages from 0. They also find
 * spins and radio buttons by id on the wizard.
 */
#include "pagesfixture.h"

#include "tdspin.h"

#include <QAbstractButton>
#include <QTest>

CTdCfgWizard& PagesTest::StartWith(const CTdCfgData& data) {
    const std::string strPath = PathOf("td.awl");
    m_pWizard = std::make_unique<CTdCfgWizard>(nullptr, false, strPath);
    m_pWizard->m_data = data;
    // Restores the destination that the copied record overwrote.
    m_pWizard->m_data.m_strFileName = strPath;
    m_pWizard->show();
    m_pWizard->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_pWizard.get()));
    ProcessTdEvents();
    return *m_pWizard;
}

void PagesTest::GoToPage(int nIndex) {
    while (m_pWizard->GetActiveIndex() < nIndex) {
        const int nBefore = m_pWizard->GetActiveIndex();
        Next();
        // A Next that does not advance ends GoToPage through the assert. StartAtPage then returns
        // the wizard on the earlier page.
        ASSERT_GT(m_pWizard->GetActiveIndex(), nBefore) << "Next refused on page " << nBefore + 1;
    }
}

CTdCfgWizard& PagesTest::StartAtPage(int nIndex, const CTdCfgData& data) {
    CTdCfgWizard& wizard = StartWith(data);
    GoToPage(nIndex);
    return wizard;
}

void PagesTest::ClickSpin(int nId, int nArrow) {
    auto* pSpin = FindControl<CTdSpin>(m_pWizard.get(), nId);
    ASSERT_NE(pSpin, nullptr);
    QTest::mouseClick(nArrow < 0 ? pSpin->GetUpButton() : pSpin->GetDownButton(), Qt::LeftButton);
}

QAbstractButton* PagesTest::Radio(int nId) const {
    return FindControl<QAbstractButton>(m_pWizard.get(), nId);
}
