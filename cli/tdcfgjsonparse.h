#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// Why a text is not a document: a syntax error at a line and column; or, at
// its path, a key that an object holds twice, a number too large to hold or
// a container nested deeper than any document is.
struct CTdCfgJsonError {
    int m_nLine = 0;         // 1-based line of a syntax error; 0 for a duplicate key
    int m_nColumn = 0;       // 1-based column (in bytes) of a syntax error
    std::string m_strPath;   // path such as "layout.blockStart", "document" for the whole
    std::string m_strReason; // "syntax error while parsing value - ...", "duplicate key"
};

// Parses JSON text without exceptions, refusing an object that holds a key
// twice (so that a merge that left two values does not let the last win
// silently). False, with *pError, when the text is not such a document.
bool ParseJsonText(std::string_view strText, nlohmann::ordered_json* pDoc, CTdCfgJsonError* pError);
