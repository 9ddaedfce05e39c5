#include "tdcfgmsgtext.h"

#include "tdcfglatin1.h"
#include "tdcfgruns.h"

namespace {

// UTF-8 of the characters, with DEL and the C1 controls (0x7F..0x9F), which a
// terminal may act on, shown as the replacement character.
std::string ToPrintable(const std::string& strLatin1) {
    std::string strOut;
    for (char ch : strLatin1) {
        const auto c = static_cast<unsigned char>(ch);
        strOut += c >= 0x7F && c <= 0x9F ? "\xEF\xBF\xBD" : Latin1ToUtf8(std::string_view(&ch, 1));
    }
    return strOut;
}

} // namespace

std::vector<std::string> GetMessageRowTexts(const CTdCfgData& d, int v) {
    std::vector<std::string> astrRows(static_cast<size_t>(d.m_nMsgChars / kRowBytes));
    for (const CTdCfgRun& run : SplitMessageRuns(d.m_abMsgText[v], d.m_nMsgChars)) {
        std::string& strRow = astrRows[static_cast<size_t>(run.m_nRow)];
        if (!run.m_bField)
            strRow += ToPrintable(run.m_strText);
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
