/*
 * Fills reason templates with their arguments and trims text. Fill renders this reason and then
 * each further one after "; ", recursively, with a null template treated as empty.
 */
#include "tdcfgtext.h"

std::string CTdCfgText::Fill() const {
    std::string strText = FillTdText(m_pszTemplate ? m_pszTemplate : "", m_aArgs);
    for (const CTdCfgText& more : m_aMore)
        strText += "; " + more.Fill();
    return strText;
}

std::string FillTdText(std::string_view strTemplate, const std::vector<std::string>& aArgs) {
    std::string strOut;
    strOut.reserve(strTemplate.size());
    for (size_t i = 0; i < strTemplate.size(); ++i) {
        const char c = strTemplate[i];
        // A lone '%' at the end of the template is copied as it is.
        if (c != '%' || i + 1 == strTemplate.size()) {
            strOut += c;
            continue;
        }
        const char next = strTemplate[i + 1];
        if (next == '%') {
            strOut += '%';
            ++i;
        } else if (next >= '1' && next <= '9') {
            const auto nArg = static_cast<size_t>(next - '1');
            if (nArg < aArgs.size())
                strOut += aArgs[nArg];
            ++i;
        } else {
            // Any other character after '%' keeps the '%' and is copied on the next pass, so "%a"
            // stays "%a".
            strOut += c;
        }
    }
    return strOut;
}

std::string TrimTdText(std::string_view strText) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t nFirst = strText.find_first_not_of(kSpace);
    // All-blank input gives an empty string.
    if (nFirst == std::string_view::npos)
        return {};
    return std::string(strText.substr(nFirst, strText.find_last_not_of(kSpace) - nFirst + 1));
}
