// export then import rebuilds the file the wizard wrote, byte for byte.

#include "clirun.h"
#include "randomconfig.h"
#include "tdcfglayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>

namespace {

// The order of the three regions in the data block, such as "BEM" for
// block, enable flags, messages, and whether the pointer word is there.
std::string LayoutKey(const CTdCfgData& d) {
    std::vector<CTdCfgRegionRange> aRegions = GetLayoutRegions(d);
    std::sort(aRegions.begin(), aRegions.end(),
              [](const auto& a, const auto& b) { return a.m_nFirst < b.m_nFirst; });
    std::string strKey;
    for (const CTdCfgRegionRange& r : aRegions)
        strKey += GetRegionName(r.m_eRegion)[0];
    return strKey;
}

TEST(ExportImport, RebuildsEveryFileByteForByte) {
    CTempDir dir;
    const std::string strAwl = dir.Path("in.awl");
    const std::string strJson = dir.Path("doc.json");
    const std::string strOut = dir.Path("out.awl");
    std::mt19937 rng(2024);
    std::set<std::string> aLayouts;
    int nRefused = 0;
    for (int i = 0; i < 300; ++i) {
        CTdCfgData d;
        MakeRandomConfig(d, rng, i % 2 == 0);
        const std::string strText = AwlText(d);
        WriteText(strAwl, strText);
        const CCliRun exported = RunCli({"export", strAwl});
        // A data block number that no PLC has is refused, not exported.
        if (d.m_nDbNumber < 1 || d.m_nDbNumber > 65535) {
            EXPECT_EQ(exported.m_nStatus, 1) << i;
            EXPECT_EQ(exported.m_strErr, "tdcfg: " + strAwl + ": data block number " +
                                             std::to_string(d.m_nDbNumber) + " is not 1..65535\n");
            ++nRefused;
            continue;
        }
        ASSERT_EQ(exported.m_nStatus, 0) << i << ": " << exported.m_strErr;
        WriteText(strJson, exported.m_strOut);
        std::filesystem::remove(strOut);
        const CCliRun imported = RunCli({"import", strJson, strOut});
        ASSERT_EQ(imported.m_nStatus, 0) << i << ": " << imported.m_strErr;
        ASSERT_EQ(ReadText(strOut), strText) << "configuration " << i << "\n" << exported.m_strOut;
        aLayouts.insert(LayoutKey(d));
    }
    // Every order of the three regions, each with and without the pointer word.
    EXPECT_EQ(aLayouts.size(), 12u);
    EXPECT_GT(nRefused, 0);
}

} // namespace

namespace {

// What a file may bring in but no document describes is refused, not
// exported in a form that import would turn into other bytes.
TEST(Validation, EveryCommandRefusesWhatCannotBeWrittenBack) {
    struct Case {
        const char* pszName;
        int p;
        std::vector<uint8_t> ab;
        const char* pszError;
    } const aCases[] = {
        {"field cut by the row end",
         16,
         {0x10, 0x50},
         "message 1: the field at row 1, column 17 is cut by the end of its row"},
        {"control byte in the last column",
         19,
         {0x10},
         "message 1: the field at row 1, column 20 is cut by the end of its row"},
        {"format code without a format",
         0,
         {0x10, 0x60, 0, 0, 0, 0},
         "message 1: the field at row 1, column 1 has format code 6, which names no format"},
        {"more than 7 digits",
         0,
         {0x10, 0x19, 0, 0},
         "message 1: the field at row 1, column 1 has 9 digits, more than 7"},
    };
    CTempDir dir;
    for (const Case& c : aCases) {
        CTdCfgData d;
        std::copy(c.ab.begin(), c.ab.end(), d.m_abMsgText[0] + c.p);
        WriteText(dir.Path("in.awl"), AwlText(d));
        // Every command that takes the file judges it alike.
        for (const char* pszCommand : {"export", "symbols", "check"}) {
            const CCliRun run = RunCli({pszCommand, dir.Path("in.awl")});
            EXPECT_EQ(run.m_nStatus, 1) << c.pszName << ' ' << pszCommand;
            EXPECT_EQ(run.m_strErr, "tdcfg: " + dir.Path("in.awl") + ": " + c.pszError + "\n")
                << c.pszName << ' ' << pszCommand;
            EXPECT_TRUE(run.m_strOut.empty()) << c.pszName << ' ' << pszCommand;
        }
        const CCliRun show = RunCli({"show", dir.Path("in.awl")});
        EXPECT_EQ(show.m_nStatus, 1) << c.pszName;
        EXPECT_NE(show.m_strOut.find(std::string("  problem: ") +
                                     (std::strchr(c.pszError, ':') + 2) + "\n"),
                  std::string::npos)
            << c.pszName << '\n'
            << show.m_strOut;
    }
}

} // namespace

namespace {

// DEL and the C1 controls are escaped so that a diff shows them; the next
// character, U+00A0, is not. The document still reads back the same bytes.
TEST(Export, InvisibleCharactersAreEscaped) {
    CTdCfgData d;
    d.m_nCharSet = 0;
    d.m_nEnableStart = 14;
    const char szText[] = "a\x7F\x80\x9F\xA0z";
    std::memcpy(d.m_abMsgText[0], szText, sizeof szText - 1);
    CTempDir dir;
    WriteText(dir.Path("in.awl"), AwlText(d));
    const CCliRun exported = RunCli({"export", dir.Path("in.awl")});
    ASSERT_EQ(exported.m_nStatus, 0) << exported.m_strErr;
    EXPECT_NE(exported.m_strOut.find(R"("text": "a\u007f\u0080\u009f)"
                                     "\xC2\xA0"
                                     R"(z")"),
              std::string::npos)
        << exported.m_strOut;
    const CCliRun imported = RunCli({"import", "-", "-"}, exported.m_strOut);
    EXPECT_EQ(imported.m_strOut, AwlText(d));
}

} // namespace
