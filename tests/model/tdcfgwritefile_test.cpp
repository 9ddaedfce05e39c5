/*
 * Tests that write a configuration's AWL text to a file with WriteAwlFile, each in a fresh test
 * directory. Every test compares the file with the text WriteAwl gives into a string sink. It also
 * compares the directory listing with the entries that should remain, so a leftover temporary file
 * fails the test. The tests cover a new file's mode and replacing a file while keeping its mode,
 * attributes and access list. They also cover symbolic links, UTF-8 names and failures that must
 * return false with a reason and leave the previous file byte for byte. Platform-specific tests
 * skip themselves on the other system.
 */
#include "tdcfgdata.h"
#include "tdcfgsink.h"

#include <gtest/gtest.h>

#include "testdir.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>
#endif
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Each test gets its own directory m_dir; the helpers pass names and paths on to CTestDir.
class WriteAwlFile : public testing::Test {
protected:
    std::string Path(const std::string& strName) const { return m_dir.Path(strName); }
    static std::string Read(const std::string& strPath) { return CTestDir::Read(strPath); }
    static void Put(const std::string& strPath, const std::string& strText) {
        CTestDir::Put(strPath, strText);
    }
    std::set<std::string> Entries() const { return m_dir.Entries(); }

    // The text the file should hold; EXPECT_TRUE fails the test if the writer refuses the record,
    // rather than comparing against an empty string.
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

    CTestDir m_dir{"tdwizard-write"};
};

TEST_F(WriteAwlFile, WritesANewFileWithTheUsualMode) {
    CTdCfgData d;
    d.m_strFileName = Path("new.awl");
    // Filled beforehand so the test can see that a successful write empties the reason.
    std::string strReason = "left from before";
    ASSERT_TRUE(d.WriteAwlFile(&strReason));
    EXPECT_EQ(strReason, "");
    EXPECT_EQ(Read(d.m_strFileName), Expected(d));
    EXPECT_EQ(Entries(), std::set<std::string>{"new.awl"});
#ifndef _WIN32
    // POSIX file modes.
    mode_t nMask = umask(0);
    umask(nMask);
    struct stat st;
    ASSERT_EQ(stat(d.m_strFileName.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~nMask);
#endif
}

TEST_F(WriteAwlFile, ReplacesAnExistingFileAndKeepsItsMode) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX file modes";
#else
    CTdCfgData d = Largest(Path("old.awl"));
    // Leftover bytes from this long text would show in the comparison if the new text were written
    // over the old without cutting it to length.
    Put(d.m_strFileName, std::string(300000, 'x')); // longer than the new text
    // The replaced file must end with this mode, not the one a new file would get from the mask.
    ASSERT_EQ(chmod(d.m_strFileName.c_str(), 0640), 0);
    ASSERT_TRUE(d.WriteAwlFile());
    EXPECT_EQ(Read(d.m_strFileName), Expected(d));
    struct stat st;
    ASSERT_EQ(stat(d.m_strFileName.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640);
    // Only the replaced name remains, so no temporary file was left beside it.
    EXPECT_EQ(Entries(), std::set<std::string>{"old.awl"});
#endif
}

TEST_F(WriteAwlFile, ReplacesTheTargetOfASymbolicLink) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#else
    Put(Path("target.awl"), "previous");
    ASSERT_EQ(symlink("target.awl", Path("link.awl").c_str()), 0);
    CTdCfgData d;
    d.m_strFileName = Path("link.awl");
    ASSERT_TRUE(d.WriteAwlFile());
    struct stat st;
    // lstat, unlike stat, looks at the link itself: it must still be a link, with the new text in
    // its target.
    ASSERT_EQ(lstat(d.m_strFileName.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Read(Path("target.awl")), Expected(d));
    EXPECT_EQ(Entries(), (std::set<std::string>{"link.awl", "target.awl"}));
#endif
}

TEST_F(WriteAwlFile, DanglingLinkCreatesItsTarget) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#else
    // The relative target is resolved against the link's directory, so the write must create
    // made.awl there.
    ASSERT_EQ(symlink("made.awl", Path("link.awl").c_str()), 0);
    CTdCfgData d;
    d.m_strFileName = Path("link.awl");
    ASSERT_TRUE(d.WriteAwlFile());
    EXPECT_EQ(Read(Path("made.awl")), Expected(d));
#endif
}

