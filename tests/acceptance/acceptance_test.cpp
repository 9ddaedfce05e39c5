#include "appdriver.h"
#include "resource.h"
#include "tdcfgdata.h"
#include "tdmodalscript.h"
#include "tdtranslation.h"

#include <filesystem>

namespace {

class AcceptanceTest : public AppDriverTest {
protected:
    void RunTypical(const std::string& strPath, CTdModalScript& script);
};

// Cancel (and Escape) on any page ends the program without writing or
// changing a file, with or without a file argument.
TEST_F(AcceptanceTest, CancelOnEveryPageWritesNothing) {
    const std::string strExisting = PathOf("TD.AWL");
    CTdCfgData data;
    data.m_nDbNumber = 4;
    data.m_nMsgCount = 2;
    data.m_strFileName = strExisting;
    ASSERT_TRUE(data.WriteAwlFile());
    const std::string strBefore = ReadFile(strExisting);
    const std::string strNew = PathOf("new.awl");

    for (int nPage = 1; nPage <= 7; ++nPage) {
        for (const bool bWithFile : {false, true}) {
            for (const bool bEscape : {false, true}) {
                SCOPED_TRACE(testing::Message() << "page " << nPage << (bWithFile ? ", file" : "")
                                                << (bEscape ? ", Escape" : ", Cancel"));
                CTdModalScript script;
                std::vector<std::string> aArgs;
                if (bWithFile)
                    aArgs.push_back(strExisting);
                EXPECT_TRUE(RunApp(aArgs, [&] {
                    if (!bWithFile)
                        Type(strNew);
                    // Enter presses Next on every page but the last.
                    for (int i = 1; i < nPage; ++i)
                        Key(ETdKey::Enter);
                    ASSERT_EQ(Page(), nPage - 1);
                    if (bEscape)
                        Key(ETdKey::Escape);
                    else
                        Click("cancel");
                }));
                EXPECT_TRUE(script.GetBoxes().empty());
                EXPECT_EQ(ReadFile(strExisting), strBefore);
                EXPECT_FALSE(std::filesystem::exists(strNew));
            }
        }
    }
}

// A field as the Embedded Data dialog is set by keys: Right presses in the
// data format group (from None) and the display format group (from Signed),
// Up presses on the digits spin, and the edit permission.
struct CFieldKeys {
    int nDataRight = 0;
    int nDisplayRight = 0;
    int nDigitsUp = 0;
    bool bEditable = false;
};

// The next Embedded Data dialog is set by keys and closed with Enter.
void ScriptField(CTdModalScript& script, CFieldKeys keys) {
    using A = AppDriverTest;
    script.DriveDialog([=] {
        EXPECT_TRUE(A::TabTo(IDC_ED_NONE));
        A::Keys(ETdKey::Right, keys.nDataRight);
        if (keys.nDisplayRight > 0) {
            EXPECT_TRUE(A::TabTo(IDC_ED_SIGNED));
            A::Keys(ETdKey::Right, keys.nDisplayRight);
        }
        if (keys.nDigitsUp > 0) {
            EXPECT_TRUE(A::TabTo(IDC_ED_DIGITS));
            A::Keys(ETdKey::Up, keys.nDigitsUp);
        }
        if (keys.bEditable) {
            EXPECT_TRUE(A::TabTo(IDC_ED_EDIT));
            A::Key(ETdKey::Space);
        }
        A::Key(ETdKey::Enter);
    });
}

// Pages 1 to 6 of the typical run, by keys, up to the message editor: an
// RT22 with German menus and Latin 1, a password, M10, three messages of 40
// characters.
void DriveTypicalSettings(const std::string& strPath) {
    using A = AppDriverTest;
    // Destination: the path; data block 1 stays.
    A::Type(strPath);
    A::Key(ETdKey::Enter);
    ASSERT_EQ(A::Page(), 1);
    // Display type, German menus, Latin 1.
    A::Key(ETdKey::Right);
    A::Key(ETdKey::Tab);
    A::Key(ETdKey::Down);
    A::Key(ETdKey::Tab);
    A::Key(ETdKey::Home);
    A::Key(ETdKey::Enter);
    ASSERT_EQ(A::Page(), 2);
    // Both menus stay; the password protection on with 4711.
    ASSERT_TRUE(A::TabTo(IDC_P3_PASSWORD_NO));
    A::Key(ETdKey::Left);
    A::Key(ETdKey::Tab);
    A::Type("4711");
    A::Key(ETdKey::Enter);
    ASSERT_EQ(A::Page(), 3);
    // Function keys on M10.
    A::Type("10");
    A::Key(ETdKey::Enter);
    ASSERT_EQ(A::Page(), 4);
    // 40 characters, 3 messages.
    A::Key(ETdKey::Down);
    A::Key(ETdKey::Tab);
    A::Type("3");
    A::Key(ETdKey::Enter);
    ASSERT_EQ(A::Page(), 5);
    // The layout as the page proposes it.
    EXPECT_EQ(A::TextOf(IDC_P6_ENABLE), "14");
    A::Key(ETdKey::Enter);
    ASSERT_EQ(A::Page(), 6);
}

// The typical run, from a start without arguments to Finish, by keys alone:
// the settings above, then three messages, the second with a signed-word
// field with one decimal digit.
// Writes strPath; the script answers the boxes and runs the dialog.
void AcceptanceTest::RunTypical(const std::string& strPath, CTdModalScript& script) {
    // A signed word with one digit, editable.
    ScriptField(script, {.nDataRight = 1, .nDigitsUp = 1, .bEditable = true});
    EXPECT_TRUE(RunApp({}, [&] {
        DriveTypicalSettings(strPath);
        ASSERT_EQ(Page(), 6);

        // Message 1.
        Type("Pump 1 running");
        Keys(ETdKey::Right, 6);
        Type("Level OK");
        ASSERT_TRUE(TabTo(IDC_P7_NEXT));
        Key(ETdKey::Space);
        // Message 2, with the field at column 5.
        Type("Temp ");
        ASSERT_TRUE(TabTo(IDC_P7_EMBEDDED));
        Key(ETdKey::Space);
        Key(ETdKey::Tab, TDMOD_SHIFT);
        Keys(ETdKey::Right, 4);
        Type(" degC");
        Keys(ETdKey::Right, 6);
        Type("Setpoint reached");
        ASSERT_TRUE(TabTo(IDC_P7_NEXT));
        Key(ETdKey::Space);
        // Message 3, then Enter presses Finish.
        Type("Check filter");
        Keys(ETdKey::Right, 8);
        Type("Press F1 to ack");
        Key(ETdKey::Enter);
    }));
    EXPECT_EQ(script.GetDialogCount(), 1);
}

TEST_F(AcceptanceTest, TypicalRunWritesTheExpectedFile) {
    const std::string strPath = PathOf("TYPICAL.AWL");
    CTdModalScript script;
    RunTypical(strPath, script);
    ASSERT_FALSE(script.GetBoxes().empty());
    EXPECT_EQ(script.GetLastText().toStdString(),
              "The file " + strPath + " was created successfully!");
    EXPECT_EQ(ReadFile(strPath), ReadGolden("typical.awl"));
}

// The same keys in German write the same file, byte for byte: its comments
// are part of the file format, not of the interface.
TEST_F(AcceptanceTest, TypicalRunInGermanWritesTheSameFile) {
    const auto pGerman = UseGerman();
    ASSERT_EQ(pGerman->GetLanguage(), "de");
    const std::string strPath = PathOf("TYPICAL.AWL");
    CTdModalScript script;
    RunTypical(strPath, script);
    ASSERT_FALSE(script.GetBoxes().empty());
    EXPECT_EQ(script.GetLastText().toStdString(), "Die Datei „" + strPath + "“ wurde gespeichert.");
    EXPECT_EQ(ReadFile(strPath), ReadGolden("typical.awl"));
}

// The row of message text that cells nFirst to nFirst + 19 show.
std::string RowOnScreen(int nFirst) {
    std::string strRow;
    for (int k = nFirst; k < nFirst + 20; ++k) {
        const std::string strCell = AppDriverTest::TextOf(IDC_P7_CELLS[k]);
        strRow += strCell.empty() ? std::string("_") : strCell;
    }
    return strRow;
}

// A file written by the wizard, named on the command line: every page shows
// its values; one message is changed and a field added, and Finish writes
// the file again with exactly those changes.
TEST_F(AcceptanceTest, FileArgumentIsShownChangedAndWrittenAgain) {
    const std::string strPath = PathOf("TD.AWL");
    WriteFile(strPath, ReadGolden("typical.awl"));
    CTdModalScript script;
    // An unsigned word without digits, not editable.
    ScriptField(script, {.nDataRight = 1, .nDisplayRight = 1});
    EXPECT_TRUE(RunApp({strPath}, [&] {
        EXPECT_EQ(TextOf(IDC_P1_DBNUMBER), "1");
        Key(ETdKey::Enter);
        ASSERT_EQ(Page(), 1);
        EXPECT_EQ(CheckedText(IDC_P2_RT22), "RT22 from Kelvane");
        EXPECT_EQ(TextOf(IDC_P2_RT22_LANGUAGE), "German");
        EXPECT_EQ(TextOf(IDC_P2_CHARSET), "Latin 1");
        Key(ETdKey::Enter);
        ASSERT_EQ(Page(), 2);
        EXPECT_EQ(CheckedText(IDC_P3_TIMEOFDAY_YES), "Yes");
        EXPECT_EQ(CheckedText(IDC_P3_FORCE_YES), "Yes");
        EXPECT_EQ(CheckedText(IDC_P3_PASSWORD_YES), "Yes");
        EXPECT_EQ(TextOf(IDC_P3_PASSWORD), "4711");
        Key(ETdKey::Enter);
        ASSERT_EQ(Page(), 3);
        EXPECT_EQ(TextOf(IDC_P4_MBYTE), "10");
        EXPECT_EQ(TextOf(IDC_P4_UPDATE), "As fast as possible");
        Key(ETdKey::Enter);
        ASSERT_EQ(Page(), 4);
        EXPECT_EQ(TextOf(IDC_P5_MODE40),
                  "40 character message mode - displays one messages at a time");
        EXPECT_EQ(TextOf(IDC_P5_COUNT), "3");
        Key(ETdKey::Enter);
        ASSERT_EQ(Page(), 5);
        EXPECT_EQ(TextOf(IDC_P6_BLOCK), "0");
        EXPECT_EQ(TextOf(IDC_P6_ENABLE), "14");
        EXPECT_EQ(TextOf(IDC_P6_MSG), "32");
        Key(ETdKey::Enter);
        ASSERT_EQ(Page(), 6);
        EXPECT_EQ(TextOf(IDC_P7_MSG_ADDRESS), "DBB32");
        EXPECT_EQ(TextOf(IDC_P7_ENABLE_BIT), "DBX14.7");
        EXPECT_EQ(RowOnScreen(0), "Pump 1 running      ");
        EXPECT_EQ(RowOnScreen(20), "Level OK            ");

        // Message 1 gets a field behind its text.
        Keys(ETdKey::Right, 15);
        ASSERT_TRUE(TabTo(IDC_P7_EMBEDDED));
        Key(ETdKey::Space);
        ASSERT_TRUE(TabTo(IDC_P7_NEXT));
        Key(ETdKey::Space);
        EXPECT_EQ(TextOf(IDC_P7_MSG_ADDRESS), "DBB72");
        EXPECT_EQ(RowOnScreen(0), "Temp ____ degC      ");
        EXPECT_EQ(RowOnScreen(20), "Setpoint reached    ");
        ASSERT_TRUE(TabTo(IDC_P7_NEXT));
        Key(ETdKey::Space);
        EXPECT_EQ(RowOnScreen(0), "Check filter        ");
        // Message 3: "Check" becomes "Clean" in overwrite mode.
        Key(ETdKey::Right);
        Type("lean");
        Key(ETdKey::Enter);
    }));
    ASSERT_FALSE(script.GetBoxes().empty());
    EXPECT_EQ(script.GetLastText().toStdString(),
              "The file " + strPath + " was created successfully!");
    EXPECT_EQ(ReadFile(strPath), ReadGolden("typical-edited.awl"));
}

// A file with the parameter block above byte 0 and the pointer word at DBW0
// passes every page unchanged and comes back byte for byte.
TEST_F(AcceptanceTest, BlockAboveZeroWithPointerWordPassesUnchanged) {
    const std::string strPath = PathOf("POINTER.AWL");
    CTdCfgData data;
    data.m_nDbNumber = 12;
    data.m_nLanguage = 4;
    data.m_nCharSet = 1;
    data.m_bPassword = true;
    data.m_nPassword = 815;
    data.m_nFKeyByte = 7;
    data.m_nUpdateRate = 9;
    data.m_nMsgCount = 4;
    data.m_nBlockStart = 20;
    data.m_bBlockPointer = true;
    data.m_nEnableStart = 40;
    data.m_nMsgStart = 48;
    // A signed double word field, its value bytes zero, behind the text.
    constexpr char kText[] = "Tank \x11\x21\0\0\0\0 full";
    std::copy(kText, kText + sizeof kText - 1, data.m_abMsgText[2]);
    data.SetMessageAck(2, true);
    data.m_strFileName = strPath;
    ASSERT_TRUE(data.WriteAwlFile());
    const std::string strBefore = ReadFile(strPath);

    CTdModalScript script;
    script.Answer(TDID_YES);
    EXPECT_TRUE(RunApp({strPath}, [&] {
        for (int nPage = 1; nPage < 7; ++nPage)
            Key(ETdKey::Enter);
        ASSERT_EQ(Page(), 6);
        Key(ETdKey::Enter);
    }));
    ASSERT_EQ(script.GetBoxes().size(), 2u);
    EXPECT_EQ(script.GetBoxes()[0].strText, "Place block offset at DBW0?");
    EXPECT_EQ(ReadFile(strPath), strBefore);
}

// The typical run with slips mended by undo and redo on the way: words
// undone and redone, a field undone from the button that placed it, and a
// message left behind changed again from the next one. Finish writes the
// same file as the run without slips.
TEST_F(AcceptanceTest, TypicalRunWithUndoAndRedoWritesTheExpectedFile) {
    const std::string strPath = PathOf("TYPICAL.AWL");
    CTdModalScript script;
    ScriptField(script, {.nDataRight = 1, .nDigitsUp = 1, .bEditable = true});
    const std::string strBlank(20, ' ');
    EXPECT_TRUE(RunApp({}, [&] {
        DriveTypicalSettings(strPath);
        ASSERT_EQ(Page(), 6);

        // Message 1: each run of typing is one step.
        Type("Pump 1 running");
        Keys(ETdKey::Right, 6);
        Type("Level OK");
        Char('z', TDMOD_CTRL);
        EXPECT_EQ(RowOnScreen(20), strBlank);
        Char('z', TDMOD_CTRL);
        EXPECT_EQ(RowOnScreen(0), strBlank);
        Char('y', TDMOD_CTRL);
        Char('z', TDMOD_CTRL | TDMOD_SHIFT);
        EXPECT_EQ(RowOnScreen(0), "Pump 1 running      ");
        EXPECT_EQ(RowOnScreen(20), "Level OK            ");
        Type(" (slip)");
        Char('z', TDMOD_CTRL);
        ASSERT_TRUE(TabTo(IDC_P7_NEXT));
        Key(ETdKey::Space);

        // Message 2: the field undone while its button has the focus, and
        // redone, which puts the cursor back on it.
        Type("Temp ");
        ASSERT_TRUE(TabTo(IDC_P7_EMBEDDED));
        Key(ETdKey::Space);
        EXPECT_EQ(RowOnScreen(0), "Temp ____           ");
        Char('z', TDMOD_CTRL);
        EXPECT_EQ(RowOnScreen(0), "Temp                ");
        Char('y', TDMOD_CTRL);
        EXPECT_EQ(RowOnScreen(0), "Temp ____           ");
        Keys(ETdKey::Right, 4);
        Type(" degC");
        Keys(ETdKey::Right, 6);
        Type("Setpoint reached");
        ASSERT_TRUE(TabTo(IDC_P7_NEXT));
        Key(ETdKey::Space);

        // Message 3: undo steps back to message 2, redo brings the text back.
        EXPECT_EQ(RowOnScreen(20), strBlank);
        Char('z', TDMOD_CTRL);
        EXPECT_EQ(RowOnScreen(0), "Temp ____ degC      ");
        EXPECT_EQ(RowOnScreen(20), strBlank);
        Char('y', TDMOD_CTRL);
        EXPECT_EQ(RowOnScreen(20), "Setpoint reached    ");
        ASSERT_TRUE(TabTo(IDC_P7_NEXT));
        Key(ETdKey::Space);
        Type("Check filter");
        Keys(ETdKey::Right, 8);
        Type("Press F1 to ack");
        Key(ETdKey::Enter);
    }));
    EXPECT_EQ(script.GetDialogCount(), 1);
    ASSERT_FALSE(script.GetBoxes().empty());
    EXPECT_EQ(ReadFile(strPath), ReadGolden("typical.awl"));
}

} // namespace
