/*
 * Carries out the single-file subcommands. Each one reads its input, which may be standard input,
 * through the shared loader. It stops with status 1 and a message on err at the first step that
 * fails, and only then writes its result to out. Show, symbols and export load an AWL data block.
 * Symbols and export also demand that ValidateConfig finds no problem, while show prints the
 * configuration with its problems and reports them afterwards. Import goes the other way: it
 * parses a JSON document, turns it into a CTdCfgData and writes it as AWL, either to out or to the
 * named file.
 */
#include "tdcfgcommands.h"

#include "tdcfgexport.h"
#include "tdcfgfiles.h"
#include "tdcfgimport.h"
#include "tdcfgjsonparse.h"
#include "tdcfgload.h"
#include "tdcfgshow.h"
#include "tdcfgsink.h"
#include "tdcfgvalidation.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Reads the file, or says why not on err.
bool Load(const std::string& strFile, std::istream& in, CTdCfgData& d, CTdCfgReadResult& result,
          std::ostream& err) {
    // strDiag goes to err as it stands, with no "tdcfg: " prefix added here, unlike the other
    // messages in this file.
    std::string strDiag;
    if (LoadAwlFile(strFile, in, d, result, &strDiag))
        return true;
    err << strDiag << '\n';
    return false;
}

// Reads the file and judges it; false, with the reasons on err, when it
// cannot be read or has a problem.
bool LoadValid(const std::string& strFile, std::istream& in, CTdCfgData& d,
               CTdCfgReadResult& result, std::ostream& err) {
    // Problems are only judged when the load succeeded; a file that loads but has even one problem
    // still gives false.
    return Load(strFile, in, d, result, err) && ReportProblems(strFile, ValidateConfig(d), err);
}

// Whether a text starts like a data block (after a byte order mark and
// blanks, "DATA_BLOCK" in any case), as an AWL file given to import by
// mistake does.
bool StartsLikeDataBlock(std::string_view strText) {
    // The UTF-8 byte order mark is skipped once, so a file saved with one is still recognised.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    constexpr std::string_view kKeyword = "DATA_BLOCK";
    if (strText.starts_with(kBom))
        strText.remove_prefix(kBom.size());
    const size_t nStart = strText.find_first_not_of(" \t\r\n");
    // All-blank text, or text too short after the blanks to hold the keyword, is not a data block;
    // this length check also keeps std::equal from reading past the end of the text.
    if (nStart == std::string_view::npos || strText.size() - nStart < kKeyword.size())
        return false;
    // Only the keyword's length is compared, each character uppercased, so "data_block" matches,
    // and so does "DATA_BLOCKS".
    return std::equal(kKeyword.begin(), kKeyword.end(), strText.begin() + nStart,
                      [](char chWant, char ch) {
                          // The cast to unsigned char keeps toupper defined for bytes above 0x7F.
                          return chWant == std::toupper(static_cast<unsigned char>(ch));
                      });
}

} // namespace

int RunShow(const std::string& strFile, std::istream& in, std::ostream& out, std::ostream& err) {
    CTdCfgData d;
    CTdCfgReadResult result;
    if (!Load(strFile, in, d, result, err))
        return 1;
    // Problems are found before anything is written so that WriteShow can place each one in the
    // output; they are then also reported on err, and any problem makes the status 1 even though
    // the output was written.
    const std::vector<CTdCfgProblem> aProblems = ValidateConfig(d);
    WriteShow(d, aProblems, out);
    return ReportProblems(strFile, aProblems, err) ? 0 : 1;
}

int RunSymbols(const std::string& strFile, const CTdCfgSymbolOptions& options, std::istream& in,
               std::ostream& out, std::ostream& err) {
    CTdCfgData d;
    CTdCfgReadResult result;
    // Nothing goes to out unless the file loads and has no problem.
    if (!LoadValid(strFile, in, d, result, err))
        return 1;
    WriteSymbols(d, options, out);
    return 0;
}

int RunExport(const std::string& strFile, std::istream& in, std::ostream& out, std::ostream& err) {
    CTdCfgData d;
    CTdCfgReadResult result;
    if (!LoadValid(strFile, in, d, result, err))
        return 1;
    nlohmann::ordered_json doc;
    std::string strError;
    // The password word from the read result lets a password kept only for the character-set word
    // appear in the document.
    if (!ExportJson(d, result.m_nPasswordWord, &doc, &strError)) {
        err << "tdcfg: " << InputName(strFile) << ": " << strError << '\n';
        return 1;
    }
    out << DumpJson(doc);
    return 0;
}

int RunImport(const std::string& strJson, const std::string& strOut, std::istream& in,
              std::ostream& out, std::ostream& err) {
    const std::string strName = InputName(strJson);
    // Checked before anything is read or written, so a refused run leaves OUT untouched; with "-"
    // as input it asks whether OUT is the file that standard input reads.
    if (IsSameFile(strJson, strOut)) {
        err << "tdcfg: " << strOut << ": is the JSON document itself; nothing written\n";
        return 1;
    }
    std::string strText;
    std::string strError;
    if (!ReadInputFile(strJson, in, &strText, &strError)) {
        err << strError << '\n';
        return 1;
    }
    nlohmann::ordered_json doc;
    CTdCfgJsonError parseError;
    if (!ParseJsonText(strText, &doc, &parseError)) {
        // An AWL file given by mistake is named first; otherwise a reason with a line is written
        // as name:line:column, and one without a line as name, path and reason.
        if (StartsLikeDataBlock(strText))
            err << "tdcfg: " << strName
                << " looks like an AWL file; import reads the JSON that export writes\n";
        else if (parseError.m_nLine > 0)
            err << strName << ':' << parseError.m_nLine << ':' << parseError.m_nColumn << ": "
                << parseError.m_strReason << '\n';
        else
            err << "tdcfg: " << strName << ": " << parseError.m_strPath << ": "
                << parseError.m_strReason << '\n';
        return 1;
    }
    CTdCfgData d;
    if (!ImportJson(doc, d, &strError)) {
        err << "tdcfg: " << strName << ": " << strError << '\n';
        return 1;
    }
    // With "-" as OUT the AWL is built whole in a string sink first, so a failed WriteAwl leaves
    // nothing partial on out.
    if (IsStandardStream(strOut)) {
        CTdCfgStringSink sink;
        if (!d.WriteAwl(sink)) {
            err << "tdcfg: " << strName << ": the configuration cannot be written\n";
            return 1;
        }
        out << sink.m_strText;
        return 0;
    }
    // WriteAwlFile takes no path of its own, so the file name is set to OUT just before it.
    d.m_strFileName = strOut;
    std::string strReason;
    if (!d.WriteAwlFile(&strReason)) {
        err << "tdcfg: " << strReason << '\n';
        return 1;
    }
    return 0;
}
