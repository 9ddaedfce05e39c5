/*
 * Renders a configuration as text for a person to read. WriteShow prints the settings, then the
 * layout regions, then each message with its rows and fields. After each part it prints the
 * problems whose place and message number match that part. GetShowSettings and GetShowLayout build
 * the name/value lines that WriteShow and WriteLayout print. Field addresses come from
 * GetFieldAddresses, given the field's byte position in the message. Fields are numbered from 1 in
 * the order SplitMessageRuns returns them, which is the same counting the symbol list uses.
 */
#include "tdcfgshow.h"

#include "tdcfgaddress.h"
#include "tdcfgdisplaytype.h"
#include "tdcfgformatnames.h"
#include "tdcfglayout.h"
#include "tdcfgmessage.h"
#include "tdcfgmsgtext.h"
#include "tdcfgruns.h"
#include "tdcfgtables.h"

#include <iomanip>
#include <string>

namespace {

// The problems that lie at one place: the settings, the layout or message v.
void WriteProblems(const std::vector<CTdCfgProblem>& aProblems, ETdCfgProblemPlace ePlace, int v,
                   std::ostream& out) {
    for (const CTdCfgProblem& p : aProblems) {
        // Settings and layout problems are looked up with v = -1, so a problem there matches only
        // when its m_nMessage is also -1.
        if (p.m_ePlace == ePlace && p.m_nMessage == v)
            out << "  problem: " << p.m_strText << '\n';
    }
}

void Setting(std::ostream& out, const std::string& strName, const std::string& strValue) {
    // Names are left-aligned in a width of 18 so the values line up; a name of 17 characters or
    // more leaves no space before its value.
    out << std::left << std::setw(18) << (strName + ":") << strValue << '\n';
}

const char* OnOff(bool b) {
    return b ? "on" : "off";
}

// The display type as the display-type page shows it.
std::string DisplayName(const CTdCfgData& d) {
    return GetDisplayType(d) == ETdCfgDisplayType::Zr08 ? kZr08Name : kRt22Name;
}

void WriteLayout(const CTdCfgData& d, const std::vector<CTdCfgProblem>& aProblems,
                 std::ostream& out) {
    out << "\nLayout:\n";
    for (const CTdCfgShowLine& line : GetShowLayout(d))
        out << "  " << std::left << std::setw(17) << line.m_strName << line.m_strValue << '\n';
    WriteProblems(aProblems, ETdCfgProblemPlace::Layout, -1, out);
}

void WriteField(const CTdCfgData& d, int v, const CTdCfgRun& run, int nField, std::ostream& out) {
    // p is the field's byte position counted over both rows: row 1, column 3 gives kRowBytes + 3.
    const int p = run.m_nRow * kRowBytes + run.m_nColumn;
    const CTdCfgFieldAddresses a = GetFieldAddresses(d, v, p, run.m_nFormat);
    // The run holds row and column 0-based; they are printed 1-based.
    out << "    field " << nField << " at " << FormatByteAddress(a.m_nControl) << " (row "
        << run.m_nRow + 1 << ", column " << run.m_nColumn + 1
        << "): " << DescribeFormatByte(run.m_nFormat);
    if (!run.IsWhole())
        out << ", cut by the row end";
    out << "; " << ((run.m_nControl & kCtrlEdit) ? "editable" : "not editable") << ", "
        << ((run.m_nControl & kCtrlPassword) ? "password" : "no password") << ", "
        << ((run.m_nControl & kCtrlAck) ? "acknowledge" : "no acknowledge");
    // Only formats whose value takes bytes get a value address.
    if (a.m_nValueBytes > 0)
        out << "; value " << FormatValueAddress(a.m_nValue, a.m_nValueBytes);
    if (run.m_nControl & kCtrlEdit)
        out << "; edit notification " << FormatBitAddress(a.m_edit.m_nByte, a.m_edit.m_nBit);
    if (run.m_nControl & kCtrlAck)
        out << "; acknowledgement notification "
            << FormatBitAddress(a.m_ack.m_nByte, a.m_ack.m_nBit);
    out << '\n';
}

void WriteMessage(const CTdCfgData& d, const std::vector<CTdCfgProblem>& aProblems, int v,
                  std::ostream& out) {
    const CTdCfgBitAddress enable = GetEnableAddress(d, v);
    out << "\nMessage " << v + 1 << " at " << FormatByteAddress(d.GetMsgAddress(v))
        << ", enable bit " << FormatBitAddress(enable.m_nByte, enable.m_nBit) << '\n';
    for (const std::string& strRow : GetMessageRowTexts(d, v))
        out << "  |" << strRow << "|\n";
    int nField = 0;
    // nField counts only field runs, so text between fields does not shift the numbering.
    for (const CTdCfgRun& run : SplitMessageRuns(d.m_abMsgText[v], d.m_nMsgChars)) {
        if (run.m_bField)
            WriteField(d, v, run, ++nField, out);
    }
    WriteProblems(aProblems, ETdCfgProblemPlace::Message, v, out);
}

} // namespace

