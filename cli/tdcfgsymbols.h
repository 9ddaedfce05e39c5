#pragma once

#include "tdcfgdata.h"

#include <ostream>

// tdcfg symbols: the symbol list for the PLC program as CSV (RFC 4180, CR
// LF line ends) with the header row Name,Address,Type,Comment. Per message
// its enable bit; per field its value, its edit notification bit (editable
// fields) and its acknowledgement notification bit (messages to
// acknowledge). Names such as TD_MSG02_F1_VALUE follow the message number
// and the field's place in the message, so they stay the same as long as
// the fields do.
void WriteSymbols(const CTdCfgData& d, std::ostream& out);
