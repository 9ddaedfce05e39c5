/*
 * Checks the command-line handling. FindTdCfgFileArg gets the arguments without the program name,
 * plus a flag saying whether "/" also starts a switch, and returns the first argument that is not
 * a switch, or an empty string. CTdCfgCmdLine::ParseArgs gets the whole argument list, program
 * name first, and returns whether to run, show help or show the version. GetHelpText names the
 * program from the list parsed last, so ParseArgs comes before it.
 */
#include "tdcfgcmdline.h"

#include "tdversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CmdCase {
    std::vector<std::string> aArgs;
    std::string strUnix;    // file argument where only "-" starts a switch
    std::string strWindows; // file argument where "/" starts a switch too
};

TEST(CmdLineTest, FirstArgumentThatIsNoSwitchIsTheFile) {
    const CmdCase aCases[] = {
        {{}, "", ""},
        {{"-x", "--verbose"}, "", ""},
        {{"a.awl", "b.awl"}, "a.awl", "a.awl"},
        {{"-x", "my file.awl", "b.awl"}, "my file.awl", "my file.awl"},
        // An absolute path is no switch outside Windows.
        {{"/home/u/td.awl"}, "/home/u/td.awl", ""},
        {{"/s", "-x", "/tmp/a.awl", "rel.awl"}, "/s", "rel.awl"},
        {{"-", "/"}, "/", ""},
    };
    // For {"/s", "-x", "/tmp/a.awl", "rel.awl"}, without the flag "/s" is already the file; with
    // it the first three are switches and "rel.awl" is the file. A lone "-" is a switch either
    // way.
    for (const CmdCase& c : aCases) {
        EXPECT_EQ(FindTdCfgFileArg(c.aArgs, false), c.strUnix);
        EXPECT_EQ(FindTdCfgFileArg(c.aArgs, true), c.strWindows);
    }
#ifndef _WIN32
    // Outside Windows the default flag treats "/" as no switch.
    EXPECT_EQ(FindTdCfgFileArg({"/abs/x.awl"}), "/abs/x.awl");
#endif
}

struct RequestCase {
    std::vector<std::string> aArgs; // after the program name
    ETdCfgCmdRequest eRequest;
};

TEST(CmdLineTest, HelpAndVersionAnswerEveryOtherSwitchIsIgnored) {
    const RequestCase aCases[] = {
        {{}, ETdCfgCmdRequest::Run},
        {{"a.awl"}, ETdCfgCmdRequest::Run},
        {{"-x", "--verbose", "-", "a.awl"}, ETdCfgCmdRequest::Run},
        {{"--help"}, ETdCfgCmdRequest::Help},
        {{"-h"}, ETdCfgCmdRequest::Help},
        {{"-help"}, ETdCfgCmdRequest::Help},
        {{"a.awl", "-x", "--help"}, ETdCfgCmdRequest::Help},
        {{"--version"}, ETdCfgCmdRequest::Version},
        {{"-v"}, ETdCfgCmdRequest::Version},
        {{"a.awl", "--version"}, ETdCfgCmdRequest::Version},
        {{"--help", "--version"}, ETdCfgCmdRequest::Help},
        // A cluster of letters is one unknown word, not -h and -v.
        {{"-hv"}, ETdCfgCmdRequest::Run},
        {{"--versions"}, ETdCfgCmdRequest::Run},
        // After "--" nothing is a switch of ours.
        {{"--", "--help"}, ETdCfgCmdRequest::Run},
        {{"-", "--help"}, ETdCfgCmdRequest::Help},
        {{"--h"}, ETdCfgCmdRequest::Help},
        {{"-version", "--", "-h"}, ETdCfgCmdRequest::Version},
        {{"-help=1"}, ETdCfgCmdRequest::Run},
    };
    for (const RequestCase& c : aCases) {
        // ParseArgs expects the program name in front, as in argv.
        std::vector<std::string> aArgs{"tdwizard"};
        aArgs.insert(aArgs.end(), c.aArgs.begin(), c.aArgs.end());
        // The joined text serves only to name the failing case.
        std::string strArgs;
        for (const std::string& strArg : c.aArgs)
            strArgs += strArg + ' ';
        CTdCfgCmdLine cmdLine;
        EXPECT_EQ(cmdLine.ParseArgs(aArgs), c.eRequest) << strArgs;
    }
}

TEST(CmdLineTest, UsageNamesTheProgramTheSwitchesAndTheFileVersionTheProject) {
    CTdCfgCmdLine cmdLine;
    cmdLine.ParseArgs({"/opt/bin/tdwizard", "--help"});
    const std::string strHelp = cmdLine.GetHelpText();
    // rfind from position 0 returns 0 only if the help text begins with this line, which names the
    // program exactly as given in argv[0].
    EXPECT_EQ(strHelp.rfind("Usage: /opt/bin/tdwizard [options] [FILE]\n", 0), 0u) << strHelp;
    for (const char* pszPart : {"-h, --help", "-v, --version", "FILE ", "AWL"})
        EXPECT_NE(strHelp.find(pszPart), std::string::npos) << pszPart << " in " << strHelp;
    EXPECT_EQ(strHelp.back(), '\n');
    // The expected text is built from the version macro by literal concatenation.
    EXPECT_EQ(CTdCfgCmdLine::GetVersionText(), "tdwizard " TDWIZARD_VERSION "\n");
}

} // namespace
