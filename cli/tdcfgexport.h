#pragma once

#include "tdcfgdata.h"

#include <nlohmann/json.hpp>

#include <string>

// The version of the document that export writes and import reads.
constexpr const char* kDocumentFormat = "tdcfg/1";

// tdcfg export: the configuration as one JSON document, "format" first.
// Settings by name, the layout, and each configured message with its number
// (1..80) as runs of text and fields, each run with its row (1 or 2); text
// in UTF-8 with trailing blanks of a row left out; fields by their named
// properties and their column (1..20). nPasswordWord is the password word
// the file holds (-1 when it has none), so that a password kept only for
// the character-set word survives. False, with *pstrError, when the record
// has a problem that ValidateConfig names (the first of them).
bool ExportJson(const CTdCfgData& d, int nPasswordWord, nlohmann::ordered_json* pDoc,
                std::string* pstrError);

// The document as text: indented by two, one line feed at the end, and DEL
// and the C1 controls written as \u escapes so that a diff shows them.
std::string DumpJson(const nlohmann::ordered_json& doc);
