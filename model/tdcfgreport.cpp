/*
 * One global report pointer, not owned here; setting it returns the previous one for restoring,
 * and errors are dropped while it is null.
 */
#include "tdcfgreport.h"

namespace {
CTdCfgReport* g_pReport = nullptr;
}

CTdCfgReport* SetTdCfgReport(CTdCfgReport* pReport) {
    CTdCfgReport* pOld = g_pReport;
    g_pReport = pReport;
    return pOld;
}

CTdCfgReport* GetTdCfgReport() {
    return g_pReport;
}

void ReportTdCfgError(int nStringId, const std::string& strDetail) {
    if (g_pReport)
        g_pReport->ReportError(nStringId, strDetail);
}
