#include "tdcfgexport.h"

#include "tdcfgformatnames.h"
#include "tdcfglatin1.h"
#include "tdcfgmessage.h"
#include "tdcfgruns.h"
#include "tdcfgtables.h"

#include <vector>

using nlohmann::ordered_json;

namespace {

// The field as named properties; the acknowledgement bit belongs to the message.
ordered_json FieldToJson(const CTdCfgRun& run, const CTdCfgFormatName& format) {
    ordered_json field;
    field["row"] = run.m_nRow + 1;
    field["format"] = format.m_strName;
    field["digits"] = run.m_nFormat & 0x0F;
    field["editable"] = (run.m_nControl & 0x10) != 0;
    field["password"] = (run.m_nControl & 0x08) != 0;
    // Bits and bytes that the display and the PLC program fill at run time:
    // only shown when a file holds something other than zero there.
    if (run.m_nControl & 0x04)
        field["editNotificationBit"] = true;
    if (run.m_nControl & 0x02)
        field["ackNotificationBit"] = true;
    bool bData = false;
    for (uint8_t b : run.m_abData)
        bData = bData || b != 0;
    if (bData)
        field["data"] = run.m_abData;
    return field;
}

bool MessageToJson(const CTdCfgData& d, int v, ordered_json* pMessage, std::string* pstrError) {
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
        const CTdCfgFormatName* pFormat = FindFormatByCode(run.m_nFormat >> 4);
        std::string strProblem;
        if (!run.IsWhole())
            strProblem = "is cut by the end of its row";
        else if (!pFormat)
            strProblem =
                "has format code " + std::to_string(run.m_nFormat >> 4) + ", which names no format";
        else if ((run.m_nFormat & 0x0F) > 7)
            strProblem = "has " + std::to_string(run.m_nFormat & 0x0F) + " digits, more than 7";
        if (!strProblem.empty()) {
            *pstrError = "message " + std::to_string(v + 1) + ": the field at row " +
                         std::to_string(run.m_nRow + 1) + ", column " +
                         std::to_string(run.m_nColumn + 1) + " " + strProblem;
            return false;
        }
        runs.push_back(FieldToJson(run, *pFormat));
    }
    ordered_json& message = *pMessage;
    message["acknowledge"] = d.m_abMsgAck[v] != 0;
    message["runs"] = std::move(runs);
    return true;
}

} // namespace

bool ExportJson(const CTdCfgData& d, int nPasswordWord, ordered_json* pDoc,
                std::string* pstrError) {
    std::string strReason;
    if (!d.IsWritable(&strReason)) {
        *pstrError = "cannot be written back: " + strReason;
        return false;
    }
    ordered_json doc;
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
    for (int v = 0; v < d.m_nMsgCount; ++v) {
        ordered_json message;
        if (!MessageToJson(d, v, &message, pstrError))
            return false;
        messages.push_back(std::move(message));
    }
    doc["messages"] = std::move(messages);
    *pDoc = std::move(doc);
    return true;
}
