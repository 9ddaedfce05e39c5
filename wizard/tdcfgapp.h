#pragma once

#include <string>
#include <vector>

// The application: takes at most one file path from the command line and
// runs the wizard once.
class CTdCfgApp {
public:
    // The first argument that is not a switch, or empty.
    std::string m_strFileArg;

    // Start-up with the arguments after the program name: runs the wizard
    // until it closes. Returns false: there is nothing to run afterwards.
    bool InitInstance(const std::vector<std::string>& aArgs);
};
