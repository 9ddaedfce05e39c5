/*
 * Hosts a template dialog in a QDialog. The constructor makes the Qt dialog and gives it to the
 * window. DoModal then builds the controls once, fills them by data exchange, runs OnInitDialog,
 * focuses the first tab stop and runs the modal loop. OK ends the dialog only when the data taken
 * back passes its checks. Cancel, the close button and Escape all end it with TDIDC_CANCEL,
 * because QDialog sends each of them through reject.
 */
#include "tddialog.h"

#include "dlgtemplate.h"
#include "tdmodal.h"
#include "tdqttranslation.h"
#include "tdqtwindow.h"

#include <QApplication>

CTdQtDialog::CTdQtDialog(CTdDialog& dlg, QWidget* pParent) : QDialog(pParent), m_dlg(dlg) {}

void CTdQtDialog::reject() {
    m_dlg.OnCancel();
}

QDialog* GetTdQtDialog(const CTdDialog& dlg) {
    return static_cast<QDialog*>(dlg.GetWindow().GetHost());
}

CTdDialog::CTdDialog(const DlgTemplate* pTemplate, const CTdDlgBase* pOwner)
    : CTdDlgBase(pTemplate) {
    // With no owner, the dialog is parented to the modal widget that is active now, so it opens
    // above that widget.
    QWidget* pParent = pOwner ? GetTdQtWidget(*pOwner) : QApplication::activeModalWidget();
    auto* pDialog = new CTdQtDialog(*this, pParent);
    GetWindow().SetHost(pDialog);
    if (pTemplate)
        pDialog->setWindowTitle(TranslateTdQ(pTemplate->pszContext, pTemplate->pszTitle));
    pDialog->setWindowFlags((pDialog->windowFlags() | Qt::WindowCloseButtonHint) &
                            ~Qt::WindowContextHelpButtonHint);
}

void CTdDialog::CreateDialog() {
    if (HasControls())
        return;
    GetWindow().CreateControls();
    QWidget* pDialog = GetWindow().GetHost();
    pDialog->setFixedSize(pDialog->size());
    OnClicked(TDIDC_OK, [this] { OnOK(); });
    OnClicked(TDIDC_CANCEL, [this] { OnCancel(); });
}

int CTdDialog::DoModal() {
    CreateDialog();
    UpdateData(false);
    OnInitDialog();
    if (QWidget* pFirst = GetWindow().GetFirstTabStop())
        pFirst->setFocus(Qt::TabFocusReason);
    return TdRunModal(*this);
}

void CTdDialog::EndDialog(int nResult) {
    GetTdQtDialog(*this)->done(nResult);
}

void CTdDialog::OnInitDialog() {}

void CTdDialog::OnOK() {
    if (UpdateData(true))
        EndDialog(TDIDC_OK);
}

void CTdDialog::OnCancel() {
    EndDialog(TDIDC_CANCEL);
}
