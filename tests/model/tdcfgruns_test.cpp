/*
 * Tests that split a message's bytes into runs of text and fields, row by row, and compose runs
 * back into bytes. The split tests place fields by hand in a blank message. They check each run's
 * row, column, control, format, data and length, including runs cut by a row's end. The compose
 * tests check three things: a round trip over random configurations, blank filling of rows the
 * runs leave short, and that each refused input names the failing run and its fault while leaving
 * the output buffer untouched.
 */
#include "randomconfig.h"
#include "tdcfgruns.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

namespace {

using Message = std::array<uint8_t, kMessageBytes>;

// A message of spaces (0x20), so only the bytes a test sets can form fields; a 40-character
// message holds two 20-byte rows, the second starting at byte 20.
Message Blank() {
    Message msg;
    msg.fill(0x20);
    return msg;
}

TEST(SplitMessageRuns, TextAndFieldsRowByRow) {
    Message msg = Blank();
    std::memcpy(msg.data(), "Temp", 4);
    // Control 0x11 and format 0x11 start the field, and with this format it spans 4 bytes, so 0xAB
    // 0xCD become its data.
    const uint8_t abField[] = {0x11, 0x11, 0xAB, 0xCD};
    std::memcpy(msg.data() + 5, abField, 4);
    msg[20] = 0x08, msg[21] = 0x00; // a field without data opens row 2
    // Five runs are expected: "Temp " in columns 0-4, the field in 5-8, eleven blanks in 9-19
    // closing row 1, the 2-byte field opening row 2, and the text from row 2's column 2 on.
    const std::vector<CTdCfgRun> aRuns = SplitMessageRuns(msg, 40);
    ASSERT_EQ(aRuns.size(), 5u);
    EXPECT_EQ(aRuns[0].m_strText, "Temp ");
    EXPECT_TRUE(aRuns[1].m_bField);
    EXPECT_EQ(aRuns[1].m_nColumn, 5);
    EXPECT_EQ(aRuns[1].m_nControl, 0x11);
    EXPECT_EQ(aRuns[1].m_nFormat, 0x11);
    EXPECT_EQ(aRuns[1].m_abData, (std::vector<uint8_t>{0xAB, 0xCD}));
    EXPECT_EQ(aRuns[2].m_strText, std::string(11, ' '));
    EXPECT_EQ(aRuns[3].m_nRow, 1);
    EXPECT_EQ(aRuns[3].m_nLength, 2);
    EXPECT_EQ(aRuns[4].m_nColumn, 2);
    // 20 characters: row 2 is not part of the message.
    EXPECT_EQ(SplitMessageRuns(msg, 20).size(), 3u);
}

TEST(SplitMessageRuns, FieldCutByTheRowEndIsNotWhole) {
    Message msg = Blank();
    // Row 1 ends at byte 19, so a field starting at 16 keeps only bytes 16-19 and its run is 4
    // long instead of 6.
    msg[16] = 0x10, msg[17] = 0x50; // a Real field needs 6 bytes, 4 are left
    msg[39] = 0x10;                 // a control byte in the last column
    const std::vector<CTdCfgRun> aRuns = SplitMessageRuns(msg, 40);
    // Four runs: text 0-15, the cut field 16-19, row 2's text 20-38, and the lone control byte at
    // 39, which has no room even for its format byte.
    ASSERT_EQ(aRuns.size(), 4u);
    EXPECT_EQ(aRuns[1].m_nLength, 4);
    EXPECT_FALSE(aRuns[1].IsWhole());
    EXPECT_EQ(aRuns[3].m_nLength, 1);
    EXPECT_FALSE(aRuns[3].IsWhole());
    EXPECT_TRUE(aRuns[2].IsWhole());
}

TEST(ComposeMessageRuns, RebuildsWhatSplitGives) {
    std::mt19937 rng(77);
    // The fixed seed 77 makes the 200 random configurations the same on every run, and streaming i
    // names the one that fails.
    for (int i = 0; i < 200; ++i) {
        CTdCfgData d;
        MakeRandomConfig(d, rng, true);
        const TdConstMessage src(d.m_abMsgText[0], kMessageBytes);
        Message msg;
        ASSERT_TRUE(ComposeMessageRuns(SplitMessageRuns(src, d.m_nMsgChars), msg, d.m_nMsgChars));
        // Only the first m_nMsgChars bytes are compared, since the runs describe the message only
        // up to its size.
        EXPECT_EQ(std::memcmp(msg.data(), src.data(), static_cast<size_t>(d.m_nMsgChars)), 0) << i;
    }
}

TEST(ComposeMessageRuns, FillsShortRowsWithBlanks) {
    CTdCfgRun text;
    text.m_strText = "Hi";
    CTdCfgRun field;
    field.m_bField = true, field.m_nRow = 1, field.m_nControl = 0x10, field.m_nFormat = 0x21;
    const CTdCfgRun aRuns[] = {text, field};
    Message msg;
    // Zeroed first, so every blank in the result has to come from ComposeMessageRuns filling the
    // short rows.
    msg.fill(0);
    ASSERT_TRUE(ComposeMessageRuns(aRuns, msg, 40));
    Message want = Blank();
    want[0] = 'H', want[1] = 'i';
    // Format 0x21 takes 6 bytes; the four data bytes the run does not give come out as zeros, and
    // the rest of both rows is blanks.
    const uint8_t abField[] = {0x10, 0x21, 0, 0, 0, 0};
    std::memcpy(want.data() + 20, abField, 6);
    EXPECT_EQ(msg, want);
}

TEST(ComposeMessageRuns, RefusesAndLeavesTheMessageAlone) {
    CTdCfgRun text;
    text.m_strText = std::string(16, 'x');
    CTdCfgRun real;
    // Format 0x52 makes a 6-byte field, so after the 16-character text it needs columns 16-21 of a
    // 20-column row, and five data bytes exceed the four after control and format.
    real.m_bField = true, real.m_nFormat = 0x52;
    CTdCfgRun row2 = text;
    row2.m_nRow = 1;
    CTdCfgRun control = text;
    control.m_strText = "a\x1F";
    CTdCfgRun data = real;
    data.m_abData = {1, 2, 3, 4, 5};
    struct Case {
        const char* pszName;
        std::vector<CTdCfgRun> aRuns;
        int nChars;
        size_t nRun;
        ETdCfgRunFault eFault;
    } const aCases[] = {
        {"field beyond the row", {text, real}, 40, 1, ETdCfgRunFault::NoRoom},
        {"text beyond the row", {text, text}, 40, 1, ETdCfgRunFault::NoRoom},
        {"row 2 of a 20-character message", {row2}, 20, 0, ETdCfgRunFault::BadRow},
        {"rows out of order", {row2, text}, 40, 1, ETdCfgRunFault::BadRow},
        {"control character in text", {control}, 20, 0, ETdCfgRunFault::NotCharacter},
        {"too many data bytes", {data}, 20, 0, ETdCfgRunFault::TooMuchData},
    };
    for (const Case& c : aCases) {
        Message msg;
        // Filled with 0x41 so a refused compose can be seen to leave byte 0 unchanged rather than
        // half-written.
        msg.fill(0x41);
        CTdCfgRunError error;
        EXPECT_FALSE(ComposeMessageRuns(c.aRuns, msg, c.nChars, &error)) << c.pszName;
        EXPECT_EQ(error.m_nRun, c.nRun) << c.pszName;
        EXPECT_EQ(error.m_eFault, c.eFault) << c.pszName;
        EXPECT_EQ(msg[0], 0x41) << c.pszName;
    }
    CTdCfgRunError error;
    const CTdCfgRun aRuns[] = {text, real};
    Message msg;
    ComposeMessageRuns(aRuns, msg, 20, &error);
    // Column 17 is the 1-based form of index 16, and 4 is what remains of the 20-byte row from
    // there.
    EXPECT_EQ(error.Describe(), "needs 6 bytes from column 17, but the row has 4 left");
}

} // namespace
