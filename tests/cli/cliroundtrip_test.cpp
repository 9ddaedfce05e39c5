// export then import rebuilds the file the wizard wrote, byte for byte.

#include "clirun.h"
#include "randomconfig.h"
#include "tdcfglayout.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    for (int i = 0; i < 300; ++i) {
        CTdCfgData d;
        MakeRandomConfig(d, rng, i % 2 == 0);
        const std::string strText = AwlText(d);
        WriteText(strAwl, strText);
        const CCliRun exported = RunCli({"export", strAwl});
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
}

} // namespace
