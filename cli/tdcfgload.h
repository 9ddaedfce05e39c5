#pragma once

#include "tdcfgdata.h"
#include "tdcfgreadresult.h"

#include <string>

// Reads an AWL file into d as the wizard reads it. On false, *pstrDiag gets
// the reader's diagnostic as "FILE:LINE: reason", or "FILE: reason" when the
// failure belongs to no line.
bool LoadAwlFile(const std::string& strPath, CTdCfgData& d, CTdCfgReadResult& result,
                 std::string* pstrDiag);
