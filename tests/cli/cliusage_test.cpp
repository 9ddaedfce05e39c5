// The command line: help for each subcommand, and exit status 2 for a wrong one.

#include "clirun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Usage, HelpForTheProgramAndEachSubcommand) {
    CCliRun run = RunCli({"--help"});
    EXPECT_EQ(run.m_nStatus, 0);
    for (const char* psz : {"check", "show", "symbols", "export", "import"})
        EXPECT_NE(run.m_strOut.find(psz), std::string::npos) << psz;
    for (const char* psz : {"check", "show", "symbols", "export", "import"}) {
        run = RunCli({psz, "--help"});
        EXPECT_EQ(run.m_nStatus, 0) << psz;
        EXPECT_NE(run.m_strOut.find(std::string("Usage: tdcfg ") + psz), std::string::npos)
            << run.m_strOut;
    }
}

TEST(Usage, WrongCommandLinesGiveStatus2) {
    const std::initializer_list<std::string> aCases[] = {
        {},
        {"frobnicate"},
        {"check"},
        {"show"},
        {"show", "a.awl", "b.awl"},
        {"import", "doc.json"},
        {"export", "--unknown", "a.awl"},
    };
    for (const auto& args : aCases) {
        const CCliRun run = RunCli(args);
        EXPECT_EQ(run.m_nStatus, 2) << (args.size() ? *args.begin() : "(none)");
        EXPECT_FALSE(run.m_strErr.empty());
        EXPECT_TRUE(run.m_strOut.empty());
    }
}

TEST(Usage, CheckGoesOnAfterAFileThatFails) {
    CTempDir dir;
    WriteText(dir.Path("good.awl"), AwlText(CTdCfgData()));
    const CCliRun run = RunCli({"check", dir.Path("missing.awl"), dir.Path("good.awl")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strOut, dir.Path("good.awl") + ": ok\n");
    EXPECT_EQ(run.m_strErr, "tdcfg: " + dir.Path("missing.awl") + ": No such file or directory\n");
}

} // namespace
