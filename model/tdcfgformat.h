#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// One argument of a string-table template: a number for %d, %x and %X, a
// text for %s.
struct CTdArg {
    CTdArg(int nValue) : m_nValue(nValue), m_bText(false) {}
    CTdArg(std::string_view strText) : m_nValue(0), m_strText(strText), m_bText(true) {}
    CTdArg(const char* pszText) : CTdArg(std::string_view(pszText)) {}

    int m_nValue;
    std::string_view m_strText;
    bool m_bText;
};

// Appends tmpl to out with its conversions (%d, %s, %x, %X, %%) filled from
// args in order. Templates come from the string table, so a missing or
// mismatched argument yields an empty field instead of undefined behaviour.
void AppendFormat(std::string& out, std::string_view tmpl, std::initializer_list<CTdArg> args);

// The same, returning the text.
std::string FormatTd(std::string_view tmpl, std::initializer_list<CTdArg> args);

// The password as the pages show it: zero-padded to four digits ("0042");
// a longer number, as a file may hold, whole.
std::string FormatPassword(int nPassword);

// Appends nValue in decimal.
void AppendDecimal(std::string& out, long long nValue);

// Appends nValue in hexadecimal without a sign, upper or lower case, with at
// least nMinDigits digits (leading zeros).
void AppendHex(std::string& out, unsigned nValue, bool bUpper, int nMinDigits = 1);
