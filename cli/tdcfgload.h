#pragma once

#include "tdcfgdata.h"
#include "tdcfgreadresult.h"
#include "tdcfgvalidation.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Reads an AWL file into d as the wizard reads it; "-" reads standard input
// from in. On false, *pstrDiag gets the reader's diagnostic as
// "FILE:LINE: reason", or "tdcfg: FILE: reason" when the failure belongs to
// no line (with the system's reason when the file cannot be opened).
bool LoadAwlFile(const std::string& strPath, std::istream& in, CTdCfgData& d,
                 CTdCfgReadResult& result, std::string* pstrDiag);

// Writes each problem of the configuration read from strPath on err as
// "tdcfg: FILE: problem"; true when there is none.
bool ReportProblems(const std::string& strPath, const std::vector<CTdCfgProblem>& aProblems,
                    std::ostream& err);
