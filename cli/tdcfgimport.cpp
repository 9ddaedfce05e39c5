/*
 * Fills a CTdCfgData from a parsed JSON document, checking each part and stopping at the first
 * problem. CImporter resets the data to its defaults, reads the top-level settings, then the
 * messages and last the layout. Every check goes through one CTdCfgJsonReader, which writes "PATH:
 * problem" into the caller's string. The runs of each message are read in order while the row and
 * column reached so far are tracked. This lets a field's given column be checked against the place
 * the runs before it leave it. The runs are then composed into the message text.
 */
#include "tdcfgimport.h"

#include "tdcfgexport.h"
#include "tdcfgformatnames.h"
#include "tdcfgjsonreader.h"
#include "tdcfglatin1.h"
#include "tdcfglayout.h"
#include "tdcfgmessage.h"
#include "tdcfgruns.h"
#include "tdcfgtables.h"
#include "tdcfgvalidation.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

using nlohmann::ordered_json;

namespace {

class CImporter {
public:
    // m_d is written in place, so after a failed import it holds the defaults plus whatever was
    // read before the problem.
    CImporter(CTdCfgData& d, std::string* pstrError) : m_d(d), m_doc(pstrError) {}

    bool Import(const ordered_json& doc) {
        // The defaults come first so that every key left out keeps its default; the block pointer
        // is then cleared, so a layout without pointerWord reads as false.
        m_d.SetDefaults();
        m_d.m_bBlockPointer = false;
        // Only these top-level keys are taken; any other one fails as an unknown property before
        // any value is read.
        if (!m_doc.CheckObject(doc, "",
                               {"format", "dataBlock", "language", "charSet", "timeOfDayMenu",
                                "forceMenu", "password", "functionKeyByte", "updateInterval",
                                "messageChars", "layout", "messages"}))
            return false;
        if (!ImportFormat(doc))
            return false;
        // The names are collected in table order, so the index that GetName returns is the
        // language number or the position of the character set.
        std::vector<std::string_view> astrLanguages, astrCharSets;
        for (int i = 0; i < kLanguageCount; ++i)
            astrLanguages.push_back(GetLanguageName(i));
        for (int i = 0; i < kCharSetCount; ++i)
            astrCharSets.push_back(GetCharSetName(GetCharSetCode(i)));
        // Seeded with the default's position so that a missing charSet keeps it; the position is
        // turned back into a code once every setting has passed.
        int nCharSet = GetCharSetIndex(m_d.m_nCharSet);
        // The chain stops at the first failure, so only one problem is reported and the keys after
        // it are left unread.
        if (!m_doc.GetInt(doc, "", "dataBlock", 1, kMaxDbNumber, &m_d.m_nDbNumber) ||
            !m_doc.GetName(doc, "", "language", astrLanguages, &m_d.m_nLanguage) ||
            !m_doc.GetName(doc, "", "charSet", astrCharSets, &nCharSet) ||
            !m_doc.GetBool(doc, "", "timeOfDayMenu", &m_d.m_bTimeOfDayMenu) ||
            !m_doc.GetBool(doc, "", "forceMenu", &m_d.m_bForceMenu) || !ImportPassword(doc) ||
            !m_doc.GetInt(doc, "", "functionKeyByte", 0, kMaxFKeyByte, &m_d.m_nFKeyByte) ||
            !m_doc.GetInt(doc, "", "updateInterval", 0, kUpdateRateCount - 1, &m_d.m_nUpdateRate))
            return false;
        m_d.m_nCharSet = GetCharSetCode(nCharSet);
        // messageChars must be set before the messages are read, because ImportRun takes the
        // number of rows from it.
        if (const auto it = doc.find("messageChars"); it != doc.end()) {
            if (!it->is_number_integer() || (*it != kRowBytes && *it != kMessageBytes))
                return m_doc.Fail("messageChars", "must be 20 or 40");
            m_d.m_nMsgChars = it->get<int>();
        }
        // The layout is checked once the message count is known.
        return ImportMessages(doc) && ImportLayout(doc);
    }

private:
    // Documents from before the key are read as the first version.
    bool ImportFormat(const ordered_json& doc) {
        // A missing "format" is accepted; a string that differs is quoted back so that it prints
        // as JSON escapes it.
        const auto it = doc.find("format");
        if (it == doc.end())
            return true;
        if (!it->is_string())
            return m_doc.Fail("format", std::string("must be \"") + kDocumentFormat + "\"");
        if (*it != kDocumentFormat)
            return m_doc.Fail("format",
                              "unknown version " +
                                  CTdCfgJsonReader::Quote(it->get_ref<const std::string&>()) +
                                  "; this tdcfg reads " + kDocumentFormat);
        return true;
    }

