#include "tdcfgsymbols.h"

#include "tdcfgaddress.h"
#include "tdcfgcsv.h"
#include "tdcfgformatnames.h"
#include "tdcfgmessage.h"
#include "tdcfgmsgtext.h"
#include "tdcfgruns.h"

#include <string>

namespace {

std::string MessageName(int v) {
    // Two digits, so that the names sort by message number.
    return std::string(v + 1 < 10 ? "TD_MSG0" : "TD_MSG") + std::to_string(v + 1);
}

} // namespace

void WriteSymbols(const CTdCfgData& d, std::ostream& out) {
    const std::string strDb = "DB" + std::to_string(d.m_nDbNumber) + ".";
    WriteCsvRecord(out, {"Name", "Address", "Type", "Comment"});
    for (int v = 0; v < d.m_nMsgCount; ++v) {
        const std::string strMsg = MessageName(v);
        const std::string strNumber = "Message " + std::to_string(v + 1);
        const CTdCfgBitAddress enable = GetEnableAddress(d, v);
        const std::string strText = GetMessageSummary(d, v);
        WriteCsvRecord(out,
                       {strMsg + "_ENABLE", strDb + FormatBitAddress(enable.m_nByte, enable.m_nBit),
                        "BOOL", strNumber + " enable" + (strText.empty() ? "" : ": " + strText)});
        int nField = 0;
        for (const CTdCfgRun& run : SplitMessageRuns(d.m_abMsgText[v], d.m_nMsgChars)) {
            if (!run.m_bField)
                continue;
            const std::string strField = strMsg + "_F" + std::to_string(++nField);
            const std::string strWhich = strNumber + " field " + std::to_string(nField);
            const CTdCfgFieldAddresses a =
                GetFieldAddresses(d, v, run.m_nRow * kRowBytes + run.m_nColumn, run.m_nFormat);
            const CTdCfgFormatName* pFormat = FindFormatByCode(run.m_nFormat >> 4);
            // A value needs a format with a type and all its bytes in the row.
            if (pFormat && !pFormat->m_strPlcType.empty() && run.IsWhole()) {
                WriteCsvRecord(out, {strField + "_VALUE",
                                     strDb + FormatValueAddress(a.m_nValue, a.m_nValueBytes),
                                     pFormat->m_strPlcType,
                                     strWhich + " value, " + DescribeFormatByte(run.m_nFormat)});
            }
            if (run.m_nControl & 0x10)
                WriteCsvRecord(out, {strField + "_EDIT",
                                     strDb + FormatBitAddress(a.m_edit.m_nByte, a.m_edit.m_nBit),
                                     "BOOL", strWhich + " edited on the display"});
            if (run.m_nControl & kCtrlAck)
                WriteCsvRecord(out, {strField + "_ACK",
                                     strDb + FormatBitAddress(a.m_ack.m_nByte, a.m_ack.m_nBit),
                                     "BOOL", strWhich + " acknowledged on the display"});
        }
    }
}
