#include "tdcfgformatnames.h"

const CTdCfgFormatName* FindFormatByCode(int nCode) {
    return FindFieldFormat(nCode);
}

const CTdCfgFormatName* FindFormatByName(std::string_view strName) {
    for (const CTdCfgFormatName& f : GetFieldFormats()) {
        if (f.m_strName == strName)
            return &f;
    }
    return nullptr;
}

std::string_view GetFormatNameList() {
    static const std::string strList = [] {
        std::string s;
        for (const CTdCfgFormatName& f : GetFieldFormats())
            s += (s.empty() ? "" : ", ") + std::string(f.m_strName);
        return s;
    }();
    return strList;
}

std::string DescribeFormatByte(uint8_t nFormat) {
    const int nDigits = GetFormatDigits(nFormat);
    const CTdCfgFormatName* pFormat = FindFormatByCode(GetFormatCode(nFormat));
    const std::string strName = pFormat ? std::string(pFormat->m_strName)
                                        : "format code " + std::to_string(GetFormatCode(nFormat));
    return strName + ", " + std::to_string(nDigits) + (nDigits == 1 ? " digit" : " digits");
}
