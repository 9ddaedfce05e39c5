#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

// One CSV field as RFC 4180 wants it: in double quotes, with its quotes
// doubled, when it holds the delimiter, a quote or a line break; as it is
// otherwise.
std::string QuoteCsvField(std::string_view strField, char chDelimiter = ',');

// Writes the fields as one CSV record ending in CR LF.
void WriteCsvRecord(std::ostream& out, std::initializer_list<std::string_view> astrFields,
                    char chDelimiter = ',');
