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
