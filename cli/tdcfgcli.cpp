/*
 * Parses the tdcfg command line with CLI11, refuses bad combinations of arguments, and hands the
 * work to exactly one command runner. Several subcommands bind the same variables, which works
 * because only one subcommand is parsed. Every path that ends normally passes its status through
 * FinishOutput.
 */
#include "tdcfgcli.h"

#include "tdcfgcheck.h"
#include "tdcfgcommands.h"
#include "tdcfgdiff.h"
#include "tdcfgfiles.h"

#include <tdversion.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Has to name every subcommand added in RunTdcfg; a first argument that is not listed here and
// does not start with '-' is refused before parsing.
constexpr const char* kCommands[] = {"check", "show", "symbols", "export", "import", "diff"};

// Runs a command that writes its text to out, or with -o FILE replaces the
// file with it once the command is done. An -o '' (an unset variable) is
// refused as no file name, not taken for standard output.
template <typename Command>
int RunToOutput(const CLI::Option* pOutput, const std::string& strOutput, std::ostream& out,
                std::ostream& err, Command command) {
    // Without -o, or with -o -, the command writes straight to out.
    if (pOutput->count() == 0 || IsStandardStream(strOutput))
        return command(out);
    std::ostringstream text;
    // The text is buffered so that a failing command leaves the output file untouched.
    const int nStatus = command(text);
    if (nStatus != kExitOk)
        return nStatus;
    // The file is written only after the command has succeeded; a failed write gives
    // kExitFileFails.
    return WriteOutputFile(strOutput, text.str(), out, err) ? kExitOk : kExitFileFails;
}

} // namespace

