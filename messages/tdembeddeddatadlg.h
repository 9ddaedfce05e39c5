#pragma once

#include "tddialog.h"

// The Embedded Data dialog (template 131): describes one embedded data field
// of a message. For now it is its template with all controls; it ends with
// OK, Cancel or Delete (1038).
class CTdEmbeddedDataDlg : public CTdDialog {
public:
    explicit CTdEmbeddedDataDlg(QWidget* pParent = nullptr);

protected:
    void OnInitDialog() override;
};
