// Standard streams and output files: "-" reads standard input and writes
// standard output, -o replaces a file in one step, and a write that fails
// (a full disk, a closed pipe, a file-size limit) ends in status 1 with a
// message, never in 0 with an empty file.

#include "clirun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct CProcessRun {
    int m_nStatus = -1;
    std::string m_strErr;
    long m_nPeakKiB = -1; // the child's peak resident set
};

// How the program's standard input is given.
struct CProgramInput {
    int m_fd = -1;           // a descriptor to read; -1: /dev/null
    bool m_bClosed = false;  // no standard input at all
    size_t m_nPipeBytes = 0; // this many bytes of m_strPipeChunk through a pipe
    std::string m_strPipeChunk;
};

// Runs the tdcfg program with its standard output on fdOut, and with
// nFileSize bytes as the largest file it may write when that is not
// negative. posix_spawn keeps the child from counting this process's pages.
CProcessRun RunProgramWith(const std::vector<std::string>& astrArgs, int fdOut, long nFileSize,
                           const CProgramInput& input) {
    int aErr[2];
    int aIn[2] = {-1, -1};
    EXPECT_EQ(::pipe(aErr), 0);
    if (input.m_nPipeBytes > 0) {
        EXPECT_EQ(::pipe(aIn), 0);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input.m_bClosed)
        posix_spawn_file_actions_addclose(&actions, 0);
    else if (input.m_nPipeBytes > 0)
        posix_spawn_file_actions_adddup2(&actions, aIn[0], 0);
    else if (input.m_fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, input.m_fd, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fdOut, 1);
    posix_spawn_file_actions_adddup2(&actions, aErr[1], 2);
    posix_spawn_file_actions_addclose(&actions, aErr[0]);
    if (aIn[1] >= 0)
        posix_spawn_file_actions_addclose(&actions, aIn[1]);
    // A shell's ulimit -f leaves the signal as it is: past the limit the
    // program is killed unless it takes care itself.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attr, &signals);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    rlimit oldLimit{};
    ::getrlimit(RLIMIT_FSIZE, &oldLimit);
    if (nFileSize >= 0) {
        const rlimit limit{static_cast<rlim_t>(nFileSize), oldLimit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> apsz = {const_cast<char*>(TDCFG_PROGRAM)};
    for (const std::string& s : astrArgs)
        apsz.push_back(const_cast<char*>(s.c_str()));
    apsz.push_back(nullptr);
    pid_t pid = -1;
    const int nSpawn = posix_spawn(&pid, TDCFG_PROGRAM, &actions, &attr, apsz.data(), environ);
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    EXPECT_EQ(nSpawn, 0);
    ::close(aErr[1]);
    if (aIn[0] >= 0) {
        ::close(aIn[0]);
        // Fed until the program stops reading (EPIPE) or all is given.
        const auto pfnOld = std::signal(SIGPIPE, SIG_IGN);
        for (size_t nLeft = input.m_nPipeBytes; nLeft > 0;) {
            const size_t nChunk = std::min(nLeft, input.m_strPipeChunk.size());
            const ssize_t n = ::write(aIn[1], input.m_strPipeChunk.data(), nChunk);
            if (n <= 0)
                break;
            nLeft -= static_cast<size_t>(n);
        }
        ::close(aIn[1]);
        std::signal(SIGPIPE, pfnOld);
    }
    CProcessRun run;
    char ach[4096];
    for (ssize_t n; (n = ::read(aErr[0], ach, sizeof ach)) > 0;)
        run.m_strErr.append(ach, static_cast<size_t>(n));
    ::close(aErr[0]);
    int nWait = 0;
    rusage usage{};
    ::wait4(pid, &nWait, 0, &usage);
    run.m_nStatus = WIFEXITED(nWait) ? WEXITSTATUS(nWait) : 128 + WTERMSIG(nWait);
    run.m_nPeakKiB = usage.ru_maxrss;
    return run;
}

// Standard input empty.
CProcessRun RunProgram(const std::vector<std::string>& astrArgs, int fdOut, long nFileSize = -1) {
    return RunProgramWith(astrArgs, fdOut, nFileSize, {});
}

class Streams : public testing::Test {
protected:
    void SetUp() override {
        WriteText(m_strAwl, AwlText(CTdCfgData()));
        WriteText(m_strJson, RunCli({"export", m_strAwl}).m_strOut);
    }
    // Every command that writes standard output, with what it writes.
    std::vector<std::vector<std::string>> Commands() const {
        return {{"check", m_strAwl},
                {"show", m_strAwl},
                {"symbols", m_strAwl},
                {"export", m_strAwl},
                {"import", m_strJson, "-"},
                {"--version"},
                {"diff", m_strAwl, m_strAwl + ".other"}};
    }
    CTempDir m_dir;
    const std::string m_strAwl = m_dir.Path("in.awl");
    const std::string m_strJson = m_dir.Path("doc.json");
};

TEST_F(Streams, AFullDiskFailsEveryCommand) {
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0)
        GTEST_SKIP() << "no /dev/full here";
    CTdCfgData other;
    other.m_nFKeyByte = 3;
    WriteText(m_strAwl + ".other", AwlText(other));
    for (const auto& args : Commands()) {
        const CProcessRun run = RunProgram(args, fd);
        // diff keeps 1 for "different": trouble is 2.
        EXPECT_EQ(run.m_nStatus, args[0] == "diff" ? 2 : 1) << args[0];
        EXPECT_EQ(run.m_strErr, "tdcfg: cannot write standard output: No space left on device\n")
            << args[0];
    }
    ::close(fd);
}

TEST_F(Streams, AClosedPipeFailsEveryCommand) {
    CTdCfgData other;
    other.m_nFKeyByte = 3;
    WriteText(m_strAwl + ".other", AwlText(other));
    for (const auto& args : Commands()) {
        int aPipe[2];
        ASSERT_EQ(::pipe(aPipe), 0);
        ::close(aPipe[0]);
        const CProcessRun run = RunProgram(args, aPipe[1]);
        ::close(aPipe[1]);
        EXPECT_EQ(run.m_nStatus, args[0] == "diff" ? 2 : 1) << args[0];
        EXPECT_EQ(run.m_strErr, "tdcfg: cannot write standard output: Broken pipe\n") << args[0];
    }
}

// -o refuses a device, so the full disk comes from a file-size limit; the
// file that was there stays as it was, and nothing is left beside it.
TEST_F(Streams, OutputFileBeyondTheSizeLimitLeavesTheOldFile) {
    const std::string strOut = m_dir.Path("out.txt");
    for (const char* pszCommand : {"export", "symbols"}) {
        WriteText(strOut, "old");
        const int fdNull = ::open("/dev/null", O_WRONLY);
        const CProcessRun run = RunProgram({pszCommand, m_strAwl, "-o", strOut}, fdNull, 100);
        ::close(fdNull);
        EXPECT_EQ(run.m_nStatus, 1) << pszCommand;
        EXPECT_EQ(run.m_strErr.rfind("tdcfg: cannot write ", 0), 0u) << run.m_strErr;
        EXPECT_NE(run.m_strErr.find(": File too large\n"), std::string::npos) << run.m_strErr;
        EXPECT_EQ(ReadText(strOut), "old") << pszCommand;
    }
    int nFiles = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir.Path("")))
        ++nFiles;
    EXPECT_EQ(nFiles, 3); // in.awl, doc.json, out.txt
}

