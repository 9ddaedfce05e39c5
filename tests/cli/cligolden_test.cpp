// show, symbols and check on a table of small files, against the output
// they must give.

#include "clirun.h"
#include "tdcfgmessage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Copies the bytes without the terminating zero, so the rest of message v keeps what CTdCfgData
// already held there.
void PutText(CTdCfgData& d, int v, int p, const char* psz) {
    std::memcpy(d.m_abMsgText[v] + p, psz, std::strlen(psz));
}

// The control byte becomes the high byte and the format the low byte of the word passed to
// PlaceField, e.g. 0x10 and 0x30 give 0x1030; whatever PlaceField returns is stored as message v's
// acknowledge byte.
void PutField(CTdCfgData& d, int v, int p, int nControl, int nFormat) {
    d.m_abMsgAck[v] = static_cast<uint8_t>(
        PlaceField(d.m_abMsgText[v], p, 0, static_cast<uint16_t>(nControl << 8 | nFormat)));
}

// Parameter block above byte 0 behind the pointer word, flags below it.
std::string PointerFile() {
    // The pointer word places the parameter block at DBB20 - DBB29, between the enable flags at
    // byte 2 and the messages at byte 40. Message 2 therefore starts at 40 + 20 = DBB60, its field
    // at column 7 sits at DBB66, and the value word follows two bytes later at DBW68.
    CTdCfgData d;
    d.m_nDbNumber = 7;
    d.m_bBlockPointer = true;
    d.m_nBlockStart = 20;
    d.m_nEnableStart = 2;
    d.m_nMsgStart = 40;
    d.m_nMsgCount = 2;
    d.m_nFKeyByte = 12;
    d.m_nUpdateRate = 5;
    PutText(d, 0, 0, "Pump on");
    PutText(d, 1, 0, "Level");
    PutField(d, 1, 6, 0x10, 0x30);
    PutText(d, 1, 10, "%");
    return AwlText(d);
}

// Every field format, in both rows of a 40-character message to acknowledge.
std::string FormatsFile() {
    // The 40-byte message spans two display rows of 20, so position 20 is row 2, column 1. The
    // messages start at byte 11, so the field put at 21 lands at 11 + 21 = DBB32, with its value
    // at DBD34.
    CTdCfgData d;
    d.m_nLanguage = 1;
    d.m_nMsgChars = 40;
    d.m_nMsgCount = 2;
    d.m_nEnableStart = 10;
    d.m_nMsgStart = 11;
    PutField(d, 0, 0, 0x01, 0x00);
    PutField(d, 0, 2, 0x11, 0x11);
    PutField(d, 0, 6, 0x19, 0x22);
    PutField(d, 0, 12, 0x01, 0x30);
    PutText(d, 0, 16, "abcd");
    PutText(d, 0, 20, "x");
    PutField(d, 0, 21, 0x11, 0x43);
    PutField(d, 0, 27, 0x01, 0x57);
    PutText(d, 0, 34, "end");
    PutText(d, 1, 0, "Second");
    return AwlText(d);
}

// Latin-1 characters, a quote and a comma for the CSV comment, and 0x9B,
// which a terminal could take for the start of a control sequence.
std::string Latin1File() {
    CTdCfgData d;
    d.m_nCharSet = 0;
    d.m_nPassword = 1234;
    d.m_nEnableStart = 14;
    // The literal is split after \xDF so the next 'e' is not read as another hex digit of that
    // escape.
    PutText(d, 0, 0,
            "Gr\xF6\xDF"
            "e \"A\",\xE9\x9B");
    return AwlText(d);
}

// The writer's default file cut after the byte with the menus.
std::string DamagedFile() {
    std::string s = AwlText(CTdCfgData());
    return s.substr(0, s.find("    VB4 := "));
}

