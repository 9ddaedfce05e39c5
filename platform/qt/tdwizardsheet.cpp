#include "tdwizardsheet.h"

#include "tdpage.h"
#include "tdqtresources.h"
#include "tdqtwindow.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

CTdSheetWindow::CTdSheetWindow(CTdWizardSheet& sheet, const QString& strCaption)
    : m_sheet(sheet), m_pPageArea(new QWidget(this)),
      m_pBack(new QPushButton(QCoreApplication::translate("CTdWizardSheet", "< Back"), this)),
      m_pNext(new QPushButton(QCoreApplication::translate("CTdWizardSheet", "Next >"), this)),
      m_pFinish(new QPushButton(QCoreApplication::translate("CTdWizardSheet", "Finish"), this)),
      m_pCancel(new QPushButton(QCoreApplication::translate("CTdWizardSheet", "Cancel"), this)) {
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

    connect(m_pBack, &QPushButton::clicked, this, [this] { m_sheet.OnBack(); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { m_sheet.OnNext(); });
    connect(m_pFinish, &QPushButton::clicked, this, [this] { m_sheet.OnFinish(); });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CTdSheetWindow::showEvent(QShowEvent* pEvent) {
    if (m_sheet.GetActiveIndex() < 0) {
        m_sheet.SetActivePage(0);
        // The pages set the sheet's size only now; apply it at once, so that
        // the dialog is centred with its final size, inside the screen's
        // available area, rather than with the size it had before.
        if (layout())
            layout()->activate();
    }
    QDialog::showEvent(pEvent);
}

void CTdSheetWindow::keyPressEvent(QKeyEvent* pEvent) {
    // Help is not offered: F1 is swallowed.
    if (pEvent->key() == Qt::Key_F1) {
        pEvent->accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool CTdSheetWindow::event(QEvent* pEvent) {
    if (pEvent->type() == QEvent::WhatsThisClicked || pEvent->type() == QEvent::EnterWhatsThisMode)
        return true;
    return QDialog::event(pEvent);
}

CTdSheetWindow* GetTdQtSheet(const CTdWizardSheet& sheet) {
    return &sheet.GetWindow();
}

CTdWizardSheet::CTdWizardSheet(const std::string& strCaption)
    : m_pWindow(std::make_unique<CTdSheetWindow>(*this, QString::fromStdString(strCaption))) {
    ApplyWizardButtons(0);
}

CTdWizardSheet::~CTdWizardSheet() = default;

void CTdWizardSheet::AddPage(CTdPage* pPage) {
    m_apPages.push_back(pPage);
}

CTdPage* CTdWizardSheet::GetPage(int nIndex) const {
    return nIndex >= 0 && nIndex < GetPageCount() ? m_apPages[nIndex] : nullptr;
}

CTdPage* CTdWizardSheet::GetActivePage() const {
    return GetPage(m_nActive);
}

void CTdWizardSheet::SetIcon(int nId) {
    m_pWindow->setWindowIcon(LoadTdIcon(nId));
}

void CTdWizardSheet::SetWizardButtons(unsigned nFlags) {
    // The window is the context: a request still queued when the sheet goes
    // is dropped with it.
    QMetaObject::invokeMethod(
        m_pWindow.get(), [this, nFlags] { ApplyWizardButtons(nFlags); }, Qt::QueuedConnection);
}

void CTdWizardSheet::ApplyWizardButtons(unsigned nFlags) {
    m_nButtons = nFlags;
    CTdSheetWindow& window = *m_pWindow;
    window.GetBackButton()->setEnabled(nFlags & TDWIZB_BACK);
    window.GetNextButton()->setEnabled(nFlags & TDWIZB_NEXT);
    window.GetFinishButton()->setEnabled(nFlags & TDWIZB_FINISH);
    // Enter presses the button that moves the wizard on.
    window.GetNextButton()->setDefault(nFlags & TDWIZB_NEXT);
    window.GetFinishButton()->setDefault(!(nFlags & TDWIZB_NEXT) && (nFlags & TDWIZB_FINISH));
}

bool CTdWizardSheet::SetActivePage(int nIndex) {
    CTdPage* pPage = GetPage(nIndex);
    if (!pPage)
        return false;
    CTdSheetWindow& window = *m_pWindow;
    QWidget* pPageArea = window.GetPageArea();
    if (!pPageArea->minimumWidth()) {
        QSize size;
        for (CTdPage* pEach : m_apPages) {
            pEach->CreatePage(this);
            size = size.expandedTo(GetTdQtWidget(*pEach)->size());
        }
        pPageArea->setFixedSize(size);
    }
    CTdPage* pOld = GetActivePage();
    // Hiding a page that holds the focus makes Qt pass it on by itself, often
    // to a widget of the new page chosen before the page filled its controls
    // (such as a radio button that is about to be unchecked). The sheet
    // holds the focus meanwhile, so that only the page's own choice counts.
    window.setFocus(Qt::OtherFocusReason);
    m_nActive = nIndex;
    QWidget* pPageWidget = GetTdQtWidget(*pPage);
    pPageWidget->move(0, 0);
    pPageWidget->show();
    if (pOld && pOld != pPage)
        GetTdQtWidget(*pOld)->hide();
    window.setWindowTitle(QString::fromStdString(pPage->GetTitle()));
    if (!pPage->OnSetActive())
        return false;
    // The page may have placed the focus itself; otherwise its first tab
    // stop gets it, so that the wizard works from the keyboard.
    QWidget* pFocus = window.focusWidget();
    const bool bPagePlacedFocus =
        pFocus && pPageWidget->isAncestorOf(pFocus) && pFocus->isVisible() && pFocus->isEnabled();
    if (!bPagePlacedFocus) {
        if (QWidget* pFirst = pPage->GetWindow().GetFirstTabStop())
            pFirst->setFocus(Qt::TabFocusReason);
        else if (window.GetNextButton()->isEnabled())
            window.GetNextButton()->setFocus(Qt::TabFocusReason);
    }
    // The focus frame shows from the first page on, as after a Tab: the
    // wizard is meant to be worked from the keyboard.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    return true;
}

int CTdWizardSheet::DoModal() {
    return m_pWindow->exec();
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
        m_pWindow->accept();
}
