/*
 * Tests GetLayoutRegions, which turns a record into half-open byte ranges for the parameter block,
 * enable flags, messages and, when set, the pointer word. It also tests CheckLayout, which turns
 * overlaps and out-of-range starts or ends into problems. Describe collects their texts in the
 * order CheckLayout reports them, and IsWritable gives the first of these as its reason.
 */
#include "tdcfgdata.h"
#include "tdcfglayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Describe(const CTdCfgData& d) {
    std::vector<std::string> astr;
    for (const CTdCfgLayoutProblem& p : CheckLayout(d))
        astr.push_back(p.Describe());
    return astr;
}

TEST(GetLayoutRegions, GivesTheByteRangesOfTheRecord) {
    CTdCfgData d;
    d.m_nCharSet = 0; // 14-byte block
    d.m_nMsgCount = 9;
    d.m_nMsgChars = 40;
    d.m_nBlockStart = 20;
    d.m_bBlockPointer = true;
    d.m_nEnableStart = 2;
    d.m_nMsgStart = 40;
    // The block runs from 20 to 20 + 14 = 34, the flags from 2 to 2 + 2 = 4, and the messages from
    // 40 to 40 + 9 × 40 = 400. The pointer word ends at 2, comes last, and appears only while
    // m_bBlockPointer is set.
    const std::vector<CTdCfgRegionRange> aRegions = GetLayoutRegions(d);
    ASSERT_EQ(aRegions.size(), 4u);
    EXPECT_EQ(aRegions[0].m_eRegion, ETdCfgRegion::ParameterBlock);
    EXPECT_EQ(aRegions[0].m_nFirst, 20);
    EXPECT_EQ(aRegions[0].m_nEnd, 34);
    EXPECT_EQ(aRegions[1].m_nFirst, 2);
    EXPECT_EQ(aRegions[1].m_nEnd, 4); // 9 messages need two enable bytes
    EXPECT_EQ(aRegions[2].m_nFirst, 40);
    EXPECT_EQ(aRegions[2].m_nEnd, 400);
    EXPECT_EQ(aRegions[3].m_eRegion, ETdCfgRegion::PointerWord);
    EXPECT_EQ(aRegions[3].m_nEnd, 2);
    EXPECT_TRUE(CheckLayout(d).empty());
    d.m_bBlockPointer = false;
    EXPECT_EQ(GetLayoutRegions(d).size(), 3u);
}

// Messages at 0 hit both the block (0 to 9) and the flag byte 12, and the block is reported first.
// Starting at 65000, 80 × 20 bytes run past 65535. At 65516, one 20-byte message ends exactly on
// byte 65535 and is accepted.
TEST(CheckLayout, NamesEachProblem) {
    struct Case {
        const char* pszName;
        void (*pfnBreak)(CTdCfgData&);
        std::vector<std::string> astrWant;
    } const aCases[] = {
        {"flags on the block",
         [](CTdCfgData& d) { d.m_nEnableStart = 9; },
         {"enable flags overlap the parameter block"}},
        {"messages on flags and block",
         [](CTdCfgData& d) { d.m_nMsgStart = 0; },
         {"messages overlap the parameter block", "messages overlap the enable flags"}},
        {"pointer on the block",
         [](CTdCfgData& d) { d.m_bBlockPointer = true, d.m_nBlockStart = 1; },
         {"pointer word overlaps the parameter block"}},
        {"pointer on the flags",
         [](CTdCfgData& d) {
             // As in the writability test, the block and messages move out of the way, so the
             // flags at byte 1 are the only region that meets the pointer word.
             d.m_bBlockPointer = true, d.m_nBlockStart = 40, d.m_nEnableStart = 1;
             d.m_nMsgStart = 60;
         },
         {"pointer word overlaps the enable flags"}},
        {"negative start",
         [](CTdCfgData& d) { d.m_nEnableStart = -1; },
         {"enable flag start -1 is not 0 to 65535"}},
        {"start beyond a word",
         [](CTdCfgData& d) { d.m_nBlockStart = 65536; },
         {"parameter block start 65536 is not 0 to 65535"}},
        {"messages past the last byte",
         [](CTdCfgData& d) { d.m_nMsgStart = 65000, d.m_nMsgCount = 80; },
         {"messages end at byte 66599, beyond 65535"}},
        {"last byte still inside", [](CTdCfgData& d) { d.m_nMsgStart = 65516; }, {}},
    };
    for (const Case& c : aCases) {
        CTdCfgData d;
        c.pfnBreak(d);
        EXPECT_EQ(Describe(d), c.astrWant) << c.pszName;
        std::string strReason;
        // IsWritable must agree with CheckLayout: it is writable exactly when there are no
        // problems, and its reason is the first problem.
        EXPECT_EQ(d.IsWritable(&strReason), c.astrWant.empty()) << c.pszName;
        if (!c.astrWant.empty()) {
            EXPECT_EQ(strReason, c.astrWant.front()) << c.pszName;
        }
    }
}

// A region that runs past the word's reach carries its start and the highest
// start at which it would fit: 65536 less its length.
TEST(CheckLayout, EndBeyondWordCarriesTheHighestStart) {
    CTdCfgData d;
    d.m_nMsgStart = 65000;
    d.m_nMsgCount = 80;
    d.m_nMsgChars = 20;
    const std::vector<CTdCfgLayoutProblem> aProblems = CheckLayout(d);
    ASSERT_EQ(aProblems.size(), 1u);
    EXPECT_EQ(aProblems[0].m_eFault, ETdCfgLayoutFault::EndBeyondWord);
    EXPECT_EQ(aProblems[0].m_eRegion, ETdCfgRegion::Messages);
    EXPECT_EQ(aProblems[0].m_nAddress, 66599);
    EXPECT_EQ(aProblems[0].m_nStart, 65000);
    // 80 messages of 20 bytes take 1600 bytes, so the last byte is 65000 + 1600 - 1 = 66599 and
    // the highest start that fits is 65536 - 1600 = 63936.
    EXPECT_EQ(aProblems[0].m_nHighestStart, 63936);
}

} // namespace
