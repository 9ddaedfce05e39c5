#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Message texts are Latin-1 bytes; people and documents use UTF-8.

// UTF-8 of Latin-1 text: bytes 0x80..0xFF become U+0080..U+00FF (two bytes each).
std::string Latin1ToUtf8(std::string_view strLatin1);

// Where and why Utf8ToLatin1 stopped.
struct CTdCfgUtf8Error {
    size_t m_nOffset = 0;   // byte offset of the offending sequence in the UTF-8 text
    long m_nCodePoint = -1; // the character found, -1 when the bytes are not UTF-8
};

// Latin-1 bytes of UTF-8 text. False at the first sequence that is not
// valid UTF-8 or encodes a character above U+00FF; *pstrLatin1 is then
// untouched and *pError (when given) says where.
bool Utf8ToLatin1(std::string_view strUtf8, std::string* pstrLatin1,
                  CTdCfgUtf8Error* pError = nullptr);