TEST_F(Streams, OutputFileHoldsWhatStandardOutputWould) {
    const std::string strOut = m_dir.Path("out.txt");
    for (const std::initializer_list<std::string>& args :
         {std::initializer_list<std::string>{"export", m_strAwl},
          std::initializer_list<std::string>{"symbols", "--prefix", "P_", m_strAwl}}) {
        const CCliRun toOut = RunCli(args);
        std::vector<std::string> astrArgs(args);
        astrArgs.insert(astrArgs.end(), {"-o", strOut});
        const CCliRun toFile = RunCli(astrArgs);
        EXPECT_EQ(toFile.m_nStatus, 0) << toFile.m_strErr;
        EXPECT_TRUE(toFile.m_strOut.empty());
        EXPECT_EQ(ReadText(strOut), toOut.m_strOut);
    }
    // The file read is not replaced by what is made of it.
    const CCliRun self = RunCli({"export", m_strAwl, "-o", m_strAwl});
    EXPECT_EQ(self.m_nStatus, 1);
    EXPECT_EQ(self.m_strErr, "tdcfg: " + m_strAwl + ": is the file read itself; nothing written\n");
    EXPECT_EQ(ReadText(m_strAwl), AwlText(CTdCfgData()));
    // A refused file writes nothing.
    std::filesystem::remove(strOut);
    WriteText(m_strAwl, "not a data block\n");
    const CCliRun run = RunCli({"export", m_strAwl, "-o", strOut});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_FALSE(std::filesystem::exists(strOut));
}

