#pragma once

// UTF-8 and the UTF-16 of the wide Windows calls.

#include <string>
#include <string_view>

// False when strUtf8 is not valid UTF-8 or holds a zero byte.
bool ConvertUtf8ToWide(std::string_view strUtf8, std::wstring* pstrWide);
std::string ConvertWideToUtf8(std::wstring_view strWide);
// The system's text for an error code from GetLastError, in UTF-8.
std::string DescribeWindowsError(unsigned long nError);
