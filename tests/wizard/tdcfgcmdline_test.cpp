#include "tdcfgcmdline.h"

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
    for (const CmdCase& c : aCases) {
        EXPECT_EQ(FindTdCfgFileArg(c.aArgs, false), c.strUnix);
        EXPECT_EQ(FindTdCfgFileArg(c.aArgs, true), c.strWindows);
    }
#ifndef _WIN32
    EXPECT_EQ(FindTdCfgFileArg({"/abs/x.awl"}), "/abs/x.awl");
#endif
}

} // namespace
