#include "page7fixture.h"
#include "resource.h"
#include "tdmodalscript.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

namespace {

// A signed word field (control 0x10, format 0x11, two data bytes) after "Temp ".
const std::string kTempRow = std::string("Temp \x10\x11~~ degC");

struct TypingCase {
    const char* pszName;
    std::string strRow1, strRow2; // the message before
    int nStart;                   // cell clicked first
    const char* pszKeys;          // see Page7Test::Press
    std::string strWant1, strWant2;
    int nCursor; // cell under the cursor afterwards
};

// Typing starts in overwrite mode; <I> switches.
const TypingCase kTypingCases[] = {
    {"OverwriteTypesAndMovesOn", "", "", 0, "Hi", "Hi", "", 2},
    {"InsertPushesTheRowRight", "abc", "", 1, "<I>X", "aXbc", "", 2},
    {"InsertLosesTheRowsLastCharacterNeverIntoRow2", "abcdefghijklmnopqrst", "xyz", 0, "<I>X",
     "Xabcdefghijklmnopqrs", "xyz", 1},
    {"Row1RunsOnIntoRow2", "", "", 19, "AB", std::string(19, ' ') + "A", "B", 21},
    {"LastCellKeepsTheCursor", "", "", 39, "AB", "", std::string(19, ' ') + "B", 39},
    {"InsertKeyTwiceIsOverwriteAgain", "abc", "", 0, "<I><I>X", "Xbc", "", 1},
    {"BackspaceClosesTheGap", "abcd", "", 2, "<B>", "acd", "", 1},
    {"BackspaceAtRow2StartIsRefused", "abc", "xy", 20, "<B>", "abc", "xy", 20},
    {"BackspaceAtCell0IsRefused", "abc", "", 0, "<B>", "abc", "", 0},
    {"DeleteClosesTheGapWithinItsRow", "abc", "xyz", 1, "<D>", "ac", "xyz", 1},
    {"LeftAndRightCrossBetweenRows", "", "", 19, "<R>x<L><L><L>y", std::string(18, ' ') + "y", "x",
     19},
    {"LeftStopsAtCell0", "", "", 0, "<L>a", "a", "", 1},
    {"RightStopsAtCell39", "", "", 38, "<R><R>z", "", std::string(19, ' ') + "z", 39},
    {"OverwriteOnAFieldIsRefused", kTempRow, "", 6, "x", kTempRow, "", 6},
    {"InsertAtAFieldsFirstByteMovesTheField", kTempRow, "", 5, "<I>x",
     std::string("Temp x\x10\x11~~ degC"), "", 6},
    {"InsertInsideAFieldIsRefused", kTempRow, "", 7, "<I>x", kTempRow, "", 7},
    {"InsertIsRefusedWhenTheRowEndsInAField", "abc" + std::string(15, ' ') + "~~", "", 0, "<I>x",
     "abc" + std::string(15, ' ') + "~~", "", 0},
    {"DeleteOnAFieldIsRefused", kTempRow, "", 5, "<D>", kTempRow, "", 5},
    {"BackspaceBehindAFieldIsRefused", kTempRow, "", 9, "<B>", kTempRow, "", 9},
    {"BackspacePullsAFieldLeft", std::string("Temp  \x10\x11~~x"), "", 6, "<B>",
     std::string("Temp \x10\x11~~x"), "", 5},
    {"DeleteInFrontOfAFieldPullsItLeft", std::string("Temp  \x10\x11~~x"), "", 5, "<D>",
     std::string("Temp \x10\x11~~x"), "", 5},
};

void PrintTo(const TypingCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class Page7Typing : public Page7Test, public testing::WithParamInterface<TypingCase> {};

TEST_P(Page7Typing, ChangesTheMessageBytes) {
    const TypingCase& c = GetParam();
    CTdModalScript script;
    CTdCfgPage7& page = Open([&](CTdCfgData& d) { SetMsg(d, 0, Msg(c.strRow1, c.strRow2)); });
    ClickCell(c.nStart);
    ASSERT_EQ(page.GetCurCell(), c.nStart);
    Press(c.pszKeys);
    EXPECT_EQ(Readable(Shown()), Readable(Msg(c.strWant1, c.strWant2)));
    EXPECT_EQ(page.GetCurCell(), c.nCursor);
    EXPECT_EQ(FocusCell(), c.nCursor);
    // The grid shows the bytes: characters in editable cells, fields blank
    // and read-only.
    const std::string strMsg = Shown();
    for (int k = 0; k < kMessageBytes; ++k) {
        const auto b = static_cast<unsigned char>(strMsg[k]);
        const bool bField = IsInField(GetConstMessageRow(page.GetWorkingMessage(), k / 20), k % 20);
        EXPECT_EQ(Driver().GetText(CellId(k)), bField ? std::string() : CellTextOf(b))
            << "cell " << k;
        EXPECT_EQ(Driver().IsReadOnly(CellId(k)), bField) << "cell " << k;
    }
    EXPECT_TRUE(script.GetBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, Page7Typing, testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// A field is a run of blank read-only cells as long as the field.
TEST_F(Page7Test, ShowsAFieldAsBlankReadOnlyCells) {
    CTdCfgPage7& page = Open([](CTdCfgData& d) { SetMsg(d, 0, Msg(kTempRow, "Setpoint")); });
    for (int k = 0; k < 10; ++k) {
        const bool bField = k >= 5 && k <= 8;
        EXPECT_EQ(Driver().IsReadOnly(CellId(k)), bField) << k;
        EXPECT_EQ(Driver().GetText(CellId(k)).empty(), bField) << k;
    }
    EXPECT_EQ(Driver().GetText(CellId(4)), " ");
    EXPECT_EQ(Driver().GetText(CellId(20)), "S");
    EXPECT_EQ(page.GetCurCell(), 0);
    EXPECT_EQ(FocusCell(), 0);
}

// In 20-character mode only row 1 is shown and edited; row 2 stays as the
// record holds it.
TEST_F(Page7Test, TwentyCharacterModeEditsRow1Only) {
    CTdCfgPage7& page = Open([](CTdCfgData& d) {
        d.m_nMsgChars = 20;
        SetMsg(d, 0, Msg("", "kept"));
    });
    for (int k = 0; k < kMessageBytes; ++k)
        EXPECT_EQ(Driver().IsVisible(CellId(k)), k < 20) << k;
    ClickCell(18);
    Press("<R><R><R>AB");
    EXPECT_EQ(page.GetCurCell(), 19);
    EXPECT_EQ(Readable(Shown()), Readable(Msg(std::string(19, ' ') + "B", "kept")));
    EXPECT_EQ(page.GetMessageText(), std::string(19, ' ') + "B");
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    EXPECT_EQ(Saved(0), Msg(std::string(19, ' ') + "B", "kept"));
}

// The indicator always shows the mode in force; the mode and the message
// survive leaving the page, the cursor goes back to cell 0.
TEST_F(Page7Test, ModeIndicatorAndStateAcrossVisits) {
    CTdCfgPage7& page = Open();
    EXPECT_EQ(Driver().GetText(IDC_P7_MODE), "OVR");
    EXPECT_FALSE(page.IsInsertMode());
    ClickCell(3);
    Press("<I>");
    EXPECT_EQ(Driver().GetText(IDC_P7_MODE), "INS");
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    EXPECT_EQ(Driver().GetText(IDC_P7_MODE), "INS");
    Press("ab");
    Back();
    EXPECT_EQ(m_pWizard->GetActiveIndex(), 5);
    // Back saved the message on screen.
    EXPECT_EQ(Data().m_abMsgText[1][0], 'a');
    Next();
    EXPECT_EQ(page.GetCurMsg(), 1);
    EXPECT_EQ(Driver().GetText(IDC_P7_MODE), "INS");
    EXPECT_EQ(page.GetCurCell(), 0);
    EXPECT_EQ(FocusCell(), 0);
    EXPECT_EQ(Shown().substr(0, 2), "ab");
    Press("<I>");
    EXPECT_EQ(Driver().GetText(IDC_P7_MODE), "OVR");
}

// Message 10 of 12 with the flags at 12 and the texts at 32.
TEST_F(Page7Test, ShowsTitleAddressAndEnableBit) {
    CTdCfgPage7& page = Open([](CTdCfgData& d) {
        d.m_nMsgCount = 12;
        d.m_nEnableStart = 12;
        d.m_nMsgStart = 32;
    });
    EXPECT_EQ(Driver().GetText(IDC_P7_GROUP), "Message 1 of 12");
    EXPECT_EQ(Driver().GetText(IDC_P7_INTRO),
              "You have configured 12 message(s). Please define the messages, starting with the "
              "highest priority message first.");
    EXPECT_EQ(Driver().GetText(IDC_P7_MSG_ADDRESS), "DBB32");
    EXPECT_EQ(Driver().GetText(IDC_P7_ENABLE_BIT), "DBX12.7");
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    EXPECT_EQ(page.GetCurMsg(), 9);
    EXPECT_EQ(Driver().GetText(IDC_P7_GROUP), "Message 10 of 12");
    EXPECT_EQ(Driver().GetText(IDC_P7_MSG_ADDRESS), "DBB392");
    EXPECT_EQ(Driver().GetText(IDC_P7_ENABLE_BIT), "DBX13.6");
}

// Previous is enabled past the first message, Next before the last.
TEST_F(Page7Test, StepButtonsFollowThePosition) {
    const struct {
        int nCount;
        int nSteps;
        bool bPrevious, bNext;
    } aCases[] = {
        {1, 0, false, false}, {3, 0, false, true}, {3, 1, true, true}, {3, 2, true, false}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(std::to_string(c.nSteps + 1) + " of " + std::to_string(c.nCount));
        CTdCfgPage7& page = Open([&](CTdCfgData& d) { d.m_nMsgCount = c.nCount; });
        for (int i = 0; i < c.nSteps; ++i)
            EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
        EXPECT_EQ(page.GetCurMsg(), c.nSteps);
        EXPECT_EQ(Driver().IsEnabled(IDC_P7_PREVIOUS), c.bPrevious);
        EXPECT_EQ(Driver().IsEnabled(IDC_P7_NEXT), c.bNext);
        m_pWizard.reset();
    }
}

// Stepping saves the message left and loads the next one; the cursor
// starts at cell 0 of each.
TEST_F(Page7Test, StepsSaveAndLoadMessages) {
    CTdCfgPage7& page = Open([](CTdCfgData& d) { SetMsg(d, 1, Msg("second")); });
    ClickCell(5);
    Press("one");
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    EXPECT_EQ(Readable(Shown()), Readable(Msg("second")));
    EXPECT_EQ(page.GetCurCell(), 0);
    Press("S");
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_PREVIOUS));
    EXPECT_EQ(Readable(Shown()), Readable(Msg("     one")));
    EXPECT_EQ(Data().m_abMsgText[1][0], 'S');
    EXPECT_EQ(Driver().GetText(IDC_P7_GROUP), "Message 1 of 3");
}

// Page Down and Page Up in the grid step as the buttons do, saving the
// message on screen, and do nothing where the button is disabled.
TEST_F(Page7Test, PageKeysStepThroughTheMessages) {
    CTdCfgPage7& page = Open([](CTdCfgData& d) { SetMsg(d, 1, Msg("second")); });
    const auto fnKey = [](ETdKey eKey) { Driver().PressKey(eKey); };
    fnKey(ETdKey::PageUp);
    EXPECT_EQ(page.GetCurMsg(), 0);
    ClickCell(5);
    Press("one");
    fnKey(ETdKey::PageDown);
    EXPECT_EQ(page.GetCurMsg(), 1);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("second")));
    EXPECT_EQ(Readable(Saved(0)), Readable(Msg("     one")));
    EXPECT_EQ(FocusCell(), 0);
    Press("S");
    fnKey(ETdKey::PageDown);
    fnKey(ETdKey::PageDown);
    EXPECT_EQ(page.GetCurMsg(), 2);
    EXPECT_EQ(Data().m_abMsgText[1][0], 'S');
    fnKey(ETdKey::PageUp);
    fnKey(ETdKey::PageUp);
    fnKey(ETdKey::PageUp);
    EXPECT_EQ(page.GetCurMsg(), 0);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("     one")));
}

