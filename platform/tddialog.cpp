/*
 * Runs a template-built dialog modally: DoModal builds the controls once, shows the members, runs
 * OnInitDialog, focuses the first tab stop and hands the dialog to TdRunModal, while buttons 1 and
 * 2 and reject lead to OnOK and OnCancel.
 */
#include "tddialog.h"

#include "tdmodal.h"
#include "tdtranslation.h"

#include <QAbstractButton>
#include <QApplication>

// Without a parent, the dialog belongs to the modal window now active.
CTdDialog::CTdDialog(const DlgTemplate* pTemplate, QWidget* pParent)
    : QDialog(pParent ? pParent : QApplication::activeModalWidget()), CTdDlgBase(pTemplate) {
    if (pTemplate)
        setWindowTitle(TranslateTd(pTemplate->pszContext, pTemplate->pszTitle));
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::WindowContextHelpButtonHint);
}

void CTdDialog::CreateDialog() {
    if (HasControls())
        return;
    CreateControls(this);
    setFixedSize(size());
    OnClicked(TDIDC_OK, [this] { OnOK(); });
    OnClicked(TDIDC_CANCEL, [this] { OnCancel(); });
}

int CTdDialog::DoModal() {
    CreateDialog();
    UpdateData(false);
    OnInitDialog();
    if (QWidget* pFirst = GetFirstTabStop())
        pFirst->setFocus(Qt::TabFocusReason);
    return TdRunModal(*this);
}

void CTdDialog::EndDialog(int nResult) {
    done(nResult);
}

void CTdDialog::OnInitDialog() {}

void CTdDialog::OnOK() {
    // A refused value keeps the dialog open, with the failing control focused.
    if (UpdateData(true))
        EndDialog(TDIDC_OK);
}

void CTdDialog::OnCancel() {
    EndDialog(TDIDC_CANCEL);
}

void CTdDialog::reject() {
    OnCancel();
}
