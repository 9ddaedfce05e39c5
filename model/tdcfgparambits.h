#pragma once

#include <cstdint>

// The settings packed into bytes 2 and 3 of the parameter block. Byte 2:
// bits 0..3 the update rate, bits 4..6 the language index plus 1, bit 7
// character set 4. Byte 3: bits 0..3 non-zero for 40-character messages
// (written as 1), bit 4 the forced menu, bit 5 the time-of-day menu, bit 6
// the password, bit 7 a character-set word behind the password word.
struct CTdCfgParamBits {
    int m_nLanguageCode = 0;       // 0..7: language index plus 1
    int m_nUpdateRate = 0;         // 0..15
    bool m_bCharSet4 = false;      // character set code 4
    bool m_bLongMessages = false;  // 40 characters per message, else 20
    bool m_bForceMenu = false;     // the forced menu is on
    bool m_bTimeOfDayMenu = false; // the time-of-day menu is on
    bool m_bPassword = false;      // a password word follows the enable-flag word
    bool m_bCharSetWord = false;   // a character-set word follows the password word

    bool operator==(const CTdCfgParamBits&) const = default;
};

// Byte 2 (0..255) of the parameter block for bits; values out of range are cut to their bits.
uint8_t EncodeParamByte2(const CTdCfgParamBits& bits);
// Byte 3 (0..255) of the parameter block for bits.
uint8_t EncodeParamByte3(const CTdCfgParamBits& bits);
// The settings that bytes 2 and 3 (each 0..255) of a parameter block hold.
CTdCfgParamBits DecodeParamBits(uint8_t nByte2, uint8_t nByte3);
