#pragma once

#include "tdcfgdata.h"

#include <ostream>
#include <string>

// How the symbol list is written.
struct CTdCfgSymbolOptions {
    std::string m_strPrefix = "TD_"; // in front of every name
    char m_chDelimiter = ',';        // between the fields of a record
};

// True when names with strPrefix in front are identifiers: the prefix is
// empty, or a letter or '_' followed by letters, digits and '_'.
bool IsValidSymbolPrefix(const std::string& strPrefix);
// True for a delimiter that a CSV reader can tell from the fields: one
// character other than a quote or a line break.
bool IsValidCsvDelimiter(const std::string& strDelimiter);

// tdcfg symbols: the symbol list for the PLC program as CSV (RFC 4180, CR
// LF line ends) with the header row Name,Address,Type,Comment. First the
// data block itself and the function-key byte, then per message its enable
// bit; per field its value, its edit notification bit (editable fields) and
// its acknowledgement notification bit (messages to acknowledge). Names
// such as TD_MSG02_F1_VALUE follow the message number and the field's place
// in the message, so they stay the same as long as the fields do.
void WriteSymbols(const CTdCfgData& d, const CTdCfgSymbolOptions& options, std::ostream& out);
