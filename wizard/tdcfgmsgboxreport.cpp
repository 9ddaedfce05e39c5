#include "tdcfgmsgboxreport.h"

#include "tdmodal.h"
#include "tdresources.h"

void CTdCfgMsgBoxReport::ReportError(int nStringId, const std::string& strDetail) {
    // The reason goes below the message: without it the user cannot tell a
    // write-protected folder from a device or a full disk.
    QString strText = LoadTdQString(nStringId);
    if (!strDetail.empty())
        strText += QLatin1Char('\n') + QString::fromStdString(strDetail);
    TdMessageBox(strText, TDMB_OK | TDMB_ICONSTOP);
}

CTdCfgMsgBoxReportScope::CTdCfgMsgBoxReportScope() : m_pPrevious(SetTdCfgReport(&m_report)) {}

CTdCfgMsgBoxReportScope::~CTdCfgMsgBoxReportScope() {
    SetTdCfgReport(m_pPrevious);
}