// Every failure says why, returns false, leaves the previous file
// byte for byte and no temporary file behind.
TEST_F(WriteAwlFile, FailuresLeaveThePreviousFileIntact) {
    const std::string strPrevious = "previous configuration\r\n";
    Put(Path("keep.awl"), strPrevious);
    Put(Path("plain"), "a regular file");
    ASSERT_TRUE(std::filesystem::create_directory(PathFromUtf8(Path("dir.awl"))));
    // Taken after the setup, so each case can be checked to add nothing to the directory.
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
    // Each case must fail with a reason, and neither the listing nor keep.awl may change.
    for (const Case& c : aCases) {
        CTdCfgData d;
        d.m_strFileName = c.strPath;
        std::string strReason;
        EXPECT_FALSE(d.WriteAwlFile(&strReason)) << c.pszName;
        EXPECT_FALSE(strReason.empty()) << c.pszName;
        EXPECT_EQ(Entries(), aBefore) << c.pszName;
        EXPECT_EQ(Read(Path("keep.awl")), strPrevious);
    }
}

TEST_F(WriteAwlFile, DiskFullLeavesThePreviousFileIntact) {
#ifdef _WIN32
    GTEST_SKIP() << "a POSIX file size limit stands in for a full disk";
#else
    const std::string strPrevious = "previous configuration\r\n";
    Put(Path("keep.awl"), strPrevious);
    CTdCfgData d = Largest(Path("keep.awl"));

    // A file-size limit makes the kernel refuse the write with EFBIG even for
    // root, as a full disk would.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit tight = old;
    // 4096 bytes is less than the largest configuration's text needs, so the write must stop
    // partway.
    tight.rlim_cur = 4096;
    auto pfnOld = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    std::string strReason;
    bool bWritten = d.WriteAwlFile(&strReason);
    // The limit and the signal handler are put back before anything else writes, so Read and later
    // tests run unlimited.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, pfnOld);

    EXPECT_FALSE(bWritten);
    // The reason must name the failing write, and no temporary file may remain beside keep.awl.
    EXPECT_NE(strReason.find("write"), std::string::npos) << strReason;
    EXPECT_EQ(Read(Path("keep.awl")), strPrevious);
    EXPECT_EQ(Entries(), std::set<std::string>{"keep.awl"});
#endif
}

// Names are UTF-8 on every system; on Windows they go to the wide calls.
TEST_F(WriteAwlFile, Utf8NameIsWrittenAndReadBack) {
    // A name with non-ASCII characters, passed as UTF-8 through WriteAwlFile, Put, Read and
    // ReadAwlFile alike.
    CTdCfgData d = Largest(Path("\u00dcbersicht \u7d50\u679c.awl"));
    Put(d.m_strFileName, "previous");
    std::string strReason;
    ASSERT_TRUE(d.WriteAwlFile(&strReason)) << strReason;
    EXPECT_EQ(Read(d.m_strFileName), Expected(d));
    EXPECT_EQ(Entries(), std::set<std::string>{"\u00dcbersicht \u7d50\u679c.awl"});
    CTdCfgData r;
    // Reading the file back by the same UTF-8 name must find the 80 messages that Largest set.
    ASSERT_TRUE(r.ReadAwlFile(d.m_strFileName));
    EXPECT_EQ(r.m_nMsgCount, 80);
}

// Windows calls a device such as NUL "not found" and would only fail at the
// final move; it is refused before anything is written, in any folder.
TEST_F(WriteAwlFile, WindowsDeviceNameIsRefused) {
#ifndef _WIN32
    GTEST_SKIP() << "Windows device names; POSIX devices are tested with the file replace";
#else
    // Bare device names, the same names inside the test folder, and one with an extension must all
    // be refused with the same reason, before any file is made.
    for (const std::string& strPath :
         {std::string("NUL"), std::string("CON"), Path("NUL"), Path("nul.awl")}) {
        CTdCfgData d;
        d.m_strFileName = strPath;
        std::string strReason;
        EXPECT_FALSE(d.WriteAwlFile(&strReason)) << strPath;
        EXPECT_EQ(strReason, "cannot replace '" + strPath + "': not a regular file");
        EXPECT_TRUE(Entries().empty()) << strPath;
    }
    // A bare name refers to the current folder, so no temporary file starting with ".tdwizard-"
    // may be left there either.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string().rfind(".tdwizard-", 0), 0u)
            << "a temporary file in the current folder";
#endif
}

