#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// tdcfg check: reads each file as the wizard would ("-" from in) and judges
// the configuration as every command does. Prints "FILE: ok" on out for a
// file that passes, and each problem on err. Returns 0 when every file
// passed, 1 otherwise.
int RunCheck(const std::vector<std::string>& astrFiles, std::istream& in, std::ostream& out,
             std::ostream& err);
