#include "resource.h"
#include "tdcfgdata.h"
#include "tdcfgsink.h"
#include "tdcfgstrings.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class WriteAwlFile : public testing::Test {
protected:
    void SetUp() override {
        char szDir[] = "/tmp/tdwizard-write-XXXXXX";
        ASSERT_NE(mkdtemp(szDir), nullptr);
        m_strDir = szDir;
    }

    void TearDown() override {
        std::string strCommand = "rm -rf '" + m_strDir + "'";
        ASSERT_EQ(std::system(strCommand.c_str()), 0);
    }

    std::string Path(const std::string& strName) const { return m_strDir + "/" + strName; }

    static std::string Read(const std::string& strPath) {
        std::ifstream in(strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void Put(const std::string& strPath, const std::string& strText) {
        std::ofstream(strPath, std::ios::binary) << strText;
    }

    std::set<std::string> Entries() const {
        std::set<std::string> aNames;
        DIR* pDir = opendir(m_strDir.c_str());
        while (dirent* p = pDir ? readdir(pDir) : nullptr) {
            std::string strName = p->d_name;
            if (strName != "." && strName != "..")
                aNames.insert(strName);
        }
        if (pDir)
            closedir(pDir);
        return aNames;
    }

    static std::string Expected(const CTdCfgData& d) {
        CTdCfgStringSink sink;
        EXPECT_TRUE(d.WriteAwl(sink));
        return sink.m_strText;
    }

    // The largest configuration, so that a write limit cuts it short.
    static CTdCfgData Largest(const std::string& strPath) {
        CTdCfgData d;
        d.m_nMsgChars = 40;
        d.m_nMsgCount = 80;
        d.m_nEnableStart = 14;
        d.m_strFileName = strPath;
        return d;
    }

    std::string m_strDir;
};

TEST_F(WriteAwlFile, WritesANewFileWithTheUsualMode) {
    CTdCfgData d;
    d.m_strFileName = Path("new.awl");
    std::string strReason = "left from before";
    ASSERT_TRUE(d.WriteAwlFile(&strReason));
    EXPECT_EQ(strReason, "");
    EXPECT_EQ(Read(d.m_strFileName), Expected(d));
    EXPECT_EQ(Entries(), std::set<std::string>{"new.awl"});
    mode_t nMask = umask(0);
    umask(nMask);
    struct stat st;
    ASSERT_EQ(stat(d.m_strFileName.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~nMask);
}

TEST_F(WriteAwlFile, ReplacesAnExistingFileAndKeepsItsMode) {
    CTdCfgData d = Largest(Path("old.awl"));
    Put(d.m_strFileName, std::string(300000, 'x')); // longer than the new text
    ASSERT_EQ(chmod(d.m_strFileName.c_str(), 0640), 0);
    ASSERT_TRUE(d.WriteAwlFile());
    EXPECT_EQ(Read(d.m_strFileName), Expected(d));
    struct stat st;
    ASSERT_EQ(stat(d.m_strFileName.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640);
    EXPECT_EQ(Entries(), std::set<std::string>{"old.awl"});
}

TEST_F(WriteAwlFile, ReplacesTheTargetOfASymbolicLink) {
    Put(Path("target.awl"), "previous");
    ASSERT_EQ(symlink("target.awl", Path("link.awl").c_str()), 0);
    CTdCfgData d;
    d.m_strFileName = Path("link.awl");
    ASSERT_TRUE(d.WriteAwlFile());
    struct stat st;
    ASSERT_EQ(lstat(d.m_strFileName.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Read(Path("target.awl")), Expected(d));
    EXPECT_EQ(Entries(), (std::set<std::string>{"link.awl", "target.awl"}));
}

TEST_F(WriteAwlFile, DanglingLinkCreatesItsTarget) {
    ASSERT_EQ(symlink("made.awl", Path("link.awl").c_str()), 0);
    CTdCfgData d;
    d.m_strFileName = Path("link.awl");
    ASSERT_TRUE(d.WriteAwlFile());
    EXPECT_EQ(Read(Path("made.awl")), Expected(d));
}

// Every failure says why, returns false, leaves the previous file
// byte for byte and no temporary file behind.
TEST_F(WriteAwlFile, FailuresLeaveThePreviousFileIntact) {
    const std::string strPrevious = "previous configuration\r\n";
    Put(Path("keep.awl"), strPrevious);
    Put(Path("plain"), "a regular file");
    ASSERT_EQ(mkdir(Path("dir.awl").c_str(), 0755), 0);
    const std::set<std::string> aBefore = Entries();

    struct Case {
        const char* pszName;
        std::string strPath;
    } const aCases[] = {
        {"missing directory", Path("missing/out.awl")},
        {"parent is a regular file", Path("plain/out.awl")},
        {"destination is a directory", Path("dir.awl")},
        {"empty file name", ""},
    };
    for (const Case& c : aCases) {
        CTdCfgData d;
        d.m_strFileName = c.strPath;
        std::string strReason;
        EXPECT_FALSE(d.WriteAwlFile(&strReason)) << c.pszName;
        EXPECT_FALSE(strReason.empty()) << c.pszName;
        EXPECT_EQ(Entries(), aBefore) << c.pszName;
        EXPECT_EQ(Read(Path("keep.awl")), strPrevious);
    }
    EXPECT_EQ(LoadTdString(IDS_CANNOT_CREATE), "Cannot create result file");
}

TEST_F(WriteAwlFile, DiskFullLeavesThePreviousFileIntact) {
    const std::string strPrevious = "previous configuration\r\n";
    Put(Path("keep.awl"), strPrevious);
    CTdCfgData d = Largest(Path("keep.awl"));

    // A file-size limit makes the kernel refuse the write with EFBIG even for
    // root, as a full disk would.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit tight = old;
    tight.rlim_cur = 4096;
    auto pfnOld = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    std::string strReason;
    bool bWritten = d.WriteAwlFile(&strReason);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, pfnOld);

    EXPECT_FALSE(bWritten);
    EXPECT_NE(strReason.find("write"), std::string::npos) << strReason;
    EXPECT_EQ(Read(Path("keep.awl")), strPrevious);
    EXPECT_EQ(Entries(), std::set<std::string>{"keep.awl"});
}

TEST_F(WriteAwlFile, UnwritableRecordIsReportedAndWritesNothing) {
    CTdCfgData d;
    d.m_strFileName = Path("out.awl");
    d.m_nEnableStart = 40; // inside the message
    std::string strReason;
    EXPECT_FALSE(d.WriteAwlFile(&strReason));
    EXPECT_NE(strReason.find("overlap"), std::string::npos) << strReason;
    EXPECT_TRUE(Entries().empty());
}

} // namespace
