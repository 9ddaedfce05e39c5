#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <string>
#include <vector>

// True when switches may also begin with "/" (Windows). Elsewhere an
// argument that begins with "/" is an absolute path.
#ifdef _WIN32
constexpr bool kTdCfgSlashSwitches = true;
#else
constexpr bool kTdCfgSlashSwitches = false;
#endif

// The file to edit: the first argument (after the program name) that is not
// a switch, or empty. Switches begin with "-", and with "/" where
// bSlashSwitches is set; they are ignored.
std::string FindTdCfgFileArg(const std::vector<std::string>& aArgs,
                             bool bSlashSwitches = kTdCfgSlashSwitches);

// What the command line asks for besides the file.
enum class ETdCfgCmdRequest { Run, Help, Version };

// The wizard's switches, read with Qt's parser: --help (-h) and --version
// (-v) answer and end the program; every other switch is ignored, and the
// file is the first argument that is not one (FindTdCfgFileArg). A switch is
// one word whether it begins with one dash or two ("-help" is --help, "-hv"
// no switch of ours).
class CTdCfgCmdLine {
public:
    CTdCfgCmdLine();

    // Reads the arguments, the program name first.
    ETdCfgCmdRequest ParseArgs(const QStringList& astrArgs);
    // The usage, as --help prints it.
    QString GetHelpText() const;
    // The version line, as --version prints it: "tdwizard 1.3".
    static QString GetVersionText();

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_optHelp;
    QCommandLineOption m_optVersion;
};
