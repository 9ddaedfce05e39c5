#include "tdcfgfilereplace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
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

// The text in an open file, read through its descriptor from the start.
std::string ReadDescriptor(int nFd) {
    std::string strText;
    char ach[256];
    off_t nAt = 0;
    for (ssize_t n; (n = pread(nFd, ach, sizeof ach, nAt)) > 0; nAt += n)
        strText.append(ach, static_cast<size_t>(n));
    return strText;
}

// A path naming one of the process's own descriptors is written through
// it, as standard output is: a file opened for appending keeps its text, a
// deleted file gets the text rather than a new file named after it, and
// nothing is created in the file's folder.
TEST_F(FileReplace, OwnDescriptorIsWrittenThrough) {
    struct Case {
        const char* pszWhat;
        int nFlags;
        bool bDelete;
        std::string strName; // the path with %d for the descriptor
    };
    const std::string strPid = std::to_string(getpid());
    const Case aCases[] = {
        {"/dev/fd into a file", O_RDWR | O_CREAT | O_TRUNC, false, "/dev/fd/%d"},
        {"/dev/fd into an appended file", O_RDWR | O_CREAT | O_APPEND, false, "/dev/fd/%d"},
        {"/proc/self/fd, appended", O_RDWR | O_CREAT | O_APPEND, false, "/proc/self/fd/%d"},
        {"own pid, appended", O_RDWR | O_CREAT | O_APPEND, false, "/proc/" + strPid + "/fd/%d"},
        {"a deleted file", O_RDWR | O_CREAT | O_TRUNC, true, "/dev/fd/%d"},
    };
    for (const Case& c : aCases) {
        Put(Path("out.json"), "log\n");
        const int nFd = open(Path("out.json").c_str(), c.nFlags | O_CLOEXEC, 0644);
        ASSERT_GE(nFd, 0);
        if (c.bDelete) {
            ASSERT_EQ(unlink(Path("out.json").c_str()), 0);
        }
        std::string strPath = c.strName;
        strPath.replace(strPath.find("%d"), 2, std::to_string(nFd));
        EXPECT_EQ(Replace(strPath, "new\n"), "") << c.pszWhat;
        const bool bAppend = (c.nFlags & O_APPEND) != 0;
        EXPECT_EQ(ReadDescriptor(nFd), bAppend ? "log\nnew\n" : "new\n") << c.pszWhat;
        // Still open: the descriptor is the caller's, not the replace's.
        EXPECT_NE(fcntl(nFd, F_GETFD), -1) << c.pszWhat;
        close(nFd);
        EXPECT_EQ(Entries(),
                  c.bDelete ? std::set<std::string>{} : std::set<std::string>{"out.json"})
            << c.pszWhat;
        unlink(Path("out.json").c_str());
    }
    // A descriptor open only for reading is refused, not replaced by name.
    Put(Path("in.awl"), "old");
    const int nFd = open(Path("in.awl").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(nFd, 0);
    const std::string strError = Replace("/dev/fd/" + std::to_string(nFd), "new");
    EXPECT_NE(strError.find(std::strerror(EBADF)), std::string::npos) << strError;
    close(nFd);
    EXPECT_EQ(Read(Path("in.awl")), "old");
}

// Another process's descriptor would replace its file behind its back.
TEST_F(FileReplace, AnotherProcessDescriptorIsRefused) {
    Put(Path("theirs.txt"), "theirs");
    const std::string strTheirs = Path("theirs.txt");
    int aPipe[2];
    ASSERT_EQ(pipe(aPipe), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Holds the file open as its descriptor 7 until the pipe closes.
        dup2(open(strTheirs.c_str(), O_WRONLY | O_APPEND), 7);
        close(aPipe[1]);
        char ch = 0;
        _exit(read(aPipe[0], &ch, 1) < 0 ? 1 : 0);
    }
    close(aPipe[0]);
    const std::string strFd = "/proc/" + std::to_string(pid) + "/fd/7";
    // The child has its descriptor once the link is there.
    for (int i = 0; i < 500 && !IsLink(strFd); ++i)
        usleep(2000);
    ASSERT_TRUE(IsLink(strFd));
    EXPECT_EQ(Replace(strFd, "new"),
              "cannot write to '" + strFd + "': a descriptor of another process");
    close(aPipe[1]);
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    EXPECT_EQ(Read(Path("theirs.txt")), "theirs");
    EXPECT_EQ(Entries(), (std::set<std::string>{"theirs.txt"}));
}

// A link's text is read whole even where its reported size is wrong: the
// links of /proc report 64 whatever they hold, and a cut text would name
// another file.
TEST_F(FileReplace, LongLinkTextIsReadWhole) {
    std::string strDir = m_strDir;
    for (int i = 0; i < 3; ++i) {
        strDir += "/" + std::string(120, static_cast<char>('a' + i));
        ASSERT_EQ(mkdir(strDir.c_str(), 0755), 0);
    }
    Put(strDir + "/real.awl", "old");
    ASSERT_EQ(symlink((strDir + "/real.awl").c_str(), Path("link.awl").c_str()), 0);
    EXPECT_EQ(Replace(Path("link.awl"), "new"), "");
    EXPECT_EQ(Read(strDir + "/real.awl"), "new");
    // /proc/self/cwd leads to the folder, which is refused by its full name.
    char szOld[4096];
    ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
    ASSERT_EQ(chdir(strDir.c_str()), 0);
    const std::string strError = Replace("/proc/self/cwd", "new");
    ASSERT_EQ(chdir(szOld), 0);
    EXPECT_EQ(strError, "cannot replace a directory '" + strDir + "': " + std::strerror(EISDIR));
}

// The longest name the file system takes can be written: the temporary file
// beside it has a short name of its own.
TEST_F(FileReplace, LongestFileNameIsWritten) {
    const std::string strName(255, 'n');
    Put(Path(strName), "old");
    EXPECT_EQ(Replace(Path(strName), "new"), "");
    EXPECT_EQ(Read(Path(strName)), "new");
    EXPECT_EQ(Entries(), (std::set<std::string>{strName}));
}

// A rename that fails names the file it was to replace, not the temporary
// file that is gone by then; and the temporary file is not inherited by a
// program started while it is open.
TEST_F(FileReplace, TemporaryFileStaysPrivateAndUnnamed) {
    CTdCfgFileReplace file(Path("out.awl"));
    ASSERT_TRUE(file.Open());
    int nTempFlags = -1;
    DIR* pDir = opendir("/proc/self/fd");
    ASSERT_NE(pDir, nullptr);
    while (dirent* p = readdir(pDir)) {
        char szLink[4096] = {};
        const std::string strLink = std::string("/proc/self/fd/") + p->d_name;
        if (readlink(strLink.c_str(), szLink, sizeof szLink - 1) > 0 &&
            std::string(szLink).starts_with(m_strDir + "/."))
            nTempFlags = fcntl(std::atoi(p->d_name), F_GETFD);
    }
    closedir(pDir);
    EXPECT_NE(nTempFlags, -1);
    EXPECT_TRUE(nTempFlags & FD_CLOEXEC);
    ASSERT_TRUE(file.Write("new"));
    // A folder in the file's place makes the rename fail.
    ASSERT_EQ(mkdir(Path("out.awl").c_str(), 0755), 0);
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.GetError(),
              "cannot rename over '" + Path("out.awl") + "': " + std::strerror(EISDIR));
    EXPECT_EQ(Entries(), (std::set<std::string>{"out.awl"}));
}

