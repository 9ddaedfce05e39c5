#pragma once

#include <ostream>
#include <string>

// The subcommands that work on one file. Each returns the exit status: 0
// done, 1 when the file cannot be read or refused (the reason on err).

// show FILE: the configuration for a person to read.
int RunShow(const std::string& strFile, std::ostream& out, std::ostream& err);
// symbols FILE: the symbol list as CSV.
int RunSymbols(const std::string& strFile, std::ostream& out, std::ostream& err);
// export FILE: the configuration as a JSON document.
int RunExport(const std::string& strFile, std::ostream& out, std::ostream& err);
// import JSON OUT: writes OUT from the document through the wizard's
// writer, replacing it in one step; nothing is written when refused.
int RunImport(const std::string& strJson, const std::string& strOut, std::ostream& err);
