#include "tdcfgmsgboxreport.h"

#include "tdmodal.h"
#include "tdresources.h"

void CTdCfgMsgBoxReport::ReportError(int nStringId, const std::string&) {
    // The detail is for diagnostics; the user sees the table's message.
    TdMessageBox(LoadTdQString(nStringId), TDMB_OK | TDMB_ICONSTOP);
}

CTdCfgMsgBoxReportScope::CTdCfgMsgBoxReportScope() : m_pPrevious(SetTdCfgReport(&m_report)) {}

CTdCfgMsgBoxReportScope::~CTdCfgMsgBoxReportScope() {
    SetTdCfgReport(m_pPrevious);
}
