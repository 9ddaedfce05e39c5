/*
 * Collects a configuration record's problems as sentences tagged with their place. ValidateConfig
 * checks the data block number first. It then reports either the writer's own reason or the
 * layout's problems. Last, it walks each message's fields through ValidateMessage, but only when
 * the message count and message length are in range. Describe puts the place in front of each
 * sentence.
 */
#include "tdcfgvalidation.h"

#include "tdcfglayout.h"
#include "tdcfgmessage.h"
#include "tdcfgruns.h"

namespace {

void ValidateMessage(const CTdCfgData& d, int v, std::vector<CTdCfgProblem>& aProblems) {
    for (const CTdCfgRun& run : SplitMessageRuns(d.m_abMsgText[v], d.m_nMsgChars)) {
        if (!run.m_bField)
            continue;
        std::string strProblem;
        const int nCode = GetFormatCode(run.m_nFormat);
        const int nDigits = GetFormatDigits(run.m_nFormat);
        // Only the first failing check is reported, so a cut field is not also judged by its
        // format code or digit count.
        if (!run.IsWhole())
            strProblem = "is cut by the end of its row";
        else if (!FindFieldFormat(nCode))
            strProblem = "has format code " + std::to_string(nCode) + ", which names no format";
        else if (nDigits > kMaxFieldDigits)
            strProblem = "has " + std::to_string(nDigits) + " digits, more than " +
                         std::to_string(kMaxFieldDigits);
        if (strProblem.empty())
            continue;
        CTdCfgProblem p;
        p.m_ePlace = ETdCfgProblemPlace::Message;
        p.m_nMessage = v;
        p.m_nRow = run.m_nRow;
        p.m_nColumn = run.m_nColumn;
        // Row and column are stored 0-based but shown 1-based: a field at row 0, column 16 reads
        // "row 1, column 17".
        p.m_strText = "the field at row " + std::to_string(run.m_nRow + 1) + ", column " +
                      std::to_string(run.m_nColumn + 1) + " " + strProblem;
        aProblems.push_back(std::move(p));
    }
}

} // namespace

std::string CTdCfgProblem::Describe() const {
    switch (m_ePlace) {
    case ETdCfgProblemPlace::Layout:
        return "layout: " + m_strText;
    case ETdCfgProblemPlace::Message:
        // The message index is shown 1-based; Settings problems get no prefix and fall through to
        // the bare text.
        return "message " + std::to_string(m_nMessage + 1) + ": " + m_strText;
    case ETdCfgProblemPlace::Settings:
        break;
    }
    return m_strText;
}

std::vector<CTdCfgProblem> ValidateConfig(const CTdCfgData& d) {
    std::vector<CTdCfgProblem> aProblems;
    if (d.m_nDbNumber < 1 || d.m_nDbNumber > kMaxDbNumber)
        aProblems.push_back({ETdCfgProblemPlace::Settings, -1, 0, 0,
                             "data block number " + std::to_string(d.m_nDbNumber) + " is not 1.." +
                                 std::to_string(kMaxDbNumber)});
    const std::vector<CTdCfgLayoutProblem> aLayout = CheckLayout(d);
    std::string strReason;
    // The layout's problems are listed one by one below; any other reason
    // the writer has is a setting outside its table.
    if (!d.IsWritable(&strReason) && aLayout.empty())
        aProblems.push_back({ETdCfgProblemPlace::Settings, -1, 0, 0, strReason});
    for (const CTdCfgLayoutProblem& p : aLayout)
        aProblems.push_back({ETdCfgProblemPlace::Layout, -1, 0, 0, p.Describe()});
    // Messages are split into runs only when the count is 1..kMaxMessages and the length is one of
    // the two known sizes; otherwise the list holds just the settings and layout problems.
    if (d.m_nMsgCount < 1 || d.m_nMsgCount > kMaxMessages ||
        (d.m_nMsgChars != kRowBytes && d.m_nMsgChars != kMessageBytes))
        return aProblems;
    for (int v = 0; v < d.m_nMsgCount; ++v)
        ValidateMessage(d, v, aProblems);
    return aProblems;
}
