#include "tdwizardsheet.h"

#include "tdpage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

CTdWizardSheet::CTdWizardSheet(const QString& strCaption, QWidget* pParent)
    : QDialog(pParent), m_pPageArea(new QWidget(this)),
      m_pBack(new QPushButton(QCoreApplication::translate("CTdWizardSheet", "< Back"), this)),
      m_pNext(new QPushButton(QCoreApplication::translate("CTdWizardSheet", "Next >"), this)),
      m_pFinish(new QPushButton(QCoreApplication::translate("CTdWizardSheet", "Finish"), this)),
      m_pCancel(new QPushButton(QCoreApplication::translate("CTdWizardSheet", "Cancel"), this)),
      m_strCaption(strCaption) {
    setWindowTitle(strCaption);
    // No help button: the wizard offers no help.
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::WindowContextHelpButtonHint);
    m_pPageArea->setObjectName(QStringLiteral("pagearea"));
    m_pBack->setObjectName(QStringLiteral("back"));
    m_pNext->setObjectName(QStringLiteral("next"));
    m_pFinish->setObjectName(QStringLiteral("finish"));
    m_pCancel->setObjectName(QStringLiteral("cancel"));

    auto* pLine = new QFrame(this);
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pButtons->addWidget(m_pBack);
    pButtons->setSpacing(0);
    pButtons->addWidget(m_pNext);
    pButtons->addSpacing(8);
    pButtons->addWidget(m_pFinish);
    pButtons->addSpacing(8);
    pButtons->addWidget(m_pCancel);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pPageArea);
    pLayout->addWidget(pLine);
    pLayout->addLayout(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_pBack, &QPushButton::clicked, this, &CTdWizardSheet::OnBack);
    connect(m_pNext, &QPushButton::clicked, this, &CTdWizardSheet::OnNext);
    connect(m_pFinish, &QPushButton::clicked, this, &CTdWizardSheet::OnFinish);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyWizardButtons(0);
}

void CTdWizardSheet::AddPage(CTdPage* pPage) {
    m_apPages.push_back(pPage);
}

CTdPage* CTdWizardSheet::GetPage(int nIndex) const {
    return nIndex >= 0 && nIndex < GetPageCount() ? m_apPages[nIndex] : nullptr;
}

CTdPage* CTdWizardSheet::GetActivePage() const {
    return GetPage(m_nActive);
}

void CTdWizardSheet::SetWizardButtons(unsigned nFlags) {
    QMetaObject::invokeMethod(
        this, [this, nFlags] { ApplyWizardButtons(nFlags); }, Qt::QueuedConnection);
}

void CTdWizardSheet::ApplyWizardButtons(unsigned nFlags) {
    m_nButtons = nFlags;
    m_pBack->setEnabled(nFlags & TDWIZB_BACK);
    m_pNext->setEnabled(nFlags & TDWIZB_NEXT);
    m_pFinish->setEnabled(nFlags & TDWIZB_FINISH);
    // Enter presses the button that moves the wizard on.
    m_pNext->setDefault(nFlags & TDWIZB_NEXT);
    m_pFinish->setDefault(!(nFlags & TDWIZB_NEXT) && (nFlags & TDWIZB_FINISH));
}

void CTdWizardSheet::FitToPages() {
    QSize size;
    for (CTdPage* pPage : m_apPages) {
        pPage->CreatePage(this, m_pPageArea);
        size = size.expandedTo(pPage->size());
    }
    m_pPageArea->setFixedSize(size);
}

bool CTdWizardSheet::SetActivePage(int nIndex) {
    CTdPage* pPage = GetPage(nIndex);
    if (!pPage)
        return false;
    if (!m_pPageArea->minimumWidth())
        FitToPages();
    CTdPage* pOld = GetActivePage();
    // Hiding a page that holds the focus makes Qt pass it on by itself, often
    // to a widget of the new page chosen before the page filled its controls
    // (such as a radio button that is about to be unchecked). The sheet
    // holds the focus meanwhile, so that only the page's own choice counts.
    setFocus(Qt::OtherFocusReason);
    m_nActive = nIndex;
    pPage->move(0, 0);
    pPage->show();
    if (pOld && pOld != pPage)
        pOld->hide();
    setWindowTitle(pPage->GetTitle());
    if (!pPage->OnSetActive())
        return false;
    // The page may have placed the focus itself; otherwise its first tab
    // stop gets it, so that the wizard works from the keyboard.
    QWidget* pFocus = focusWidget();
    const bool bPagePlacedFocus =
        pFocus && pPage->isAncestorOf(pFocus) && pFocus->isVisible() && pFocus->isEnabled();
    if (!bPagePlacedFocus) {
        if (QWidget* pFirst = pPage->GetFirstTabStop())
            pFirst->setFocus(Qt::TabFocusReason);
        else if (m_pNext->isEnabled())
            m_pNext->setFocus(Qt::TabFocusReason);
    }
    // The focus frame shows from the first page on, as after a Tab: the
    // wizard is meant to be worked from the keyboard.
    setAttribute(Qt::WA_KeyboardFocusChange);
    return true;
}

int CTdWizardSheet::DoModal() {
    return exec();
}

void CTdWizardSheet::showEvent(QShowEvent* pEvent) {
    if (m_nActive < 0) {
        SetActivePage(0);
        // The pages set the sheet's size only now; apply it at once, so that
        // the dialog is centred with its final size, inside the screen's
        // available area, rather than with the size it had before.
        if (layout())
            layout()->activate();
    }
    QDialog::showEvent(pEvent);
}

void CTdWizardSheet::keyPressEvent(QKeyEvent* pEvent) {
    // Help is not offered: F1 is swallowed.
    if (pEvent->key() == Qt::Key_F1) {
        pEvent->accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool CTdWizardSheet::event(QEvent* pEvent) {
    if (pEvent->type() == QEvent::WhatsThisClicked || pEvent->type() == QEvent::EnterWhatsThisMode)
        return true;
    return QDialog::event(pEvent);
}

void CTdWizardSheet::Navigate(int nStep) {
    CTdPage* pPage = GetActivePage();
    const int nTarget = m_nActive + nStep;
    if (!pPage || !GetPage(nTarget))
        return;
    if (!pPage->OnKillActive())
        return;
    SetActivePage(nTarget);
}

void CTdWizardSheet::OnBack() {
    if (m_nButtons & TDWIZB_BACK)
        Navigate(-1);
}

void CTdWizardSheet::OnNext() {
    if (m_nButtons & TDWIZB_NEXT)
        Navigate(+1);
}

void CTdWizardSheet::OnFinish() {
    CTdPage* pPage = GetActivePage();
    if (!(m_nButtons & TDWIZB_FINISH) || !pPage)
        return;
    if (pPage->OnWizardFinish())
        accept();
}
