#include "tdcfgcmdline.h"

#include "tdversion.h"

#include <string_view>

std::string FindTdCfgFileArg(const std::vector<std::string>& aArgs, bool bSlashSwitches) {
    for (const std::string& strArg : aArgs) {
        const bool bSwitch =
            !strArg.empty() && (strArg[0] == '-' || (bSlashSwitches && strArg[0] == '/'));
        if (!bSwitch)
            return strArg;
    }
    return {};
}

namespace {

// The switch an argument names, without its one or two dashes; empty for an
// argument that is no switch ("-" alone stands for a file).
std::string_view SwitchName(std::string_view strArg) {
    if (strArg.size() < 2 || strArg[0] != '-')
        return {};
    strArg.remove_prefix(strArg[1] == '-' ? 2 : 1);
    return strArg;
}

} // namespace

ETdCfgCmdRequest CTdCfgCmdLine::ParseArgs(const std::vector<std::string>& aArgs) {
    if (!aArgs.empty() && !aArgs.front().empty())
        m_strProgram = aArgs.front();
    bool bHelp = false;
    bool bVersion = false;
    for (std::size_t i = 1; i < aArgs.size(); ++i) {
        if (aArgs[i] == "--")
            break;
        const std::string_view strName = SwitchName(aArgs[i]);
        // Unknown switches are no error: the wizard ignores them.
        bHelp = bHelp || strName == "h" || strName == "help";
        bVersion = bVersion || strName == "v" || strName == "version";
    }
    if (bHelp)
        return ETdCfgCmdRequest::Help;
    return bVersion ? ETdCfgCmdRequest::Version : ETdCfgCmdRequest::Run;
}

std::string CTdCfgCmdLine::GetHelpText() const {
    // Terminal output, answered before the GUI and its translations start:
    // not translated, as tdcfg's output is not.
    return "Usage: " + m_strProgram +
           " [options] [FILE]\n"
           "Configuration wizard for a two-line PLC text display: writes the display's\n"
           "data block as an AWL source file, and edits FILE when given. Other arguments\n"
           "that begin with '-' are ignored.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Print this usage and exit.\n"
           "  -v, --version  Print the version and exit.\n"
           "\n"
           "Arguments:\n"
           "  FILE           AWL file to edit or to write.\n";
}

std::string CTdCfgCmdLine::GetVersionText() {
    return "tdwizard " TDWIZARD_VERSION "\n";
}
