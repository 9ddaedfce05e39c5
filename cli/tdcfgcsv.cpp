#include "tdcfgcsv.h"

std::string QuoteCsvField(std::string_view strField) {
    if (strField.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(strField);
    std::string strOut = "\"";
    for (char ch : strField) {
        if (ch == '"')
            strOut += '"';
        strOut += ch;
    }
    strOut += '"';
    return strOut;
}

void WriteCsvRecord(std::ostream& out, std::initializer_list<std::string_view> astrFields) {
    bool bFirst = true;
    for (std::string_view s : astrFields) {
        if (!bFirst)
            out << ',';
        out << QuoteCsvField(s);
        bFirst = false;
    }
    out << "\r\n";
}
