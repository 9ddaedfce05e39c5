#pragma once

#include <istream>
#include <ostream>

// Exit status of tdcfg.
enum : int {
    kExitOk = 0,        // done, or help shown
    kExitFileFails = 1, // a file cannot be read, fails a check or is refused
    kExitUsage = 2      // the command line is wrong
};

// Runs tdcfg with its command line (argv[0] the program); standard input
// ("-") from in, output on out, diagnostics and usage errors on err.
// Returns the exit status; a failed write to out ends in 1 (2 for diff).
int RunTdcfg(int argc, const char* const* argv, std::istream& in, std::ostream& out,
             std::ostream& err);
