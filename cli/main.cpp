// tdcfg: the command-line companion of the wizard.
#include "tdcfgcli.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A closed pipe is a failed write that tdcfg reports, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    return RunTdcfg(argc, argv, std::cin, std::cout, std::cerr);
}
