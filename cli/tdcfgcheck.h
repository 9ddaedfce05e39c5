#pragma once

#include <ostream>
#include <string>
#include <vector>

// tdcfg check: reads each file as the wizard would and applies the layout
// checks of the block layout page. Prints "FILE: ok" or one line per
// problem. Returns 0 when every file passed, 1 otherwise.
int RunCheck(const std::vector<std::string>& astrFiles, std::ostream& out);