// Auto-repeated key events are the toolkit's own, which the driver does not
// send: this test stays on Qt's events.
// Space held on "Next message >" steps once; its auto-repeats reach the
// grid of the next message but type nothing there. A key pressed in the grid
// repeats there as usual.
TEST_F(Page7Test, KeyHeldOnAStepButtonTypesNothing) {
    CTdCfgPage7& page = Open([](CTdCfgData& d) { SetMsg(d, 1, Msg("second")); });
    const auto fnRepeat = [](QWidget* pTo, Qt::Key eKey, const QString& strText) {
        QKeyEvent press(QEvent::KeyPress, eKey, Qt::NoModifier, strText, true);
        QApplication::sendEvent(pTo, &press);
        QKeyEvent release(QEvent::KeyRelease, eKey, Qt::NoModifier, strText, true);
        QApplication::sendEvent(pTo, &release);
        ProcessTdEvents();
    };
    QWidget* pNext = Button(IDC_P7_NEXT);
    pNext->setFocus();
    QTest::keyPress(pNext, Qt::Key_Space);
    QTest::keyRelease(pNext, Qt::Key_Space);
    ProcessTdEvents();
    ASSERT_EQ(page.GetCurMsg(), 1);
    ASSERT_EQ(QApplication::focusWidget(), Cell(0));
    for (int i = 0; i < 3; ++i)
        fnRepeat(QApplication::focusWidget(), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Readable(Shown()), Readable(Msg("second")));
    EXPECT_EQ(page.GetCurCell(), 0);

    QTest::keyPress(QApplication::focusWidget(), Qt::Key_X, Qt::NoModifier);
    fnRepeat(QApplication::focusWidget(), Qt::Key_X, QStringLiteral("x"));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_X, Qt::NoModifier);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("xxcond")));
    EXPECT_EQ(page.GetCurCell(), 2);
}