int RunTdcfg(int argc, const char* const* argv, std::istream& in, std::ostream& out,
             std::ostream& err) {
    CLI::App app("tdcfg: the text display's data block (AWL file) from the command line", "tdcfg");
    // Options begin with "-" on every system: "/tmp/x.awl" names a file.
    app.allow_windows_style_options(false);
    // Exactly one subcommand is required, so a bare "tdcfg" fails in parse.
    app.require_subcommand(1);
    app.set_version_flag("-v,--version", std::string("tdcfg ") + TDWIZARD_VERSION,
                         "Print the version and exit");
    app.footer("A FILE or JSON of - is standard input, an OUT of - standard output.\n"
               "Exit status: 0 done, 1 a file cannot be read or written, fails a check or is "
               "refused, 2 a wrong command line (diff: 0 the same, 1 different, 2 trouble).");

    std::vector<std::string> astrFiles;
    CLI::App* pCheck = app.add_subcommand(
        "check", "Read each file as the wizard does and judge its configuration; prints FILE: ok, "
                 "or why a file cannot be read, or every problem of one that reads");
    pCheck->add_option("FILE", astrFiles, "AWL files")->required();

    // Shared by show, symbols and export, and strOutput by the -o of symbols and export; only the
    // parsed subcommand fills them.
    std::string strFile, strOutput;
    CLI::App* pShow = app.add_subcommand("show", "Print the configuration for a person to read");
    pShow->add_option("FILE", strFile, "AWL file")->required();

    CTdCfgSymbolOptions symbolOptions;
    // Kept as a string so that IsValidSymbolPrefix's sibling check, IsValidCsvDelimiter, can
    // refuse values other than one character before the first character is taken.
    std::string strDelimiter = ",";
    CLI::App* pSymbols = app.add_subcommand(
        "symbols", "Write the symbol list for the PLC program as CSV (name, address, type, "
                   "comment)");
    pSymbols->add_option("FILE", strFile, "AWL file")->required();
    pSymbols->add_option("--prefix", symbolOptions.m_strPrefix,
                         "In front of every name instead of TD_");
    pSymbols->add_option("--delimiter", strDelimiter, "Between the fields instead of ,");
    const CLI::Option* pSymbolsOutput =
        pSymbols->add_option("-o,--output", strOutput, "Write the list to this file");

    CLI::App* pExport = app.add_subcommand("export", "Write the configuration as a JSON document");
    pExport->add_option("FILE", strFile, "AWL file")->required();
    const CLI::Option* pExportOutput =
        pExport->add_option("-o,--output", strOutput, "Write the document to this file");

    std::string strJson, strOut;
    CLI::App* pImport = app.add_subcommand(
        "import", "Write the AWL file OUT from a JSON document, as the wizard writes it; "
                  "nothing is written when the document is refused");
    pImport->add_option("JSON", strJson, "JSON document, as export writes it")->required();
    pImport->add_option("OUT", strOut, "AWL file to write")->required();

    std::string strA, strB;
    CLI::App* pDiff = app.add_subcommand(
        "diff", "Compare the configurations of two AWL files in the words of show");
    pDiff->add_option("A", strA, "AWL file, the old one")->required();
    pDiff->add_option("B", strB, "AWL file, the new one")->required();

    // Catches a mistyped command early with tdcfg's own message and the usage status.
    if (argc > 1 && argv[1][0] != '-' &&
        std::none_of(std::begin(kCommands), std::end(kCommands),
                     [&](const char* psz) { return std::string(argv[1]) == psz; })) {
        err << "tdcfg: unknown command '" << argv[1] << "' (see tdcfg --help)\n";
        return kExitUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version are asked for, not errors.
        if (e.get_exit_code() == 0) {
            // Help and version come through as a ParseError with exit code 0; app.exit prints them
            // and the run counts as done.
            app.exit(e, out, err);
            return FinishOutput(kExitOk, out, err);
        }
        err << "tdcfg: " << e.what() << " (see tdcfg --help)\n";
        return kExitUsage;
    }

    // Gathers every input argument, with empty strings for subcommands that were not used, so that
    // a second "-" is caught: "diff - -" counts 2 and is refused.
    std::vector<std::string> astrInputs = astrFiles;
    for (const std::string* p : {&strFile, &strJson, &strA, &strB})
        astrInputs.push_back(*p);
    if (std::count_if(astrInputs.begin(), astrInputs.end(), IsStandardStream) > 1) {
        err << "tdcfg: standard input (-) can be read only once\n";
        return kExitUsage;
    }
    if (pSymbols->parsed()) {
        if (!IsValidSymbolPrefix(symbolOptions.m_strPrefix)) {
            err << "tdcfg: --prefix '" << symbolOptions.m_strPrefix
                << "' would make invalid names: use letters, digits and _, not a digit first\n";
            return kExitUsage;
        }
        if (!IsValidCsvDelimiter(strDelimiter)) {
            err << "tdcfg: --delimiter must be one character other than a quote or a line end\n";
            return kExitUsage;
        }
        // Safe to index because IsValidCsvDelimiter accepted the string as exactly one character.
        symbolOptions.m_chDelimiter = strDelimiter[0];
    }

    // -o naming the file that is read would replace it before anyone could compare.
    if (!strOutput.empty() && IsSameFile(strFile, strOutput)) {
        err << "tdcfg: " << strOutput << ": is the file read itself; nothing written\n";
        return kExitFileFails;
    }
    // Stays kExitOk only if no branch runs, which require_subcommand rules out after a successful
    // parse.
    int nStatus = kExitOk;
    if (pCheck->parsed()) {
        nStatus = RunCheck(astrFiles, in, out, err);
    } else if (pShow->parsed()) {
        nStatus = RunShow(strFile, in, out, err);
    } else if (pSymbols->parsed()) {
        nStatus = RunToOutput(pSymbolsOutput, strOutput, out, err, [&](std::ostream& target) {
            return RunSymbols(strFile, symbolOptions, in, target, err);
        });
    } else if (pExport->parsed()) {
        nStatus = RunToOutput(pExportOutput, strOutput, out, err, [&](std::ostream& target) {
            return RunExport(strFile, in, target, err);
        });
    } else if (pImport->parsed()) {
        // Import writes OUT itself, so it bypasses RunToOutput.
        nStatus = RunImport(strJson, strOut, in, out, err);
    } else if (pDiff->parsed()) {
        // diff keeps 1 for "different"; trouble, a failed write too, is 2.
        nStatus = RunDiff(strA, strB, in, out, err);
        // An output failure becomes 2 here, so it is not mistaken for diff's 1: a diff with
        // differences and a clean finish returns 1.
        return FinishOutput(kExitOk, out, err) != kExitOk ? kExitUsage : nStatus;
    }
    // FinishOutput gets the command's status and may turn it into a failure of the final output.
    return FinishOutput(nStatus, out, err);
}