    bool ImportPassword(const ordered_json& doc) {
        const auto it = doc.find("password");
        if (it == doc.end())
            return true;
        // password must be an object; value takes 0 to kMaxWordValue, and a part left out keeps
        // its default.
        return m_doc.CheckObject(*it, "password", {"enabled", "value"}) &&
               m_doc.GetBool(*it, "password", "enabled", &m_d.m_bPassword) &&
               m_doc.GetInt(*it, "password", "value", 0, kMaxWordValue, &m_d.m_nPassword);
    }

    bool ImportLayout(const ordered_json& doc) {
        const auto it = doc.find("layout");
        bool bEnableStart = false;
        if (it != doc.end()) {
            // This records whether the document gave enableStart; a layout that is not an object
            // leaves it false and then fails in CheckObject.
            bEnableStart = it->is_object() && it->contains("enableStart");
            const std::string strPath = "layout";
            if (!m_doc.CheckObject(*it, strPath,
                                   {"blockStart", "pointerWord", "enableStart", "messageStart"}) ||
                !m_doc.GetInt(*it, strPath, "blockStart", 0, kMaxWordValue, &m_d.m_nBlockStart) ||
                !m_doc.GetBool(*it, strPath, "pointerWord", &m_d.m_bBlockPointer) ||
                !m_doc.GetInt(*it, strPath, "enableStart", 0, kMaxWordValue, &m_d.m_nEnableStart) ||
                !m_doc.GetInt(*it, strPath, "messageStart", 0, kMaxWordValue, &m_d.m_nMsgStart))
                return false;
        }
        // A left-out flag start is the one the block layout page would offer.
        if (!bEnableStart)
            m_d.m_nEnableStart = GetOfferedEnableStart(m_d);
        // Only the first layout problem is reported, at the path "layout".
        const std::vector<CTdCfgLayoutProblem> aProblems = CheckLayout(m_d);
        if (!aProblems.empty())
            return m_doc.Fail("layout", aProblems.front().Describe());
        std::string strReason;
        // IsWritable judges the whole data at the end; its reason is reported at the path
        // "document".
        if (!m_d.IsWritable(&strReason))
            return m_doc.Fail("", strReason);
        return true;
    }

    bool ImportMessages(const ordered_json& doc) {
        const auto it = doc.find("messages");
        // Unlike the other keys, messages cannot be left out.
        if (it == doc.end())
            return m_doc.Fail("messages", "missing; a list of 1 to 80 messages");
        if (!it->is_array() || it->empty() || it->size() > kMaxMessages)
            return m_doc.Fail("messages", "must be a list of 1 to 80 messages");
        // The count is set before the messages are read, and the layout check that follows relies
        // on it; message v is written into slot v.
        m_d.m_nMsgCount = static_cast<int>(it->size());
        for (size_t v = 0; v < it->size(); ++v) {
            if (!ImportMessage((*it)[v], static_cast<int>(v)))
                return false;
        }
        return true;
    }

