// import refuses a bad document with the path and the problem, and then
// writes nothing; a good one is written as the wizard writes it.

#include "clirun.h"
#include "tdcfgdata.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using nlohmann::ordered_json;

const char* const kDocument = R"({
  "dataBlock": 1,
  "language": "English",
  "charSet": "Latin 1",
  "timeOfDayMenu": true,
  "forceMenu": true,
  "password": {"enabled": false, "value": 6317},
  "functionKeyByte": 0,
  "updateInterval": 0,
  "messageChars": 20,
  "layout": {"blockStart": 0, "pointerWord": false, "enableStart": 14, "messageStart": 32},
  "messages": [
    {"acknowledge": false, "runs": [{"row": 1, "text": "One"}]},
    {"acknowledge": false, "runs": [{"row": 1, "text": "Two"}]},
    {"acknowledge": true, "runs": [
      {"row": 1, "text": "T="},
      {"row": 1, "format": "real", "digits": 2, "editable": true, "password": false}]}
  ]
})";

struct RefusalCase {
    const char* pszPointer; // where the document is changed
    const char* pszValue;   // the JSON put there
    const char* pszError;   // what import says after "DOC: "
};

const RefusalCase kRefusals[] = {
    {"/messages/2/runs/1/digits", "8", "messages[2].runs[1].digits: must be 0 to 7"},
    {"/layout/enableStart", "9", "layout: enable flags overlap the parameter block"},
    {"/layout/pointerWord", "true", "layout: pointer word overlaps the parameter block"},
    {"/layout/messageStart", "65500", "layout: messages end at byte 65559, beyond 65535"},
    {"/layout/messageStart", "70000", "layout.messageStart: must be 0 to 65535"},
    {"/messages/0/runs/0/text", R"("Ω")",
     R"(messages[0].runs[0].text: "Ω" (U+03A9) is not a Latin-1 character)"},
    {"/messages/0/runs/0/text", R"("a\tb")",
     "messages[0].runs[0].text: control character U+0009 cannot stand in a message"},
    {"/messages/2/runs/0/text", R"("Temperature now: ")",
     "messages[2].runs[1]: the field does not fit row 1: needs 6 bytes from column 18, but the "
     "row has 3 left"},
    {"/messages/0/runs/0/text", R"("twenty-one characters")",
     "messages[0].runs[0]: the text does not fit row 1: needs 21 bytes from column 1, but the "
     "row has 20 left"},
    {"/messages/0/runs/0/row", "2",
     "messages[0].runs[0].row: must be 1: 20-character messages have one row"},
    {"/messages/0/runs/0/colour", R"("red")", "messages[0].runs[0].colour: unknown property"},
    {"/messages/0/runs/0/format", R"("none")",
     "messages[0].runs[0]: must have either text or format"},
    {"/messages/2/runs/1/format", R"("float")",
     "messages[2].runs[1].format: must be one of none, signed word, signed double word, "
     "unsigned word, unsigned double word, real"},
    {"/messages/2/runs/1/data", "[1, 2, 3, 4, 5]",
     "messages[2].runs[1].data: must be a list of at most 4 bytes for this format"},
    {"/messages/2/acknowledge", "1", "messages[2].acknowledge: must be true or false"},
    {"/messages", "[]", "messages: must be a list of 1 to 80 messages"},
    {"/language", R"("Klingon")",
     "language: must be one of English, German, French, Italian, Spanish, Chinese"},
    {"/charSet", R"("Latin 2")",
     "charSet: must be one of Latin 1, Latin 1 (Bold), Cyrillic, Original RT22, Bar Graph, "
     "Simplified Chinese"},
    {"/password/value", R"("1234")", "password.value: must be an integer, 0 to 65535"},
    {"/messageChars", "30", "messageChars: must be 20 or 40"},
    {"/updateInterval", "16", "updateInterval: must be 0 to 15"},
    {"/functionKeyByte", "-1", "functionKeyByte: must be 0 to 255"},
    {"/displayType", R"("ZR08")", "displayType: unknown property"},
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NamesThePathAndWritesNothing) {
    const RefusalCase& c = GetParam();
    ordered_json doc = ordered_json::parse(kDocument);
    doc[ordered_json::json_pointer(c.pszPointer)] = ordered_json::parse(c.pszValue);
    CTempDir dir;
    const std::string strJson = dir.Path("doc.json");
    const std::string strOut = dir.Path("out.awl");
    WriteText(strJson, doc.dump(2));
    const CCliRun run = RunCli({"import", strJson, strOut});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strErr, strJson + ": " + c.pszError + "\n");
    EXPECT_FALSE(std::filesystem::exists(strOut));
    // Nothing else was left behind either, such as a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("")),
                            std::filesystem::directory_iterator()),
              1);
}

