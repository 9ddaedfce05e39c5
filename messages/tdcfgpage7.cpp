#include "tdcfgpage7.h"

#include "tdcfgdata.h"
#include "tdmodal.h"
#include "tdwizardsheet.h"

CTdCfgPage7::CTdCfgPage7(bool bNoFileArg) : CTdCfgPage(IDD_PAGE7, bNoFileArg) {}

bool CTdCfgPage7::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_FINISH);
    return CTdCfgPage::OnSetActive();
}

bool CTdCfgPage7::OnWizardFinish() {
    if (!UpdateData(true))
        return false;
    const CTdCfgData& data = GetData();
    if (!data.WriteAwlFile()) {
        // The model has told the user why. Closing now would throw the whole
        // configuration away; the user can go back and pick another file.
        return false;
    }
    TdMessageBox(QStringLiteral("The file %1 was created successfully!")
                     .arg(QString::fromStdString(data.m_strFileName)),
                 QStringLiteral("Dispomat"), TDMB_OK);
    return true;
}
