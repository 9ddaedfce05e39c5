#include "randomconfig.h"
#include "tdcfgdata.h"
#include "tdcfgreadresult.h"
#include "tdcfgsink.h"
#include "testdir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

namespace {

// Every field the file carries: all but the path, the password while the
// password is off (the reader keeps the record's own), and what lies
// beyond the configured messages and their size.
void ExpectSameFileFields(const CTdCfgData& got, const CTdCfgData& want) {
    EXPECT_EQ(got.m_nDbNumber, want.m_nDbNumber);
    EXPECT_EQ(got.m_nLanguage, want.m_nLanguage);
    EXPECT_EQ(got.m_nCharSet, want.m_nCharSet);
    EXPECT_EQ(got.m_bTimeOfDayMenu, want.m_bTimeOfDayMenu);
    EXPECT_EQ(got.m_bForceMenu, want.m_bForceMenu);
    EXPECT_EQ(got.m_bPassword, want.m_bPassword);
    if (want.m_bPassword) {
        EXPECT_EQ(got.m_nPassword, want.m_nPassword);
    }
    EXPECT_EQ(got.m_nFKeyByte, want.m_nFKeyByte);
    EXPECT_EQ(got.m_nUpdateRate, want.m_nUpdateRate);
    EXPECT_EQ(got.m_nMsgChars, want.m_nMsgChars);
    EXPECT_EQ(got.m_nMsgCount, want.m_nMsgCount);
    EXPECT_EQ(got.m_nBlockStart, want.m_nBlockStart);
    EXPECT_EQ(got.m_bBlockPointer, want.m_bBlockPointer);
    EXPECT_EQ(got.m_nEnableStart, want.m_nEnableStart);
    EXPECT_EQ(got.m_nMsgStart, want.m_nMsgStart);
    for (int v = 0; v < want.m_nMsgCount; ++v) {
        EXPECT_EQ(std::memcmp(got.m_abMsgText[v], want.m_abMsgText[v],
                              static_cast<size_t>(want.m_nMsgChars)),
                  0)
            << "message " << v + 1;
        EXPECT_EQ(got.m_abMsgAck[v], want.m_abMsgAck[v]) << "message " << v + 1;
    }
}

TEST(RoundTrip, RandomConfigurationsReadBackAsWritten) {
    std::mt19937 rng(4711);
    for (int i = 0; i < 1500; ++i) {
        CTdCfgData w;
        MakeRandomConfig(w, rng, i % 2 == 0);
        std::string strReason;
        ASSERT_TRUE(w.IsWritable(&strReason)) << i << ": " << strReason;
        CTdCfgStringSink sink;
        ASSERT_TRUE(w.WriteAwl(sink));
        CTdCfgData d;
        d.m_bBlockPointer = !w.m_bBlockPointer;
        CTdCfgReadResult result;
        ASSERT_TRUE(d.ReadAwl(sink.m_strText, &result))
            << "configuration " << i << ": " << result.Describe() << " at line " << result.m_nLine
            << " (" << result.m_strWhat << ")";
        SCOPED_TRACE("configuration " + std::to_string(i));
        ExpectSameFileFields(d, w);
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
        w.m_strFileName = strPath;
        ASSERT_TRUE(w.WriteAwlFile());
        CTdCfgData d;
        ASSERT_TRUE(d.ReadAwlFile(strPath));
        SCOPED_TRACE("configuration " + std::to_string(i));
        ExpectSameFileFields(d, w);
    }
}

} // namespace
