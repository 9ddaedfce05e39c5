#pragma once

#include "tdcfgdata.h"
#include "tdcfgvalidation.h"

#include <ostream>
#include <string>
#include <vector>

// One line of show: a setting or a region, by its name.
struct CTdCfgShowLine {
    std::string m_strName;  // "Function keys", "enable flags"
    std::string m_strValue; // "M10.0 - M10.7", "DBB14 (1 byte)"
};

// The settings as show lists them, in its order.
std::vector<CTdCfgShowLine> GetShowSettings(const CTdCfgData& d);
// The pointer word (when set) and the three regions as show lists them.
std::vector<CTdCfgShowLine> GetShowLayout(const CTdCfgData& d);

// tdcfg show: the configuration for a person to read. Settings, the three
// regions with their byte ranges, then every configured message with its
// address, enable bit, text rows and fields; each of aProblems (as
// ValidateConfig finds them) stands as "problem: ..." where it lies.
void WriteShow(const CTdCfgData& d, const std::vector<CTdCfgProblem>& aProblems, std::ostream& out);
