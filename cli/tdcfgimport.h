#pragma once

#include "tdcfgdata.h"

#include <nlohmann/json.hpp>

#include <string>

// tdcfg import: the inverse of export. Fills d, reset to the defaults
// first, from a document; a setting the document leaves out keeps its
// default. False, with *pstrError as "PATH: problem" (such as
// "messages[2].runs[1].digits: must be 0 to 7"), at the first thing wrong:
// an unknown property, a value of the wrong type or outside its range, a
// character Latin-1 cannot hold, a run that does not fit its row, or a
// layout the block layout page refuses. Nothing is cut or dropped.
bool ImportJson(const nlohmann::ordered_json& doc, CTdCfgData& d, std::string* pstrError);