// A count lowered to the message on screen or below shows the last message.
TEST_F(Page7Test, LoweredCountShowsTheLastMessage) {
    CTdCfgPage7& page = Open([](CTdCfgData& d) {
        d.m_nMsgCount = 6;
        SetMsg(d, 2, Msg("third"));
    });
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    ASSERT_EQ(page.GetCurMsg(), 4);
    Back();
    Data().m_nMsgCount = 3;
    Next();
    EXPECT_EQ(page.GetCurMsg(), 2);
    EXPECT_EQ(Driver().GetText(IDC_P7_GROUP), "Message 3 of 3");
    EXPECT_EQ(Readable(Shown()), Readable(Msg("third")));
    EXPECT_FALSE(Driver().IsEnabled(IDC_P7_NEXT));
    EXPECT_TRUE(Driver().IsEnabled(IDC_P7_PREVIOUS));
}

// One Tab leaves the grid for "Embedded data...", and the way back, by
// Shift+Tab or all the way round, ends on the cell last used.
TEST_F(Page7Test, TabLeavesTheGridAndComesBackToTheCellLastUsed) {
    Open();
    ClickCell(7);
    Driver().PressKey(ETdKey::Tab);
    EXPECT_EQ(Driver().GetFocusId(), IDC_P7_EMBEDDED);
    Driver().PressKey(ETdKey::Tab, TDMOD_SHIFT);
    EXPECT_EQ(FocusCell(), 7);
    Press("<R><R>");
    Driver().PressKey(ETdKey::Tab);
    int nTabs = 0;
    while (FocusCell() < 0 && nTabs < 20) {
        Driver().PressKey(ETdKey::Tab);
        ++nTabs;
    }
    EXPECT_EQ(FocusCell(), 9);
    EXPECT_LT(nTabs, 8);
    Press("x");
    EXPECT_EQ(Shown()[9], 'x');
}

