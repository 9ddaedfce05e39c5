#pragma once

#include "tdcfgdata.h"

#include <string>
#include <vector>

// The rows of message v (0-based) for a person, in UTF-8: one row for 20
// characters, two for 40, each field shown as a placeholder of its length
// ("[##]" for four bytes, "[]" for two), each row exactly as wide as the
// display's. DEL and the C1 controls show as U+FFFD.
std::vector<std::string> GetMessageRowTexts(const CTdCfgData& d, int v);

// The same rows without trailing blanks, joined by " / ": for comments.
std::string GetMessageSummary(const CTdCfgData& d, int v);
