/*
 * Compares two configurations for tdcfg diff. RunDiff loads and validates both, decides sameness
 * by comparing their exported JSON documents, and only when those differ calls WriteDifferences.
 * That walks the settings lines of show, then the password word, then the layout lines, then each
 * message by number. A message present on both sides is compared row by row as text and then field
 * by field, fields being paired by their order within the message. Each difference becomes one
 * line on out naming its place, the old and the new value joined by " -> ".
 */
#include "tdcfgdiff.h"

#include "tdcfgaddress.h"
#include "tdcfgexport.h"
#include "tdcfgformatnames.h"
#include "tdcfgload.h"
#include "tdcfgmessage.h"
#include "tdcfgmsgtext.h"
#include "tdcfgruns.h"
#include "tdcfgshow.h"
#include "tdcfgvalidation.h"

#include <algorithm>
#include <vector>

namespace {

// The exit statuses, as diff uses them: same, different, and a file that could not be used.
constexpr int kDiffSame = 0;
constexpr int kDiffDifferent = 1;
constexpr int kDiffTrouble = 2;

// Only an ASCII capital as first letter is lowered, so "Abc" becomes "abc" while any other start
// is kept.
std::string LowerFirst(std::string str) {
    if (!str.empty() && str[0] >= 'A' && str[0] <= 'Z')
        str[0] = static_cast<char>(str[0] - 'A' + 'a');
    return str;
}

std::string Quoted(const std::string& str) {
    return "'" + str + "'";
}

// Lines of show by name, a line missing on one side shown as "none".
void CompareLines(const std::vector<CTdCfgShowLine>& aA, const std::vector<CTdCfgShowLine>& aB,
                  const char* pszPrefix, std::ostream& out) {
    std::vector<std::string> astrNames;
    // In the new file's order; lines that it dropped come last.
    for (const auto* pLines : {&aB, &aA}) {
        for (const CTdCfgShowLine& line : *pLines) {
            if (std::find(astrNames.begin(), astrNames.end(), line.m_strName) == astrNames.end())
                astrNames.push_back(line.m_strName);
        }
    }
    // A name missing on one side compares as "none", so a line only in the new file reads "name:
    // none -> value".
    const auto ValueOf = [](const std::vector<CTdCfgShowLine>& aLines, const std::string& strName) {
        for (const CTdCfgShowLine& line : aLines) {
            if (line.m_strName == strName)
                return line.m_strValue;
        }
        return std::string("none");
    };
    for (const std::string& strName : astrNames) {
        const std::string strA = ValueOf(aA, strName);
        const std::string strB = ValueOf(aB, strName);
        if (strA != strB)
            out << pszPrefix << LowerFirst(strName) << ": " << strA << " -> " << strB << '\n';
    }
}

std::vector<CTdCfgRun> FieldsOf(const CTdCfgData& d, int v) {
    std::vector<CTdCfgRun> aFields;
    // Only the field runs are kept; a field's index in this list is the number CompareMessage
    // pairs it by.
    for (CTdCfgRun& run : SplitMessageRuns(d.m_abMsgText[v], d.m_nMsgChars)) {
        if (run.m_bField)
            aFields.push_back(std::move(run));
    }
    return aFields;
}

std::string YesNo(bool b) {
    return b ? "yes" : "no";
}

std::string DataText(const std::vector<uint8_t>& ab) {
    std::string str;
    for (uint8_t b : ab)
        str += (str.empty() ? "" : " ") + std::to_string(b);
    return "[" + str + "]";
}

std::string ValueAddress(const CTdCfgData& d, int v, const CTdCfgRun& run) {
    // The byte offset in the message text is row times kRowBytes plus column, both counted from
    // zero, so row index 1, column index 4 gives kRowBytes + 4; a field with no value bytes reads
    // "none".
    const CTdCfgFieldAddresses a =
        GetFieldAddresses(d, v, run.m_nRow * kRowBytes + run.m_nColumn, run.m_nFormat);
    return a.m_nValueBytes > 0 ? FormatValueAddress(a.m_nValue, a.m_nValueBytes) : "none";
}

void CompareField(const CTdCfgData& a, const CTdCfgData& b, int v, const CTdCfgRun& fa,
                  const CTdCfgRun& fb, int nField, std::ostream& out) {
    std::vector<std::string> astrChanges;
    const auto Change = [&astrChanges](const char* pszWhat, const std::string& strA,
                                       const std::string& strB) {
        if (strA != strB)
            astrChanges.push_back(std::string(pszWhat) + " " + strA + " -> " + strB);
    };
    const CTdCfgFieldFormat* pA = FindFieldFormat(GetFormatCode(fa.m_nFormat));
    const CTdCfgFieldFormat* pB = FindFieldFormat(GetFormatCode(fb.m_nFormat));
    // A format code with no entry compares as "?".
    Change("format", pA ? std::string(pA->m_strName) : "?", pB ? std::string(pB->m_strName) : "?");
    Change("digits", std::to_string(GetFormatDigits(fa.m_nFormat)),
           std::to_string(GetFormatDigits(fb.m_nFormat)));
    // Rows and columns are printed counted from one, as export counts them.
    Change("row", std::to_string(fa.m_nRow + 1), std::to_string(fb.m_nRow + 1));
    Change("column", std::to_string(fa.m_nColumn + 1), std::to_string(fb.m_nColumn + 1));
    Change("editable", YesNo(fa.m_nControl & kCtrlEdit), YesNo(fb.m_nControl & kCtrlEdit));
    Change("password", YesNo(fa.m_nControl & kCtrlPassword), YesNo(fb.m_nControl & kCtrlPassword));
    Change("acknowledge", YesNo(fa.m_nControl & kCtrlAck), YesNo(fb.m_nControl & kCtrlAck));
    Change("edit notification bit", YesNo(fa.m_nControl & kCtrlEditNotify),
           YesNo(fb.m_nControl & kCtrlEditNotify));
    Change("acknowledgement notification bit", YesNo(fa.m_nControl & kCtrlAckNotify),
           YesNo(fb.m_nControl & kCtrlAckNotify));
    Change("data", DataText(fa.m_abData), DataText(fb.m_abData));
    const std::string strValueA = ValueAddress(a, v, fa);
    const std::string strValueB = ValueAddress(b, v, fb);
    // The value address comes from each side's own configuration, so it can differ even where the
    // field's own properties match.
    Change("value", strValueA, strValueB);
    if (astrChanges.empty())
        return;
    // All changes of one field share one line, such as "message 3, field 1: digits 4 -> 5, row 1
    // -> 2".
    out << "message " << v + 1 << ", field " << nField << ": ";
    for (size_t i = 0; i < astrChanges.size(); ++i)
        out << (i > 0 ? ", " : "") << astrChanges[i];
    // Where the PLC program finds the value, when that has not changed.
    if (strValueA == strValueB && strValueB != "none")
        out << "; value " << strValueB;
    out << '\n';
}

void DescribeField(const CTdCfgData& d, int v, const CTdCfgRun& f, int nField, const char* pszHow,
                   std::ostream& out) {
    out << "message " << v + 1 << ", field " << nField << ": " << pszHow << ", "
        << DescribeFormatByte(f.m_nFormat) << " at row " << f.m_nRow + 1 << ", column "
        << f.m_nColumn + 1;
    // An added or removed field names its value address only when it has one.
    if (const std::string strValue = ValueAddress(d, v, f); strValue != "none")
        out << "; value " << strValue;
    out << '\n';
}

void CompareMessage(const CTdCfgData& a, const CTdCfgData& b, int v, std::ostream& out) {
    const std::vector<std::string> astrA = GetMessageRowTexts(a, v);
    const std::vector<std::string> astrB = GetMessageRowTexts(b, v);
    // A row missing on one side compares as empty, and trailing blanks are dropped before
    // comparing, so padding alone is never reported.
    for (size_t r = 0; r < std::max(astrA.size(), astrB.size()); ++r) {
        std::string strA = r < astrA.size() ? astrA[r] : "";
        std::string strB = r < astrB.size() ? astrB[r] : "";
        // For an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // row is erased.
        strA.erase(strA.find_last_not_of(' ') + 1);
        strB.erase(strB.find_last_not_of(' ') + 1);
        if (strA != strB)
            out << "message " << v + 1 << ", row " << r + 1 << ": " << Quoted(strA) << " -> "
                << Quoted(strB) << '\n';
    }
    const std::vector<CTdCfgRun> aFieldsA = FieldsOf(a, v);
    const std::vector<CTdCfgRun> aFieldsB = FieldsOf(b, v);
    // Fields are paired by order, not by place: a field inserted before others shows as changes to
    // each later field plus one field added at the end.
    for (size_t k = 0; k < std::max(aFieldsA.size(), aFieldsB.size()); ++k) {
        const int nField = static_cast<int>(k) + 1;
        if (k >= aFieldsA.size())
            DescribeField(b, v, aFieldsB[k], nField, "added", out);
        else if (k >= aFieldsB.size())
            DescribeField(a, v, aFieldsA[k], nField, "removed", out);
        else
            CompareField(a, b, v, aFieldsA[k], aFieldsB[k], nField, out);
    }
}

bool LoadForDiff(const std::string& strFile, std::istream& in, CTdCfgData& d,
                 CTdCfgReadResult& result, std::ostream& err) {
    std::string strDiag;
    if (!LoadAwlFile(strFile, in, d, result, &strDiag)) {
        err << strDiag << '\n';
        return false;
    }
    return ReportProblems(strFile, ValidateConfig(d), err);
}

} // namespace