// Right, middle and double clicks and raw control characters are Qt's own
// input paths, driven here with Qt's events.
// Right button and double-click do nothing to a cell; shortcuts other than
// copy and paste do not type.
TEST_F(Page7Test, DroppedMouseActionsAndControlKeys) {
    CTdCfgPage7& page = Open([](CTdCfgData& d) { SetMsg(d, 0, Msg("abc")); });
    ClickCell(1);
    for (const Qt::MouseButton eButton : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(Cell(4), eButton);
        ProcessTdEvents();
        EXPECT_EQ(page.GetCurCell(), 1);
        EXPECT_EQ(QApplication::focusWidget(), Cell(1));
    }
    EXPECT_EQ(Cell(4)->contextMenuPolicy(), Qt::PreventContextMenu);
    QTest::mouseDClick(Cell(1), Qt::LeftButton);
    EXPECT_FALSE(Cell(1)->hasSelectedText());
    QWidget* pCell = Cell(1);
    for (const Qt::Key eKey : {Qt::Key_A, Qt::Key_Z, Qt::Key_X, Qt::Key_Y, Qt::Key_H})
        QTest::keyClick(pCell, eKey, Qt::ControlModifier);
    // DEL is refused when typed, as when pasted.
    for (const char16_t ch : {u'\x01', u'\x7f'})
        QTest::sendKeyEvent(QTest::Click, pCell, Qt::Key_unknown, QString(QChar(ch)),
                            Qt::NoModifier);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("abc")));
    EXPECT_EQ(pCell->property("text").toString(), "b");
}

