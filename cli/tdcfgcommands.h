#pragma once

#include "tdcfgsymbols.h"

#include <istream>
#include <ostream>
#include <string>

// The subcommands that work on one file. Each reads "-" as standard input
// from in and returns the exit status: 0 done, 1 when the file cannot be
// read, fails the configuration's checks or is refused (the reason on err).

// show FILE: the configuration for a person to read; a configuration with
// problems is shown with each problem at its place, and gives 1.
int RunShow(const std::string& strFile, std::istream& in, std::ostream& out, std::ostream& err);
// symbols FILE: the symbol list as CSV.
int RunSymbols(const std::string& strFile, const CTdCfgSymbolOptions& options, std::istream& in,
               std::ostream& out, std::ostream& err);
// export FILE: the configuration as a JSON document.
int RunExport(const std::string& strFile, std::istream& in, std::ostream& out, std::ostream& err);
// import JSON OUT: writes OUT ("-": out) from the document through the
// wizard's writer, replacing it in one step; nothing is written when the
// document is refused or OUT is the document itself.
int RunImport(const std::string& strJson, const std::string& strOut, std::istream& in,
              std::ostream& out, std::ostream& err);