TEST_F(Streams, DashIsStandardInputAndOutput) {
    const std::string strAwl = ReadText(m_strAwl);
    const std::string strJson = ReadText(m_strJson);
    EXPECT_EQ(RunCli({"export", "-"}, strAwl).m_strOut, strJson);
    EXPECT_EQ(RunCli({"show", "-"}, strAwl).m_strOut, RunCli({"show", m_strAwl}).m_strOut);
    EXPECT_EQ(RunCli({"check", "-"}, strAwl).m_strOut, "(standard input): ok\n");
    EXPECT_EQ(RunCli({"diff", "-", m_strAwl}, strAwl).m_nStatus, 0);
    const CCliRun imported = RunCli({"import", "-", "-"}, strJson);
    EXPECT_EQ(imported.m_nStatus, 0) << imported.m_strErr;
    EXPECT_EQ(imported.m_strOut, strAwl);
    EXPECT_FALSE(std::filesystem::exists("-"));
    // A reader's diagnostic names standard input.
    const CCliRun bad = RunCli({"check", "-"}, "DATA_BLOCK DB 1\n");
    EXPECT_EQ(bad.m_strErr, "(standard input):1: no BEGIN\n");
    // Standard input is there once.
    const CCliRun twice = RunCli({"diff", "-", "-"}, strAwl);
    EXPECT_EQ(twice.m_nStatus, 2);
    EXPECT_EQ(twice.m_strErr, "tdcfg: standard input (-) can be read only once\n");
}

// The text in an open file, read through its descriptor from the start.
std::string ReadDescriptor(int nFd) {
    std::string strText;
    char ach[4096];
    off_t nAt = 0;
    for (ssize_t n; (n = ::pread(nFd, ach, sizeof ach, nAt)) > 0; nAt += n)
        strText.append(ach, static_cast<size_t>(n));
    return strText;
}

// A destination that names the program's own standard output is written
// through it, as "-" is: in a folder with a long name the file shell
// redirection made gets the text, no file named after a cut link text is
// replaced, an appended file keeps its text and a deleted one is no reason
// to make a new file.
TEST_F(Streams, OwnDescriptorsAreWrittenThrough) {
    struct Case {
        const char* pszWhat;
        std::string strDest;
        int nFlags;
        bool bDelete;
    };
    const Case aCases[] = {
        {"/dev/stdout into a file", "/dev/stdout", O_TRUNC, false},
        {"/dev/stdout appended", "/dev/stdout", O_APPEND, false},
        {"/dev/fd/1 appended", "/dev/fd/1", O_APPEND, false},
        {"/proc/self/fd/1 appended", "/proc/self/fd/1", O_APPEND, false},
        {"a deleted file", "/dev/stdout", O_TRUNC, true},
    };
    const std::string strDir = m_dir.Path(std::string(60, 'd'));
    std::filesystem::create_directory(strDir);
    const std::string strAwl = ReadText(m_strAwl);
    const std::string strJson = ReadText(m_strJson);
    for (const Case& c : aCases) {
        for (const bool bImport : {false, true}) {
            const std::string strWhat = std::string(c.pszWhat) + (bImport ? ", import" : ", -o");
            WriteText(strDir + "/rep", "unrelated");
            WriteText(strDir + "/report.json", "log\n");
            const int fd = ::open((strDir + "/report.json").c_str(), O_RDWR | c.nFlags);
            ASSERT_GE(fd, 0);
            if (c.bDelete) {
                ::unlink((strDir + "/report.json").c_str());
            }
            const std::vector<std::string> astrArgs =
                bImport ? std::vector<std::string>{"import", m_strJson, c.strDest}
                        : std::vector<std::string>{"export", m_strAwl, "-o", c.strDest};
            const CProcessRun run = RunProgram(astrArgs, fd);
            EXPECT_EQ(run.m_nStatus, 0) << strWhat << ": " << run.m_strErr;
            EXPECT_EQ(ReadDescriptor(fd),
                      (c.nFlags == O_APPEND ? "log\n" : "") + (bImport ? strAwl : strJson))
                << strWhat;
            ::close(fd);
            EXPECT_EQ(ReadText(strDir + "/rep"), "unrelated") << strWhat;
            std::set<std::string> aNames;
            for (const auto& entry : std::filesystem::directory_iterator(strDir))
                aNames.insert(entry.path().filename().string());
            const std::set<std::string> aWant = c.bDelete
                                                    ? std::set<std::string>{"rep"}
                                                    : std::set<std::string>{"rep", "report.json"};
            EXPECT_EQ(aNames, aWant) << strWhat;
            ::unlink((strDir + "/report.json").c_str());
        }
    }
}

