/*
 * Converts between Latin-1 bytes and UTF-8. Latin1ToUtf8 always succeeds. Utf8ToLatin1 decodes one
 * sequence at a time through DecodeUtf8 and stops at the first one that is malformed or lies above
 * U+00FF.
 */
#include "tdcfglatin1.h"

std::string Latin1ToUtf8(std::string_view strLatin1) {
    std::string strOut;
    strOut.reserve(strLatin1.size());
    for (char ch : strLatin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            strOut += ch;
        } else {
            // The top two bits go into the lead byte and the low six into the continuation byte:
            // 0xE9 becomes 0xC3 0xA9.
            strOut += static_cast<char>(0xC0 | c >> 6);
            strOut += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return strOut;
}

namespace {

// Decodes one UTF-8 sequence at s[*pnPos]; -1 when it is not well formed
// (overlong forms, surrogates and values above U+10FFFF included).
long DecodeUtf8(std::string_view s, size_t* pnPos) {
    const auto c = static_cast<unsigned char>(s[*pnPos]);
    int nMore;
    long nCode, nMin;
    if (c < 0x80) {
        ++*pnPos;
        return c;
    }
    // The lead byte fixes how many continuation bytes follow and the smallest value that length
    // may encode, which is how overlong forms are caught.
    if ((c & 0xE0) == 0xC0) {
        nMore = 1, nCode = c & 0x1F, nMin = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        nMore = 2, nCode = c & 0x0F, nMin = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        nMore = 3, nCode = c & 0x07, nMin = 0x10000;
    } else {
        return -1;
    }
    // The lead byte needs nMore bytes after it; fewer left means a truncated sequence.
    if (s.size() - *pnPos <= static_cast<size_t>(nMore))
        return -1;
    for (int i = 1; i <= nMore; ++i) {
        const auto t = static_cast<unsigned char>(s[*pnPos + static_cast<size_t>(i)]);
        if ((t & 0xC0) != 0x80)
            return -1;
        nCode = nCode << 6 | (t & 0x3F);
    }
    if (nCode < nMin || nCode > 0x10FFFF || (nCode >= 0xD800 && nCode <= 0xDFFF))
        return -1;
    *pnPos += static_cast<size_t>(nMore) + 1;
    return nCode;
}

} // namespace

bool Utf8ToLatin1(std::string_view strUtf8, std::string* pstrLatin1, CTdCfgUtf8Error* pError) {
    std::string strOut;
    strOut.reserve(strUtf8.size());
    for (size_t nPos = 0; nPos < strUtf8.size();) {
        const size_t nStart = nPos;
        const long nCode = DecodeUtf8(strUtf8, &nPos);
        // -1 marks bytes that are not UTF-8, while a value above 0xFF is valid UTF-8 with no
        // Latin-1 byte; both are reported at the sequence's start offset.
        if (nCode < 0 || nCode > 0xFF) {
            if (pError)
                *pError = {nStart, nCode};
            return false;
        }
        strOut += static_cast<char>(nCode);
    }
    *pstrLatin1 = std::move(strOut);
    return true;
}
