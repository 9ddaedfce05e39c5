#include "tdcfgmsgtext.h"

#include "tdcfglatin1.h"
#include "tdcfgruns.h"

std::vector<std::string> GetMessageRowTexts(const CTdCfgData& d, int v) {
    std::vector<std::string> astrRows(static_cast<size_t>(d.m_nMsgChars / kRowBytes));
    for (const CTdCfgRun& run : SplitMessageRuns(d.m_abMsgText[v], d.m_nMsgChars)) {
        std::string& strRow = astrRows[static_cast<size_t>(run.m_nRow)];
        if (!run.m_bField)
            strRow += Latin1ToUtf8(run.m_strText);
        else if (run.m_nLength < 2)
            strRow += '[';
        else
            strRow += '[' + std::string(static_cast<size_t>(run.m_nLength - 2), '#') + ']';
    }
    return astrRows;
}

std::string GetMessageSummary(const CTdCfgData& d, int v) {
    std::vector<std::string> astrRows = GetMessageRowTexts(d, v);
    for (std::string& strRow : astrRows)
        strRow.erase(strRow.find_last_not_of(' ') + 1);
    // A blank second row adds nothing; a blank first row still shows its place.
    while (astrRows.size() > 1 && astrRows.back().empty())
        astrRows.pop_back();
    std::string strOut;
    for (size_t r = 0; r < astrRows.size(); ++r)
        strOut += (r > 0 ? " / " : "") + astrRows[r];
    return strOut;
}