// Whether a file is named or reached through a descriptor, a command does
// not replace what it reads.
TEST_F(Streams, OutputThatIsTheInputIsRefused) {
    struct Case {
        const char* pszWhat;
        std::vector<std::string> astrArgs;
        const std::string* pstrInput; // the file read, also as standard input
        bool bStdoutIsInput;          // standard output appends to it
        std::string strMessage;
    };
    const std::string strAwl = ReadText(m_strAwl);
    const std::string strJson = ReadText(m_strJson);
    const std::string strItself = ": is the file read itself; nothing written\n";
    const std::string strDocument = ": is the JSON document itself; nothing written\n";
    const Case aCases[] = {
        {"-o /dev/stdout >> in.awl",
         {"export", m_strAwl, "-o", "/dev/stdout"},
         &m_strAwl,
         true,
         "tdcfg: /dev/stdout" + strItself},
        {"export - -o in.awl < in.awl",
         {"export", "-", "-o", m_strAwl},
         &m_strAwl,
         false,
         "tdcfg: " + m_strAwl + strItself},
        {"symbols - -o /dev/fd/1 < in.awl >> in.awl",
         {"symbols", "-", "-o", "/dev/fd/1"},
         &m_strAwl,
         true,
         "tdcfg: /dev/fd/1" + strItself},
        {"import - doc.json < doc.json",
         {"import", "-", m_strJson},
         &m_strJson,
         false,
         "tdcfg: " + m_strJson + strDocument},
        {"import doc.json /dev/stdout >> doc.json",
         {"import", m_strJson, "/dev/stdout"},
         &m_strJson,
         true,
         "tdcfg: /dev/stdout" + strDocument},
    };
    for (const Case& c : aCases) {
        const int fdIn = ::open(c.pstrInput->c_str(), O_RDONLY);
        const int fdOut =
            ::open(c.bStdoutIsInput ? c.pstrInput->c_str() : "/dev/null", O_WRONLY | O_APPEND);
        ASSERT_GE(fdIn, 0);
        ASSERT_GE(fdOut, 0);
        CProgramInput input;
        input.m_fd = fdIn;
        const CProcessRun run = RunProgramWith(c.astrArgs, fdOut, -1, input);
        ::close(fdIn);
        ::close(fdOut);
        EXPECT_EQ(run.m_nStatus, 1) << c.pszWhat;
        EXPECT_EQ(run.m_strErr, c.strMessage) << c.pszWhat;
        EXPECT_EQ(ReadText(m_strAwl), strAwl) << c.pszWhat;
        EXPECT_EQ(ReadText(m_strJson), strJson) << c.pszWhat;
    }
    // Standard input from a terminal or a pipe is no file to keep.
    int aPipe[2];
    ASSERT_EQ(::pipe(aPipe), 0);
    ::close(aPipe[1]);
    CProgramInput empty;
    empty.m_fd = aPipe[0];
    const int fdNull = ::open("/dev/null", O_WRONLY);
    const std::string strOut = m_dir.Path("out.json");
    const CProcessRun run = RunProgramWith({"import", m_strJson, strOut}, fdNull, -1, empty);
    ::close(aPipe[0]);
    ::close(fdNull);
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strErr;
}

// -o "$UNSET" is no request for standard output.
TEST_F(Streams, EmptyOutputNameIsRefused) {
    for (const char* pszCommand : {"export", "symbols"}) {
        const CCliRun run = RunCli({pszCommand, m_strAwl, "-o", ""});
        EXPECT_EQ(run.m_nStatus, 1) << pszCommand;
        EXPECT_EQ(run.m_strErr, "tdcfg: no file name\n") << pszCommand;
        EXPECT_EQ(run.m_strOut, "") << pszCommand;
    }
}

