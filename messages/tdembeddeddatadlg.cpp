#include "tdembeddeddatadlg.h"

#include "resource.h"

CTdEmbeddedDataDlg::CTdEmbeddedDataDlg(QWidget* pParent)
    : CTdDialog(FindDlgTemplate(IDD_EMBEDDED_DATA), pParent) {}

void CTdEmbeddedDataDlg::OnInitDialog() {
    OnClicked(IDC_ED_DELETE, [this] { EndDialog(IDC_ED_DELETE); });
}
