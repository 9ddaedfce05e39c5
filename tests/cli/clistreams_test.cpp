// Standard streams and output files: "-" reads standard input and writes
// standard output, -o replaces a file in one step, and a write that fails
// (a full disk, a closed pipe, a file-size limit) ends in status 1 with a
// message, never in 0 with an empty file.

#include "clirun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct CProcessRun {
    int m_nStatus = -1;
    std::string m_strErr;
};

// Runs the tdcfg program with its standard output on fdOut (standard input
// empty), and with nFileSize bytes as the largest file it may write when
// that is not negative.
CProcessRun RunProgram(const std::vector<std::string>& astrArgs, int fdOut, long nFileSize = -1) {
    int aErr[2];
    EXPECT_EQ(::pipe(aErr), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fdNull = ::open("/dev/null", O_RDONLY);
        ::dup2(fdNull, 0);
        ::dup2(fdOut, 1);
        ::dup2(aErr[1], 2);
        ::close(aErr[0]);
        if (nFileSize >= 0) {
            // Past the limit a write fails with EFBIG instead of a signal.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(nFileSize), static_cast<rlim_t>(nFileSize)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> apsz = {const_cast<char*>(TDCFG_PROGRAM)};
        for (const std::string& s : astrArgs)
            apsz.push_back(const_cast<char*>(s.c_str()));
        apsz.push_back(nullptr);
        ::execv(TDCFG_PROGRAM, apsz.data());
        ::_exit(127);
    }
    ::close(aErr[1]);
    CProcessRun run;
    char ach[4096];
    for (ssize_t n; (n = ::read(aErr[0], ach, sizeof ach)) > 0;)
        run.m_strErr.append(ach, static_cast<size_t>(n));
    ::close(aErr[0]);
    int nWait = 0;
    ::waitpid(pid, &nWait, 0);
    run.m_nStatus = WIFEXITED(nWait) ? WEXITSTATUS(nWait) : 128 + WTERMSIG(nWait);
    return run;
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

} // namespace
