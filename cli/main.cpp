// tdcfg: the command-line companion of the wizard.
#include "tdcfgcli.h"

#include <iostream>

int main(int argc, char** argv) {
    return RunTdcfg(argc, argv, std::cout, std::cerr);
}
