#include "tdcfgparambits.h"

#include <gtest/gtest.h>

// Every combination of the settings survives encode then decode.
TEST(TdCfgParamBits, EncodeThenDecodeIsTheIdentity) {
    for (int n = 0; n < 8 * 16 * 64; ++n) {
        CTdCfgParamBits bits;
        bits.m_nLanguageCode = n & 7;
        bits.m_nUpdateRate = (n >> 3) & 0x0F;
        const int nFlags = n >> 7;
        bits.m_bCharSet4 = (nFlags & 1) != 0;
        bits.m_bLongMessages = (nFlags & 2) != 0;
        bits.m_bForceMenu = (nFlags & 4) != 0;
        bits.m_bTimeOfDayMenu = (nFlags & 8) != 0;
        bits.m_bPassword = (nFlags & 16) != 0;
        bits.m_bCharSetWord = (nFlags & 32) != 0;
        ASSERT_EQ(DecodeParamBits(EncodeParamByte2(bits), EncodeParamByte3(bits)), bits) << n;
    }
}

// Every pair of bytes decodes and encodes back to itself, except that any
// non-zero low nibble of byte 3 (40 characters) is written as 1.
TEST(TdCfgParamBits, DecodeThenEncodeKeepsEveryByte) {
    for (int b2 = 0; b2 < 256; ++b2) {
        for (int b3 = 0; b3 < 256; ++b3) {
            const CTdCfgParamBits bits =
                DecodeParamBits(static_cast<uint8_t>(b2), static_cast<uint8_t>(b3));
            ASSERT_EQ(EncodeParamByte2(bits), b2);
            ASSERT_EQ(EncodeParamByte3(bits), (b3 & 0xF0) | ((b3 & 0x0F) != 0 ? 1 : 0)) << b3;
        }
    }
}

// The bit positions themselves, as a file holds them.
TEST(TdCfgParamBits, BitPositions) {
    const CTdCfgParamBits bits = DecodeParamBits(0xA7, 0x51);
    EXPECT_TRUE(bits.m_bCharSet4);
    EXPECT_EQ(bits.m_nLanguageCode, 2);
    EXPECT_EQ(bits.m_nUpdateRate, 7);
    EXPECT_TRUE(bits.m_bLongMessages);
    EXPECT_TRUE(bits.m_bForceMenu);
    EXPECT_FALSE(bits.m_bTimeOfDayMenu);
    EXPECT_TRUE(bits.m_bPassword);
    EXPECT_FALSE(bits.m_bCharSetWord);
}
