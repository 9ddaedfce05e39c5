#include "tdcfgfilereplace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

class FileReplace : public testing::Test {
protected:
    void SetUp() override {
        char szDir[] = "/tmp/tdwizard-replace-XXXXXX";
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

    static bool IsLink(const std::string& strPath) {
        struct stat st;
        return lstat(strPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

    std::set<std::string> Entries(const std::string& strSub = "") const {
        std::set<std::string> aNames;
        DIR* pDir = opendir((m_strDir + "/" + strSub).c_str());
        while (dirent* p = pDir ? readdir(pDir) : nullptr) {
            std::string strName = p->d_name;
            if (strName != "." && strName != "..")
                aNames.insert(strName);
        }
        if (pDir)
            closedir(pDir);
        return aNames;
    }

    // Replaces strPath with strText as the writer does; the error when refused.
    static std::string Replace(const std::string& strPath, const std::string& strText) {
        CTdCfgFileReplace file(strPath);
        if (file.Open() && file.Write(strText) && file.Commit())
            return {};
        EXPECT_FALSE(file.GetError().empty());
        return file.GetError();
    }

    std::string m_strDir;
};

// The file a link leads to is replaced, and every link on the way stays a
// link, whether its text is relative, absolute or leads to another link.
TEST_F(FileReplace, WritesThroughLinksAndKeepsThem) {
    struct Case {
        const char* pszName;
        std::vector<std::pair<std::string, std::string>> aLinks; // name, link text
    };
    const std::string strDir = m_strDir;
    const Case aCases[] = {
        {"relative", {{"link.awl", "real.awl"}}},
        {"absolute", {{"link.awl", strDir + "/real.awl"}}},
        {"into a subfolder", {{"link.awl", "sub/../real.awl"}}},
        {"chained relative then absolute",
         {{"link.awl", "mid.awl"}, {"mid.awl", strDir + "/real.awl"}}},
        {"chained absolute then relative",
         {{"link.awl", strDir + "/mid.awl"}, {"mid.awl", "real.awl"}}},
    };
    ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
    for (const Case& c : aCases) {
        Put(Path("real.awl"), "old");
        for (const auto& [strName, strText] : c.aLinks) {
            unlink(Path(strName).c_str());
            ASSERT_EQ(symlink(strText.c_str(), Path(strName).c_str()), 0) << c.pszName;
        }
        EXPECT_EQ(Replace(Path("link.awl"), "new"), "") << c.pszName;
        EXPECT_EQ(Read(Path("real.awl")), "new") << c.pszName;
        for (const auto& link : c.aLinks)
            EXPECT_TRUE(IsLink(Path(link.first))) << c.pszName << ": " << link.first;
        for (const auto& link : c.aLinks)
            unlink(Path(link.first).c_str());
        EXPECT_EQ(Entries(), (std::set<std::string>{"real.awl", "sub"})) << c.pszName;
    }
}

// A dangling link creates its target, as an editor saving through it does.
TEST_F(FileReplace, DanglingAbsoluteLinkCreatesItsTarget) {
    ASSERT_EQ(symlink(Path("made.awl").c_str(), Path("link.awl").c_str()), 0);
    EXPECT_EQ(Replace(Path("link.awl"), "new"), "");
    EXPECT_EQ(Read(Path("made.awl")), "new");
    EXPECT_TRUE(IsLink(Path("link.awl")));
}

TEST_F(FileReplace, LinkLoopIsRefused) {
    ASSERT_EQ(symlink("b.awl", Path("a.awl").c_str()), 0);
    ASSERT_EQ(symlink("a.awl", Path("b.awl").c_str()), 0);
    std::string strError = Replace(Path("a.awl"), "new");
    EXPECT_NE(strError.find(std::strerror(ELOOP)), std::string::npos) << strError;
    EXPECT_TRUE(IsLink(Path("a.awl")));
    EXPECT_TRUE(IsLink(Path("b.awl")));
    EXPECT_EQ(Entries(), (std::set<std::string>{"a.awl", "b.awl"}));
}

// A pipe or a device stays what it was, directly and behind a link, and no
// temporary file is left beside it.
TEST_F(FileReplace, TargetThatIsNotARegularFileIsRefused) {
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
    std::set<std::string> aNodes = {"fifo"};
    // A character device of our own: replacing the system's /dev/null here
    // would break the machine if the check ever failed.
    if (mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        aNodes.insert("null");
    for (const std::string& strNode : aNodes) {
        std::string strLink = strNode + ".link";
        ASSERT_EQ(symlink(strNode.c_str(), Path(strLink).c_str()), 0);
        for (const std::string& strName : {strNode, strLink}) {
            std::string strError = Replace(Path(strName), "new");
            EXPECT_EQ(strError, "cannot replace '" + Path(strNode) + "': not a regular file");
        }
    }
    struct stat st;
    ASSERT_EQ(lstat(Path("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    if (aNodes.contains("null")) {
        ASSERT_EQ(lstat(Path("null").c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    std::set<std::string> aExpected = aNodes;
    for (const std::string& strNode : aNodes)
        aExpected.insert(strNode + ".link");
    EXPECT_EQ(Entries(), aExpected);
    if (!aNodes.contains("null"))
        GTEST_SKIP() << "no permission to make a device node; the pipe was checked";
}

} // namespace