// Windows refuses to move onto a file that another program holds open, and
// to write a read-only one: the first fails only at the final move.
TEST_F(WriteAwlFile, FileInUseOrReadOnlyIsKeptOnWindows) {
#ifndef _WIN32
    GTEST_SKIP() << "POSIX replaces a file held open, and root writes a read-only one";
#else
    const std::string strPrevious = "previous configuration\r\n";
    const std::string strPath = Path("keep.awl");
    // The first round holds the file open, the second makes it read-only; both must fail and keep
    // the previous text.
    for (const bool bReadOnly : {false, true}) {
        Put(strPath, strPrevious);
        std::ifstream held;
        // Removing owner_write makes the file read-only; otherwise the ifstream keeps it open
        // during the write.
        if (bReadOnly)
            std::filesystem::permissions(PathFromUtf8(strPath), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
        else
            held.open(PathFromUtf8(strPath), std::ios::binary);
        CTdCfgData d = Largest(strPath);
        std::string strReason;
        EXPECT_FALSE(d.WriteAwlFile(&strReason)) << bReadOnly;
        // Held open, the text was written and only the move failed.
        EXPECT_NE(strReason.find(bReadOnly ? "cannot write to" : "cannot rename"),
                  std::string::npos)
            << strReason;
        // Closed before the checks, so that Read and the next round's Put work on a file no one
        // else holds.
        held.close();
        EXPECT_EQ(Read(strPath), strPrevious) << bReadOnly;
        EXPECT_EQ(Entries(), std::set<std::string>{"keep.awl"}) << bReadOnly;
        // Write permission comes back so that the next round's Put can overwrite the file.
        std::filesystem::permissions(PathFromUtf8(strPath), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
#endif
}

TEST_F(WriteAwlFile, UnwritableRecordIsReportedAndWritesNothing) {
    CTdCfgData d;
    d.m_strFileName = Path("out.awl");
    // The writer refuses the record because of the overlap, so neither the file nor a temporary
    // one may appear.
    d.m_nEnableStart = 40; // inside the message
    std::string strReason;
    EXPECT_FALSE(d.WriteAwlFile(&strReason));
    EXPECT_NE(strReason.find("overlap"), std::string::npos) << strReason;
    EXPECT_TRUE(Entries().empty());
}

#ifdef _WIN32
// The access list of the file at path in the system's short notation (SDDL),
// such as "D:P(A;;FA;;;WD)"; empty when it cannot be read.
std::wstring AccessListOf(const std::filesystem::path& path) {
    PACL pDacl = nullptr;
    PSECURITY_DESCRIPTOR pDescriptor = nullptr;
    // GetNamedSecurityInfoW allocates the descriptor, and pDacl points inside it; only the
    // descriptor is freed.
    if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &pDacl, nullptr, &pDescriptor) != ERROR_SUCCESS)
        return {};
    LPWSTR pszText = nullptr;
    std::wstring strText;
    // A descriptor that cannot be shown as text leaves strText empty, the same as a file that
    // cannot be read.
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(
            pDescriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &pszText, nullptr)) {
        strText = pszText;
        LocalFree(pszText);
    }
    LocalFree(pDescriptor);
    return strText;
}