    bool ImportMessage(const ordered_json& message, int v) {
        // The paths count from 0 while the numbers count from 1: messages[2] must have number 3.
        const std::string strPath = CTdCfgJsonReader::Index("messages", static_cast<size_t>(v));
        bool bAck = false;
        // This defaults to the expected number, so a message without "number" passes the check
        // below.
        int nNumber = v + 1;
        if (!m_doc.CheckObject(message, strPath, {"number", "acknowledge", "runs"}) ||
            !m_doc.GetInt(message, strPath, "number", 1, kMaxMessages, &nNumber) ||
            !m_doc.GetBool(message, strPath, "acknowledge", &bAck))
            return false;
        if (nNumber != v + 1)
            return m_doc.Fail(strPath + ".number", "must be " + std::to_string(v + 1) +
                                                       ": the messages are numbered 1, 2, 3 "
                                                       "... without gaps");
        std::vector<CTdCfgRun> aRuns;
        const auto it = message.find("runs");
        if (it != message.end()) {
            if (!it->is_array())
                return m_doc.Fail(strPath + ".runs", "must be a list of runs");
            // These hold the row and the column reached after the runs read so far, and nField
            // counts the fields for messages.
            int nRow = 0;
            int nColumn = 0;
            int nField = 0;
            for (size_t i = 0; i < it->size(); ++i) {
                CTdCfgRun run;
                // Seeding the run with the previous row lets ImportRun use it as the default and
                // refuse an earlier row.
                run.m_nRow = nRow;
                const std::string strRunPath = CTdCfgJsonReader::Index(strPath + ".runs", i);
                if (!ImportRun((*it)[i], strRunPath, bAck, &run))
                    return false;
                // A run on a later row starts again at column 0.
                if (run.m_nRow != nRow)
                    nColumn = 0;
                nRow = run.m_nRow;
                // The runs in front of a field must still put it where it was.
                if (run.m_bField) {
                    ++nField;
                    // Example: a text run "Temp " is 5 long, so a field after it must have column
                    // 6 (m_nColumn 5) or none at all (-1); with column 7 the message is "is at
                    // column 7, but ... column 6".
                    if (run.m_nColumn >= 0 && run.m_nColumn != nColumn)
                        return m_doc.Fail(strRunPath + ".column",
                                          "field " + std::to_string(nField) + " is at column " +
                                              std::to_string(run.m_nColumn + 1) +
                                              ", but the runs in front of it put it at column " +
                                              std::to_string(nColumn + 1));
                }
                nColumn += run.m_nLength;
                aRuns.push_back(std::move(run));
            }
        }
        const bool bField = std::any_of(aRuns.begin(), aRuns.end(),
                                        [](const CTdCfgRun& run) { return run.m_bField; });
        // The check needs the runs' field flags, so it runs after every run has been read.
        if (bAck && !bField)
            return m_doc.Fail(strPath + ".acknowledge",
                              "a message without a field has no place to keep it");
        CTdCfgRunError error;
        // Composing writes the message's bytes at width m_nMsgChars; on failure, error.m_nRun
        // names the run that did not fit, and the row is reported counting from 1.
        if (!ComposeMessageRuns(aRuns, m_d.m_abMsgText[v], m_d.m_nMsgChars, &error)) {
            const CTdCfgRun& run = aRuns[error.m_nRun];
            return m_doc.Fail(
                CTdCfgJsonReader::Index(strPath + ".runs", error.m_nRun),
                (run.m_bField ? "the field does not fit row " : "the text does not fit row ") +
                    std::to_string(run.m_nRow + 1) + ": " + error.Describe());
        }
        // The acknowledge flag is stored only after the text has been composed without error.
        m_d.SetMessageAck(v, bAck);
        return true;
    }

    bool ImportRun(const ordered_json& j, const std::string& strPath, bool bAck, CTdCfgRun* pRun) {
        if (!m_doc.CheckObject(j, strPath,
                               {"row", "column", "text", "format", "digits", "editable", "password",
                                "editNotificationBit", "ackNotificationBit", "data"}))
            return false;
        // The default row is the previous run's row, counted from 1, which is the form the
        // document uses.
        int nRow = pRun->m_nRow + 1;
        // There is one row for 20-character messages and two for 40.
        const int nRows = m_d.m_nMsgChars / kRowBytes;
        // A one-row message gets this plainer message in place of the range message from GetInt.
        if (nRows == 1 && j.contains("row") && j["row"] != 1)
            return m_doc.Fail(strPath + ".row", "must be 1: 20-character messages have one row");
        if (!m_doc.GetInt(j, strPath, "row", 1, nRows, &nRow))
            return false;
        if (nRow - 1 < pRun->m_nRow)
            return m_doc.Fail(strPath + ".row", "must not come before the row of the run before");
        pRun->m_nRow = nRow - 1;
        const bool bText = j.contains("text");
        // A run must have exactly one of text and format; having both fails, and so does having
        // neither.
        if (bText == j.contains("format"))
            return m_doc.Fail(strPath, "must have either text or format");
        if (bText) {
            // A text run takes only row and text; any key that belongs to a field is refused by
            // name.
            for (const char* pszKey : {"column", "digits", "editable", "password",
                                       "editNotificationBit", "ackNotificationBit", "data"}) {
                if (j.contains(pszKey))
                    return m_doc.Fail(CTdCfgJsonReader::Join(strPath, pszKey),
                                      "belongs to a field, not to text");
            }
            return ImportText(j["text"], strPath + ".text", pRun);
        }
        return ImportField(j, strPath, bAck, pRun);
    }

