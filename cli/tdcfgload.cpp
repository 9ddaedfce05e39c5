#include "tdcfgload.h"

#include "tdcfgfiles.h"

#include <cstring>

namespace {

// The reason once: what the reader looked for is added only where the
// description does not already say it.
std::string DescribeFailure(const CTdCfgReadResult& result) {
    switch (result.m_eStatus) {
    case ETdCfgReadStatus::CannotOpen:
    case ETdCfgReadStatus::ReadError:
        if (result.m_nErrno != 0)
            return std::strerror(result.m_nErrno);
        break;
    case ETdCfgReadStatus::BadLanguage:
    case ETdCfgReadStatus::BadCharSet:
        return result.m_strWhat + " is unknown";
    case ETdCfgReadStatus::BadMsgCount:
        return result.m_strWhat + " is not 1..80";
    case ETdCfgReadStatus::MissingByte:
    case ETdCfgReadStatus::NoValue:
    case ETdCfgReadStatus::MessageTooShort:
        if (!result.m_strWhat.empty())
            return std::string(result.Describe()) + " (" + result.m_strWhat + ")";
        break;
    default:
        break;
    }
    return result.Describe();
}

} // namespace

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
        *pstrDiag = strName + ":" + std::to_string(result.m_nLine) + ": " + DescribeFailure(result);
    else
        *pstrDiag = "tdcfg: " + strName + ": " + DescribeFailure(result);
    return false;
}

bool ReportProblems(const std::string& strPath, const std::vector<CTdCfgProblem>& aProblems,
                    std::ostream& err) {
    for (const CTdCfgProblem& p : aProblems)
        err << "tdcfg: " << InputName(strPath) << ": " << p.Describe() << '\n';
    return aProblems.empty();
}
