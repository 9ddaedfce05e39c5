// The wizard program: runs the configuration wizard once. An AWL file named
// on the command line is opened for editing.
#include "tdcfgapp.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Qt takes its own options (such as -platform) out of argv here.
    QApplication app(argc, argv);
    // Paths are kept as the bytes the system gave, without re-encoding.
    std::vector<std::string> aArgs;
    for (int i = 1; i < argc; ++i)
        aArgs.emplace_back(argv[i]);
    CTdCfgApp theApp;
    theApp.InitInstance(aArgs);
    return 0;
}