INSTANTIATE_TEST_SUITE_P(Documents, Refusal, testing::ValuesIn(kRefusals));

TEST(Import, TheUnchangedDocumentIsWritten) {
    CTempDir dir;
    WriteText(dir.Path("doc.json"), kDocument);
    const CCliRun run = RunCli({"import", dir.Path("doc.json"), dir.Path("out.awl")});
    ASSERT_EQ(run.m_nStatus, 0) << run.m_strErr;
    CTdCfgData d;
    ASSERT_TRUE(d.ReadAwlFile(dir.Path("out.awl")));
    EXPECT_EQ(d.m_nCharSet, 0);
    EXPECT_EQ(d.m_nMsgCount, 3);
    // Short rows are filled with blanks; the field takes the message's acknowledgement.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.m_abMsgText[0]), 20),
              "One                 ");
    const uint8_t abField[] = {'T', '=', 0x11, 0x52, 0, 0, 0, 0, ' '};
    EXPECT_EQ(std::memcmp(d.m_abMsgText[2], abField, sizeof abField), 0);
    EXPECT_EQ(d.m_abMsgAck[2], 1);
}

TEST(Import, RefusalLeavesAnExistingFileAsItWas) {
    CTempDir dir;
    WriteText(dir.Path("doc.json"), R"({"messages": [{"runs": [{"text": 5}]}]})");
    WriteText(dir.Path("out.awl"), "old");
    const CCliRun run = RunCli({"import", dir.Path("doc.json"), dir.Path("out.awl")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strErr,
              dir.Path("doc.json") + ": messages[0].runs[0].text: must be a string\n");
    EXPECT_EQ(ReadText(dir.Path("out.awl")), "old");
}

TEST(Import, NotJsonOrUnreadable) {
    CTempDir dir;
    WriteText(dir.Path("doc.json"), "{\n  \"messages\": [,]\n}");
    CCliRun run = RunCli({"import", dir.Path("doc.json"), dir.Path("out.awl")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strErr.rfind(dir.Path("doc.json") + ": parse error at line 2, column 16", 0),
              0u)
        << run.m_strErr;
    run = RunCli({"import", dir.Path("missing.json"), dir.Path("out.awl")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_NE(run.m_strErr.find("missing.json: cannot be read"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out.awl")));
    // A good document, but the destination cannot be created.
    WriteText(dir.Path("doc.json"), kDocument);
    run = RunCli({"import", dir.Path("doc.json"), dir.Path("no/such/dir/out.awl")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strErr.rfind(dir.Path("no/such/dir/out.awl") + ": cannot be written: ", 0), 0u)
        << run.m_strErr;
}

TEST(Import, MissingSettingsTakeTheWizardsDefaults) {
    CTempDir dir;
    WriteText(dir.Path("doc.json"), R"({"messages": [{"runs": [{"text": "Hi"}]}]})");
    ASSERT_EQ(RunCli({"import", dir.Path("doc.json"), dir.Path("out.awl")}).m_nStatus, 0);
    CTdCfgData want;
    std::memcpy(want.m_abMsgText[0], "Hi", 2);
    EXPECT_EQ(ReadText(dir.Path("out.awl")), AwlText(want));
}

} // namespace
