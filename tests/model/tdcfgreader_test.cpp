#include "tdcfgdata.h"
#include "tdcfgreadresult.h"
#include "tdcfgsamecontent.h"
#include "tdcfgsink.h"
#include "testdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#include <thread>
#endif

namespace {

// Replaces the first occurrence of strFrom, which must be there.
std::string Replace(std::string s, const std::string& strFrom, const std::string& strTo) {
    size_t nPos = s.find(strFrom);
    EXPECT_NE(nPos, std::string::npos) << strFrom;
    if (nPos != std::string::npos)
        s.replace(nPos, strFrom.size(), strTo);
    return s;
}

// The fields of a record that hold the defaults after a failed read.
void ExpectDefaults(const CTdCfgData& d) {
    CTdCfgData want;
    EXPECT_EQ(DescribeContentDifference(d, want), "");
    EXPECT_EQ(d.m_strFileName, want.m_strFileName);
    EXPECT_EQ(std::memcmp(d.m_abMsgText, want.m_abMsgText, sizeof want.m_abMsgText), 0);
    EXPECT_EQ(std::memcmp(d.m_abMsgAck, want.m_abMsgAck, sizeof want.m_abMsgAck), 0);
}

// A record whose every field differs from the defaults.
CTdCfgData Dirty() {
    CTdCfgData d;
    d.m_nDbNumber = 9, d.m_strFileName = "x.awl", d.m_nLanguage = 3, d.m_nCharSet = 0;
    d.m_nMsgCount = 7, d.m_nMsgChars = 40, d.m_nMsgStart = 100, d.m_nFKeyByte = 4;
    d.m_abMsgText[0][5] = 'Q', d.m_abMsgAck[0] = 1;
    return d;
}

TEST(ReadAwl, DefaultFileGivesTheDefaults) {
    CTdCfgData d = Dirty();
    d.m_bBlockPointer = true;
    d.m_nBlockStart = 20;
    ASSERT_TRUE(d.ReadAwlFile(TDWIZARD_TEST_DATA "/default.awl"));
    d.m_strFileName.clear(); // the reader leaves the path alone
    ExpectDefaults(d);
    EXPECT_EQ(d.m_nBlockStart, 0);
    EXPECT_FALSE(d.m_bBlockPointer);
}

TEST(ReadAwl, Latin1WithoutPasswordTakesTheCharacterSetWordAndKeepsThePassword) {
    CTdCfgData w;
    w.m_nCharSet = 0, w.m_nEnableStart = 14, w.m_nPassword = 1234;
    CTdCfgData d;
    d.m_nPassword = 4321;
    ASSERT_TRUE(d.ReadAwl(WriteToString(w)));
    EXPECT_EQ(d.m_nCharSet, 0);
    EXPECT_FALSE(d.m_bPassword);
    EXPECT_EQ(d.m_nPassword, 4321);
}

TEST(ReadAwl, ReportsThePasswordWordTheFileHolds) {
    struct Case {
        int nCharSet;
        bool bPassword;
        int nWant;
    } const aCases[] = {{0, false, 1234}, {256, true, 1234}, {3, true, 1234}, {4, false, -1}};
    for (const Case& c : aCases) {
        CTdCfgData w;
        w.m_nCharSet = c.nCharSet, w.m_bPassword = c.bPassword;
        w.m_nEnableStart = 14, w.m_nPassword = 1234;
        CTdCfgData d;
        CTdCfgReadResult result;
        ASSERT_TRUE(d.ReadAwl(WriteToString(w), &result));
        EXPECT_EQ(result.m_nPasswordWord, c.nWant) << c.nCharSet << " " << c.bPassword;
    }
    // A file without the password word's lines reads as before.
    CTdCfgData w;
    w.m_nCharSet = 0, w.m_nEnableStart = 14;
    std::string strText = WriteToString(w);
    const size_t nBegin = strText.find("BEGIN");
    strText = strText.substr(0, nBegin) +
              Replace(Replace(strText.substr(nBegin), "    VB10 := B#16#18;\r\n", ""),
                      "    VB11 := B#16#AD;\r\n", "");
    CTdCfgData d;
    CTdCfgReadResult result;
    ASSERT_TRUE(d.ReadAwl(strText, &result)) << result.Describe();
    EXPECT_EQ(result.m_nPasswordWord, -1);
    EXPECT_EQ(d.m_nCharSet, 0);
}

TEST(ReadAwl, CharacterSetFromByte2OrNeither) {
    for (int nCharSet : {4, 3}) {
        CTdCfgData w;
        w.m_nCharSet = nCharSet;
        CTdCfgData d;
        d.m_nCharSet = 0;
        ASSERT_TRUE(d.ReadAwl(WriteToString(w)));
        EXPECT_EQ(d.m_nCharSet, nCharSet);
    }
}

TEST(ReadAwl, AcknowledgementFlagFollowsTheFields) {
    CTdCfgData w;
    w.m_nMsgCount = 3, w.m_nMsgChars = 40;
    const uint8_t aAck[] = {0x11, 0x10, 0, 0};
    const uint8_t aNoAck[] = {0x10, 0x00};
    std::memcpy(w.m_abMsgText[0] + 3, aNoAck, sizeof aNoAck);
    std::memcpy(w.m_abMsgText[0] + 25, aAck, sizeof aAck); // only one of two fields has bit 0
    w.m_abMsgAck[2] = 1;                                   // no field to carry it
    CTdCfgData d;
    ASSERT_TRUE(d.ReadAwl(WriteToString(w)));
    EXPECT_EQ(d.m_abMsgAck[0], 1);
    EXPECT_EQ(d.m_abMsgText[0][3], 0x11);
    EXPECT_EQ(d.m_abMsgText[0][25], 0x11);
    EXPECT_EQ(d.m_abMsgAck[1], 0);
    EXPECT_EQ(d.m_abMsgAck[2], 0);
}

// In 20-character mode the record's second rows are not in the file; a
// field left there by an earlier configuration must not change what is read.
TEST(ReadAwl, HiddenRowDoesNotChangeTheFlagRead) {
    CTdCfgData w;
    const uint8_t aField[] = {0x10, 0x10, 0, 0};
    std::memcpy(w.m_abMsgText[0] + 2, aField, sizeof aField);
    CTdCfgData d;
    d.m_abMsgText[0][30] = 0x01;
    d.m_abMsgText[0][31] = 0x00;
    ASSERT_TRUE(d.ReadAwl(WriteToString(w)));
    EXPECT_EQ(d.m_abMsgAck[0], 0);
    EXPECT_EQ(d.m_abMsgText[0][2], 0x10);
}

TEST(ReadAwl, LeavesWhatTheFileDoesNotCarry) {
    CTdCfgData w;
    w.m_nMsgCount = 2;
    CTdCfgData d;
    d.m_strFileName = "keep.awl";
    d.m_abMsgText[0][25] = 'r'; // row 2 of a 20-character message
    d.m_abMsgText[5][0] = 'm';  // a message beyond the count
    d.m_abMsgAck[5] = 1;
    ASSERT_TRUE(d.ReadAwl(WriteToString(w)));
    EXPECT_EQ(d.m_strFileName, "keep.awl");
    EXPECT_EQ(d.m_abMsgText[0][25], 'r');
    EXPECT_EQ(d.m_abMsgText[5][0], 'm');
    EXPECT_EQ(d.m_abMsgAck[5], 1);
}

// Values the writer can lay out wherever the record puts them, read back
// including the layout itself.
struct LayoutCase {
    const char* pszName;
    std::function<void(CTdCfgData&)> fnSetUp;
};

void PrintTo(const LayoutCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class ReadAwlLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(ReadAwlLayout, ReadsBackTheSameConfiguration) {
    CTdCfgData w;
    w.m_nLanguage = 2, w.m_nUpdateRate = 7, w.m_nMsgCount = 3, w.m_nFKeyByte = 33;
    for (int v = 0; v < 3; ++v)
        std::memcpy(w.m_abMsgText[v], "TD message text", 15);
    GetParam().fnSetUp(w);
    ASSERT_TRUE(w.IsWritable());
    CTdCfgData d;
    d.m_bBlockPointer = !w.m_bBlockPointer;
    d.m_nBlockStart = 77;
    CTdCfgReadResult result;
    ASSERT_TRUE(d.ReadAwl(WriteToString(w), &result)) << result.Describe() << " " << result.m_nLine;
    EXPECT_EQ(d.m_nBlockStart, w.m_nBlockStart);
    EXPECT_EQ(d.m_bBlockPointer, w.m_bBlockPointer);
    EXPECT_EQ(d.m_nLanguage, 2);
    EXPECT_EQ(d.m_nUpdateRate, 7);
    EXPECT_EQ(d.m_nFKeyByte, 33);
    EXPECT_EQ(d.m_nMsgStart, w.m_nMsgStart);
    EXPECT_EQ(d.m_nEnableStart, w.m_nEnableStart);
    EXPECT_EQ(d.m_nCharSet, w.m_nCharSet);
    EXPECT_EQ(d.m_nMsgChars, w.m_nMsgChars);
    EXPECT_EQ(std::memcmp(d.m_abMsgText, w.m_abMsgText, sizeof w.m_abMsgText), 0);
}

// "TD" followed by what could pass for parameter bytes, as message text.
void PlantFakeBlock(CTdCfgData& d, int v) {
    const uint8_t aFake[] = {'T', 'D', 0x10, 0x30, 0x01, 0x00, 0x00, 0x20, 0x00, 0x0C};
    std::memcpy(d.m_abMsgText[v], aFake, sizeof aFake);
}

const LayoutCase kLayoutCases[] = {
    {"BlockAt0", [](CTdCfgData&) {}},
    {"PointerWordAndBlockAt20",
     [](CTdCfgData& d) { d.m_bBlockPointer = true, d.m_nBlockStart = 20, d.m_nMsgStart = 40; }},
    {"PointerWordAndBlockAt2",
     [](CTdCfgData& d) { d.m_bBlockPointer = true, d.m_nBlockStart = 2, d.m_nEnableStart = 14; }},
    {"BlockAt20WithoutPointer",
     [](CTdCfgData& d) { d.m_nBlockStart = 20, d.m_nMsgStart = 40, d.m_nEnableStart = 0; }},
    {"MessagesInFrontOfTheBlock",
     [](CTdCfgData& d) { d.m_nBlockStart = 100, d.m_nMsgStart = 32, d.m_nEnableStart = 14; }},
    {"MessagesInFrontWithPointerAndLatin1",
     [](CTdCfgData& d) {
         d.m_bBlockPointer = true, d.m_nBlockStart = 300, d.m_nMsgStart = 2;
         d.m_nEnableStart = 400, d.m_nCharSet = 0, d.m_nMsgChars = 40;
     }},
    {"MessagesAt0StartingWithABlockLookalike",
     [](CTdCfgData& d) {
         d.m_nBlockStart = 100, d.m_nMsgStart = 0, d.m_nEnableStart = 90;
         PlantFakeBlock(d, 0);
     }},
    {"BlockLookalikeInMessagesBehindTheBlock",
     [](CTdCfgData& d) {
         d.m_nBlockStart = 20, d.m_nMsgStart = 32, d.m_nEnableStart = 0;
         PlantFakeBlock(d, 1);
     }},
    {"FlagsBehindTheMessages", [](CTdCfgData& d) { d.m_nEnableStart = 1000; }},
    {"MessagesAtTheTopOfTheWordRange",
     [](CTdCfgData& d) { d.m_nMsgStart = 0xFFFF - 3 * 20, d.m_nEnableStart = 14; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadAwlLayout, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Files the reader must refuse: the record then holds the defaults.
struct BadCase {
    const char* pszName;
    std::function<std::string()> fnText;
    ETdCfgReadStatus eStatus;
    int nLine; // 0: not checked
};

void PrintTo(const BadCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

std::string DefaultText() {
    return WriteToString(CTdCfgData());
}

// The default file with the assignment of byte a replaced by strValue.
std::string WithAssignment(int a, const std::string& strValue) {
    std::string strFrom = "    VB" + std::to_string(a) + " := B#16#";
    std::string s = DefaultText();
    size_t nPos = s.find(strFrom);
    size_t nEnd = s.find(';', nPos);
    return s.replace(nPos + strFrom.size(), nEnd - nPos - strFrom.size(), strValue);
}

const BadCase kBadCases[] = {
    {"Empty", [] { return std::string(); }, ETdCfgReadStatus::NoHeader, 0},
    // A byte missing at the end of the file is reported at its last line.
    {"OnlyHeaderAndBegin", [] { return std::string("DATA_BLOCK DB 3\r\nBEGIN\r\n"); },
     ETdCfgReadStatus::MissingByte, 2},
    {"NoBegin", [] { return Replace(DefaultText(), "BEGIN", "BEGUN"); }, ETdCfgReadStatus::NoBegin,
     0},
    {"NoDbNumber", [] { return Replace(DefaultText(), "DB 1", "DB x"); },
     ETdCfgReadStatus::NoDbNumber, 1},
    {"LastMessageByteOnTheLastLine",
     [] { return Replace(DefaultText(), "\r\nEND_DATA_BLOCK", ""); },
     ETdCfgReadStatus::MessageTooShort, 0},
    {"FileEndsInsideAMessage",
     [] {
         std::string s = DefaultText();
         return s.substr(0, s.find("    VB40 := "));
     },
     ETdCfgReadStatus::MessageTooShort, 0},
    {"ByteWithoutHash", [] { return Replace(DefaultText(), "VB5 := B#16#0;", "VB5 := 0;"); },
     ETdCfgReadStatus::NoValue, 69},
    {"HashWithoutDigit", [] { return WithAssignment(4, "x1"); }, ETdCfgReadStatus::NoValue, 68},
    {"MessageByteWithoutValue", [] { return WithAssignment(40, ""); }, ETdCfgReadStatus::NoValue,
     104},
    {"ValueBeyondAnInt", [] { return WithAssignment(5, "FFFFFFFFF"); }, ETdCfgReadStatus::NoValue,
     0},
    {"PointerWordBeyondAWord",
     [] {
         CTdCfgData w;
         w.m_bBlockPointer = true, w.m_nBlockStart = 20, w.m_nMsgStart = 40;
         return Replace(WriteToString(w), "VW0 := W#16#14;", "VW0 := W#16#7FFFFFFF;");
     },
     ETdCfgReadStatus::NoValue, 0},
    {"NoMessages", [] { return WithAssignment(4, "0"); }, ETdCfgReadStatus::BadMsgCount, 68},
    {"81Messages", [] { return WithAssignment(4, "51"); }, ETdCfgReadStatus::BadMsgCount, 0},
    {"LanguageNibble0", [] { return WithAssignment(2, "00"); }, ETdCfgReadStatus::BadLanguage, 66},
    {"LanguageNibble7", [] { return WithAssignment(2, "70"); }, ETdCfgReadStatus::BadLanguage, 0},
    {"UnknownCharacterSetWord",
     [] {
         CTdCfgData w;
         w.m_nCharSet = 2, w.m_nEnableStart = 14;
         return Replace(WriteToString(w), "VB13 := B#16#2;", "VB13 := B#16#5;");
     },
     ETdCfgReadStatus::BadCharSet, 0},
    {"NulByte",
     [] {
         return Replace(DefaultText(), "VB33 := B#16#20;", std::string("VB33 := B#16#2\0;", 16));
     },
     ETdCfgReadStatus::NotText, 0},
    {"Binary",
     [] {
         std::string s(4096, '\0');
         for (size_t i = 0; i < s.size(); ++i)
             s[i] = static_cast<char>(i * 37 + 11);
         return s;
     },
     ETdCfgReadStatus::NotText, 0},
    {"OneVeryLongLine",
     [] {
         std::string s = DefaultText();
         for (char& ch : s) {
             if (ch == '\r' || ch == '\n')
                 ch = ' ';
         }
         return s + std::string(1 << 20, 'x');
     },
     ETdCfgReadStatus::NoValue, 1},
    {"TooLarge", [] { return DefaultText() + std::string(17 << 20, ' '); },
     ETdCfgReadStatus::TooLarge, 0},
};

class ReadAwlBad : public testing::TestWithParam<BadCase> {};

TEST_P(ReadAwlBad, FailsWithTheDefaults) {
    const BadCase& c = GetParam();
    CTdCfgData d = Dirty();
    CTdCfgReadResult result;
    EXPECT_FALSE(d.ReadAwl(c.fnText(), &result));
    EXPECT_EQ(result.m_eStatus, c.eStatus)
        << result.Describe() << " '" << result.m_what.Fill() << "'";
    if (c.nLine) {
        EXPECT_EQ(result.m_nLine, c.nLine);
    }
    ExpectDefaults(d);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadAwlBad, testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// A file in the writer's own form with its block behind byte 0 is read from
// the bytes that the search for the block collects; a value refused there
// is still reported on its own line.
TEST(ReadAwl, BlockFoundBySearchReportsARefusedValueOnItsLine) {
    CTdCfgData w;
    w.m_nBlockStart = 20;
    const std::string strFile = WriteToString(w);
    CTdCfgData d;
    ASSERT_TRUE(d.ReadAwl(strFile));
    EXPECT_EQ(d.m_nBlockStart, 20);
    EXPECT_EQ(DescribeContentDifference(d, w), "");

    const std::string strBad = Replace(strFile, "VB22 := B#16#10;", "VB22 := B#16#0;");
    CTdCfgReadResult result;
    ASSERT_FALSE(d.ReadAwl(strBad, &result));
    EXPECT_EQ(result.m_eStatus, ETdCfgReadStatus::BadLanguage);
    const auto nAt = static_cast<long>(strBad.find("VB22 := "));
    EXPECT_EQ(result.m_nLine, 1 + std::count(strBad.begin(), strBad.begin() + nAt, '\n'));
}

// Whether the data block has a pointer word is the caller's choice until a
// read succeeds: a file refused after its pointer word was seen, or after
// its block was found without one, leaves the flag as it was.
TEST(ReadAwl, RefusedFileLeavesThePointerFlag) {
    struct Case {
        const char* pszName;
        bool bFilePointer; // the file has a pointer word
    };
    for (const Case& c : {Case{"pointer word", true}, Case{"block found at 20", false}}) {
        SCOPED_TRACE(c.pszName);
        CTdCfgData w;
        w.m_bBlockPointer = c.bFilePointer;
        w.m_nBlockStart = 20;
        // A language code of 0 is refused once the block is read.
        const std::string strBad = Replace(WriteToString(w), "VB22 := B#16#10;", "VB22 := B#16#0;");
        for (const bool bBefore : {false, true}) {
            CTdCfgData d;
            d.m_bBlockPointer = bBefore;
            CTdCfgReadResult result;
            ASSERT_FALSE(d.ReadAwl(strBad, &result));
            EXPECT_EQ(result.m_eStatus, ETdCfgReadStatus::BadLanguage);
            EXPECT_EQ(d.m_bBlockPointer, bBefore);
        }
    }
}

// Values the file may hold outside what the pages offer, but that index nothing, stay as read.
TEST(ReadAwl, KeepsValuesThatIndexNothing) {
    CTdCfgData d;
    ASSERT_TRUE(d.ReadAwl(WithAssignment(5, "1FF")));
    EXPECT_EQ(d.m_nFKeyByte, 0x1FF);
    ASSERT_TRUE(d.ReadAwl(Replace(WithAssignment(2, "1f"), "DB 1", "DB  -12")));
    EXPECT_EQ(d.m_nUpdateRate, 15);
    EXPECT_EQ(d.m_nDbNumber, -12);
    // Only the low byte of a message byte's value counts.
    ASSERT_TRUE(d.ReadAwl(WithAssignment(32, "141")));
    EXPECT_EQ(d.m_abMsgText[0][0], 0x41);
}

// The numbers the reader takes: a data block number with an optional sign
// (a plus sign too) and a value that fits an int; hexadecimal values
// without a sign, in either case.
TEST(ReadAwl, NumberForms) {
    struct Case {
        const char* pszDb;
        bool bOk;
        int nWant;
    } const aDbCases[] = {
        {"+5", true, 5},
        {"-5", true, -5},
        {"007", true, 7},
        {"2147483647", true, INT_MAX},
        {"-2147483647", true, -INT_MAX},
        {"2147483648", false, 0},
        {"-2147483648", false, 0},
        {"+-5", false, 0},
        {"--5", false, 0},
        {"+", false, 0},
        {"0x10", true, 0},
    };
    for (const Case& c : aDbCases) {
        CTdCfgData d;
        CTdCfgReadResult result;
        EXPECT_EQ(d.ReadAwl(Replace(DefaultText(), "DB 1", std::string("DB ") + c.pszDb), &result),
                  c.bOk)
            << c.pszDb;
        if (c.bOk) {
            EXPECT_EQ(d.m_nDbNumber, c.nWant) << c.pszDb;
        } else {
            EXPECT_EQ(result.m_eStatus, ETdCfgReadStatus::NoDbNumber) << c.pszDb;
        }
    }
    const Case aHexCases[] = {
        {"aB", true, 0xAB}, {" 7", true, 7},  {"7FFFFFFF", true, INT_MAX},
        {"-1", false, 0},   {"+1", false, 0}, {"80000000", false, 0},
    };
    for (const Case& c : aHexCases) {
        CTdCfgData d;
        EXPECT_EQ(d.ReadAwl(WithAssignment(5, c.pszDb)), c.bOk) << c.pszDb;
        if (c.bOk) {
            EXPECT_EQ(d.m_nFKeyByte, c.nWant) << c.pszDb;
        }
    }
}

// A line longer than the line buffer is read as pieces; a piece of its own
// still names its byte.
TEST(ReadAwl, LongLinesAreReadInPieces) {
    std::string s = DefaultText();
    s = Replace(s, "\r\n    VB4 := ", "\r\n" + std::string(254, ' ') + "VB4 := ");
    s = Replace(s, "AUTHOR : Dispomat", "AUTHOR : " + std::string(1000, 'z'));
    CTdCfgData d;
    CTdCfgReadResult result;
    EXPECT_TRUE(d.ReadAwl(s, &result))
        << result.Describe() << result.m_nLine << result.m_what.Fill();
    // 240 blanks leave room for the whole assignment in the first piece;
    // with 250 the name ends the first piece and the value begins the next,
    // so the piece with the name has no value.
    for (int nBlanks : {240, 250}) {
        s = Replace(DefaultText(), "\r\n    VB5 := B#16#0;",
                    "\r\n" + std::string(static_cast<size_t>(nBlanks), ' ') + "VB5 := B#16#0;");
        EXPECT_EQ(d.ReadAwl(s, &result), nBlanks == 240);
    }
    EXPECT_EQ(result.m_eStatus, ETdCfgReadStatus::NoValue);
}

class ReadAwlFileTest : public testing::Test {
protected:
    CTestDir m_dir{"tdcfgreader"};
    const std::string m_strDir = m_dir.GetPath();
};

TEST_F(ReadAwlFileTest, MissingFileLeavesTheRecordUnchanged) {
    CTdCfgData d = Dirty();
    CTdCfgReadResult result;
    EXPECT_FALSE(d.ReadAwlFile(m_strDir + "/none.awl", &result));
    EXPECT_EQ(result.m_eStatus, ETdCfgReadStatus::CannotOpen);
    EXPECT_EQ(d.m_nDbNumber, 9);
    EXPECT_EQ(d.m_abMsgText[0][5], 'Q');
}

TEST_F(ReadAwlFileTest, ReadsWhatWriteAwlFileWrote) {
    CTdCfgData w;
    w.m_nDbNumber = 17, w.m_nMsgCount = 2, w.m_nMsgChars = 40, w.m_bBlockPointer = true;
    w.m_nBlockStart = 200;
    w.m_strFileName = m_strDir + "/out.awl";
    ASSERT_TRUE(w.WriteAwlFile());
    CTdCfgData d;
    ASSERT_TRUE(d.ReadAwlFile(w.m_strFileName));
    EXPECT_EQ(d.m_nDbNumber, 17);
    EXPECT_EQ(d.m_nBlockStart, 200);
    EXPECT_TRUE(d.m_bBlockPointer);
    EXPECT_EQ(d.m_nMsgChars, 40);
    EXPECT_EQ(d.m_nMsgCount, 2);
}

TEST_F(ReadAwlFileTest, HugeFileFailsWithoutReadingItAll) {
    std::string strPath = m_strDir + "/huge.awl";
    {
        std::ofstream out(strPath, std::ios::binary);
        out << DefaultText();
    }
    std::filesystem::resize_file(strPath, 1ull << 32); // sparse: 4 GiB of zeros
    CTdCfgData d = Dirty();
    CTdCfgReadResult result;
    EXPECT_FALSE(d.ReadAwlFile(strPath, &result));
    EXPECT_EQ(result.m_eStatus, ETdCfgReadStatus::TooLarge);
    ExpectDefaults(d);
}

TEST_F(ReadAwlFileTest, DirectoryIsNoFile) {
    CTdCfgData d;
    EXPECT_FALSE(d.ReadAwlFile(m_strDir));
}

#ifndef _WIN32
// Asked for regular files only, a pipe is refused without being opened
// (opening it would wait for a writer) and the record stays as it was; a
// regular file reads as always. Without the option a pipe is read, as the
// command line reads process substitution.
TEST_F(ReadAwlFileTest, RegularFileOnlyRefusesAPipeUnopened) {
    const std::string strFifo = m_strDir + "/pipe.awl";
    ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0);
    CTdCfgData d = Dirty();
    CTdCfgReadResult result;
    EXPECT_FALSE(d.ReadAwlFile(strFifo, &result, ETdCfgOpenMode::RegularFileOnly));
    EXPECT_EQ(result.m_eStatus, ETdCfgReadStatus::NotRegularFile);
    EXPECT_EQ(result.DescribeWithWhat(), "not a regular file");
    EXPECT_EQ(d.m_nDbNumber, 9);

    std::thread writer([&] { std::ofstream(strFifo, std::ios::binary) << DefaultText(); });
    CTdCfgData fromPipe = Dirty();
    EXPECT_TRUE(fromPipe.ReadAwlFile(strFifo, &result)) << result.DescribeWithWhat();
    writer.join();
    EXPECT_EQ(DescribeContentDifference(fromPipe, CTdCfgData()), "");

    const std::string strFile = m_strDir + "/plain.awl";
    std::ofstream(strFile, std::ios::binary) << DefaultText();
    CTdCfgData fromFile = Dirty();
    EXPECT_TRUE(fromFile.ReadAwlFile(strFile, &result, ETdCfgOpenMode::RegularFileOnly));
    EXPECT_EQ(DescribeContentDifference(fromFile, CTdCfgData()), "");
}
#endif

} // namespace
