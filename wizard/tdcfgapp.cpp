#include "tdcfgapp.h"

#include "tdcfgcmdline.h"
#include "tdcfgmsgboxreport.h"
#include "tdcfgwizard.h"
#include "tdresources.h"

bool CTdCfgApp::InitInstance(const std::vector<std::string>& aArgs) {
    InitTdResources();
    // The model's failures (such as a file that cannot be written) reach the
    // user as message boxes.
    CTdCfgMsgBoxReportScope report;
    m_strFileArg = FindTdCfgFileArg(aArgs);
    RunTdCfgWizard(m_strFileArg.empty(), m_strFileArg);
    return false;
}
