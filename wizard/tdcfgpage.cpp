/*
 * Shared base of the wizard's pages: the version title is loaded once for all of them, and each
 * page reaches the record through the sheet it sits on.
 */
#include "tdcfgpage.h"

#include "resource.h"
#include "tdcfgwizard.h"
#include "tdresources.h"

namespace {

// One title text that all pages share, loaded once.
const QString& VersionTitle() {
    static const QString strTitle = LoadTdQString(IDS_TITLE);
    return strTitle;
}

} // namespace

CTdCfgPage::CTdCfgPage(int nTemplateId, bool bNoFileArg) : CTdPage(FindDlgTemplate(nTemplateId)) {
    if (bNoFileArg)
        SetTitle(VersionTitle());
}

CTdCfgWizard& CTdCfgPage::GetWizard() const {
    return *static_cast<CTdCfgWizard*>(GetSheet());
}

CTdCfgData& CTdCfgPage::GetData() const {
    return GetWizard().m_data;
}
