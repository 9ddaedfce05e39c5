#include "tdcfgexport.h"

#include "tdcfgformatnames.h"
#include "tdcfglatin1.h"
#include "tdcfgmessage.h"
#include "tdcfgruns.h"
#include "tdcfgtables.h"
#include "tdcfgvalidation.h"

#include <cstdio>
#include <vector>

using nlohmann::ordered_json;

namespace {

// The field as named properties; the acknowledgement bit belongs to the message.
ordered_json FieldToJson(const CTdCfgRun& run, const CTdCfgFieldFormat& format) {
    ordered_json field;
    field["row"] = run.m_nRow + 1;
    // Where the field stands, so that an edit of the text in front of it
    // cannot move its PLC addresses unnoticed.
    field["column"] = run.m_nColumn + 1;
    field["format"] = format.m_strName;
    field["digits"] = GetFormatDigits(run.m_nFormat);
    field["editable"] = (run.m_nControl & kCtrlEdit) != 0;
    field["password"] = (run.m_nControl & kCtrlPassword) != 0;
    // Bits and bytes that the display and the PLC program fill at run time:
    // only shown when a file holds something other than zero there.
    if (run.m_nControl & kCtrlEditNotify)
        field["editNotificationBit"] = true;
    if (run.m_nControl & kCtrlAckNotify)
        field["ackNotificationBit"] = true;
    bool bData = false;
    for (uint8_t b : run.m_abData)
        bData = bData || b != 0;
    if (bData)
        field["data"] = run.m_abData;
    return field;
}

ordered_json MessageToJson(const CTdCfgData& d, int v) {
    ordered_json runs = ordered_json::array();
    std::vector<CTdCfgRun> aRuns = SplitMessageRuns(d.m_abMsgText[v], d.m_nMsgChars);
    // Blanks at the end of a row are what import fills in.
    for (size_t i = 0; i < aRuns.size(); ++i) {
        if (!aRuns[i].m_bField && (i + 1 == aRuns.size() || aRuns[i + 1].m_nRow != aRuns[i].m_nRow))
            aRuns[i].m_strText.erase(aRuns[i].m_strText.find_last_not_of(' ') + 1);
    }
    for (const CTdCfgRun& run : aRuns) {
        if (!run.m_bField) {
            if (!run.m_strText.empty())
                runs.push_back({{"row", run.m_nRow + 1}, {"text", Latin1ToUtf8(run.m_strText)}});
            continue;
        }
        // ValidateConfig has made sure that every field has a format.
        runs.push_back(FieldToJson(run, *FindFieldFormat(GetFormatCode(run.m_nFormat))));
    }
    ordered_json message;
    message["number"] = v + 1;
    message["acknowledge"] = d.m_abMsgAck[v] != 0;
    message["runs"] = std::move(runs);
    return message;
}

} // namespace

bool ExportJson(const CTdCfgData& d, int nPasswordWord, ordered_json* pDoc,
                std::string* pstrError) {
    const std::vector<CTdCfgProblem> aProblems = ValidateConfig(d);
    if (!aProblems.empty()) {
        *pstrError = aProblems.front().Describe();
        return false;
    }
    ordered_json doc;
    doc["format"] = kDocumentFormat;
    doc["dataBlock"] = d.m_nDbNumber;
    doc["language"] = GetLanguageName(d.m_nLanguage);
    doc["charSet"] = GetCharSetName(d.m_nCharSet);
    doc["timeOfDayMenu"] = d.m_bTimeOfDayMenu != 0;
    doc["forceMenu"] = d.m_bForceMenu != 0;
    ordered_json password;
    password["enabled"] = d.m_bPassword;
    if (d.m_bPassword)
        password["value"] = d.m_nPassword;
    else if (nPasswordWord >= 0)
        password["value"] = nPasswordWord;
    doc["password"] = std::move(password);
    doc["functionKeyByte"] = d.m_nFKeyByte;
    doc["updateInterval"] = d.m_nUpdateRate;
    doc["messageChars"] = d.m_nMsgChars;
    doc["layout"] = {{"blockStart", d.m_nBlockStart},
                     {"pointerWord", d.m_bBlockPointer},
                     {"enableStart", d.m_nEnableStart},
                     {"messageStart", d.m_nMsgStart}};
    ordered_json messages = ordered_json::array();
    for (int v = 0; v < d.m_nMsgCount; ++v)
        messages.push_back(MessageToJson(d, v));
    doc["messages"] = std::move(messages);
    *pDoc = std::move(doc);
    return true;
}

std::string DumpJson(const ordered_json& doc) {
    std::string strText = doc.dump(2);
    // DEL and the C1 controls (U+007F..U+009F) are invisible in a diff; the
    // library leaves them as they are, so escape them here. In UTF-8 they
    // are 0x7F and 0xC2 0x80..0x9F, which only strings can hold.
    std::string strOut;
    strOut.reserve(strText.size());
    for (size_t i = 0; i < strText.size(); ++i) {
        const auto c = static_cast<unsigned char>(strText[i]);
        unsigned nCode = 0;
        if (c == 0x7F) {
            nCode = c;
        } else if (c == 0xC2 && i + 1 < strText.size() &&
                   static_cast<unsigned char>(strText[i + 1]) <= 0x9F &&
                   static_cast<unsigned char>(strText[i + 1]) >= 0x80) {
            nCode = static_cast<unsigned char>(strText[++i]);
        } else {
            strOut += strText[i];
            continue;
        }
        char szEscape[8];
        std::snprintf(szEscape, sizeof szEscape, "\\u%04x", nCode);
        strOut += szEscape;
    }
    strOut += '\n';
    return strOut;
}