// Whatever arrives, the program refuses it while reading and stays small:
// a document nested far deeper than any is, more than the readers take, by
// name and on standard input, and an input that cannot be read.
TEST_F(Streams, InputIsBounded) {
    // The readers' limit is 16 MiB; this is well past it.
    constexpr size_t kLarge = size_t{40} << 20;
    const std::string strDeep = m_dir.Path("deep.json");
    WriteText(strDeep, std::string(100000, '[') + std::string(100000, ']'));
    const std::string strLargeAwl = m_dir.Path("large.awl");
    const std::string strLargeJson = m_dir.Path("large.json");
    {
        // Written in pieces: this process stays small, since the child's
        // peak counts what it had when it was started.
        std::ofstream awl(strLargeAwl, std::ios::binary);
        std::ofstream json(strLargeJson, std::ios::binary);
        const std::string strLine(1023, 'y');
        json << "[";
        for (size_t n = 0; n < kLarge; n += 1024) {
            awl << strLine << '\n';
            json << "\"" << strLine.substr(0, 1019) << "\",\n";
        }
        json << "0]";
    }
    const int fdDir = ::open("/", O_RDONLY | O_DIRECTORY);
    struct Case {
        const char* pszWhat;
        std::vector<std::string> astrArgs;
        CProgramInput input;
        std::string strMessage;
    };
    CProgramInput yes;
    yes.m_nPipeBytes = kLarge;
    yes.m_strPipeChunk = std::string(65536, 'y');
    CProgramInput directory;
    directory.m_fd = fdDir;
    CProgramInput closed;
    closed.m_bClosed = true;
    const std::string strTooLarge = "the file is too large\n";
    const Case aCases[] = {
        {"depth",
         {"import", strDeep, "-"},
         {},
         "tdcfg: " + strDeep + ": " +
             [] {
                 std::string strPath;
                 for (int i = 0; i < 64; ++i)
                     strPath += "[0]";
                 return strPath;
             }() +
             ": nested deeper than 64 levels of objects and lists\n"},
        {"AWL by name", {"check", strLargeAwl}, {}, "tdcfg: " + strLargeAwl + ": " + strTooLarge},
        {"JSON by name",
         {"import", strLargeJson, "-"},
         {},
         "tdcfg: " + strLargeJson + ": " + strTooLarge},
        {"AWL on standard input", {"check", "-"}, yes, "tdcfg: (standard input): " + strTooLarge},
        {"JSON on standard input",
         {"import", "-", "-"},
         yes,
         "tdcfg: (standard input): " + strTooLarge},
        {"a directory on standard input",
         {"check", "-"},
         directory,
         std::string("tdcfg: (standard input): ") + std::strerror(EISDIR) + "\n"},
        {"closed standard input",
         {"import", "-", "-"},
         closed,
         std::string("tdcfg: (standard input): ") + std::strerror(EBADF) + "\n"},
    };
    const int fdNull = ::open("/dev/null", O_WRONLY);
    for (const Case& c : aCases) {
        const CProcessRun run = RunProgramWith(c.astrArgs, fdNull, -1, c.input);
        EXPECT_EQ(run.m_nStatus, 1) << c.pszWhat;
        EXPECT_EQ(run.m_strErr, c.strMessage) << c.pszWhat;
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
        // Measured in the release build only: a sanitizer's shadow memory
        // is no part of the program.
        EXPECT_LT(run.m_nPeakKiB, 64 * 1024) << c.pszWhat;
#endif
    }
    ::close(fdNull);
    ::close(fdDir);
}

// A file of a group that several people write keeps its owner, its group
// and its mode when another member of the group writes it, in a folder
// without the setgid bit: a new file by rename would be the writer's own,
// and the owner and the rest of the group would be locked out.
TEST_F(Streams, SharedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0 || std::system("setpriv --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and setpriv to act as another member of the group";
    const std::string strShared = m_dir.Path("shared");
    const std::string strFile = strShared + "/td.awl";
    ASSERT_TRUE(std::filesystem::create_directory(strShared));
    ASSERT_EQ(::chown(strShared.c_str(), 0, 3000), 0);
    ASSERT_EQ(::chmod(strShared.c_str(), 0775), 0);
    WriteText(strFile, "old text");
    ASSERT_EQ(::chown(strFile.c_str(), 2000, 3000), 0);
    ASSERT_EQ(::chmod(strFile.c_str(), 0664), 0);
    ASSERT_EQ(::chmod(m_dir.Path("").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(m_strJson.c_str(), 0644), 0);
    const std::string strCommand = "setpriv --reuid=1234 --regid=1234 --groups=3000 '" +
                                   std::string(TDCFG_PROGRAM) + "' import '" + m_strJson + "' '" +
                                   strFile + "'";
    ASSERT_EQ(std::system(strCommand.c_str()), 0);
    struct stat st;
    ASSERT_EQ(::stat(strFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 2000u);
    EXPECT_EQ(st.st_gid, 3000u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(ReadText(strFile), AwlText(CTdCfgData()));
    std::set<std::string> aNames;
    for (const auto& entry : std::filesystem::directory_iterator(strShared))
        aNames.insert(entry.path().filename().string());
    EXPECT_EQ(aNames, std::set<std::string>{"td.awl"});
}

} // namespace
