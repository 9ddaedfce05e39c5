/*
 * Turns the model's field-format table into names and text for a person: a linear search by name,
 * a comma-separated list built once, and a description of a format byte made from its code and its
 * digit count.
 */
#include "tdcfgformatnames.h"

const CTdCfgFieldFormat* FindFormatByName(std::string_view strName) {
    for (const CTdCfgFieldFormat& f : GetFieldFormats()) {
        if (f.m_strName == strName)
            return &f;
    }
    return nullptr;
}

std::string_view GetFormatNameList() {
    // The list is built on the first call and kept for the whole run, so the returned view stays
    // valid for every caller.
    static const std::string strList = [] {
        std::string s;
        for (const CTdCfgFieldFormat& f : GetFieldFormats())
            s += (s.empty() ? "" : ", ") + std::string(f.m_strName);
        return s;
    }();
    return strList;
}

std::string DescribeFormatByte(uint8_t nFormat) {
    const int nDigits = GetFormatDigits(nFormat);
    const CTdCfgFieldFormat* pFormat = FindFieldFormat(GetFormatCode(nFormat));
    // A code that the table does not hold is named by its number, so any byte can be described
    // rather than refused.
    const std::string strName = pFormat ? std::string(pFormat->m_strName)
                                        : "format code " + std::to_string(GetFormatCode(nFormat));
    return strName + ", " + std::to_string(nDigits) + (nDigits == 1 ? " digit" : " digits");
}