// A file with a second name is written in place: a rename would leave the
// other name with the old text. Where that write fails, the old bytes are
// put back from the copy kept beside the file.
TEST_F(FileReplace, HardLinkedFileIsWrittenInPlace) {
    Put(Path("a.awl"), "old text");
    ASSERT_EQ(link(Path("a.awl").c_str(), Path("b.awl").c_str()), 0);
    struct stat stBefore;
    ASSERT_EQ(stat(Path("a.awl").c_str(), &stBefore), 0);
    EXPECT_EQ(Replace(Path("a.awl"), "new"), "");
    EXPECT_EQ(Read(Path("b.awl")), "new");
    struct stat stAfter;
    ASSERT_EQ(stat(Path("a.awl").c_str(), &stAfter), 0);
    EXPECT_EQ(stAfter.st_ino, stBefore.st_ino);
    EXPECT_EQ(stAfter.st_nlink, 2u);
    EXPECT_EQ(Entries(), (std::set<std::string>{"a.awl", "b.awl"}));

    // Past a file-size limit the write in place fails part way.
    const std::string strLong(4096, 'x');
    auto pfnOld = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    const rlimit limit{1024, oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string strError = Replace(Path("a.awl"), strLong);
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, pfnOld);
    EXPECT_EQ(strError, "cannot write '" + Path("a.awl") + "': " + std::strerror(EFBIG));
    EXPECT_EQ(Read(Path("b.awl")), "new");
    EXPECT_EQ(Entries(), (std::set<std::string>{"a.awl", "b.awl"}));
}

} // namespace
