/*
 * Builds text from string-table templates. AppendFormat walks the template and hands each number
 * to AppendDecimal or AppendHex. Both fill a small buffer from its end backwards and append the
 * used tail. FormatTd wraps AppendFormat to return a fresh string.
 */
#include "tdcfgformat.h"

#include <cstdio>

void AppendDecimal(std::string& out, long long nValue) {
    char aBuf[24];
    // Digits are written right to left from the buffer end; the at most 19 digits of a long long
    // and its sign fit in 24 bytes.
    char* p = aBuf + sizeof aBuf;
    // Work on the magnitude as unsigned so that the most negative value is safe.
    unsigned long long u = nValue < 0 ? 0ULL - static_cast<unsigned long long>(nValue)
                                      : static_cast<unsigned long long>(nValue);
    // A do-while, so that zero still yields the single digit "0".
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (nValue < 0)
        *--p = '-';
    out.append(p, aBuf + sizeof aBuf);
}

void AppendHex(std::string& out, unsigned nValue, bool bUpper, int nMinDigits) {
    const char* pszDigits = bUpper ? "0123456789ABCDEF" : "0123456789abcdef";
    char aBuf[16];
    char* p = aBuf + sizeof aBuf;
    int nDigits = 0;
    do {
        *--p = pszDigits[nValue & 0xF];
        nValue >>= 4;
        ++nDigits;
    } while (nValue);
    // Padding is capped at 8 digits so that a large nMinDigits cannot run past the 16-byte buffer;
    // 0xA with nMinDigits 4 gives "000A".
    while (nDigits < nMinDigits && nDigits < 8) {
        *--p = '0';
        ++nDigits;
    }
    out.append(p, aBuf + sizeof aBuf);
}

void AppendFormat(std::string& out, std::string_view tmpl, std::initializer_list<CTdArg> args) {
    const auto* itArg = args.begin();
    for (size_t i = 0; i < tmpl.size(); ++i) {
        char c = tmpl[i];
        // A lone % at the very end of the template is copied as text.
        if (c != '%' || i + 1 == tmpl.size()) {
            out.push_back(c);
            continue;
        }
        char cSpec = tmpl[++i];
        if (cSpec == '%') {
            out.push_back('%');
            continue;
        }
        // Each conversion takes the next argument even when its kind does not match, so later
        // conversions stay aligned; once args run out the field stays empty.
        const CTdArg* pArg = itArg != args.end() ? itArg++ : nullptr;
        switch (cSpec) {
        case 'd':
            if (pArg && !pArg->m_bText)
                AppendDecimal(out, pArg->m_nValue);
            break;
        case 'x':
        case 'X':
            if (pArg && !pArg->m_bText)
                AppendHex(out, static_cast<unsigned>(pArg->m_nValue), cSpec == 'X');
            break;
        case 's':
            if (pArg && pArg->m_bText)
                out.append(pArg->m_strText);
            break;
        default:
            // Not a conversion we know: keep it as text.
            out.push_back('%');
            out.push_back(cSpec);
            // An unknown conversion hands its argument back to the next one: "%q%d" with {5} gives
            // "%q5".
            if (pArg)
                --itArg;
            break;
        }
    }
}

std::string FormatTd(std::string_view tmpl, std::initializer_list<CTdArg> args) {
    std::string out;
    AppendFormat(out, tmpl, args);
    return out;
}

std::string FormatPassword(int nPassword) {
    char sz[16];
    // 16 bytes hold any int with its sign, so a number longer than four digits is kept whole.
    std::snprintf(sz, sizeof sz, "%04d", nPassword);
    return sz;
}
