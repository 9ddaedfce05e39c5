/*
 * Quotes and joins CSV fields: WriteCsvRecord passes each field through QuoteCsvField, puts the
 * delimiter only between fields and ends the record with CR LF.
 */
#include "tdcfgcsv.h"

std::string QuoteCsvField(std::string_view strField, char chDelimiter) {
    // The trailing '\0' ends the set for find_first_of's C-string form, so a NUL byte in a field
    // does not force quoting.
    const char aszSpecial[] = {chDelimiter, '"', '\r', '\n', '\0'};
    if (strField.find_first_of(aszSpecial) == std::string_view::npos)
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

void WriteCsvRecord(std::ostream& out, std::initializer_list<std::string_view> astrFields,
                    char chDelimiter) {
    bool bFirst = true;
    for (std::string_view s : astrFields) {
        if (!bFirst)
            out << chDelimiter;
        out << QuoteCsvField(s, chDelimiter);
        bFirst = false;
    }
    out << "\r\n";
}
