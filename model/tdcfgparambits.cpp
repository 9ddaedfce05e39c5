/*
 * Packs the parameter-block settings into bytes 2 and 3 and unpacks them; each field is masked to
 * its bit width, so decoding an encoded pair gives back the same settings when every field is in
 * range.
 */
#include "tdcfgparambits.h"

namespace {
constexpr uint8_t kCharSet4 = 0x80;
constexpr uint8_t kLongMessages = 0x0F;
constexpr uint8_t kForceMenu = 0x10;
constexpr uint8_t kTimeOfDayMenu = 0x20;
constexpr uint8_t kPassword = 0x40;
constexpr uint8_t kCharSetWord = 0x80;
} // namespace

uint8_t EncodeParamByte2(const CTdCfgParamBits& bits) {
    // Example: character set 4, language code 3 and update rate 5 give 0x80 | 0x30 | 0x05 = 0xB5.
    return static_cast<uint8_t>((bits.m_bCharSet4 ? kCharSet4 : 0) |
                                (bits.m_nLanguageCode & 7) << 4 | (bits.m_nUpdateRate & 0x0F));
}

uint8_t EncodeParamByte3(const CTdCfgParamBits& bits) {
    return static_cast<uint8_t>(
        (bits.m_bCharSetWord ? kCharSetWord : 0) | (bits.m_bPassword ? kPassword : 0) |
        (bits.m_bTimeOfDayMenu ? kTimeOfDayMenu : 0) | (bits.m_bForceMenu ? kForceMenu : 0) |
        (bits.m_bLongMessages ? 1 : 0));
}

CTdCfgParamBits DecodeParamBits(uint8_t nByte2, uint8_t nByte3) {
    CTdCfgParamBits bits;
    bits.m_nUpdateRate = nByte2 & 0x0F;
    bits.m_nLanguageCode = (nByte2 >> 4) & 7;
    bits.m_bCharSet4 = (nByte2 & kCharSet4) != 0;
    // Any non-zero low nibble counts, so a byte 3 of 0x02 re-encodes as 0x01.
    bits.m_bLongMessages = (nByte3 & kLongMessages) != 0;
    bits.m_bForceMenu = (nByte3 & kForceMenu) != 0;
    bits.m_bTimeOfDayMenu = (nByte3 & kTimeOfDayMenu) != 0;
    bits.m_bPassword = (nByte3 & kPassword) != 0;
    bits.m_bCharSetWord = (nByte3 & kCharSetWord) != 0;
    return bits;
}
