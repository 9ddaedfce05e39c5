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
            strOut += c;
        }
    }
    return strOut;
}
