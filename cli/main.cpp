// tdcfg: the command-line companion of the wizard.
#include "tdcfgcli.h"
#include "tdcfgsystem.h"

#include <iostream>

int main(int argc, char** argv) {
    // Arguments in UTF-8 and untranslated line ends on every system.
    const std::vector<std::string> astrArgs = GetProgramArguments(argc, argv);
    std::vector<const char*> apszArgs;
    for (const std::string& s : astrArgs)
        apszArgs.push_back(s.c_str());
    SetBinaryStandardStreams();
    return RunTdcfg(static_cast<int>(apszArgs.size()), apszArgs.data(), std::cout, std::cerr);
}
