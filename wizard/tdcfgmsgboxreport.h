#pragma once

#include "tdcfgreport.h"

// Shows the model's failure reports to the user: the message of the
// reported string id, with the model's reason on a line below it, in a
// message box with the stop icon and an OK button.
class CTdCfgMsgBoxReport : public CTdCfgReport {
public:
    void ReportError(int nStringId, const std::string& strDetail) override;
};

// Installs a CTdCfgMsgBoxReport for its lifetime.
class CTdCfgMsgBoxReportScope {
public:
    CTdCfgMsgBoxReportScope();
    ~CTdCfgMsgBoxReportScope();
    CTdCfgMsgBoxReportScope(const CTdCfgMsgBoxReportScope&) = delete;
    CTdCfgMsgBoxReportScope& operator=(const CTdCfgMsgBoxReportScope&) = delete;

private:
    CTdCfgMsgBoxReport m_report;
    CTdCfgReport* m_pPrevious;
};
