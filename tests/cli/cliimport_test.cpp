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
  "format": "tdcfg/1",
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
      {"row": 1, "column": 3, "format": "real", "digits": 2, "editable": true, "password": false}]}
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
    {"/messages/2/runs/2", R"({"text": "thirteen more"})",
     "messages[2].runs[2]: the text does not fit row 1: needs 13 bytes from column 9, but the "
     "row has 12 left"},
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
    {"/", "1", R"("": unknown property)"},
    {"/dataBlock", "0", "dataBlock: must be 1 to 65535"},
    {"/dataBlock", "65536", "dataBlock: must be 1 to 65535"},
    {"/format", R"("tdcfg/2")", R"(format: unknown version "tdcfg/2"; this tdcfg reads tdcfg/1)"},
    {"/format", "1", R"(format: must be "tdcfg/1")"},
    // A value is shown as JSON writes it: no escape sequence reaches the
    // terminal, no NUL is printed.
    {"/format", R"("\u001b]0;owned\u0007")",
     R"(format: unknown version "\u001b]0;owned\u0007"; this tdcfg reads tdcfg/1)"},
    {"/format", R"("a\u0000b")", R"(format: unknown version "a\u0000b"; this tdcfg reads tdcfg/1)"},
    {"/messages/1/number", "3",
     "messages[1].number: must be 2: the messages are numbered 1, 2, 3 ... without gaps"},
    {"/messages/0/acknowledge", "true",
     "messages[0].acknowledge: a message without a field has no place to keep it"},
    // "T=" lengthened moves the field that was at column 3.
    {"/messages/2/runs/0/text", R"("Temp=")",
     "messages[2].runs[1].column: field 1 is at column 3, but the runs in front of it put it at "
     "column 6"},
    {"/messages/2/runs/1/column", "21", "messages[2].runs[1].column: must be 1 to 20"},
    {"/messages/0/runs/0/column", "1",
     "messages[0].runs[0].column: belongs to a field, not to text"},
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
    EXPECT_EQ(run.m_strErr, "tdcfg: " + strJson + ": " + c.pszError + "\n");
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
              "tdcfg: " + dir.Path("doc.json") + ": messages[0].runs[0].text: must be a string\n");
    EXPECT_EQ(ReadText(dir.Path("out.awl")), "old");
}

// Messages that an editor can jump to, or that say what the system said.
TEST(Import, NotJsonOrUnreadable) {
    CTempDir dir;
    const std::string strJson = dir.Path("doc.json");
    const std::string strOut = dir.Path("out.awl");
    const struct {
        const char* pszText;
        const char* pszError; // after the document's name
    } aCases[] = {
        {"{\n  \"messages\": [,]\n}",
         ":2:16: syntax error while parsing value - unexpected ','; expected '[', '{', or a "
         "literal\n"},
        {"{\"dataBlock\": 1,\n \"dataBlock\": 2}", ": dataBlock: duplicate key\n"},
        {R"({"layout": {"blockStart": 0, "blockStart": 4}})",
         ": layout.blockStart: duplicate key\n"},
        {R"({"messages": [{"runs": [{"text": "a", "text": "b"}]}]})",
         ": messages[0].runs[0].text: duplicate key\n"},
        // Keys that are no plain names are quoted, so that the path still
        // names a place and a control character is not printed as it is.
        {R"({"": 1, "": 2})", ": \"\": duplicate key\n"},
        {R"({"layout": {"a.b\n": 0, "a.b\n": 4}})", ": layout.\"a.b\\n\": duplicate key\n"},
        // A number no double holds has no place from the parser: its path.
        {R"({"layout": {"blockStart": 1e999}})",
         ": layout.blockStart: number overflow parsing '1e999'\n"},
        {"[0, -1E400]", ": [1]: number overflow parsing '-1E400'\n"},
        {"1e999", ": document: number overflow parsing '1e999'\n"},
        // Nesting deeper than any document is refused where it goes too deep.
        {R"({"messages": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         ": messages[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
         "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
         "[0][0][0][0][0][0][0][0][0][0][0][0][0]: nested deeper than 64 levels of objects and "
         "lists\n"},
    };
    for (const auto& c : aCases) {
        WriteText(strJson, c.pszText);
        const CCliRun run = RunCli({"import", strJson, strOut});
        EXPECT_EQ(run.m_nStatus, 1) << c.pszText;
        const bool bPlace = c.pszError[1] >= '0' && c.pszError[1] <= '9';
        EXPECT_EQ(run.m_strErr, (bPlace ? "" : "tdcfg: ") + strJson + c.pszError) << c.pszText;
        EXPECT_FALSE(std::filesystem::exists(strOut));
    }
    CCliRun run = RunCli({"import", dir.Path("missing.json"), strOut});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strErr, "tdcfg: " + dir.Path("missing.json") + ": No such file or directory\n");
    run = RunCli({"import", dir.Path(""), strOut});
    EXPECT_EQ(run.m_strErr, "tdcfg: " + dir.Path("") + ": Is a directory\n");
    EXPECT_FALSE(std::filesystem::exists(strOut));
    // A good document, but the destination cannot be created.
    WriteText(strJson, kDocument);
    run = RunCli({"import", strJson, dir.Path("no/such/dir/out.awl")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strErr.rfind("tdcfg: cannot ", 0), 0u) << run.m_strErr;
#ifndef _WIN32
    // The system's own words, which Windows puts differently.
    EXPECT_NE(run.m_strErr.find("No such file or directory\n"), std::string::npos) << run.m_strErr;
#endif
    // The document itself as OUT is refused before it is read.
    run = RunCli({"import", strJson, dir.Path("./doc.json")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strErr, "tdcfg: " + dir.Path("./doc.json") +
                                ": is the JSON document itself; nothing written\n");
    EXPECT_EQ(ReadText(strJson), kDocument);
}

TEST(Import, MissingSettingsTakeTheWizardsDefaults) {
    CTempDir dir;
    WriteText(dir.Path("doc.json"), R"({"messages": [{"runs": [{"text": "Hi"}]}]})");
    ASSERT_EQ(RunCli({"import", dir.Path("doc.json"), dir.Path("out.awl")}).m_nStatus, 0);
    CTdCfgData want;
    std::memcpy(want.m_abMsgText[0], "Hi", 2);
    EXPECT_EQ(ReadText(dir.Path("out.awl")), AwlText(want));
}

// Left-out layout keys are what the block layout page offers: a 14-byte
// parameter block pushes the default flag start 12 behind it, and a field
// without a column goes where its runs put it.
TEST(Import, LeftOutLayoutAndColumnsAsTheWizardGivesThem) {
    CTempDir dir;
    WriteText(dir.Path("doc.json"), R"({"charSet": "Latin 1", "layout": {"blockStart": 60},
        "messages": [{"runs": [{"text": "Temp "}, {"format": "signed word", "digits": 1}]}]})");
    const CCliRun run = RunCli({"import", dir.Path("doc.json"), "-"});
    ASSERT_EQ(run.m_nStatus, 0) << run.m_strErr;
    CTdCfgData want;
    want.m_nCharSet = 0;
    want.m_nBlockStart = 60;
    want.m_nEnableStart = 74;
    std::memcpy(want.m_abMsgText[0], "Temp \0\x11\0\0", 9);
    EXPECT_EQ(run.m_strOut, AwlText(want));
}

} // namespace
