// The command line: help for each subcommand, and exit status 2 for a wrong one.

#include "clirun.h"

#include <tdversion.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Top-level --help must exit 0 and name every subcommand. Each subcommand's own --help must exit 0
// and print "Usage: tdcfg " followed by that subcommand.
TEST(Usage, HelpForTheProgramAndEachSubcommand) {
    CCliRun run = RunCli({"--help"});
    EXPECT_EQ(run.m_nStatus, 0);
    // This is only a substring search, so a name found anywhere in the help text passes.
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
    // Each argument list must be rejected as wrong usage: none at all, an unknown command, check
    // or show with no file, show with two files, import with one path, and an unknown option.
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
        // The first argument is streamed so a failing case can be told apart; the empty list has
        // no first element, so "(none)" is printed for it.
        EXPECT_EQ(run.m_nStatus, 2) << (args.size() ? *args.begin() : "(none)");
        EXPECT_FALSE(run.m_strErr.empty());
        // Wrong usage writes only to standard error.
        EXPECT_TRUE(run.m_strOut.empty());
    }
}

TEST(Usage, CheckGoesOnAfterAFileThatFails) {
    CTempDir dir;
    WriteText(dir.Path("good.awl"), AwlText(CTdCfgData()));
    // The missing file comes first, so the result shows that check goes on to the next file after
    // one fails. The status is 1, not the 2 of wrong usage, because the command line itself is
    // valid.
    const CCliRun run = RunCli({"check", dir.Path("missing.awl"), dir.Path("good.awl")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strOut, dir.Path("good.awl") + ": ok\n");
    EXPECT_EQ(run.m_strErr, "tdcfg: " + dir.Path("missing.awl") + ": No such file or directory\n");
}

} // namespace

namespace {

// Every message names a place in a file or starts with the program's name.
TEST(Usage, MessagesSayWhoSpeaks) {
    // Status and the whole error text are compared exactly, so any change to a message's wording
    // must be made here too. A missing file gives 1, while bad options give 2.
    const struct {
        std::initializer_list<std::string> args;
        int nStatus;
        const char* pszErr;
    } aCases[] = {
        {{"bogus"}, 2, "tdcfg: unknown command 'bogus' (see tdcfg --help)\n"},
        {{"show"}, 2, "tdcfg: FILE is required (see tdcfg --help)\n"},
        {{"symbols", "--prefix", "1X_", "a.awl"},
         2,
         "tdcfg: --prefix '1X_' would make invalid names: use letters, digits and _, not a digit "
         "first\n"},
        {{"symbols", "--prefix", "TD-", "a.awl"},
         2,
         "tdcfg: --prefix 'TD-' would make invalid names: use letters, digits and _, not a digit "
         "first\n"},
        {{"symbols", "--delimiter", "\"", "a.awl"},
         2,
         "tdcfg: --delimiter must be one character other than a quote or a line end\n"},
        {{"symbols", "--delimiter", ";;", "a.awl"},
         2,
         "tdcfg: --delimiter must be one character other than a quote or a line end\n"},
        {{"show", "/nonexistent/a.awl"},
         1,
         "tdcfg: /nonexistent/a.awl: No such file or directory\n"},
    };
    for (const auto& c : aCases) {
        const CCliRun run = RunCli(c.args);
        // Every case here has at least one argument, which begin() needs.
        EXPECT_EQ(run.m_nStatus, c.nStatus) << *c.args.begin();
        EXPECT_EQ(run.m_strErr, c.pszErr);
        EXPECT_TRUE(run.m_strOut.empty());
    }
}

// -v is --version, as in the wizard.
TEST(Usage, VersionIsTheProjects) {
    // Both spellings must print exactly "tdcfg ", TDWIZARD_VERSION and a newline, with nothing on
    // standard error.
    for (const char* psz : {"--version", "-v"}) {
        const CCliRun run = RunCli({psz});
        EXPECT_EQ(run.m_nStatus, 0) << psz;
        EXPECT_EQ(run.m_strOut, std::string("tdcfg ") + TDWIZARD_VERSION + "\n") << psz;
        EXPECT_EQ(run.m_strErr, "") << psz;
    }
}

// An AWL file given to import is named as one, not with the JSON parser's
// words about its first letter; a text that only begins with a D is not.
TEST(Usage, ImportGivenAnAwlFileSaysSo) {
    CTempDir dir;
    const std::string strAwl = AwlText(CTdCfgData());
    // The second case is still taken for AWL despite leading bytes, a CRLF blank line, indentation
    // and lower case. The third begins with D but is not taken for AWL, so the JSON parser's own
    // message comes through.
    const struct {
        std::string strText;
        const char* pszErr; // after FILE
    } aCases[] = {
        {strAwl, " looks like an AWL file; import reads the JSON that export writes\n"},
        {"\xEF\xBB\xBF\r\n  data_block db 3\r\n",
         " looks like an AWL file; import reads the JSON that export writes\n"},
        {"DATA_BLOC", ":1:1: syntax error while parsing value - invalid literal; last read: 'D'\n"},
    };
    for (const auto& c : aCases) {
        WriteText(dir.Path("plant.awl"), c.strText);
        const CCliRun run = RunCli({"import", dir.Path("plant.awl"), dir.Path("out.awl")});
        EXPECT_EQ(run.m_nStatus, 1);
        // A message starting with ':' carries a line and column and begins with the path itself,
        // e.g. "<path>:1:1: syntax error ..."; the others begin with "tdcfg: " and then the path.
        const bool bPlace = c.pszErr[0] == ':';
        EXPECT_EQ(run.m_strErr, (bPlace ? "" : "tdcfg: ") + dir.Path("plant.awl") + c.pszErr);
        // Import must fail before writing anything. The one directory is reused, so a file left by
        // an earlier case would also fail the later checks.
        EXPECT_FALSE(std::filesystem::exists(dir.Path("out.awl")));
    }
    // "-" reads the input from standard input, fed strAwl here; the message then names "(standard
    // input)". With "-" as output, standard output must stay empty.
    const CCliRun run = RunCli({"import", "-", "-"}, strAwl);
    EXPECT_EQ(run.m_strErr, "tdcfg: (standard input) looks like an AWL file; import reads the "
                            "JSON that export writes\n");
    EXPECT_EQ(run.m_strOut, "");
}

// Reader failures say what was missing once.
TEST(Usage, ReaderDiagnosticsSayItOnce) {
    CTempDir dir;
    const std::string strGood = AwlText(CTdCfgData());
    const struct {
        std::string strText;
        const char* pszErr;
    } aCases[] = {
        // A search that runs out at the end of the file names its last
        // line, with or without a line end.
        {"DATA_BLOCK DB 1\nx\n", "FILE:2: no BEGIN\n"},
        {"DATA_BLOCK DB 1\r\nx", "FILE:2: no BEGIN\n"},
        {"nothing\n", "FILE:1: no DATA_BLOCK header\n"},
        {"nothing", "FILE:1: no DATA_BLOCK header\n"},
        {"\n\n", "FILE:2: no DATA_BLOCK header\n"},
        {"DATA_BLOCK DB x\n", "FILE:1: no data block number\n"},
    };
    for (const auto& c : aCases) {
        WriteText(dir.Path("a.awl"), c.strText);
        const CCliRun run = RunCli({"check", dir.Path("a.awl")});
        std::string strErr = run.m_strErr;
        strErr.replace(0, dir.Path("a.awl").size(), "FILE");
        EXPECT_EQ(strErr, c.pszErr);
    }
}

} // namespace
