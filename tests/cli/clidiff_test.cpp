// diff on pairs of files against the lines it must give, and its status:
// 0 the same, 1 different, 2 trouble.

#include "clirun.h"
#include "tdcfgmessage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Three 20-character messages; the second with a signed word field, one
// digit, at column 6 (control byte DBB57, value DBW59).
CTdCfgData Base() {
    // Changes only the message count, the function-key byte and the texts from the defaults, so
    // the other settings in the expected lines are the defaults.
    CTdCfgData d;
    d.m_nMsgCount = 3;
    d.m_nFKeyByte = 10;
    std::memcpy(d.m_abMsgText[0], "Pump on", 7);
    std::memcpy(d.m_abMsgText[1], "Temp ", 5);
    PlaceField(d.m_abMsgText[1], 5, 0, 0x0011);
    std::memcpy(d.m_abMsgText[2], "Check filter", 12);
    return d;
}

// One scenario: fnChange edits a copy of Base() to make file B, and diff must exit with nStatus,
// print exactly pszOut and leave standard error empty.
struct DiffCase {
    const char* pszName;
    std::function<void(CTdCfgData&)> fnChange; // makes B from the base
    int nStatus;
    const char* pszOut;
};

const DiffCase kCases[] = {
    {"same", [](CTdCfgData&) {}, 0, ""},
    {"text", [](CTdCfgData& d) { d.m_abMsgText[2][12] = 's'; }, 1,
     "message 3, row 1: 'Check filter' -> 'Check filters'\n"},
    {"functionKeys", [](CTdCfgData& d) { d.m_nFKeyByte = 12; }, 1,
     "function keys: M10.0 - M10.7 -> M12.0 - M12.7\n"},
    {"digits", [](CTdCfgData& d) { d.m_abMsgText[1][6] = 0x12; }, 1,
     "message 2, field 1: digits 1 -> 2; value DBW59\n"},
    {"fieldMoved",
     [](CTdCfgData& d) {
         // Shifts the field's four bytes one column right and blanks the gap, so the row gains a
         // space and the field goes from column 6 to 7, which moves its value word from DBW59 to
         // DBW60.
         std::memmove(d.m_abMsgText[1] + 6, d.m_abMsgText[1] + 5, 4);
         d.m_abMsgText[1][5] = ' ';
     },
     1,
     "message 2, row 1: 'Temp [##]' -> 'Temp  [##]'\n"
     "message 2, field 1: column 6 -> 7, value DBW59 -> DBW60\n"},
    {"fieldEditable", [](CTdCfgData& d) { d.m_abMsgText[1][5] = 0x18; }, 1,
     "message 2, field 1: editable no -> yes, password no -> yes; value DBW59\n"},
    {"fieldAddedAndAcknowledged",
     [](CTdCfgData& d) {
         // The acknowledge flag is set along with the new field, yet the expected lines report
         // only the row text and the added field.
         PlaceField(d.m_abMsgText[0], 10, 0, 0x0130);
         d.SetMessageAck(0, true);
     },
     1,
     "message 1, row 1: 'Pump on' -> 'Pump on   [##]'\n"
     "message 1, field 1: added, unsigned word, 0 digits at row 1, column 11; value DBW44\n"},
    {"messageAdded",
     [](CTdCfgData& d) {
         // A fourth 20-character message lengthens the message area from 60 to 80 bytes, so the
         // layout line changes along with the count and the new text.
         d.m_nMsgCount = 4;
         std::memcpy(d.m_abMsgText[3], "New", 3);
     },
     1,
     "messages: 3 of 20 characters -> 4 of 20 characters\n"
     "layout, messages: DBB32 - DBB91 (60 bytes) -> DBB32 - DBB111 (80 bytes)\n"
     "message 4: added 'New'\n"},
    {"layoutAndSettings",
     [](CTdCfgData& d) {
         // Each of these settings gets its own line, followed by the layout lines that result: the
         // parameter block grows from 10 to 14 bytes and the enable flags move to DBB14.
         d.m_nCharSet = 0;
         d.m_nEnableStart = 14;
         d.m_nLanguage = 1;
     },
     1,
     "display: ZR08 -> RT22 from Kelvane\n"
     "language: English -> German\n"
     "character set: Original RT22 -> Latin 1\n"
     "password word: none -> 6317\n"
     "layout, parameter block: DBB0 - DBB9 (10 bytes) -> DBB0 - DBB13 (14 bytes)\n"
     "layout, enable flags: DBB12 (1 byte) -> DBB14 (1 byte)\n"},
    {"pointerWord",
     [](CTdCfgData& d) {
         // With the pointer word on, the parameter block starts at the byte the word names, so 100
         // moves it from DBB0 - DBB9 to DBB100 - DBB109.
         d.m_bBlockPointer = true;
         d.m_nBlockStart = 100;
     },
     1,
     "layout, pointer word: none -> DBW0 = 100\n"
     "layout, parameter block: DBB0 - DBB9 (10 bytes) -> DBB100 - DBB109 (10 bytes)\n"},
};

