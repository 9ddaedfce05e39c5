#include "tdcfgcheck.h"

#include "tdcfglayout.h"
#include "tdcfgload.h"

int RunCheck(const std::vector<std::string>& astrFiles, std::ostream& out) {
    int nStatus = 0;
    for (const std::string& strFile : astrFiles) {
        CTdCfgData d;
        CTdCfgReadResult result;
        std::string strDiag;
        if (!LoadAwlFile(strFile, d, result, &strDiag)) {
            out << strDiag << '\n';
            nStatus = 1;
            continue;
        }
        const std::vector<CTdCfgLayoutProblem> aProblems = CheckLayout(d);
        for (const CTdCfgLayoutProblem& p : aProblems)
            out << strFile << ": layout: " << p.Describe() << '\n';
        if (aProblems.empty())
            out << strFile << ": ok\n";
        else
            nStatus = 1;
    }
    return nStatus;
}