// Enable flags moved onto the parameter block by hand.
std::string OverlapFile() {
    // The expected layout shows this byte moving the enable flags to DBB9, inside the parameter
    // block DBB0 - DBB9. The file still parses, so show and symbols print their output and also
    // report the overlap on standard error, and all three commands exit with 1.
    std::string s = AwlText(CTdCfgData());
    const std::string strFrom = "    VB9 := B#16#C;";
    return s.replace(s.find(strFrom), strFrom.size(), "    VB9 := B#16#9;");
}

// Each output is what the command wrote on standard output followed by what
// it wrote on standard error; FILE stands for the path.
struct GoldenCase {
    const char* pszName;
    std::function<std::string()> fnFile;
    int nStatus;            // of check, show and symbols alike
    const char* pszCheck;   // output of check
    const char* pszShow;    // output of show
    const char* pszSymbols; // output of symbols
};

// Expected outputs are written with LF line ends; Normalise turns the commands' CR LF into LF
// before the comparison.
const GoldenCase kCases[] = {
    {"pointer", PointerFile, 0, "FILE: ok\n", R"(Data block:       DB7
Display:          ZR08
Language:         English
Character set:    Original RT22
Time-of-day menu: on
Force menu:       on
Password:         off
Function keys:    M12.0 - M12.7
Update:           Every 5 seconds
Messages:         2 of 20 characters

Layout:
  pointer word     DBW0 = 20
  parameter block  DBB20 - DBB29 (10 bytes)
  enable flags     DBB2 (1 byte)
  messages         DBB40 - DBB79 (40 bytes)

Message 1 at DBB40, enable bit DBX2.7
  |Pump on             |

Message 2 at DBB60, enable bit DBX2.6
  |Level [##]%         |
    field 1 at DBB66 (row 1, column 7): unsigned word, 0 digits; editable, no password, no acknowledge; value DBW68; edit notification DBX66.2
)",
     R"(Name,Address,Type,Comment
TD_DATA,DB7,DB,Text display data block
TD_FKEYS,MB12,BYTE,Text display function keys
TD_MSG01_ENABLE,DB7.DBX2.7,BOOL,Message 1 enable: Pump on
TD_MSG02_ENABLE,DB7.DBX2.6,BOOL,Message 2 enable: Level [##]%
TD_MSG02_F1_VALUE,DB7.DBW68,WORD,"Message 2 field 1 value, unsigned word, 0 digits"
TD_MSG02_F1_EDIT,DB7.DBX66.2,BOOL,Message 2 field 1 edited on the display
)"},
    {"formats", FormatsFile, 0, "FILE: ok\n", R"(Data block:       DB1
Display:          ZR08
Language:         German
Character set:    Original RT22
Time-of-day menu: on
Force menu:       on
Password:         off
Function keys:    M0.0 - M0.7
Update:           As fast as possible
Messages:         2 of 40 characters

Layout:
  parameter block  DBB0 - DBB9 (10 bytes)
  enable flags     DBB10 (1 byte)
  messages         DBB11 - DBB90 (80 bytes)

Message 1 at DBB11, enable bit DBX10.7
  |[][##][####][##]abcd|
  |x[####][####] end   |
    field 1 at DBB11 (row 1, column 1): none, 0 digits; not editable, no password, acknowledge; acknowledgement notification DBX11.1
    field 2 at DBB13 (row 1, column 3): signed word, 1 digit; editable, no password, acknowledge; value DBW15; edit notification DBX13.2; acknowledgement notification DBX13.1
    field 3 at DBB17 (row 1, column 7): signed double word, 2 digits; editable, password, acknowledge; value DBD19; edit notification DBX17.2; acknowledgement notification DBX17.1
    field 4 at DBB23 (row 1, column 13): unsigned word, 0 digits; not editable, no password, acknowledge; value DBW25; acknowledgement notification DBX23.1
    field 5 at DBB32 (row 2, column 2): unsigned double word, 3 digits; editable, no password, acknowledge; value DBD34; edit notification DBX32.2; acknowledgement notification DBX32.1
    field 6 at DBB38 (row 2, column 8): real, 7 digits; not editable, no password, acknowledge; value DBD40; acknowledgement notification DBX38.1

Message 2 at DBB51, enable bit DBX10.6
  |Second              |
  |                    |
)",
     R"(Name,Address,Type,Comment
TD_DATA,DB1,DB,Text display data block
TD_FKEYS,MB0,BYTE,Text display function keys
TD_MSG01_ENABLE,DB1.DBX10.7,BOOL,Message 1 enable: [][##][####][##]abcd / x[####][####] end
TD_MSG01_F1_ACK,DB1.DBX11.1,BOOL,Message 1 field 1 acknowledged on the display
TD_MSG01_F2_VALUE,DB1.DBW15,INT,"Message 1 field 2 value, signed word, 1 digit"
TD_MSG01_F2_EDIT,DB1.DBX13.2,BOOL,Message 1 field 2 edited on the display
TD_MSG01_F2_ACK,DB1.DBX13.1,BOOL,Message 1 field 2 acknowledged on the display
TD_MSG01_F3_VALUE,DB1.DBD19,DINT,"Message 1 field 3 value, signed double word, 2 digits"
TD_MSG01_F3_EDIT,DB1.DBX17.2,BOOL,Message 1 field 3 edited on the display
TD_MSG01_F3_ACK,DB1.DBX17.1,BOOL,Message 1 field 3 acknowledged on the display
TD_MSG01_F4_VALUE,DB1.DBW25,WORD,"Message 1 field 4 value, unsigned word, 0 digits"
TD_MSG01_F4_ACK,DB1.DBX23.1,BOOL,Message 1 field 4 acknowledged on the display
TD_MSG01_F5_VALUE,DB1.DBD34,DWORD,"Message 1 field 5 value, unsigned double word, 3 digits"
TD_MSG01_F5_EDIT,DB1.DBX32.2,BOOL,Message 1 field 5 edited on the display
TD_MSG01_F5_ACK,DB1.DBX32.1,BOOL,Message 1 field 5 acknowledged on the display
TD_MSG01_F6_VALUE,DB1.DBD40,REAL,"Message 1 field 6 value, real, 7 digits"
TD_MSG01_F6_ACK,DB1.DBX38.1,BOOL,Message 1 field 6 acknowledged on the display
TD_MSG02_ENABLE,DB1.DBX10.6,BOOL,Message 2 enable: Second
)"},
    {"latin1", Latin1File, 0, "FILE: ok\n", R"(Data block:       DB1
Display:          RT22 from Kelvane
Language:         English
Character set:    Latin 1
Time-of-day menu: on
Force menu:       on
Password:         off
Function keys:    M0.0 - M0.7
Update:           As fast as possible
Messages:         1 of 20 characters

Layout:
  parameter block  DBB0 - DBB13 (14 bytes)
  enable flags     DBB14 (1 byte)
  messages         DBB32 - DBB51 (20 bytes)

Message 1 at DBB32, enable bit DBX14.7
  |Größe "A",é�        |
)",
     R"(Name,Address,Type,Comment
TD_DATA,DB1,DB,Text display data block
TD_FKEYS,MB0,BYTE,Text display function keys
TD_MSG01_ENABLE,DB1.DBX14.7,BOOL,"Message 1 enable: Größe ""A"",é�"
)"},
    {"damaged", DamagedFile, 1, "FILE:67: a byte is missing (VB4)\n",
     "FILE:67: a byte is missing (VB4)\n", "FILE:67: a byte is missing (VB4)\n"},
    // Readable, so show and symbols work; check names the problem.
    {"overlap", OverlapFile, 1, "tdcfg: FILE: layout: enable flags overlap the parameter block\n",
     R"(Data block:       DB1
Display:          ZR08
Language:         English
Character set:    Original RT22
Time-of-day menu: on
Force menu:       on
Password:         off
Function keys:    M0.0 - M0.7
Update:           As fast as possible
Messages:         1 of 20 characters

Layout:
  parameter block  DBB0 - DBB9 (10 bytes)
  enable flags     DBB9 (1 byte)
  messages         DBB32 - DBB51 (20 bytes)
  problem: enable flags overlap the parameter block

Message 1 at DBB32, enable bit DBX9.7
  |                    |
tdcfg: FILE: layout: enable flags overlap the parameter block
)",
     "tdcfg: FILE: layout: enable flags overlap the parameter block\n"},
};

// The output with the file's path replaced by FILE and CR LF by LF.
std::string Normalise(std::string s, const std::string& strPath) {
    // Replaces every occurrence, since standard output and standard error can each name the path.
    for (size_t n; (n = s.find(strPath)) != std::string::npos;)
        s.replace(n, strPath.size(), "FILE");
    // Removes only the CR of each pair, so the CR LF lines of the symbols CSV match the LF-only
    // expected text.
    for (size_t n; (n = s.find("\r\n")) != std::string::npos;)
        s.erase(n, 1);
    return s;
}

class Golden : public testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, CheckShowAndSymbolsGiveTheirOutput) {
    const GoldenCase& c = GetParam();
    CTempDir dir;
    // Each case writes its own file, named after the case, in a fresh temporary directory.
    const std::string strPath = dir.Path(std::string(c.pszName) + ".awl");
    WriteText(strPath, c.fnFile());
    const struct {
        const char* pszCommand;
        const char* pszOutput;
    } aCommands[] = {{"check", c.pszCheck}, {"show", c.pszShow}, {"symbols", c.pszSymbols}};
    for (const auto& command : aCommands) {
        const CCliRun run = RunCli({command.pszCommand, strPath});
        EXPECT_EQ(run.m_nStatus, c.nStatus) << command.pszCommand;
        // Standard output comes before standard error, so error lines go last in an expected
        // string, as in the overlap case's show output.
        EXPECT_EQ(Normalise(run.m_strOut + run.m_strErr, strPath), command.pszOutput)
            << command.pszCommand;
    }
    // Only readable files are checked here: the symbols CSV must end its lines in CR LF, which
    // Normalise hid from the comparison above.
    if (c.nStatus == 0) {
        const CCliRun symbols = RunCli({"symbols", strPath});
        EXPECT_NE(symbols.m_strOut.find("\r\n"), std::string::npos) << "CSV lines end in CR LF";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Golden, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.pszName);
                         });

} // namespace

