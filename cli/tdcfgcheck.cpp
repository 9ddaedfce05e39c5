/*
 * Loads and validates each named file in turn and goes on past every failure, so that each file
 * gets its own report.
 */
#include "tdcfgcheck.h"

#include "tdcfgfiles.h"
#include "tdcfgload.h"

int RunCheck(const std::vector<std::string>& astrFiles, std::istream& in, std::ostream& out,
             std::ostream& err) {
    int nStatus = 0;
    for (const std::string& strFile : astrFiles) {
        CTdCfgData d;
        CTdCfgReadResult result;
        std::string strDiag;
        if (!LoadAwlFile(strFile, in, d, result, &strDiag)) {
            err << strDiag << '\n';
            nStatus = 1;
            // A file that cannot be loaded makes the result 1, but the later files are still
            // checked.
            continue;
        }
        // "ok" is printed only when ReportProblems returns true for the validation result;
        // otherwise the status becomes 1.
        if (ReportProblems(strFile, ValidateConfig(d), err))
            out << InputName(strFile) << ": ok\n";
        else
            nStatus = 1;
    }
    return nStatus;
}
