/*
 * Parses integer edit text in one pass: leading blanks, an optional sign, digits, then trailing
 * blanks; the range and the signed-zero rule are settled only after the whole text is read.
 */
#include "tdintparse.h"

#include <climits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool ParseTdInteger(std::string_view strText, int* pnValue) {
    size_t i = 0;
    while (i < strText.size() && IsBlank(strText[i]))
        ++i;
    if (i == strText.size())
        return false;
    const char chFirst = strText[i];
    bool bNegative = false;
    if (chFirst == '+' || chFirst == '-') {
        bNegative = chFirst == '-';
        ++i;
    }
    if (i == strText.size() || !IsDigit(strText[i]))
        return false;
    // Accumulate as a negative number: its range holds INT_MIN as well.
    long long nValue = 0;
    while (i < strText.size() && IsDigit(strText[i])) {
        nValue = nValue * 10 - (strText[i] - '0');
        // Checked after every digit, so the long long stays bounded and cannot overflow.
        if (nValue < INT_MIN)
            return false;
        ++i;
    }
    while (i < strText.size() && IsBlank(strText[i]))
        ++i;
    if (i != strText.size())
        return false;
    if (!bNegative) {
        // "2147483648" accumulates to -2147483648, which is below -INT_MAX, so it fails;
        // "-2147483648" keeps INT_MIN.
        if (nValue < -static_cast<long long>(INT_MAX))
            return false;
        nValue = -nValue;
    }
    // chFirst is the sign when one was given, so "-0" and "+0" fail here.
    if (nValue == 0 && chFirst != '0')
        return false;
    *pnValue = static_cast<int>(nValue);
    return true;
}
