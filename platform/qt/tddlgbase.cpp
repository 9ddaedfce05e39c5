/*
 * Keeps a dialog's built controls and finds them by control id for the dialog base. CTdDlgWindow
 * holds the host widget and the built controls, which CreateControls fills once from the template.
 * A char cell must be registered through UseCharCell before that, because the factory used while
 * building swaps it in for the matching edit. CTdDlgBase forwards to its window and maps text,
 * enable, show, check and click calls onto whatever Qt widget each control turned out to be.
 */
#include "tddlgbase.h"

#include "tdddx.h"
#include "tdqtcharcell.h"
#include "tdqtspin.h"
#include "tdqtwindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

CTdDlgWindow::CTdDlgWindow(const DlgTemplate* pTemplate) : m_pTemplate(pTemplate) {}

// In that case data() is null and the delete does nothing.
CTdDlgWindow::~CTdDlgWindow() {
    // A parent that went first took the widget with it.
    delete m_pHost.data();
}

void CTdDlgWindow::CreateControls() {
    // Builds at most once, and only when there is both a template and a host.
    if (m_bCreated || !m_pTemplate || !m_pHost)
        return;
    m_bCreated = true;
    m_aControls =
        BuildTdControls(m_pHost, *m_pTemplate, [this](const CtlTemplate& ctl, QWidget* pParent) {
            // A registered char cell replaces only an edit with the same id. Any other control
            // goes to the dialog's own factory, and a null result leaves the standard control to
            // the builder.
            for (CharCellUse& use : m_aCharCells) {
                if (use.nId == ctl.nId && ctl.eKind == CtlKind::Edit) {
                    auto* pCell = new CTdQtCharCell(pParent, use.nIndex, *use.pEvents);
                    // Kept so that GetCharCell can return the cell. It stays null until its edit
                    // is built.
                    use.pCell = pCell;
                    return static_cast<QWidget*>(pCell);
                }
            }
            return m_factory ? m_factory(ctl, pParent) : nullptr;
        });
}

void CTdDlgWindow::UseCharCell(int nId, int nIndex, ITdCharCellEvents& events) {
    m_aCharCells.push_back({nId, nIndex, &events, nullptr});
}

// Gives the first registration with this id, so it returns null before CreateControls runs or when
// no edit had that id.
CTdCharCell* CTdDlgWindow::GetCharCell(int nId) const {
    for (const CharCellUse& use : m_aCharCells) {
        if (use.nId == nId)
            return use.pCell;
    }
    return nullptr;
}

QWidget* CTdDlgWindow::GetDlgItem(int nId) const {
    // IDC_STATIC is shared by unnamed labels, so it never picks one out. Otherwise the first
    // control built with the id wins.
    if (nId == IDC_STATIC)
        return nullptr;
    for (const CTdBuiltControl& built : m_aControls) {
        if (built.pTemplate->nId == nId)
            return built.pWidget;
    }
    return nullptr;
}

int CTdDlgWindow::GetDlgItemId(const QWidget* pWidget) const {
    for (const CTdBuiltControl& built : m_aControls) {
        if (built.pWidget == pWidget)
            return built.pTemplate->nId;
    }
    // A widget not built from the template maps to IDC_STATIC, like an unnamed label.
    return IDC_STATIC;
}

// Scans in template order. isHidden, unlike isVisible, already answers before the dialog is shown,
// so this works when DoModal calls it.
QWidget* CTdDlgWindow::GetFirstTabStop() const {
    for (const CTdBuiltControl& built : m_aControls) {
        QWidget* pWidget = built.pWidget;
        // The widget's own policy: a radio group's tab stop is its checked button.
        if ((pWidget->focusPolicy() & Qt::TabFocus) && !pWidget->isHidden() && pWidget->isEnabled())
            return pWidget;
    }
    return nullptr;
}

QWidget* GetTdQtWidget(const CTdDlgBase& dlg) {
    return dlg.GetWindow().GetHost();
}

QWidget* GetTdQtDlgItem(const CTdDlgBase& dlg, int nId) {
    return dlg.GetWindow().GetDlgItem(nId);
}

CTdDlgBase::CTdDlgBase(const DlgTemplate* pTemplate)
    : m_pWindow(std::make_unique<CTdDlgWindow>(pTemplate)) {}

CTdDlgBase::~CTdDlgBase() = default;

void CTdDlgBase::UseCharCell(int nId, int nIndex, ITdCharCellEvents& events) {
    m_pWindow->UseCharCell(nId, nIndex, events);
}

CTdCharCell* CTdDlgBase::GetCharCell(int nId) const {
    return m_pWindow->GetCharCell(nId);
}

bool CTdDlgBase::HasControls() const {
    return m_pWindow->HasControls();
}

bool CTdDlgBase::HasDlgItem(int nId) const {
    return m_pWindow->GetDlgItem(nId) != nullptr;
}