// A write that fails keeps the wizard on the page with the typed text, in
// the record and on screen; the next Finish writes it.
TEST_F(Page7Test, FailedWriteLosesNothing) {
    CTdModalScript script;
    const std::string strPath = PathOf("sub/out.awl");
    CTdCfgPage7& page = Open([&](CTdCfgData& d) { d.m_strFileName = strPath; });
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    Press("Level low");
    // The save dialog that follows the failure is cancelled.
    script.AnswerFile({});
    Finish();
    EXPECT_EQ(Driver().GetActivePage(), 6);
    EXPECT_TRUE(script.GetLastText().startsWith("Cannot create result file\n"));
    EXPECT_EQ(Saved(1), Msg("Level low"));
    EXPECT_EQ(Shown(), Msg("Level low"));
    EXPECT_EQ(page.GetCurMsg(), 1);
    ASSERT_TRUE(std::filesystem::create_directory(PathOf("sub")));
    Finish();
    EXPECT_EQ(Driver().GetActivePage(), -1);
    EXPECT_NE(ReadText(strPath).find("VB72 : BYTE  := B#16#4c;"), std::string::npos);
}

struct Latin1Case {
    const char* pszName;
    int nCharSet;
    bool bInsert;
    char16_t ch;
    int nWant; // byte at cell 0 afterwards, or -1 when dropped
};

const Latin1Case kLatin1Cases[] = {
    {"LatinUmlaut", 0, false, u'\u00E4', 0xE4},
    {"LatinBoldSharpS", 1, false, u'\u00DF', 0xDF},
    {"LatinNoBreakSpace", 0, false, u'\u00A0', 0xA0},
    {"LatinInsertYDiaeresis", 0, true, u'\u00FF', 0xFF},
    {"LatinC1ControlDropped", 0, false, u'\u0085', -1},
    {"LatinBeyondFFDropped", 0, false, u'\u0100', -1},
    {"LatinEuroDropped", 1, false, u'\u20AC', -1},
    {"CyrillicUmlautDropped", 2, false, u'\u00E4', -1},
    {"OriginalRt22UmlautDropped", 3, false, u'\u00E9', -1},
    {"ChineseUmlautDropped", 256, true, u'\u00E4', -1},
};

