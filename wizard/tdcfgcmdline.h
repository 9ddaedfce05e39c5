#pragma once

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

// The wizard's switches: --help (-h) and --version (-v) answer and end the
// program, --help first when both are given; every other switch is ignored,
// and the file is the first argument that is not one (FindTdCfgFileArg). A
// switch is one word whether it begins with one dash or two ("-help" is
// --help, "-hv" no switch of ours), and after "--" no argument is a switch of
// ours. Plain code, so that it answers before any window system starts.
class CTdCfgCmdLine {
public:
    // Reads the arguments, the program name first (it names the program in
    // the usage).
    ETdCfgCmdRequest ParseArgs(const std::vector<std::string>& aArgs);
    // The usage, as --help prints it.
    std::string GetHelpText() const;
    // The version line, as --version prints it: "tdwizard 1.3".
    static std::string GetVersionText();

private:
    std::string m_strProgram = "tdwizard";
};
