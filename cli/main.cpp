// tdcfg: the command-line companion of the wizard.
#include "tdcfgcli.h"
#include "tdcfgsystem.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A closed pipe is a failed write that tdcfg reports, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
    // Past a file-size limit (ulimit -f) a write fails with EFBIG, which is
    // reported, instead of ending the program with the temporary file left.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Arguments in UTF-8 and untranslated line ends on every system.
    const std::vector<std::string> astrArgs = GetProgramArguments(argc, argv);
    std::vector<const char*> apszArgs;
    apszArgs.reserve(astrArgs.size());
    for (const std::string& s : astrArgs)
        apszArgs.push_back(s.c_str());
    SetBinaryStandardStreams();
    return RunTdcfg(static_cast<int>(apszArgs.size()), apszArgs.data(), std::cin, std::cout,
                    std::cerr);
}