void WriteDifferences(const CTdCfgData& a, int nPasswordWordA, const CTdCfgData& b,
                      int nPasswordWordB, std::ostream& out) {
    CompareLines(GetShowSettings(a), GetShowSettings(b), "", out);
    // A password word kept only for the character-set word.
    if (!a.m_bPassword && !b.m_bPassword && nPasswordWordA != nPasswordWordB)
        out << "password word: " << (nPasswordWordA < 0 ? "none" : std::to_string(nPasswordWordA))
            << " -> " << (nPasswordWordB < 0 ? "none" : std::to_string(nPasswordWordB)) << '\n';
    CompareLines(GetShowLayout(a), GetShowLayout(b), "layout, ", out);
    // Messages are matched by number; the extra ones on the longer side are added or removed, each
    // shown by its quoted summary.
    for (int v = 0; v < std::max(a.m_nMsgCount, b.m_nMsgCount); ++v) {
        if (v >= a.m_nMsgCount)
            out << "message " << v + 1 << ": added " << Quoted(GetMessageSummary(b, v)) << '\n';
        else if (v >= b.m_nMsgCount)
            out << "message " << v + 1 << ": removed " << Quoted(GetMessageSummary(a, v)) << '\n';
        else
            CompareMessage(a, b, v, out);
    }
}

int RunDiff(const std::string& strA, const std::string& strB, std::istream& in, std::ostream& out,
            std::ostream& err) {
    CTdCfgData a, b;
    CTdCfgReadResult resultA, resultB;
    // Both files are read and judged, so that every problem is named at once.
    const bool bA = LoadForDiff(strA, in, a, resultA, err);
    const bool bB = LoadForDiff(strB, in, b, resultB, err);
    if (!bA || !bB)
        return kDiffTrouble;
    nlohmann::ordered_json docA, docB;
    std::string strError;
    // Each file's password word goes into its document, so a difference in that word alone also
    // counts.
    if (!ExportJson(a, resultA.m_nPasswordWord, &docA, &strError) ||
        !ExportJson(b, resultB.m_nPasswordWord, &docB, &strError)) {
        err << "tdcfg: " << strError << '\n';
        return kDiffTrouble;
    }
    // Sameness is decided on the documents, so what export leaves out, such as trailing blanks of
    // a row, never counts; only a real difference gets the lines of WriteDifferences.
    if (docA == docB)
        return kDiffSame;
    WriteDifferences(a, resultA.m_nPasswordWord, b, resultB.m_nPasswordWord, out);
    return kDiffDifferent;
}
