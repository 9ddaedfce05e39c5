/*
 * Writes the symbol list as CSV and judges the options it is given. IsValidSymbolPrefix and
 * IsValidCsvDelimiter test a prefix and a delimiter meant for CTdCfgSymbolOptions. WriteSymbols
 * emits a header, then records for the data block, the function-key byte, each message's enable
 * bit, and each field's value and notification bits. Every record goes through WriteCsvRecord with
 * the chosen delimiter. Field symbols are numbered in the order SplitMessageRuns returns the
 * fields.
 */
#include "tdcfgsymbols.h"

#include "tdcfgaddress.h"
#include "tdcfgcsv.h"
#include "tdcfgformatnames.h"
#include "tdcfgmessage.h"
#include "tdcfgmsgtext.h"
#include "tdcfgruns.h"

#include <string>

namespace {

// v is 0-based: v = 1 gives prefix + "MSG02", and v = 11 gives prefix + "MSG12".
std::string MessageName(const std::string& strPrefix, int v) {
    // Two digits, so that the names sort by message number.
    return strPrefix + (v + 1 < 10 ? "MSG0" : "MSG") + std::to_string(v + 1);
}

bool IsIdentifierChar(char ch, bool bFirst) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_' ||
           (!bFirst && ch >= '0' && ch <= '9');
}

} // namespace

bool IsValidSymbolPrefix(const std::string& strPrefix) {
    // An empty prefix passes because the loop never runs. Only the first character may not be a
    // digit, so "_1" passes and "1A" fails.
    for (size_t i = 0; i < strPrefix.size(); ++i) {
        if (!IsIdentifierChar(strPrefix[i], i == 0))
            return false;
    }
    return true;
}

bool IsValidCsvDelimiter(const std::string& strDelimiter) {
    return strDelimiter.size() == 1 && strDelimiter[0] != '"' && strDelimiter[0] != '\r' &&
           strDelimiter[0] != '\n';
}

void WriteSymbols(const CTdCfgData& d, const CTdCfgSymbolOptions& options, std::ostream& out) {
    const char ch = options.m_chDelimiter;
    const std::string& strPrefix = options.m_strPrefix;
    const std::string strDbName = "DB" + std::to_string(d.m_nDbNumber);
    const std::string strDb = strDbName + ".";
    // Record binds the stream and the delimiter once, so every call writes a whole record with the
    // same separator.
    const auto Record = [&out, ch](std::initializer_list<std::string_view> astrFields) {
        WriteCsvRecord(out, astrFields, ch);
    };
    Record({"Name", "Address", "Type", "Comment"});
    Record({strPrefix + "DATA", strDbName, "DB", "Text display data block"});
    // The byte as a whole: which key sets which of its bits is the display's business.
    Record({strPrefix + "FKEYS", "MB" + std::to_string(d.m_nFKeyByte), "BYTE",
            "Text display function keys"});
    for (int v = 0; v < d.m_nMsgCount; ++v) {
        const std::string strMsg = MessageName(strPrefix, v);
        const std::string strNumber = "Message " + std::to_string(v + 1);
        const CTdCfgBitAddress enable = GetEnableAddress(d, v);
        const std::string strText = GetMessageSummary(d, v);
        // The summary is appended only when it is non-empty; a blank message gives just "Message 3
        // enable".
        Record({strMsg + "_ENABLE", strDb + FormatBitAddress(enable.m_nByte, enable.m_nBit), "BOOL",
                strNumber + " enable" + (strText.empty() ? "" : ": " + strText)});
        int nField = 0;
        for (const CTdCfgRun& run : SplitMessageRuns(d.m_abMsgText[v], d.m_nMsgChars)) {
            if (!run.m_bField)
                continue;
            // nField counts field runs only, which matches the field numbers that show prints.
            const std::string strField = strMsg + "_F" + std::to_string(++nField);
            const std::string strWhich = strNumber + " field " + std::to_string(nField);
            const CTdCfgFieldAddresses a =
                GetFieldAddresses(d, v, run.m_nRow * kRowBytes + run.m_nColumn, run.m_nFormat);
            // FindFieldFormat may give null for a code it does not know. Skipping the value record
            // in that case leaves the _EDIT and _ACK records below unaffected.
            const CTdCfgFieldFormat* pFormat = FindFieldFormat(GetFormatCode(run.m_nFormat));
            // A value needs a format with a type and all its bytes in the row.
            if (pFormat && !pFormat->m_strPlcType.empty() && run.IsWhole()) {
                Record({strField + "_VALUE",
                        strDb + FormatValueAddress(a.m_nValue, a.m_nValueBytes),
                        pFormat->m_strPlcType,
                        strWhich + " value, " + DescribeFormatByte(run.m_nFormat)});
            }
            if (run.m_nControl & kCtrlEdit)
                Record({strField + "_EDIT",
                        strDb + FormatBitAddress(a.m_edit.m_nByte, a.m_edit.m_nBit), "BOOL",
                        strWhich + " edited on the display"});
            if (run.m_nControl & kCtrlAck)
                Record({strField + "_ACK",
                        strDb + FormatBitAddress(a.m_ack.m_nByte, a.m_ack.m_nBit), "BOOL",
                        strWhich + " acknowledged on the display"});
        }
    }
}
