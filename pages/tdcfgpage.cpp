#include "tdcfgpage.h"

#include "resource.h"
#include "tdresources.h"

namespace {

// One title text that all pages share, loaded once.
const std::string& VersionTitle() {
    static const std::string strTitle = LoadTdText(IDS_TITLE);
    return strTitle;
}

} // namespace

CTdCfgPage::CTdCfgPage(int nTemplateId, CTdCfgData& data, bool bNoFileArg)
    : CTdPage(FindDlgTemplate(nTemplateId)), m_data(data), m_bNoFileArg(bNoFileArg) {
    if (bNoFileArg)
        SetTitle(VersionTitle());
}