namespace {

// --prefix replaces TD_ in every name; --delimiter quotes what holds it.
TEST(Symbols, PrefixAndDelimiter) {
    CTempDir dir;
    CTdCfgData d;
    d.m_nFKeyByte = 4;
    PutText(d, 0, 0, "a;b");
    // The field at position 4 of message 1, which starts at the default DBB32, sits at DBB36, with
    // its edit bit at DBX36.2 and its value at DBW38.
    PutField(d, 0, 4, 0x10, 0x10);
    WriteText(dir.Path("a.awl"), AwlText(d));
    const CCliRun run =
        RunCli({"symbols", "--prefix", "HALL2_", "--delimiter", ";", dir.Path("a.awl")});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strErr;
    // Compared raw, without Normalise, so the CR LF line ends are part of the expected text. With
    // ';' as the delimiter, only the comment holding 'a;b' is quoted; comments that contain commas
    // stay bare.
    EXPECT_EQ(run.m_strOut, "Name;Address;Type;Comment\r\n"
                            "HALL2_DATA;DB1;DB;Text display data block\r\n"
                            "HALL2_FKEYS;MB4;BYTE;Text display function keys\r\n"
                            "HALL2_MSG01_ENABLE;DB1.DBX12.7;BOOL;\"Message 1 enable: a;b [##]\"\r\n"
                            "HALL2_MSG01_F1_VALUE;DB1.DBW38;INT;Message 1 field 1 value, signed "
                            "word, 0 digits\r\n"
                            "HALL2_MSG01_F1_EDIT;DB1.DBX36.2;BOOL;Message 1 field 1 edited on the "
                            "display\r\n");
}

} // namespace
