/*
 * Checks that a configuration survives being written and read back. DescribeContentDifference must
 * name each field the file carries when that field alone differs, and stay empty for fields it
 * does not carry. Random configurations from MakeRandomConfig are then written to a string sink
 * and to a real file, and each is read into a fresh CTdCfgData that must show no difference.
 */
#include "randomconfig.h"
#include "tdcfgdata.h"
#include "tdcfgreadresult.h"
#include "tdcfgsamecontent.h"
#include "tdcfgsink.h"
#include "testdir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

namespace {

// The one definition of the same content sees a change in every field the
// file carries, and none in what it does not carry.
TEST(RoundTrip, SameContentSeesEveryFieldTheFileCarries) {
    // Each case changes one field of a fresh default `got`, so the reported difference is that
    // field's name alone, or empty when the file does not carry the field.
    const CTdCfgData want;
    struct Case {
        const char* pszName;
        void (*pfnChange)(CTdCfgData&);
        bool bCarried;
    } const aCases[] = {
        {"data block number", [](CTdCfgData& d) { ++d.m_nDbNumber; }, true},
        {"language", [](CTdCfgData& d) { ++d.m_nLanguage; }, true},
        {"character set", [](CTdCfgData& d) { d.m_nCharSet = 4; }, true},
        {"time-of-day menu", [](CTdCfgData& d) { d.m_bTimeOfDayMenu ^= 1; }, true},
        {"forced menu", [](CTdCfgData& d) { d.m_bForceMenu ^= 1; }, true},
        {"password flag", [](CTdCfgData& d) { d.m_bPassword = !d.m_bPassword; }, true},
        {"function key byte", [](CTdCfgData& d) { ++d.m_nFKeyByte; }, true},
        {"update rate", [](CTdCfgData& d) { ++d.m_nUpdateRate; }, true},
        {"message size", [](CTdCfgData& d) { d.m_nMsgChars = 60 - d.m_nMsgChars; }, true},
        {"message count", [](CTdCfgData& d) { ++d.m_nMsgCount; }, true},
        {"block start", [](CTdCfgData& d) { ++d.m_nBlockStart; }, true},
        {"pointer word", [](CTdCfgData& d) { d.m_bBlockPointer = !d.m_bBlockPointer; }, true},
        {"enable-flag start", [](CTdCfgData& d) { ++d.m_nEnableStart; }, true},
        {"message start", [](CTdCfgData& d) { ++d.m_nMsgStart; }, true},
        {"text of message 1", [](CTdCfgData& d) { d.m_abMsgText[0][0] ^= 1; }, true},
        {"acknowledgement of message 1", [](CTdCfgData& d) { d.m_abMsgAck[0] ^= 1; }, true},
        {"path", [](CTdCfgData& d) { d.m_strFileName = "other.awl"; }, false},
        {"password while off", [](CTdCfgData& d) { ++d.m_nPassword; }, false},
        {"message 2 of 1", [](CTdCfgData& d) { d.m_abMsgText[1][0] ^= 1; }, false},
        {"row 2 of a 20-character message", [](CTdCfgData& d) { d.m_abMsgText[0][20] ^= 1; },
         false},
    };
    for (const Case& c : aCases) {
        CTdCfgData got;
        c.pfnChange(got);
        // The case name must match the text DescribeContentDifference returns exactly, so renaming
        // either breaks the test.
        EXPECT_EQ(DescribeContentDifference(got, want), c.bCarried ? c.pszName : "") << c.pszName;
    }
}

TEST(RoundTrip, RandomConfigurationsReadBackAsWritten) {
    // The fixed seed makes the 1500 configurations the same on every run, so a failing index can
    // be replayed; even indices use the small variant.
    std::mt19937 rng(4711);
    for (int i = 0; i < 1500; ++i) {
        CTdCfgData w;
        MakeRandomConfig(w, rng, i % 2 == 0);
        std::string strReason;
        // Checking IsWritable first reports a generator error with its reason, not as a failed
        // read later.
        ASSERT_TRUE(w.IsWritable(&strReason)) << i << ": " << strReason;
        CTdCfgStringSink sink;
        ASSERT_TRUE(w.WriteAwl(sink));
        CTdCfgData d;
        // The reader starts with the opposite pointer flag, so a read that leaves the flag unset
        // shows up as a difference.
        d.m_bBlockPointer = !w.m_bBlockPointer;
        CTdCfgReadResult result;
        ASSERT_TRUE(d.ReadAwl(sink.m_strText, &result))
            << "configuration " << i << ": " << result.Describe() << " at line " << result.m_nLine
            << " (" << result.m_what.Fill() << ")";
        SCOPED_TRACE("configuration " + std::to_string(i));
        EXPECT_EQ(DescribeContentDifference(d, w), "") << "configuration " << i;
        // Stops at the first failing configuration instead of repeating the failure up to 1500
        // times.
        if (HasFailure())
            break;
    }
}

TEST(RoundTrip, ThroughTheFile) {
    const CTestDir dir("roundtrip");
    const std::string strPath = dir.Path("roundtrip.awl");
    std::mt19937 rng(1212);
    for (int i = 0; i < 20; ++i) {
        CTdCfgData w;
        MakeRandomConfig(w, rng);
        // Only the file name is set; the first test shows the path is not compared, so `d` may
        // keep its own.
        w.m_strFileName = strPath;
        ASSERT_TRUE(w.WriteAwlFile());
        CTdCfgData d;
        ASSERT_TRUE(d.ReadAwlFile(strPath));
        SCOPED_TRACE("configuration " + std::to_string(i));
        EXPECT_EQ(DescribeContentDifference(d, w), "") << "configuration " << i;
    }
}

} // namespace