void PrintTo(const Latin1Case& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class Page7Latin1 : public Page7Test, public testing::WithParamInterface<Latin1Case> {};

TEST_P(Page7Latin1, TypesLatin1OnlyInLatin1CharacterSets) {
    const Latin1Case& c = GetParam();
    CTdCfgPage7& page = Open([&](CTdCfgData& d) {
        d.m_nCharSet = c.nCharSet;
        SetMsg(d, 0, Msg("ab"));
    });
    ClickCell(0);
    if (c.bInsert)
        Press("<I>");
    TypeKey(c.ch);
    if (c.nWant < 0) {
        EXPECT_EQ(Readable(Shown()), Readable(Msg("ab")));
        EXPECT_EQ(page.GetCurCell(), 0);
    } else {
        EXPECT_EQ(Readable(Shown()),
                  Readable(Msg(std::string(1, char(c.nWant)) + (c.bInsert ? "ab" : "b"))));
        EXPECT_EQ(page.GetCurCell(), 1);
        EXPECT_EQ(Driver().GetText(CellId(0)), Utf8Of(c.ch));
    }
}

INSTANTIATE_TEST_SUITE_P(Chars, Page7Latin1, testing::ValuesIn(kLatin1Cases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Bytes from 0x80 up, which only a file brings, show as Latin-1 and stay
// unless typed over, whatever the character set.
TEST_F(Page7Test, KeepsHighBytesUnlessTypedOver) {
    Open([](CTdCfgData& d) {
        d.m_nCharSet = 2;
        SetMsg(d, 0, Msg("\xE4\xFC\x80", "\xFF"));
    });
    EXPECT_EQ(Driver().GetText(CellId(0)), CellTextOf(0xE4));
    EXPECT_EQ(Driver().GetText(CellId(1)), CellTextOf(0xFC));
    EXPECT_EQ(Driver().GetText(CellId(20)), CellTextOf(0xFF));
    ClickCell(3);
    Press("xy<I>z");
    ClickCell(1);
    Press("<I>u");
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    EXPECT_EQ(Readable(Saved(0)), Readable(Msg("\xE4u\x80xyz", "\xFF")));
}

// Messages from a damaged file show and edit without touching anything
// outside the message: a control byte in a row's last byte, a field that
// would cross into row 2 or past the end, an unknown format code.
TEST_F(Page7Test, DamagedMessagesShowAndEditSafely) {
    const std::string aDamaged[] = {
        Msg(std::string(19, 'a') + "\x10", "bcd"),
        Msg(std::string(18, 'a') + "\x01\x20", "bcd"),
        Msg("", std::string(17, ' ') + "\x11\x50~"),
        Msg("\x1F\xF7", "\x03"),
    };
    for (const std::string& strMsg : aDamaged) {
        SCOPED_TRACE(Readable(strMsg));
        CTdCfgPage7& page = Open([&](CTdCfgData& d) {
            SetMsg(d, 1, strMsg);
            SetMsg(d, 0, Msg("before"));
            SetMsg(d, 2, Msg("after"));
        });
        EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
        for (int k = 0; k < kMessageBytes; ++k) {
            const bool bField =
                IsInField(GetConstMessageRow(page.GetWorkingMessage(), k / 20), k % 20);
            EXPECT_EQ(Driver().IsReadOnly(CellId(k)), bField) << k;
        }
        for (const char* pszKeys : {"x", "<I>y<I>", "<D>", "<B>"}) {
            for (int k = 0; k < kMessageBytes; ++k) {
                ClickCell(k);
                Press(pszKeys);
            }
        }
        EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
        EXPECT_EQ(Readable(Saved(0)), Readable(Msg("before")));
        EXPECT_EQ(Readable(Saved(2)), Readable(Msg("after")));
        m_pWizard.reset();
    }
}

struct PasteCase {
    const char* pszName;
    int nCharSet;
    bool bInsert;
    std::string strRow1, strRow2;
    int nStart;
    std::string strClip; // UTF-8
    std::string strWant1, strWant2;
    int nCursor;
};

const PasteCase kPasteCases[] = {
    {"Overwrites", 0, false, "abcdef", "", 1, "XY", "aXYdef", "", 3},
    {"Inserts", 0, true, "abc", "", 1, "XY", "aXYbc", "", 3},
    {"StopsAtALineBreak", 0, false, "", "", 0, "Hello\nWorld", "Hello", "", 5},
    {"StopsAtACarriageReturn", 0, false, "", "", 0, "Hi\r\nthere", "Hi", "", 2},
    {"RunsFromRow1IntoRow2", 0, false, "", "", 18, "wxyz", std::string(18, ' ') + "wx", "yz", 22},
    {"StopsAtTheEndOfTheMessage", 0, false, "", "", 36, "abcdefgh", "",
     std::string(16, ' ') + "abcd", 39},
    {"StopsWhereItRunsIntoAField", 0, false, kTempRow, "", 2, "abcdefg",
     std::string("Teabc\x10\x11~~ degC"), "", 5},
    {"InsertStopsWhenTheRowEndsInAField", 0, true, "ab" + std::string(16, ' ') + "~~", "", 0, "xyz",
     "ab" + std::string(16, ' ') + "~~", "", 0},
    {"TypesLatin1", 0, false, "", "", 0, "Grüße",
     "Gr\xFC\xDF"
     "e",
     "", 5},
    {"StopsAtLatin1OutsideLatin1Sets", 2, false, "", "", 0, "Grüße", "Gr", "", 2},
    {"StopsAtATab", 0, false, "", "", 0, "a\tb", "a", "", 1},
    {"StopsAtDel", 0, false, "", "", 0,
     "ab\x7f"
     "cd",
     "ab", "", 2},
    {"EmptyClipboardChangesNothing", 0, false, "abc", "", 1, "", "abc", "", 1},
};

void PrintTo(const PasteCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class Page7Paste : public Page7Test, public testing::WithParamInterface<PasteCase> {};

TEST_P(Page7Paste, TypesTheClipboardFromTheCursor) {
    const PasteCase& c = GetParam();
    for (const bool bShiftInsert : {false, true}) {
        SCOPED_TRACE(bShiftInsert ? "Shift+Insert" : "Ctrl+V");
        CTdCfgPage7& page = Open([&](CTdCfgData& d) {
            d.m_nCharSet = c.nCharSet;
            SetMsg(d, 0, Msg(c.strRow1, c.strRow2));
        });
        ClickCell(c.nStart);
        if (c.bInsert)
            Press("<I>");
        Driver().SetClipboardText(c.strClip);
        if (bShiftInsert)
            Driver().PressKey(ETdKey::Insert, TDMOD_SHIFT);
        else
            Driver().PressChar('V', TDMOD_CTRL);
        EXPECT_EQ(Readable(Shown()), Readable(Msg(c.strWant1, c.strWant2)));
        EXPECT_EQ(page.GetCurCell(), c.nCursor);
        EXPECT_EQ(FocusCell(), c.nCursor);
        EXPECT_EQ(page.IsInsertMode(), c.bInsert);
        m_pWizard.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Clipboard, Page7Paste, testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Ctrl+C copies the message's text, a field as blanks of its length, so
// that pasting it into another message gives the same text.
TEST_F(Page7Test, CopyGivesTheTextWithFieldsAsBlanks) {
    Open([](CTdCfgData& d) {
        d.m_nCharSet = 0;
        SetMsg(d, 0, Msg(kTempRow, "\xE4rger"));
    });
    Driver().SetClipboardText("");
    Driver().PressChar('C', TDMOD_CTRL);
    EXPECT_EQ(Driver().GetClipboardText(), "Temp      degC      ärger               ");
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    Driver().PressChar('V', TDMOD_CTRL);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("Temp      degC", "\xE4rger")));
}

} // namespace
