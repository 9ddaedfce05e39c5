/*
 * Helpers for PageTest. They start the wizard on td.awl in the test's directory and press Next up
 * to a page. They also build set-ups that copy a record, find controls by id, press keys in the
 * focused widget and click spin arrows.
 */
#include "pagefixture.h"

#include "tdqtspin.h"
#include "tdspin.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

CTdCfgWizard& PageTest::StartOnPage(int nPage, const std::function<void(CTdCfgData&)>& fnSetup) {
    CTdCfgWizard& wizard = Start(PathOf("td.awl"), fnSetup);
    GoToPage(nPage);
    return wizard;
}

void PageTest::GoToPage(int nPage) {
    // nPage counts from 1 but GetActiveIndex from 0, so the loop stops at index nPage - 1.
    while (m_pWizard->GetActiveIndex() < nPage - 1) {
        const int nBefore = m_pWizard->GetActiveIndex();
        Next();
        // A page that refuses Next would loop forever, so the failure is recorded and the walk
        // stops.
        if (m_pWizard->GetActiveIndex() == nBefore) {
            ADD_FAILURE() << "page " << nBefore + 1 << " could not be left";
            break;
        }
    }
}

std::function<void(CTdCfgData&)> PageTest::Taking(const CTdCfgData& data) {
    // data is captured by copy, so the set-up outlives the caller's record. The destination path
    // is kept so the wizard still writes to its own file.
    return [data](CTdCfgData& record) {
        const std::string strFileName = record.m_strFileName;
        record = data;
        record.m_strFileName = strFileName;
    };
}

QComboBox* PageTest::List(int nId) const {
    return FindControl<QComboBox>(m_pWizard.get(), nId);
}

QRadioButton* PageTest::Radio(int nId) const {
    return FindControl<QRadioButton>(m_pWizard.get(), nId);
}

void PageTest::Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    ProcessTdEvents();
}

QWidget* PageTest::Focus() {
    return QApplication::focusWidget();
}

void PageTest::ClickSpin(int nId, int nArrow) const {
    auto* pSpin = FindControl<CTdSpin>(m_pWizard.get(), nId);
    ASSERT_NE(pSpin, nullptr);
    QTest::mouseClick(nArrow < 0 ? pSpin->GetUpButton() : pSpin->GetDownButton(), Qt::LeftButton);
}
