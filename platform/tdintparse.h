#pragma once

#include <string_view>

// Parses the text of an integer edit by the classic dialog rule: optional
// blanks or tabs, an optional sign, decimal digits, optional blanks or tabs.
// An empty text is no integer, nor is one whose value is 0 but which does not
// begin with the digit 0 ("-0", "+0"). A value outside the int range is no
// integer either. On false *pnValue is untouched.
bool ParseTdInteger(std::string_view strText, int* pnValue);