class Diff : public testing::TestWithParam<DiffCase> {};

TEST_P(Diff, SaysWhatChangedInTheWordsOfShow) {
    const DiffCase& c = GetParam();
    CTempDir dir;
    CTdCfgData b = Base();
    c.fnChange(b);
    // Both files are written by AwlText from Base(), so any difference comes from fnChange alone,
    // and A is always the left side of each arrow.
    WriteText(dir.Path("a.awl"), AwlText(Base()));
    WriteText(dir.Path("b.awl"), AwlText(b));
    const CCliRun run = RunCli({"diff", dir.Path("a.awl"), dir.Path("b.awl")});
    EXPECT_EQ(run.m_nStatus, c.nStatus) << run.m_strErr;
    EXPECT_EQ(run.m_strOut, c.pszOut);
    EXPECT_TRUE(run.m_strErr.empty()) << run.m_strErr;
}

INSTANTIATE_TEST_SUITE_P(Changes, Diff, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DiffCase>& info) {
                             return std::string(info.param.pszName);
                         });

// A password word that only the character-set word keeps shows too, since
// export keeps it.
TEST(Diff, HiddenPasswordWord) {
    CTempDir dir;
    CTdCfgData a;
    a.m_nCharSet = 0;
    a.m_nEnableStart = 14;
    // Both files share the character set and enable start and differ only in m_nPassword, so diff
    // must print a single line.
    CTdCfgData b = a;
    b.m_nPassword = 1234;
    WriteText(dir.Path("a.awl"), AwlText(a));
    WriteText(dir.Path("b.awl"), AwlText(b));
    const CCliRun run = RunCli({"diff", dir.Path("a.awl"), dir.Path("b.awl")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strOut, "password word: 6317 -> 1234\n");
}

// A file that cannot be read or fails the checks is trouble, not a difference.
TEST(Diff, TroubleIsTwo) {
    CTempDir dir;
    WriteText(dir.Path("a.awl"), AwlText(Base()));
    CTdCfgData bad = Base();
    // A data block number of 0 still produces a readable file, but that file fails the checks.
    bad.m_nDbNumber = 0;
    WriteText(dir.Path("bad.awl"), AwlText(bad));
    CCliRun run = RunCli({"diff", dir.Path("a.awl"), dir.Path("missing.awl")});
    EXPECT_EQ(run.m_nStatus, 2);
    EXPECT_EQ(run.m_strErr, "tdcfg: " + dir.Path("missing.awl") + ": No such file or directory\n");
    // The bad file is reported even as the first argument, with status 2 and nothing on standard
    // output.
    run = RunCli({"diff", dir.Path("bad.awl"), dir.Path("a.awl")});
    EXPECT_EQ(run.m_nStatus, 2);
    EXPECT_EQ(run.m_strErr,
              "tdcfg: " + dir.Path("bad.awl") + ": data block number 0 is not 1..65535\n");
    EXPECT_TRUE(run.m_strOut.empty());
}

} // namespace
