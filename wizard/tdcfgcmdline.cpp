#include "tdcfgcmdline.h"

#include "tdversion.h"

std::string FindTdCfgFileArg(const std::vector<std::string>& aArgs, bool bSlashSwitches) {
    for (const std::string& strArg : aArgs) {
        const bool bSwitch =
            !strArg.empty() && (strArg[0] == '-' || (bSlashSwitches && strArg[0] == '/'));
        if (!bSwitch)
            return strArg;
    }
    return {};
}

CTdCfgCmdLine::CTdCfgCmdLine()
    // Terminal output, answered before the GUI and its translations start:
    // not translated, as tdcfg's output is not.
    : m_optHelp({"h", "help"}, "Print this usage and exit."),
      m_optVersion({"v", "version"}, "Print the version and exit.") {
    m_parser.setApplicationDescription(
        "Configuration wizard for a two-line PLC text display: writes the display's\n"
        "data block as an AWL source file, and edits FILE when given. Other arguments\n"
        "that begin with '-' are ignored.");
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_optHelp);
    m_parser.addOption(m_optVersion);
    m_parser.addPositionalArgument("FILE", "AWL file to edit or to write.", "[FILE]");
}

ETdCfgCmdRequest CTdCfgCmdLine::ParseArgs(const QStringList& astrArgs) {
    // Unknown switches are no error: the wizard ignores them.
    m_parser.parse(astrArgs);
    if (m_parser.isSet(m_optHelp))
        return ETdCfgCmdRequest::Help;
    if (m_parser.isSet(m_optVersion))
        return ETdCfgCmdRequest::Version;
    return ETdCfgCmdRequest::Run;
}

QString CTdCfgCmdLine::GetHelpText() const {
    return m_parser.helpText();
}

QString CTdCfgCmdLine::GetVersionText() {
    return QStringLiteral("tdwizard " TDWIZARD_VERSION "\n");
}