// Gives the file at path the access list pszSddl, cut off from its folder's.
bool SetAccessList(const std::filesystem::path& path, const wchar_t* pszSddl) {
    PSECURITY_DESCRIPTOR pDescriptor = nullptr;
    // The text form becomes a descriptor whose list is applied; PROTECTED keeps entries the folder
    // passes on out of the file's list.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(pszSddl, SDDL_REVISION_1,
                                                              &pDescriptor, nullptr))
        return false;
    BOOL bPresent = FALSE;
    BOOL bDefaulted = FALSE;
    PACL pDacl = nullptr;
    GetSecurityDescriptorDacl(pDescriptor, &bPresent, &pDacl, &bDefaulted);
    // A copy, because SetNamedSecurityInfoW takes a path it may not treat as const.
    std::wstring strPath = path.wstring();
    const DWORD nError =
        SetNamedSecurityInfoW(strPath.data(), SE_FILE_OBJECT,
                              DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, pDacl, nullptr);
    // Freed only after SetNamedSecurityInfoW, since pDacl points inside the descriptor.
    LocalFree(pDescriptor);
    return nError == ERROR_SUCCESS;
}
#endif

// A hidden system file stays one when it is replaced.
TEST_F(WriteAwlFile, AttributesAreKeptOnWindows) {
#ifndef _WIN32
    GTEST_SKIP() << "Windows file attributes; POSIX keeps the mode, tested above";
#else
    const std::string strPath = Path("keep.awl");
    const std::filesystem::path path = PathFromUtf8(strPath);
    Put(strPath, "previous");
    // Both attributes are set, and both must still be present after the file is replaced.
    const DWORD nKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), nKept));
    CTdCfgData d = Largest(strPath);
    std::string strReason;
    EXPECT_TRUE(d.WriteAwlFile(&strReason)) << strReason;
    EXPECT_EQ(GetFileAttributesW(path.c_str()) & nKept, nKept);
    EXPECT_EQ(Read(strPath), Expected(d));
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Entries(), std::set<std::string>{"keep.awl"});
#endif
}

// A file's own access list is kept, not widened to the folder's; one that
// denies writing is reported before anything is written, as the read-only
// attribute is.
TEST_F(WriteAwlFile, AccessListIsKeptAndHonouredOnWindows) {
#ifndef _WIN32
    GTEST_SKIP() << "Windows access lists";
#else
    const std::string strPath = Path("keep.awl");
    const std::filesystem::path path = PathFromUtf8(strPath);
    Put(strPath, "previous");
    // A protected list that grants everyone full access; reading back exactly this text shows the
    // replacement did not take on the folder's list.
    const wchar_t* pszNarrow = L"D:P(A;;FA;;;WD)";
    const bool bSet = SetAccessList(path, pszNarrow);
    const std::wstring strRead = AccessListOf(path);
    // Skipped where setting or reading back this list does not work, so the test does not fail for
    // the platform's reasons.
    if (!bSet || strRead != pszNarrow)
        GTEST_SKIP() << "Wine cannot show this file's access list here ("
                     << (bSet ? "read back as \"" + std::filesystem::path(strRead).string() + "\""
                              : std::string("not set"))
                     << ")";
    CTdCfgData d = Largest(strPath);
    std::string strReason;
    EXPECT_TRUE(d.WriteAwlFile(&strReason)) << strReason;
    EXPECT_EQ(AccessListOf(path), pszNarrow);
    EXPECT_EQ(Read(strPath), Expected(d));

    // Everyone may read, no one may write.
    Put(strPath, "previous");
    ASSERT_TRUE(SetAccessList(path, L"D:P(A;;FRSDWDWO;;;WD)"));
    // Opening for writing shows whether the list is enforced; if the open succeeds, the wider list
    // is put back and the test skips.
    HANDLE h = CreateFileW(path.c_str(), FILE_WRITE_DATA, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        SetAccessList(path, pszNarrow);
        GTEST_SKIP() << "Wine does not enforce a file's access list here";
    }
    EXPECT_FALSE(d.WriteAwlFile(&strReason));
    // The reason must begin with "cannot write to" and the path, as a refusal found before
    // anything is written.
    EXPECT_EQ(strReason.rfind("cannot write to '" + strPath + "'", 0), 0u) << strReason;
    // The list that allows everything is put back before the contents and the listing are checked.
    SetAccessList(path, pszNarrow);
    EXPECT_EQ(Read(strPath), "previous");
    EXPECT_EQ(Entries(), std::set<std::string>{"keep.awl"});
#endif
}

} // namespace
