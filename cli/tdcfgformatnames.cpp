#include "tdcfgformatnames.h"

namespace {

constexpr CTdCfgFormatName kFormats[] = {
    {0, "none", ""},
    {1, "signed word", "INT"},
    {2, "signed double word", "DINT"},
    {3, "unsigned word", "WORD"},
    {4, "unsigned double word", "DWORD"},
    {5, "real", "REAL"},
};

} // namespace

const CTdCfgFormatName* FindFormatByCode(int nCode) {
    for (const CTdCfgFormatName& f : kFormats) {
        if (f.m_nCode == nCode)
            return &f;
    }
    return nullptr;
}

const CTdCfgFormatName* FindFormatByName(std::string_view strName) {
    for (const CTdCfgFormatName& f : kFormats) {
        if (f.m_strName == strName)
            return &f;
    }
    return nullptr;
}

std::string_view GetFormatNameList() {
    return "none, signed word, signed double word, unsigned word, unsigned double word, real";
}

std::string DescribeFormatByte(uint8_t nFormat) {
    const int nDigits = nFormat & 0x0F;
    const CTdCfgFormatName* pFormat = FindFormatByCode(nFormat >> 4);
    const std::string strName =
        pFormat ? std::string(pFormat->m_strName) : "format code " + std::to_string(nFormat >> 4);
    return strName + ", " + std::to_string(nDigits) + (nDigits == 1 ? " digit" : " digits");
}
