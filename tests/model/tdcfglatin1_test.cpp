/*
 * Tests the conversion between Latin-1 bytes and UTF-8 in both directions, and the offset and code
 * point that Utf8ToLatin1 reports for text Latin-1 cannot hold.
 */
#include "tdcfglatin1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Latin1, EveryByteGoesToUtf8AndBack) {
    std::string strAll;
    for (int c = 1; c < 256; ++c)
        strAll += static_cast<char>(c);
    const std::string strUtf8 = Latin1ToUtf8(strAll);
    // Bytes 1 to 127 stay one byte each and 128 to 255 become two bytes, so 255 input bytes grow
    // to 383.
    EXPECT_EQ(strUtf8.size(), 127u + 2 * 128u);
    std::string strBack;
    ASSERT_TRUE(Utf8ToLatin1(strUtf8, &strBack));
    EXPECT_EQ(strBack, strAll);
    EXPECT_EQ(Latin1ToUtf8("\xC4pfel"), "\xC3\x84pfel"); // Ä
}

TEST(Latin1, RefusesWhatLatin1CannotHold) {
    struct Case {
        const char* pszName;
        std::string strUtf8;
        size_t nOffset;
        long nCodePoint;
    } const aCases[] = {
        {"Greek capital omega", "ab\xCE\xA9", 2, 0x3A9},
        {"euro sign", "\xE2\x82\xAC", 0, 0x20AC},
        {"emoji", "x\xF0\x9F\x98\x80", 1, 0x1F600},
        {"lone continuation byte", "a\x80", 1, -1},
        {"cut sequence", "a\xC3", 1, -1},
        {"overlong form of A", "\xC1\x81", 0, -1},
        {"surrogate", "\xED\xA0\x80", 0, -1},
    };
    // Every case must leave the output string untouched. The offset is where the offending
    // sequence starts, and the code point is -1 when the bytes are not valid UTF-8 at all, as with
    // an overlong form or a surrogate.
    for (const Case& c : aCases) {
        std::string strOut = "kept";
        CTdCfgUtf8Error error;
        EXPECT_FALSE(Utf8ToLatin1(c.strUtf8, &strOut, &error)) << c.pszName;
        EXPECT_EQ(strOut, "kept") << c.pszName;
        EXPECT_EQ(error.m_nOffset, c.nOffset) << c.pszName;
        EXPECT_EQ(error.m_nCodePoint, c.nCodePoint) << c.pszName;
    }
}

} // namespace
