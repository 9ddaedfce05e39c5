#include "tdcfgcli.h"

#include "tdcfgcheck.h"
#include "tdcfgcommands.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

int RunTdcfg(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("tdcfg: the text display's data block (AWL file) from the command line", "tdcfg");
    // Options begin with "-" on every system: "/tmp/x.awl" names a file.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);
    app.footer("Exit status: 0 done, 1 a file cannot be read, fails a check or is refused, 2 a "
               "wrong command line.");

    std::vector<std::string> astrFiles;
    CLI::App* pCheck = app.add_subcommand(
        "check", "Read each file as the wizard does and check its layout; prints FILE: ok or "
                 "FILE:LINE: reason");
    pCheck->add_option("FILE", astrFiles, "AWL files")->required();

    std::string strFile;
    CLI::App* pShow = app.add_subcommand("show", "Print the configuration for a person to read");
    pShow->add_option("FILE", strFile, "AWL file")->required();
    CLI::App* pSymbols = app.add_subcommand(
        "symbols", "Write the symbol list for the PLC program as CSV (name, address, type, "
                   "comment)");
    pSymbols->add_option("FILE", strFile, "AWL file")->required();
    CLI::App* pExport = app.add_subcommand("export", "Write the configuration as a JSON document");
    pExport->add_option("FILE", strFile, "AWL file")->required();

    std::string strJson, strOut;
    CLI::App* pImport = app.add_subcommand(
        "import", "Write the AWL file OUT from a JSON document, as the wizard writes it; "
                  "nothing is written when the document is refused");
    pImport->add_option("JSON", strJson, "JSON document, as export writes it")->required();
    pImport->add_option("OUT", strOut, "AWL file to write")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help is asked for, not an error; everything else is a usage error.
        const int nStatus = app.exit(e, out, err);
        return nStatus == 0 ? kExitOk : kExitUsage;
    }
    if (pCheck->parsed())
        return RunCheck(astrFiles, out);
    if (pShow->parsed())
        return RunShow(strFile, out, err);
    if (pSymbols->parsed())
        return RunSymbols(strFile, out, err);
    if (pExport->parsed())
        return RunExport(strFile, out, err);
    return RunImport(strJson, strOut, err);
}
