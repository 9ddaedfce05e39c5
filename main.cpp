// The wizard program: runs the configuration wizard once. An AWL file named
// on the command line is opened for editing.
#include "tdcfgapp.h"
#include "tdcfgcmdline.h"
#include "tdcfgdisplayguard.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // --help and --version are answered without a display, before the GUI
    // starts; the usage names the program as it was called. Paths are kept
    // as the bytes the system gave, without re-encoding.
    const std::vector<std::string> aArgv(argv, argv + argc);
    CTdCfgCmdLine cmdLine;
    const ETdCfgCmdRequest eRequest = cmdLine.ParseArgs(aArgv);
    if (eRequest != ETdCfgCmdRequest::Run) {
        const std::string strText = eRequest == ETdCfgCmdRequest::Help
                                        ? cmdLine.GetHelpText()
                                        : CTdCfgCmdLine::GetVersionText();
        const bool bWritten =
            std::fwrite(strText.data(), 1, strText.size(), stdout) == strText.size() &&
            std::fflush(stdout) == 0;
        if (!bWritten)
            std::fputs("tdwizard: cannot write to standard output\n", stderr);
        return bWritten ? 0 : 1;
    }
    // Qt takes its own options (such as -platform) out of argv here, and
    // opens the display: without one, the guard says so in one line and
    // ends the program with exit 1.
    std::optional<CTdCfgDisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    std::vector<std::string> aArgs;
    for (int i = 1; i < argc; ++i)
        aArgs.emplace_back(argv[i]);
    CTdCfgApp theApp;
    theApp.InitInstance(aArgs);
    return 0;
}