bool CTdDlgBase::UpdateData(bool bSaveAndValidate) {
    // Each exchange helper returns early once dx has failed, so saving stops at the first refused
    // control and leaves the focus there.
    CTdDataExchange dx(*this, bSaveAndValidate);
    DoDataExchange(dx);
    return !dx.HasFailed();
}

// With nothing to exchange, UpdateData on a plain dialog always succeeds.
void CTdDlgBase::DoDataExchange(CTdDataExchange&) {}

void CTdDlgBase::ShowDlgItem(int nId, bool bShow) {
    if (QWidget* pWidget = m_pWindow->GetDlgItem(nId))
        pWidget->setVisible(bShow);
}

void CTdDlgBase::EnableDlgItem(int nId, bool bEnable) {
    if (QWidget* pWidget = m_pWindow->GetDlgItem(nId))
        pWidget->setEnabled(bEnable);
}

bool CTdDlgBase::IsDlgItemEnabled(int nId) const {
    const QWidget* pWidget = m_pWindow->GetDlgItem(nId);
    return pWidget && pWidget->isEnabled();
}

void CTdDlgBase::SetDlgItemText(int nId, const std::string& strText) {
    QWidget* pWidget = m_pWindow->GetDlgItem(nId);
    const QString strQText = QString::fromStdString(strText);
    // Only labels, edits, buttons and group boxes take text. An unknown id, or any other kind such
    // as a combo box, is left as it is.
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        pLabel->setText(strQText);
    else if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        pEdit->setText(strQText);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        pButton->setText(strQText);
    else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
        pGroup->setTitle(strQText);
}

bool CTdDlgBase::IsDlgButtonChecked(int nId) const {
    const auto* pButton = m_pWindow->GetDlgItemAs<QAbstractButton>(nId);
    return pButton && pButton->isChecked();
}

// Gives the checked button's zero-based place in the group. For example, with the third button
// checked it returns 2; with none checked, or when the id is not a button, it returns -1.
int CTdDlgBase::GetCheckedRadio(int nFirstId) const {
    auto* pFirst = m_pWindow->GetDlgItemAs<QAbstractButton>(nFirstId);
    if (!pFirst)
        return -1;
    // The same order as the radio exchange: the group's buttons as built.
    const QButtonGroup* pGroup = pFirst->group();
    const QList<QAbstractButton*> aButtons =
        pGroup ? pGroup->buttons() : QList<QAbstractButton*>{pFirst};
    for (int i = 0; i < aButtons.size(); ++i) {
        if (aButtons[i]->isChecked())
            return i;
    }
    return -1;
}

// The reading side of SetDlgItemText, which also reads a combo box's current entry. A null or
// unknown widget gives an empty string.
QString GetTdQtControlText(const QWidget* pControl) {
    if (const auto* pLabel = qobject_cast<const QLabel*>(pControl))
        return pLabel->text();
    if (const auto* pEdit = qobject_cast<const QLineEdit*>(pControl))
        return pEdit->text();
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(pControl))
        return pButton->text();
    if (const auto* pGroup = qobject_cast<const QGroupBox*>(pControl))
        return pGroup->title();
    if (const auto* pCombo = qobject_cast<const QComboBox*>(pControl))
        return pCombo->currentText();
    return {};
}

std::string CTdDlgBase::GetDlgItemText(int nId) const {
    return GetTdQtControlText(m_pWindow->GetDlgItem(nId)).toStdString();
}

void CTdDlgBase::SetFocusTo(int nId) {
    if (QWidget* pWidget = m_pWindow->GetDlgItem(nId))
        pWidget->setFocus(Qt::OtherFocusReason);
}

// Connects only when the control exists and has the right type, so these must run after
// CreateControls. Each call adds one more handler, which lives as long as the widget.
void CTdDlgBase::OnClicked(int nId, std::function<void()> fnHandler) {
    if (auto* pButton = m_pWindow->GetDlgItemAs<QAbstractButton>(nId))
        QObject::connect(pButton, &QAbstractButton::clicked, pButton,
                         [fn = std::move(fnHandler)] { fn(); });
}

void CTdDlgBase::OnSpinDelta(int nId, std::function<void(int)> fnHandler) {
    // The delta that the spin sends goes straight to the handler.
    if (auto* pSpin = m_pWindow->GetDlgItemAs<CTdSpin>(nId))
        QObject::connect(pSpin, &CTdSpin::deltaPos, pSpin, std::move(fnHandler));
}

void CTdDlgBase::OnTextChanged(int nId, std::function<void()> fnHandler) {
    if (auto* pEdit = m_pWindow->GetDlgItemAs<QLineEdit>(nId))
        QObject::connect(pEdit, &QLineEdit::textChanged, pEdit,
                         [fn = std::move(fnHandler)] { fn(); });
}
