#include "tdcfgload.h"

bool LoadAwlFile(const std::string& strPath, CTdCfgData& d, CTdCfgReadResult& result,
                 std::string* pstrDiag) {
    if (d.ReadAwlFile(strPath, &result))
        return true;
    std::string strDiag = strPath;
    if (result.m_nLine > 0)
        strDiag += ":" + std::to_string(result.m_nLine);
    strDiag += ": ";
    strDiag += result.DescribeWithWhat();
    *pstrDiag = std::move(strDiag);
    return false;
}
