#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// Parses JSON text without exceptions; false, with *pstrError naming line
// and column ("parse error at line 2, column 16: ..."), when it is not JSON.
bool ParseJsonText(std::string_view strText, nlohmann::ordered_json* pDoc, std::string* pstrError);
