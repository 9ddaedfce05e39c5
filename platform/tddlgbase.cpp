/*
 * Builds a page's or dialog's controls from its template and reaches them by id. CreateControls
 * runs once, passing each template control to a factory that turns registered edits into character
 * cells and otherwise asks CreateCustomControl. The resulting list serves every lookup, text,
 * state and handler call, so before it exists these do nothing or return empty values.
 */
#include "tddlgbase.h"

#include "tdddx.h"
#include "tdqtcharcell.h"
#include "tdspin.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

CTdDlgBase::CTdDlgBase(const DlgTemplate* pTemplate) : m_pTemplate(pTemplate) {}

void CTdDlgBase::CreateControls(QWidget* pHost) {
    // A second call, or a null template, builds nothing.
    if (m_bCreated || !m_pTemplate)
        return;
    m_bCreated = true;
    m_aControls =
        BuildTdControls(pHost, *m_pTemplate, [this](const CtlTemplate& ctl, QWidget* pParent) {
            // Only an edit whose id was registered becomes a cell, and the cell is stored back in
            // its registration for GetCharCell. With an id registered twice, the first
            // registration gets the cell and the later one keeps a null cell.
            for (CharCellUse& use : m_aCharCells) {
                if (use.nId == ctl.nId && ctl.eKind == CtlKind::Edit) {
                    auto* pCell = new CTdQtCharCell(pParent, use.nIndex, *use.pEvents);
                    use.pCell = pCell;
                    return static_cast<QWidget*>(pCell);
                }
            }
            return CreateCustomControl(ctl, pParent);
        });
}

QWidget* CTdDlgBase::GetDlgItem(int nId) const {
    // IDC_STATIC names no single control, so a lookup for it always returns null.
    if (nId == IDC_STATIC)
        return nullptr;
    // Linear search; the first built control with the id wins.
    for (const CTdBuiltControl& built : m_aControls) {
        if (built.pTemplate->nId == nId)
            return built.pWidget;
    }
    return nullptr;
}

bool CTdDlgBase::UpdateData(bool bSaveAndValidate) {
    CTdDataExchange dx(*this, bSaveAndValidate);
    // Fail marks the run; once it has, later exchange functions do nothing, so their members keep
    // their values.
    DoDataExchange(dx);
    return !dx.HasFailed();
}

void CTdDlgBase::DoDataExchange(CTdDataExchange&) {}

QWidget* CTdDlgBase::CreateCustomControl(const CtlTemplate&, QWidget*) {
    return nullptr;
}

void CTdDlgBase::UseCharCell(int nId, int nIndex, ITdCharCellEvents& events) {
    // The cell pointer stays null until CreateControls, and because that builds only once, a
    // registration made afterwards never gets a cell.
    m_aCharCells.push_back({nId, nIndex, &events, nullptr});
}

CTdCharCell* CTdDlgBase::GetCharCell(int nId) const {
    for (const CharCellUse& use : m_aCharCells) {
        if (use.nId == nId)
            return use.pCell;
    }
    return nullptr;
}

void CTdDlgBase::ShowDlgItem(int nId, bool bShow) {
    if (QWidget* pWidget = GetDlgItem(nId))
        pWidget->setVisible(bShow);
}

void CTdDlgBase::EnableDlgItem(int nId, bool bEnable) {
    if (QWidget* pWidget = GetDlgItem(nId))
        pWidget->setEnabled(bEnable);
}

void CTdDlgBase::SetDlgItemText(int nId, const QString& strText) {
    QWidget* pWidget = GetDlgItem(nId);
    // Only these four kinds take text; a list, any other widget or a missing id is left unchanged.
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        pLabel->setText(strText);
    else if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        pEdit->setText(strText);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        pButton->setText(strText);
    else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
        pGroup->setTitle(strText);
}

bool CTdDlgBase::IsDlgButtonChecked(int nId) const {
    const auto* pButton = GetDlgItemAs<QAbstractButton>(nId);
    return pButton && pButton->isChecked();
}

int CTdDlgBase::GetCheckedRadio(int nFirstId) const {
    auto* pFirst = GetDlgItemAs<QAbstractButton>(nFirstId);
    // A missing control, or one that is no button, counts as none checked.
    if (!pFirst)
        return -1;
    // The same order as the radio exchange: the group's buttons as built.
    const QButtonGroup* pGroup = pFirst->group();
    const QList<QAbstractButton*> aButtons =
        pGroup ? pGroup->buttons() : QList<QAbstractButton*>{pFirst};
    // With three grouped buttons and the second checked, the result is 1; an ungrouped button
    // gives 0 when checked, else -1.
    for (int i = 0; i < aButtons.size(); ++i) {
        if (aButtons[i]->isChecked())
            return i;
    }
    return -1;
}

QString CTdDlgBase::GetDlgItemText(int nId) const {
    QWidget* pWidget = GetDlgItem(nId);
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        return pLabel->text();
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        return pEdit->text();
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        return pButton->text();
    if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
        return pGroup->title();
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
        return pCombo->currentText();
    // Empty for a missing id or a widget of another kind.
    return {};
}

void CTdDlgBase::SetFocusTo(int nId) {
    if (QWidget* pWidget = GetDlgItem(nId))
        pWidget->setFocus(Qt::OtherFocusReason);
}

QWidget* CTdDlgBase::GetFirstTabStop() const {
    for (const CTdBuiltControl& built : m_aControls) {
        QWidget* pWidget = built.pWidget;
        // The widget's own policy: a radio group's tab stop is its checked button.
        if ((pWidget->focusPolicy() & Qt::TabFocus) && !pWidget->isHidden() && pWidget->isEnabled())
            return pWidget;
    }
    return nullptr;
}

void CTdDlgBase::OnClicked(int nId, std::function<void()> fnHandler) {
    // The button is the connection's context, so the handler is dropped with it; a missing id
    // connects nothing.
    if (auto* pButton = GetDlgItemAs<QAbstractButton>(nId))
        QObject::connect(pButton, &QAbstractButton::clicked, pButton,
                         [fn = std::move(fnHandler)] { fn(); });
}

void CTdDlgBase::OnSpinDelta(int nId, std::function<void(int)> fnHandler) {
    if (auto* pSpin = GetDlgItemAs<CTdSpin>(nId))
        QObject::connect(pSpin, &CTdSpin::deltaPos, pSpin, std::move(fnHandler));
}

void CTdDlgBase::OnTextChanged(int nId, std::function<void()> fnHandler) {
    // textChanged also fires on setText, so programmatic changes reach the handler too.
    if (auto* pEdit = GetDlgItemAs<QLineEdit>(nId))
        QObject::connect(pEdit, &QLineEdit::textChanged, pEdit,
                         [fn = std::move(fnHandler)] { fn(); });
}
