#include "tdcfgapp.h"

#include "tdcfgcmdline.h"
#include "tdcfgwizard.h"
#include "tdresources.h"
#include "tdtranslation.h"

bool CTdCfgApp::InitInstance(const std::vector<std::string>& aArgs) {
    InitTdResources();
    // The desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) choose
    // the interface's; the file written is the same in every language.
    const CTdTranslationScope translation(GetTdUiLanguages());
    m_strFileArg = FindTdCfgFileArg(aArgs);
    RunTdCfgWizard(m_strFileArg.empty(), m_strFileArg);
    return false;
}
