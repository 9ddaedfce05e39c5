/*
 * Tests the writer that turns a CTdCfgData record into AWL text. Whole files are compared with
 * golden files, and table-driven cases check that chosen lines appear in a given order or not at
 * all. A layout property test parses the declaration and assignment sections into (address, value)
 * pairs and checks every byte of the data block against the record. Two last tests cover a sink
 * that refuses text and a record that fails its own checks.
 */
#include "tdcfgdata.h"
#include "tdcfgsamecontent.h"
#include "tdcfgsink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace {

// Reads in binary so the CRLF line ends stay as written, since the output of WriteToString is
// compared byte for byte against this text.
std::string ReadFile(const std::string& strPath) {
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits only on CRLF, and the text after the last CRLF becomes a final element. For example,
// "a\r\nb\r\n" gives {"a", "b", ""}, and a bare LF stays inside its line.
std::vector<std::string> SplitLines(const std::string& strText) {
    std::vector<std::string> aLines;
    size_t nPos = 0;
    for (;;) {
        size_t nEol = strText.find("\r\n", nPos);
        if (nEol == std::string::npos) {
            aLines.push_back(strText.substr(nPos));
            return aLines;
        }
        aLines.push_back(strText.substr(nPos, nEol - nPos));
        nPos = nEol + 2;
    }
}

// Fills all kRowBytes of the row with spaces before copying, so a short text is padded and a long
// one is cut at kRowBytes. No terminator is written. For example, "Temp " leaves bytes 5 onward as
// spaces.
void SetRow(uint8_t* pRow, const char* pszText) {
    std::memset(pRow, 0x20, kRowBytes);
    std::copy_n(pszText, std::min<size_t>(std::strlen(pszText), kRowBytes), pRow);
}

// German menus, Latin 1, password 4711, M10, three 40-character messages, a
// signed word field with one decimal digit in the second, flags right behind
// the 14-byte parameter block.
CTdCfgData TypicalRun() {
    CTdCfgData d;
    d.m_nLanguage = 1;
    d.m_nCharSet = 0;
    d.m_bPassword = true;
    d.m_nPassword = 4711;
    d.m_nFKeyByte = 10;
    d.m_nMsgChars = 40;
    d.m_nMsgCount = 3;
    d.m_nEnableStart = 14;
    SetRow(d.m_abMsgText[0], "Pump 1 running");
    // With 40 characters a message holds two rows, the second one starting at byte 20.
    SetRow(d.m_abMsgText[0] + 20, "Level OK");
    SetRow(d.m_abMsgText[1], "Temp ");
    // A four-byte field (two descriptor bytes, then two data bytes, as in WorkedFieldExample)
    // followed by the unit text.
    const uint8_t aField[] = {0x10, 0x11, 0x00, 0x00, ' ', 'd', 'e', 'g', 'C'};
    // Runs after SetRow so the field overwrites the padding spaces from byte 5 on; the other order
    // would lose the field.
    std::memcpy(d.m_abMsgText[1] + 5, aField, sizeof aField);
    SetRow(d.m_abMsgText[1] + 20, "Setpoint reached");
    SetRow(d.m_abMsgText[2], "Check filter");
    SetRow(d.m_abMsgText[2] + 20, "Press F1 to ack");
    return d;
}

TEST(WriteAwl, DefaultRecordGivesTheWorkedExample) {
    CTdCfgData d;
    EXPECT_EQ(WriteToString(d), ReadFile(TDWIZARD_TEST_DATA "/default.awl"));
}

TEST(WriteAwl, TypicalRunMatchesItsGoldenFile) {
    // Comparing line by line reports the first differing line number. The size assert comes first
    // so aGot[i] stays in range.
    std::vector<std::string> aGot = SplitLines(WriteToString(TypicalRun()));
    std::vector<std::string> aWant = SplitLines(ReadFile(TDWIZARD_TEST_DATA "/typical.awl"));
    ASSERT_EQ(aGot.size(), aWant.size());
    for (size_t i = 0; i < aWant.size(); ++i)
        EXPECT_EQ(aGot[i], aWant[i]) << "line " << i + 1;
}

// One table-driven case. fnSetUp changes a default record, and the lines are compared whole,
// leading spaces included.
struct EdgeCase {
    const char* pszName;
    std::function<void(CTdCfgData&)> fnSetUp;
    std::vector<std::string> aPresent; // whole lines, in this order
    std::vector<std::string> aAbsent;  // lines that must not occur
};

void PrintTo(const EdgeCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class WriteAwlEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(WriteAwlEdge, WritesTheExpectedLines) {
    const EdgeCase& c = GetParam();
    CTdCfgData d;
    c.fnSetUp(d);
    std::vector<std::string> aLines = SplitLines(WriteToString(d));
    auto it = aLines.begin();
    // Each search starts just after the previous match, so aPresent must occur in its order,
    // though not necessarily adjacently. This lets a line appear once in the declarations and once
    // in the assignments.
    for (const std::string& strLine : c.aPresent) {
        auto itFound = std::find(it, aLines.end(), strLine);
        ASSERT_NE(itFound, aLines.end()) << "missing or out of order: '" << strLine << "'";
        it = itFound + 1;
    }
    // Absent lines are looked for in the whole output, in either section.
    for (const std::string& strLine : c.aAbsent)
        EXPECT_EQ(std::find(aLines.begin(), aLines.end(), strLine), aLines.end()) << strLine;
}

const EdgeCase kEdgeCases[] = {
    {"Rt22NoPassword",
     [](CTdCfgData&) {},
     {"    VB9 : BYTE  := B#16#C;    ", "    VB10 : BYTE;"},
     {}},
    {"BarGraphFrenchUpdate5",
     [](CTdCfgData& d) { d.m_nCharSet = 4, d.m_nLanguage = 2, d.m_nUpdateRate = 5; },
     {"    VB2 : BYTE  := B#16#B5;  //Set Language to French, set Update Every 5 seconds",
      "    VB10 : BYTE;", "    VB2 := B#16#B5;"},
     {}},
    {"PasswordOnGivesTwelveBytes",
     [](CTdCfgData& d) { d.m_bPassword = true, d.m_nPassword = 42; },
     {"    VB3 : BYTE  := B#16#70;  //Set the display to 20 character mode",
      "    VB10 : BYTE  := B#16#0;  //Global Password (if enabled)",
      "    VB11 : BYTE  := B#16#2A;    ", "    VB12 : BYTE;"},
     {}},
    {"Latin1PasswordOffStillWritesThePassword",
     [](CTdCfgData& d) { d.m_nCharSet = 0, d.m_nEnableStart = 14; },
     {"    VB3 : BYTE  := B#16#B0;  //Set the display to 20 character mode",
      "    VB10 : BYTE  := B#16#18;  //Global Password (if enabled)",
      "    VB11 : BYTE  := B#16#AD;    ", "    VB12 : BYTE  := B#16#0;  //Character Set = Latin 1",
      "    VB13 : BYTE  := B#16#0;    ", "    VB14 : BYTE;"},
     {}},
    {"SimplifiedChineseUsesNameEntry5",
     [](CTdCfgData& d) { d.m_nCharSet = 256, d.m_nEnableStart = 14; },
     {"    VB12 : BYTE  := B#16#1;  //Character Set = Simplified Chinese",
      "    VB13 : BYTE  := B#16#0;    ", "    VB12 := B#16#1;", "    VB13 := B#16#0;"},
     {}},
    {"FortyCharactersMenusOff",
     [](CTdCfgData& d) { d.m_nMsgChars = 40, d.m_bTimeOfDayMenu = 0, d.m_bForceMenu = 0; },
     {"    VB3 : BYTE  := B#16#01;  //Set the display to 40 character mode", "    VB3 := B#16#01;"},
     {}},
    {"FortyCharactersLatin1",
     [](CTdCfgData& d) {
         // The flags move to byte 14, clear of bytes VB12 and VB13, which the Latin 1 case shows
         // inside the parameter block.
         d.m_nMsgChars = 40, d.m_bTimeOfDayMenu = 0, d.m_bForceMenu = 0, d.m_nCharSet = 0;
         d.m_nEnableStart = 14;
     },
     {"    VB3 : BYTE  := B#16#81;  //Set the display to 40 character mode"},
     {}},
    {"PointerWordAt20",
     [](CTdCfgData& d) {
         // The pointer word takes bytes 0 and 1, so VB0 and VB1 must not be declared. VW0 holds
         // 0x14, which is m_nBlockStart 20.
         d.m_bBlockPointer = true, d.m_nBlockStart = 20, d.m_nEnableStart = 12;
         d.m_nMsgStart = 40;
     },
     {"  STRUCT", "    VW0 : WORD  := W#16#14;", "    VB2 : BYTE;", "    VB19 : BYTE;",
      "    VB20 : BYTE  := B#16#54;", "BEGIN", "    VW0 := W#16#14;", "    VB2 := B#16#0;",
      "    VB19 := B#16#0;", "    VB20 := B#16#54;"},
     {"    VB0 : BYTE;", "    VB1 : BYTE;"}},
    {"FormatCodeZeroHasNoDataBytes",
     [](CTdCfgData& d) { d.m_abMsgText[0][3] = 0x00, d.m_abMsgText[0][4] = 0x00; },
     {"    VB35 : BYTE  := B#16#00;  //No Edit;No Acknowledgement;No Password;",
      "    VB36 : BYTE  := B#16#00;  //No Data;0 Digits to the right of the decimal;",
      "    VB37 : BYTE  := B#16#20;"},
     {}},
    {"WorkedFieldExample",
     [](CTdCfgData& d) {
         // Message 0 starts at address 32, so this field at byte 2 puts its descriptors at
         // VB34/VB35 and its data at VB36/VB37. VB38 is the padding space after it.
         const uint8_t aField[] = {0x11, 0x12, 0, 0};
         std::memcpy(d.m_abMsgText[0] + 2, aField, sizeof aField);
     },
     // One line of the file, split in two here.
     // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
     {"    VB34 : BYTE  := B#16#11;  //Edit Notification DBX34.2;Acknowledgement Notification "
      "DBX34.1;No Password;",
      "    VB35 : BYTE  := B#16#12;  //Signed Word;2 Digits to the right of the decimal;",
      "    VB36 : BYTE  := B#16#0;   //Embedded Data Value: Move data for display here.",
      "    VB37 : BYTE  := B#16#0;", "    VB38 : BYTE  := B#16#20;"},
     {}},
    {"RealFieldWithPassword",
     [](CTdCfgData& d) {
         // Six bytes at byte 14 (address 46): two descriptors at VB46/VB47, then four data bytes
         // VB48 to VB51 holding 1 to 4. The field ends on the row's last byte, so END_STRUCT
         // follows VB51.
         const uint8_t aField[] = {0x08, 0x53, 1, 2, 3, 4};
         std::memcpy(d.m_abMsgText[0] + 14, aField, sizeof aField);
     },
     {"    VB46 : BYTE  := B#16#08;  //No Edit;No Acknowledgement;Edit Requires Password;",
      "    VB47 : BYTE  := B#16#53;  //Real Double Word;3 Digits to the right of the decimal;",
      "    VB48 : BYTE  := B#16#1;   //Embedded Data Value: Move data for display here.",
      "    VB51 : BYTE  := B#16#4;", "  END_STRUCT ;"},
     {}},
    {"HighCharactersLowerInDeclarationsUpperInAssignments",
     [](CTdCfgData& d) { d.m_abMsgText[0][0] = 0xC4; },
     {"    VB32 : BYTE  := B#16#c4;", "    VB32 := B#16#C4;"},
     {}},
    {"Message9HasItsEnableBitInTheNextByte",
     [](CTdCfgData& d) { d.m_nMsgCount = 9; },
     {"//MESSAGE 8 starts from address 172 (Message Enable Bit DBX12.0)",
      "//MESSAGE 9 starts from address 192 (Message Enable Bit DBX13.7)"},
     {}},
    {"LoweredCountWritesOnlyTheConfiguredMessages",
     [](CTdCfgData& d) {
         // With two messages the last byte is 32 + 2*20 - 1 = 71. The 'X' in message 3 must not
         // reach the output.
         d.m_nMsgCount = 2;
         d.m_abMsgText[2][0] = 'X';
     },
     {"    VB71 := B#16#20;", "END_DATA_BLOCK"},
     {"    VB72 := B#16#58;", "//MESSAGE 3 starts from address 72 (Message Enable Bit DBX12.5)"}},
    {"TwentyCharacterModeLeavesRowTwoOut",
     [](CTdCfgData& d) { d.m_abMsgText[0][20] = 'X'; },
     {"    VB51 := B#16#20;", "END_DATA_BLOCK"},
     {"    VB52 : BYTE  := B#16#58;", "    VB52 := B#16#58;"}},
    {"FKeyByteCommentRepeatsTheNumber",
     [](CTdCfgData& d) { d.m_nFKeyByte = 200; },
     {"    VB5 : BYTE  := B#16#C8;  //Set the Function Keys notification bits to M200.0 - "
      "M200.7"},
     {}},
};

// gtest takes the case names as test names, so each pszName must be unique and made only of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, WriteAwlEdge, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Parses one section into (address, value) pairs in file order; VW0 stands
// for bytes 0 and 1.
std::vector<std::pair<int, int>> ParseSection(const std::vector<std::string>& aLines, size_t nFrom,
                                              size_t nTo) {
    std::vector<std::pair<int, int>> aBytes;
    for (size_t i = nFrom; i < nTo; ++i) {
        const std::string& s = aLines[i];
        // The hexadecimal value follows "#16#".
        size_t nHash = s.find("#16#");
        // VW0 is split high byte first. For example, W#16#14 gives (0, 0x00) and (1, 0x14), so a
        // pointer word counts as two bytes like the others.
        if (s.rfind("    VW0 ", 0) == 0) {
            int nValue = std::stoi(s.substr(nHash + 4), nullptr, 16);
            aBytes.emplace_back(0, nValue >> 8);
            aBytes.emplace_back(1, nValue & 0xFF);
        } else if (s.rfind("    VB", 0) == 0) {
            // stoi stops at the space after the decimal address, as in "VB12 : ...".
            int nAddress = std::stoi(s.substr(6));
            // A declaration without an initial value counts as 0. Comment, STRUCT and BEGIN lines
            // match neither prefix and are skipped.
            int nValue =
                nHash == std::string::npos ? 0 : std::stoi(s.substr(nHash + 4), nullptr, 16);
            aBytes.emplace_back(nAddress, nValue);
        }
    }
    return aBytes;
}

struct Layout {
    const char* pszName;
    std::function<void(CTdCfgData&)> fnSetUp;
    // Worked values from kLayouts: Default is 32 + 20 = 52. FlagsBehindTheMessages is 400 + 2 flag
    // bytes for 16 messages = 402.
    int nBlockEnd; // bytes in the data block
};

void PrintTo(const Layout& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class WriteAwlLayout : public testing::TestWithParam<Layout> {};

// Whatever the layout, both sections declare and assign every byte of the
// data block exactly once, in rising order, with the same values; the
// parameter block and the messages sit where the record says.
TEST_P(WriteAwlLayout, EveryByteOnceInRisingOrderInBothSections) {
    const Layout& c = GetParam();
    CTdCfgData d;
    c.fnSetUp(d);
    ASSERT_TRUE(d.IsWritable());
    std::vector<std::string> aLines = SplitLines(WriteToString(d));
    // A missing BEGIN yields aLines.size(), which the next assert catches.
    size_t nBegin = std::find(aLines.begin(), aLines.end(), "BEGIN") - aLines.begin();
    ASSERT_LT(nBegin, aLines.size());
    auto aDecl = ParseSection(aLines, 0, nBegin);
    auto aAssign = ParseSection(aLines, nBegin, aLines.size());
    // Equal vectors mean both sections hold the same addresses, in the same order, with the same
    // values.
    ASSERT_EQ(aDecl, aAssign);
    ASSERT_EQ(aDecl.size(), static_cast<size_t>(c.nBlockEnd));
    // With the size equal to nBlockEnd, entry a having address a proves every byte from 0 to
    // nBlockEnd - 1 appears once, rising.
    for (int a = 0; a < c.nBlockEnd; ++a)
        ASSERT_EQ(aDecl[a].first, a);

    const int nBlock = d.GetBlockAddress();
    EXPECT_EQ(aDecl[nBlock].second, 0x54);
    EXPECT_EQ(aDecl[nBlock + 1].second, 0x44);
    // The words at block offsets 6 and 8 are big-endian and hold the message start and the flag
    // start.
    EXPECT_EQ(aDecl[nBlock + 6].second << 8 | aDecl[nBlock + 7].second, d.m_nMsgStart);
    EXPECT_EQ(aDecl[nBlock + 8].second << 8 | aDecl[nBlock + 9].second, d.m_nEnableStart);
    if (d.m_bBlockPointer) {
        EXPECT_EQ(aDecl[0].second << 8 | aDecl[1].second, d.m_nBlockStart);
    }
    // Message bytes, hostile fields included, must appear verbatim at each message's address, so
    // the writer places the text without rewriting it.
    for (int v = 0; v < d.m_nMsgCount; ++v) {
        for (int k = 0; k < d.m_nMsgChars; ++k)
            ASSERT_EQ(aDecl[d.GetMsgAddress(v) + k].second, d.m_abMsgText[v][k]) << v << "/" << k;
    }
    // The writer emits every enable flag byte as 0, whatever the message count.
    for (int e = 0; e < d.GetEnableBytes(); ++e)
        EXPECT_EQ(aDecl[d.m_nEnableStart + e].second, 0);

    // Each message header stands right before its first byte.
    for (int v = 0; v < d.m_nMsgCount; ++v) {
        // The trailing space keeps address 32 from matching a header for address 320.
        std::string strHeader = "//MESSAGE " + std::to_string(v + 1) + " starts from address " +
                                std::to_string(d.GetMsgAddress(v)) + " ";
        auto it = std::find_if(aLines.begin(), aLines.end(),
                               [&](const std::string& s) { return s.rfind(strHeader, 0) == 0; });
        ASSERT_NE(it, aLines.end()) << strHeader;
        // The line right after the header must declare the message's first byte.
        EXPECT_EQ((it + 1)->rfind("    VB" + std::to_string(d.GetMsgAddress(v)) + " :", 0), 0u);
    }
}

void FillHostile(CTdCfgData& d) {
    for (int v = 0; v < kMaxMessages; ++v) {
        uint8_t* p = d.m_abMsgText[v];
        for (int k = 0; k < kMessageBytes; ++k)
            p[k] = static_cast<uint8_t>(0x20 + (v * 7 + k) % 0xE0);
        // Fields that break the row rules: one crossing from row 1 into row 2,
        // one running past the last byte, one with an unknown format code,
        // a control byte in the very last byte.
        p[18] = 0x11, p[19] = 0x21;
        p[30] = 0x05, p[31] = 0xF3;
        p[36] = 0x1F, p[37] = 0x52;
        p[39] = 0x01;
    }
}

const Layout kLayouts[] = {
    {"Default", [](CTdCfgData&) {}, 52},
    {"PointerWord",
     [](CTdCfgData& d) { d.m_bBlockPointer = true, d.m_nBlockStart = 20, d.m_nMsgStart = 40; }, 60},
    {"MessagesInFrontOfTheBlock",
     [](CTdCfgData& d) { d.m_nBlockStart = 100, d.m_nMsgStart = 20, d.m_nEnableStart = 14; }, 110},
    {"MessagesInFrontOfTheBlockWithPointer",
     [](CTdCfgData& d) {
         d.m_bBlockPointer = true, d.m_nBlockStart = 100, d.m_nMsgStart = 20;
         d.m_nEnableStart = 14, d.m_nCharSet = 256;
     },
     114},
    {"FlagsBehindTheMessages", [](CTdCfgData& d) { d.m_nMsgCount = 16, d.m_nEnableStart = 400; },
     402},
    {"FlagsRightBehindTheLastMessage", [](CTdCfgData& d) { d.m_nEnableStart = 52; }, 53},
    {"LargestWithHostileFields",
     [](CTdCfgData& d) {
         // 80 messages of 40 bytes starting at 32 end at 32 + 3200. The ten flag bytes, 14 to 23,
         // lie inside the block's gap.
         d.m_nMsgChars = 40, d.m_nMsgCount = 80, d.m_nEnableStart = 14, d.m_nCharSet = 1;
         FillHostile(d);
     },
     32 + 3200},
    {"TwentyCharactersWithHostileFields",
     [](CTdCfgData& d) {
         // Ten flag bytes at 10 to 19 are followed by messages from 20, so the block ends at 20 +
         // 80*20 = 1620.
         d.m_nMsgCount = 80, d.m_nEnableStart = 10, d.m_nMsgStart = 20;
         FillHostile(d);
     },
     20 + 1600},
};

INSTANTIATE_TEST_SUITE_P(Layouts, WriteAwlLayout, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.pszName); });

// A sink that takes a given number of bytes and then refuses.
class CLimitedSink : public CTdCfgSink {
public:
    // m_nLeft is the number of bytes still accepted.
    explicit CLimitedSink(size_t nLimit) : m_nLeft(nLimit) {}
    bool Write(std::string_view strText) override {
        // A text that does not fit whole is refused and consumes nothing.
        if (strText.size() > m_nLeft)
            return false;
        m_nLeft -= strText.size();
        return true;
    }
    size_t m_nLeft;
};

TEST(WriteAwl, FailsWhenTheSinkRefuses) {
    CTdCfgData d;
    d.m_nMsgChars = 40;
    d.m_nMsgCount = 80;
    d.m_nEnableStart = 14;
    // The largest record (80 messages of 40 characters) needs more than 100000 bytes, so some
    // write fails and WriteAwl must report it. A limit of 0 fails on the first write.
    CLimitedSink sink(100000);
    EXPECT_FALSE(d.WriteAwl(sink));
    CLimitedSink sinkEmpty(0);
    EXPECT_FALSE(CTdCfgData().WriteAwl(sinkEmpty));
}

TEST(WriteAwl, RefusesARecordItCannotWriteTruthfully) {
    CTdCfgData d;
    d.m_nMsgStart = 5; // on top of the parameter block
    CTdCfgStringSink sink;
    // The check runs before any output, so the sink stays empty rather than holding a partial
    // file.
    EXPECT_FALSE(d.WriteAwl(sink));
    EXPECT_TRUE(sink.m_strText.empty());
}

} // namespace