std::vector<CTdCfgShowLine> GetShowSettings(const CTdCfgData& d) {
    const std::string strM = "M" + std::to_string(d.m_nFKeyByte);
    return {
        {"Data block", "DB" + std::to_string(d.m_nDbNumber)},
        {"Display", DisplayName(d)},
        {"Language", std::string(GetLanguageName(d.m_nLanguage))},
        {"Character set", std::string(GetCharSetName(d.m_nCharSet))},
        {"Time-of-day menu", OnOff(d.m_bTimeOfDayMenu)},
        {"Force menu", OnOff(d.m_bForceMenu)},
        {"Password", d.m_bPassword ? "on, " + std::to_string(d.m_nPassword) : std::string("off")},
        {"Function keys", strM + ".0 - " + strM + ".7"},
        {"Update", std::string(GetUpdateRateText(d.m_nUpdateRate))},
        {"Messages",
         std::to_string(d.m_nMsgCount) + " of " + std::to_string(d.m_nMsgChars) + " characters"},
    };
}

std::vector<CTdCfgShowLine> GetShowLayout(const CTdCfgData& d) {
    std::vector<CTdCfgShowLine> aLines;
    // This line comes first, and only when m_bBlockPointer is set; the loop below skips the
    // PointerWord region so the pointer is never listed as a range.
    if (d.m_bBlockPointer)
        aLines.push_back(
            {"pointer word", FormatValueAddress(0, 2) + " = " + std::to_string(d.m_nBlockStart)});
    for (const CTdCfgRegionRange& r : GetLayoutRegions(d)) {
        if (r.m_eRegion == ETdCfgRegion::PointerWord)
            continue;
        // Ranges are half-open, with m_nEnd one past the last byte: first 14 and end 16 give
        // "DBB14 - DBB15 (2 bytes)".
        const long long nBytes = r.m_nEnd - r.m_nFirst;
        // One byte is named once: "DBB14 (1 byte)".
        std::string strRange = FormatByteAddress(static_cast<int>(r.m_nFirst));
        if (nBytes != 1)
            strRange += " - " + FormatByteAddress(static_cast<int>(r.m_nEnd - 1));
        aLines.push_back({GetRegionName(r.m_eRegion), strRange + " (" + std::to_string(nBytes) +
                                                          (nBytes == 1 ? " byte)" : " bytes)")});
    }
    return aLines;
}

void WriteShow(const CTdCfgData& d, const std::vector<CTdCfgProblem>& aProblems,
               std::ostream& out) {
    for (const CTdCfgShowLine& line : GetShowSettings(d))
        Setting(out, line.m_strName, line.m_strValue);
    WriteProblems(aProblems, ETdCfgProblemPlace::Settings, -1, out);
    WriteLayout(d, aProblems, out);
    // Only the first m_nMsgCount messages are shown; v is 0-based and printed as v + 1.
    for (int v = 0; v < d.m_nMsgCount; ++v)
        WriteMessage(d, aProblems, v, out);
}
