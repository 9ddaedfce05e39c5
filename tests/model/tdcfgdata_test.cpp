/*
 * Checks the configuration record's defaults, the sizes derived from it, the character-set and
 * language lookup tables, the writability checks and the display-type choice. Each test builds a
 * fresh CTdCfgData, so every case starts from the defaults pinned down by the first test and
 * changes only the fields it names. IsWritable must report a problem as its reason text word for
 * word, so those strings are part of what is tested.
 */
#include "tdcfgdata.h"
#include "tdcfgdisplaytype.h"
#include "tdcfgtables.h"

#include <gtest/gtest.h>

namespace {

TEST(CTdCfgData, DefaultsDescribeOneBlankMessage) {
    CTdCfgData d;
    EXPECT_EQ(d.m_nLanguage, 0);
    EXPECT_EQ(d.m_nCharSet, 3);
    EXPECT_EQ(d.m_bTimeOfDayMenu, 1);
    EXPECT_EQ(d.m_bForceMenu, 1);
    EXPECT_FALSE(d.m_bPassword);
    EXPECT_EQ(d.m_nPassword, 6317);
    EXPECT_EQ(d.m_nFKeyByte, 0);
    EXPECT_EQ(d.m_nUpdateRate, 0);
    EXPECT_EQ(d.m_nMsgChars, 20);
    EXPECT_EQ(d.m_nMsgCount, 1);
    EXPECT_EQ(d.m_nBlockStart, 0);
    EXPECT_EQ(d.m_nEnableStart, 12);
    EXPECT_EQ(d.m_nMsgStart, 32);
    EXPECT_EQ(d.m_nDbNumber, 1);
    EXPECT_TRUE(d.m_strFileName.empty());
    for (int v = 0; v < kMaxMessages; ++v) {
        EXPECT_EQ(d.m_abMsgAck[v], 0);
        for (int k = 0; k < kMessageBytes; ++k)
            ASSERT_EQ(d.m_abMsgText[v][k], 0x20) << "message " << v << " byte " << k;
    }
    // With character set 3 and no password the block is the 10-byte base, one message needs one
    // enable byte, and message 0 starts at m_nMsgStart itself.
    EXPECT_EQ(d.GetBlockLength(), 10);
    EXPECT_EQ(d.GetEnableBytes(), 1);
    EXPECT_EQ(d.GetMsgAddress(0), 32);
}

TEST(CTdCfgData, SetDefaultsResetsEverythingButThePointerWordFlag) {
    CTdCfgData d;
    d.m_bBlockPointer = true;
    d.m_nCharSet = 256;
    d.m_nMsgCount = 80;
    d.m_strFileName = "x.awl";
    d.m_abMsgText[79][39] = 0x41;
    d.m_abMsgAck[5] = 1;
    // The changed fields go back to their defaults, down to the last byte of the last message, but
    // m_bBlockPointer keeps the value set above.
    d.SetDefaults();
    EXPECT_TRUE(d.m_bBlockPointer);
    EXPECT_EQ(d.m_nCharSet, 3);
    EXPECT_EQ(d.m_nMsgCount, 1);
    EXPECT_TRUE(d.m_strFileName.empty());
    EXPECT_EQ(d.m_abMsgText[79][39], 0x20);
    EXPECT_EQ(d.m_abMsgAck[5], 0);
}

// The base block is 10 bytes, and a password adds a 2-byte word, giving 12. Any character-set code
// other than 3 or 4 adds a character-set word as well, giving 14 even without a password. So
// HasPasswordWord holds whenever the length reaches 12.
TEST(CTdCfgData, ParameterBlockLengthFollowsPasswordAndCharacterSet) {
    struct Case {
        int nCharSet;
        bool bPassword;
        int nLength;
    } const aCases[] = {
        {3, false, 10}, {4, false, 10}, {3, true, 12},  {4, true, 12},
        {0, false, 14}, {1, true, 14},  {2, false, 14}, {256, false, 14},
    };
    for (const Case& c : aCases) {
        CTdCfgData d;
        d.m_nCharSet = c.nCharSet;
        d.m_bPassword = c.bPassword;
        EXPECT_EQ(d.GetBlockLength(), c.nLength) << c.nCharSet << " " << c.bPassword;
        EXPECT_EQ(d.HasPasswordWord(), c.nLength >= 12);
        EXPECT_EQ(d.HasCharSetWord(), c.nLength == 14);
    }
}

TEST(CTdCfgData, EnableBitsRunFromBit7OfTheFirstByte) {
    CTdCfgData d;
    struct Case {
        int v, nByte, nBit;
    } const aCases[] = {{0, 12, 7}, {7, 12, 0}, {8, 13, 7}, {79, 21, 0}};
    for (const Case& c : aCases) {
        // Message v lies in byte m_nEnableStart + v / 8 at bit 7 - v % 8; message 79 gives 12 + 9
        // = byte 21, bit 0.
        EXPECT_EQ(d.GetEnableByte(c.v), c.nByte) << c.v;
        EXPECT_EQ(d.GetEnableBit(c.v), c.nBit) << c.v;
    }
    // The enable area is the message count rounded up to whole bytes: 9 messages need 2 bytes, 80
    // need 10.
    for (auto [nCount, nBytes] : {std::pair{1, 1}, {8, 1}, {9, 2}, {80, 10}}) {
        d.m_nMsgCount = nCount;
        EXPECT_EQ(d.GetEnableBytes(), nBytes) << nCount;
    }
}

// Character-set codes are not table indices: code 256 is stored at name entry 5. Code 5 itself and
// the codes next to 256 are unknown and give an empty name.
TEST(CTdCfgTables, CharacterSetCode256UsesNameEntry5) {
    EXPECT_EQ(GetCharSetName(256), "Simplified Chinese");
    EXPECT_EQ(GetCharSetIndex(256), 5);
    EXPECT_EQ(GetCharSetCode(5), 256);
    EXPECT_EQ(GetCharSetName(3), "Original RT22");
    for (int nBad : {-1, 5, 6, 255, 257})
        EXPECT_TRUE(GetCharSetName(nBad).empty()) << nBad;
    // Languages 0 to 5 and update-rate codes 0 to 15 have texts; one past the end of either gives
    // an empty string.
    EXPECT_EQ(GetLanguageName(5), "Chinese");
    EXPECT_TRUE(GetLanguageName(6).empty());
    EXPECT_EQ(GetUpdateRateText(15), "Every 15 seconds");
    EXPECT_TRUE(GetUpdateRateText(16).empty());
}

TEST(CTdCfgData, IsWritableRefusesWhatTheFileCannotCarry) {
    struct Case {
        const char* pszName;
        void (*pfnBreak)(CTdCfgData&);
        const char* pszReason;
    } const aCases[] = {
        {"language", [](CTdCfgData& d) { d.m_nLanguage = 6; }, "language index 6 is not 0..5"},
        {"update rate", [](CTdCfgData& d) { d.m_nUpdateRate = -1; },
         "update interval code -1 is not 0..15"},
        {"character set", [](CTdCfgData& d) { d.m_nCharSet = 5; },
         "character set code 5 is unknown"},
        {"no messages", [](CTdCfgData& d) { d.m_nMsgCount = 0; }, "message count 0 is not 1..80"},
        {"81 messages", [](CTdCfgData& d) { d.m_nMsgCount = 81; }, "message count 81 is not 1..80"},
        {"message size", [](CTdCfgData& d) { d.m_nMsgChars = 30; },
         "message size 30 is not 20 or 40"},
        {"M byte", [](CTdCfgData& d) { d.m_nFKeyByte = 256; },
         "function-key byte M256 is not M0..M255"},
        {"negative block", [](CTdCfgData& d) { d.m_nBlockStart = -2; },
         "parameter block start -2 is not 0 to 65535"},
        {"block beyond a word", [](CTdCfgData& d) { d.m_nBlockStart = 70000; },
         "parameter block start 70000 is not 0 to 65535"},
        {"negative messages", [](CTdCfgData& d) { d.m_nMsgStart = -1; },
         "message start -1 is not 0 to 65535"},
        {"password word", [](CTdCfgData& d) { d.m_bPassword = true, d.m_nPassword = 70000; },
         "password 70000 does not fit a word"},
        {"flags on block", [](CTdCfgData& d) { d.m_nEnableStart = 9; },
         "enable flags overlap the parameter block"},
        {"messages on flags", [](CTdCfgData& d) { d.m_nMsgStart = 12; },
         "messages overlap the enable flags"},
        {"pointer on block", [](CTdCfgData& d) { d.m_bBlockPointer = true, d.m_nBlockStart = 1; },
         "pointer word overlaps the parameter block"},
        {"pointer on flags",
         [](CTdCfgData& d) {
             // The block moves to 40 so the pointer word can take bytes 0 and 1, and the messages
             // move to 60 so they clear the block. Only the flags at byte 1 then collide with the
             // pointer word.
             d.m_bBlockPointer = true, d.m_nBlockStart = 40, d.m_nEnableStart = 1;
             d.m_nMsgStart = 60;
         },
         "pointer word overlaps the enable flags"},
    };
    for (const Case& c : aCases) {
        CTdCfgData d;
        // The defaults alone must be writable, so any refusal comes from the single field pfnBreak
        // changed.
        ASSERT_TRUE(d.IsWritable());
        c.pfnBreak(d);
        std::string strReason;
        EXPECT_FALSE(d.IsWritable(&strReason)) << c.pszName;
        EXPECT_EQ(strReason, c.pszReason) << c.pszName;
    }
}

TEST(CTdCfgData, IsWritableAcceptsRegionsInAnyOrder) {
    CTdCfgData d;
    // This gives a pointer word at 0 and 1, flags at 2, messages at 20 to 39 and the block at 100
    // to 109. Regions need not come in the defaults' order; they only must not overlap.
    d.m_nBlockStart = 100;
    d.m_bBlockPointer = true;
    d.m_nMsgStart = 20;
    d.m_nEnableStart = 2;
    EXPECT_TRUE(d.IsWritable());
    d.m_nEnableStart = 300; // behind the parameter block
    EXPECT_TRUE(d.IsWritable());
}

} // namespace

// The display type follows the character set and the language alone.
TEST(DisplayType, Zr08OnlyWithItsCharacterSetAndLanguages) {
    struct Case {
        int nCharSet;
        int nLanguage;
        ETdCfgDisplayType eWant;
    } const aCases[] = {
        {3, 0, ETdCfgDisplayType::Zr08},   {3, 1, ETdCfgDisplayType::Zr08},
        {3, 2, ETdCfgDisplayType::Rt22},   {3, -1, ETdCfgDisplayType::Rt22},
        {0, 0, ETdCfgDisplayType::Rt22},   {4, 1, ETdCfgDisplayType::Rt22},
        {256, 0, ETdCfgDisplayType::Rt22},
    };
    // Zr08 needs character set 3 with language 0 or 1. Any other set, or any other language
    // including -1, gives Rt22.
    for (const Case& c : aCases) {
        CTdCfgData d;
        d.m_nCharSet = c.nCharSet;
        d.m_nLanguage = c.nLanguage;
        EXPECT_EQ(GetDisplayType(d), c.eWant) << c.nCharSet << " " << c.nLanguage;
    }
}
