#pragma once

#include <string>

// Receives the failures that the model must tell the user about. The model
// owns no user interface: the application installs a report that shows a
// message box, tests install one that records.
class CTdCfgReport {
public:
    virtual ~CTdCfgReport() = default;
    // nStringId: the string-table id of the message for the user (such as 110);
    // strDetail: what exactly failed, for diagnostics.
    virtual void ReportError(int nStringId, const std::string& strDetail) = 0;
};

// Installs pReport (may be null: failures are then not reported); returns the previous one.
CTdCfgReport* SetTdCfgReport(CTdCfgReport* pReport);

// The installed report, or null.
CTdCfgReport* GetTdCfgReport();

// Passes a failure to the installed report, if any.
void ReportTdCfgError(int nStringId, const std::string& strDetail);
