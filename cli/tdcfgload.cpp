/*
 * Loads an AWL file for the command line and turns failures into messages that name the input.
 * LoadAwlFile reads standard input through ReadInputFile and ReadAwl, and a named file through
 * ReadAwlFile. ReportProblems prints what validation found.
 */
#include "tdcfgload.h"

#include "tdcfgfiles.h"

bool LoadAwlFile(const std::string& strPath, std::istream& in, CTdCfgData& d,
                 CTdCfgReadResult& result, std::string* pstrDiag) {
    if (IsStandardStream(strPath)) {
        std::string strText;
        if (!ReadInputFile(strPath, in, &strText, pstrDiag))
            return false;
        if (d.ReadAwl(strText, &result))
            return true;
    } else if (d.ReadAwlFile(strPath, &result)) {
        return true;
    }
    const std::string strName = InputName(strPath);
    if (result.m_nLine > 0)
        *pstrDiag =
            strName + ":" + std::to_string(result.m_nLine) + ": " + result.DescribeWithWhat();
    else
        *pstrDiag = "tdcfg: " + strName + ": " + result.DescribeWithWhat();
    return false;
}

bool ReportProblems(const std::string& strPath, const std::vector<CTdCfgProblem>& aProblems,
                    std::ostream& err) {
    for (const CTdCfgProblem& p : aProblems)
        err << "tdcfg: " << InputName(strPath) << ": " << p.Describe() << '\n';
    return aProblems.empty();
}
