#include "pagefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

CTdCfgWizard& PageTest::StartOnPage(int nPage, const std::function<void(CTdCfgData&)>& fnSetup) {
    CTdCfgWizard& wizard = Start(PathOf("td.awl"));
    if (fnSetup)
        fnSetup(wizard.m_data);
    while (wizard.GetActiveIndex() < nPage - 1) {
        const int nBefore = wizard.GetActiveIndex();
        Next();
        if (wizard.GetActiveIndex() == nBefore) {
            ADD_FAILURE() << "page " << nBefore + 1 << " could not be left";
            break;
        }
    }
    return wizard;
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