    bool ImportText(const ordered_json& text, const std::string& strPath, CTdCfgRun* pRun) {
        if (!text.is_string())
            return m_doc.Fail(strPath, "must be a string");
        const auto& strUtf8 = text.get_ref<const std::string&>();
        CTdCfgUtf8Error error;
        // On failure, error holds the code point and the byte offset of the first character that
        // Latin-1 cannot hold.
        if (!Utf8ToLatin1(strUtf8, &pRun->m_strText, &error)) {
            // The parser let through only valid UTF-8.
            char szCode[16];
            std::snprintf(szCode, sizeof szCode, "U+%04lX", error.m_nCodePoint);
            // The whole character is quoted: after the lead byte, the continuation bytes
            // (10xxxxxx) are counted. For example, "€" is E2 82 AC, so nBytes becomes 3 and the
            // code shows as U+20AC.
            const size_t nLength = strUtf8.size() - error.m_nOffset;
            size_t nBytes = 1;
            while (nBytes < nLength &&
                   (static_cast<unsigned char>(strUtf8[error.m_nOffset + nBytes]) & 0xC0) == 0x80)
                ++nBytes;
            return m_doc.Fail(strPath,
                              CTdCfgJsonReader::Quote(strUtf8.substr(error.m_nOffset, nBytes)) +
                                  " (" + szCode + ") is not a Latin-1 character");
        }
        // Latin-1 bytes below kFirstChar are refused, with their code shown as U+ and four hex
        // digits.
        for (char ch : pRun->m_strText) {
            if (static_cast<unsigned char>(ch) < kFirstChar) {
                char szCode[16];
                std::snprintf(szCode, sizeof szCode, "U+%04X", static_cast<unsigned char>(ch));
                return m_doc.Fail(strPath, std::string("control character ") + szCode +
                                               " cannot stand in a message");
            }
        }
        // After conversion each byte is one character, so the run's length in columns is the size
        // of the string.
        pRun->m_nLength = static_cast<int>(pRun->m_strText.size());
        return true;
    }

    bool ImportField(const ordered_json& j, const std::string& strPath, bool bAck,
                     CTdCfgRun* pRun) {
        const ordered_json& format = j["format"];
        // A format that is not a string is treated like an unknown name and gets the same message
        // with the list of names.
        const CTdCfgFieldFormat* pFormat =
            format.is_string() ? FindFormatByName(format.get_ref<const std::string&>()) : nullptr;
        if (!pFormat)
            return m_doc.Fail(strPath + ".format",
                              "must be one of " + std::string(GetFormatNameList()));
        int nDigits = 0;
        int nColumn = 0;
        bool bEditable = false, bPassword = false, bEditBit = false, bAckBit = false;
        // column takes 1 to kRowBytes and digits takes 0 to kMaxFieldDigits; flags that are left
        // out stay false.
        if (!m_doc.GetInt(j, strPath, "column", 1, kRowBytes, &nColumn) ||
            !m_doc.GetInt(j, strPath, "digits", 0, kMaxFieldDigits, &nDigits) ||
            !m_doc.GetBool(j, strPath, "editable", &bEditable) ||
            !m_doc.GetBool(j, strPath, "password", &bPassword) ||
            !m_doc.GetBool(j, strPath, "editNotificationBit", &bEditBit) ||
            !m_doc.GetBool(j, strPath, "ackNotificationBit", &bAckBit))
            return false;
        pRun->m_bField = true;
        // -1: no column given, the field goes where the runs put it.
        pRun->m_nColumn = nColumn - 1;
        pRun->m_nFormat = MakeFormatByte(pFormat->m_nCode, nDigits);
        // The acknowledge bit comes from the message, so every field in an acknowledged message
        // carries kCtrlAck.
        pRun->m_nControl =
            static_cast<uint8_t>((bEditable ? kCtrlEdit : 0) | (bPassword ? kCtrlPassword : 0) |
                                 (bEditBit ? kCtrlEditNotify : 0) | (bAckBit ? kCtrlAckNotify : 0) |
                                 (bAck ? kCtrlAck : 0));
        // The field's width comes from its format byte and is then used to advance the column in
        // ImportMessage.
        pRun->m_nLength = FieldLength(pRun->m_nFormat);
        if (const auto it = j.find("data"); it != j.end()) {
            // data may hold at most two bytes fewer than the field is long; for example, a field 6
            // long takes up to 4.
            const auto nMax = static_cast<size_t>(pRun->m_nLength - 2);
            const std::string strAt = strPath + ".data";
            if (!it->is_array() || it->size() > nMax)
                return m_doc.Fail(strAt, "must be a list of at most " + std::to_string(nMax) +
                                             " bytes for this format");
            for (size_t k = 0; k < it->size(); ++k) {
                const ordered_json& b = (*it)[k];
                // Each entry must be an integer from 0 to 255; a float or a larger number fails at
                // its own index.
                if (!b.is_number_integer() || b < 0 || b > int{std::numeric_limits<uint8_t>::max()})
                    return m_doc.Fail(CTdCfgJsonReader::Index(strAt, k), "must be 0 to 255");
                pRun->m_abData.push_back(b.get<uint8_t>());
            }
        }
        return true;
    }

    CTdCfgData& m_d;
    CTdCfgJsonReader m_doc;
};

} // namespace

// Each call uses a new importer whose reader writes its problem into *pstrError.
bool ImportJson(const ordered_json& doc, CTdCfgData& d, std::string* pstrError) {
    return CImporter(d, pstrError).Import(doc);
}
