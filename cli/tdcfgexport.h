#pragma once

#include "tdcfgdata.h"

#include <nlohmann/json.hpp>

#include <string>

// tdcfg export: the configuration as one JSON document. Settings by name,
// the layout, and each configured message as runs of text and fields, each
// run with its row (1 or 2); text in UTF-8 with trailing blanks of a row
// left out; fields by their named properties. nPasswordWord is the password
// word the file holds (-1 when it has none), so that a password kept only
// for the character-set word survives. False, with *pstrError, when the
// record holds what a document cannot describe so that import rebuilds it:
// a layout the writer refuses, or a field cut by its row end, without a
// format or with more than 7 digits.
bool ExportJson(const CTdCfgData& d, int nPasswordWord, nlohmann::ordered_json* pDoc,
                std::string* pstrError);
