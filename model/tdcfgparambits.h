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

// The parameter block's bytes, by offset from its first byte. Its words are
// written high byte first.
enum : int {
    kParamMarker = 0,      // the letters "T" and "D", bytes 0 and 1
    kParamByte2 = 2,       // the settings of byte 2, above
    kParamByte3 = 3,       // the settings of byte 3, above
    kParamMsgCount = 4,    // number of messages, 1..80
    kParamFKeyByte = 5,    // the bit-memory byte n of Mn for the function keys
    kParamMsgStart = 6,    // word: first byte of the messages
    kParamEnableStart = 8, // word: first byte of the enable flags
    kParamPassword = 10,   // word: the password, when the block has it
    kParamCharSet = 12,    // word: the character-set code, when the block has it
    kParamMinLength = 10,  // bytes of a block without the two optional words
    kParamWordLength = 2,  // bytes of each optional word
};

// Bytes 0 and 1 of every parameter block: "T" and "D".
constexpr uint8_t kParamMarkerBytes[2] = {0x54, 0x44};

// High byte (0..255) of the 16-bit word w.
constexpr int GetWordHigh(int w) {
    return (w >> 8) & 0xFF;
}
// Low byte (0..255) of the 16-bit word w.
constexpr int GetWordLow(int w) {
    return w & 0xFF;
}
// The 16-bit word (0..65535) of high byte nHigh and low byte nLow; each is cut to its low 8 bits.
constexpr int MakeWord(int nHigh, int nLow) {
    return (nHigh & 0xFF) << 8 | (nLow & 0xFF);
}
