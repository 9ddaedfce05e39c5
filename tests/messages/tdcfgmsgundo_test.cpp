#include "page7fixture.h"
#include "resource.h"
#include "tdmodalscript.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// One user action that makes one step of the history.
struct UndoStep {
    int nCell;                      // cell clicked first, or -1 to stay where the cursor is
    const char* pszKeys;            // keys as Page7Test::Press takes them
    const char* pszPaste = nullptr; // pasted with Ctrl+V after the keys
    // Controls of the Embedded Data dialog clicked in turn, opened at nCell.
    std::vector<int> anDialogClicks = {};
};

struct UndoCase {
    const char* pszName;
    std::string strRow1, strRow2; // the message before
    std::vector<UndoStep> aSteps;
};

void PrintTo(const UndoCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

// A signed word field (control 0x10, format 0x11) two characters from the text.
const std::string kFieldAhead = std::string("Temp  \x10\x11~~x");

const UndoCase kUndoCases[] = {
    {"TypingInOverwriteMode", "abcdef", "", {{0, "XY"}, {4, "Z"}, {19, "12"}}},
    {"TypingInInsertMode", "abcdef", "row 2", {{1, "<I>XY"}, {22, "Q"}}},
    {"Backspace", "abcd", "", {{3, "<B>"}, {-1, "<B>"}}},
    {"DeleteAtAField", kFieldAhead, "", {{5, "<D>"}, {0, "<D>"}}},
    {"Paste", "abc", "", {{2, "", "Hello world"}, {18, "", "Row one ends"}}},
    {"FieldPlacedChangedRemoved",
     "Temp      degC",
     "Setpoint",
     {{5, "", nullptr, {IDC_ED_WORD, IDC_ED_ACK, IDC_ED_OK}},
      {7, "", nullptr, {IDC_ED_DWORD, IDC_ED_ACK, IDC_ED_OK}},
      {30, "", nullptr, {IDC_ED_ACK, IDC_ED_OK}},
      {9, "", nullptr, {IDC_ED_DELETE}}}},
};

// What the page shows of the message: bytes, flag and every cell.
struct Screen {
    std::string strMsg;
    bool bAck = false;
    std::vector<std::string> astrCells; // UTF-8
    std::vector<bool> abReadOnly;
};

class Page7Undo : public Page7Test, public testing::WithParamInterface<UndoCase> {
protected:
    Screen Capture() const {
        Screen screen{Shown(), Page().GetWorkingAck(), {}, {}};
        for (int k = 0; k < kMessageBytes; ++k) {
            screen.astrCells.push_back(Driver().GetText(CellId(k)));
            screen.abReadOnly.push_back(Driver().IsReadOnly(CellId(k)));
        }
        return screen;
    }

    void ExpectScreen(const Screen& want, int nCursor) const {
        const Screen now = Capture();
        EXPECT_EQ(Readable(now.strMsg), Readable(want.strMsg));
        EXPECT_EQ(now.bAck, want.bAck);
        EXPECT_EQ(now.astrCells, want.astrCells);
        EXPECT_EQ(now.abReadOnly, want.abReadOnly);
        EXPECT_EQ(Page().GetCurCell(), nCursor);
        EXPECT_EQ(FocusCell(), nCursor);
    }
};

// Every step undone back to the start and redone to the end: after each,
// the page shows exactly what it showed at that point, the cursor where the
// change was; undo at the start and redo at the end do nothing.
TEST_P(Page7Undo, UndoesToTheStartAndRedoesToTheEnd) {
    const UndoCase& c = GetParam();
    CTdModalScript script;
    Open([&](CTdCfgData& d) { SetMsg(d, 0, Msg(c.strRow1, c.strRow2)); });
    std::vector<Screen> aScreens{Capture()};
    std::vector<int> anBefore, anAfter;
    for (const UndoStep& step : c.aSteps) {
        if (!step.anDialogClicks.empty()) {
            ScriptFieldDialog(script, [&step](CTdEmbeddedDataDlg& dlg) {
                for (const int nId : step.anDialogClicks)
                    ClickIn(dlg, nId);
            });
            EmbeddedDataAt(step.nCell);
        } else {
            if (step.nCell >= 0)
                ClickCell(step.nCell);
            anBefore.push_back(Page().GetCurCell());
            Press(step.pszKeys);
            if (step.pszPaste) {
                Driver().SetClipboardText(step.pszPaste);
                Driver().PressChar('V', TDMOD_CTRL);
            }
        }
        if (!step.anDialogClicks.empty())
            anBefore.push_back(step.nCell);
        anAfter.push_back(Page().GetCurCell());
        aScreens.push_back(Capture());
        const Screen& prev = aScreens[aScreens.size() - 2];
        ASSERT_TRUE(aScreens.back().strMsg != prev.strMsg || aScreens.back().bAck != prev.bAck)
            << "step " << anAfter.size() << " changed nothing";
    }
    const int nSteps = static_cast<int>(c.aSteps.size());
    ASSERT_EQ(Page().GetHistory().GetCount(), nSteps);

    // Undo from the grid, or from the button that opened the dialog.
    for (int i = nSteps - 1; i >= 0; --i) {
        SCOPED_TRACE("undo of step " + std::to_string(i + 1));
        Driver().PressChar('Z', TDMOD_CTRL);
        ExpectScreen(aScreens[i], anBefore[i]);
    }
    Driver().PressChar('Z', TDMOD_CTRL);
    ExpectScreen(aScreens[0], anBefore[0]);

    // Both redo keys, taking turns.
    for (int i = 0; i < nSteps; ++i) {
        SCOPED_TRACE("redo of step " + std::to_string(i + 1));
        if (i % 2 == 0)
            Driver().PressChar('Y', TDMOD_CTRL);
        else
            Driver().PressChar('Z', TDMOD_CTRL | TDMOD_SHIFT);
        ExpectScreen(aScreens[i + 1], anAfter[i]);
    }
    Driver().PressChar('Y', TDMOD_CTRL);
    ExpectScreen(aScreens.back(), anAfter.back());
    EXPECT_TRUE(script.GetBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Sequences, Page7Undo, testing::ValuesIn(kUndoCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Undoing a change to another message steps to that message, which the
// step away (by button or by Page Down) saved; redo steps back again.
TEST_F(Page7Test, UndoStepsToTheMessageChanged) {
    CTdCfgPage7& page = Open([](CTdCfgData& d) {
        SetMsg(d, 0, Msg("first"));
        SetMsg(d, 2, Msg("third"));
    });
    ClickCell(5);
    Press("-one");
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    Driver().PressKey(ETdKey::PageDown);
    ASSERT_EQ(page.GetCurMsg(), 2);
    ClickCell(4);
    Press("<D>");
    EXPECT_EQ(Readable(Shown()), Readable(Msg("thir")));
    EXPECT_EQ(page.GetHistory().GetCount(), 2);
    Driver().PressChar('Z', TDMOD_CTRL);
    EXPECT_EQ(page.GetCurMsg(), 2);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("third")));
    Driver().PressChar('Z', TDMOD_CTRL);
    EXPECT_EQ(page.GetCurMsg(), 0);
    EXPECT_EQ(Driver().GetText(IDC_P7_GROUP), "Message 1 of 3");
    EXPECT_EQ(Readable(Shown()), Readable(Msg("first")));
    EXPECT_EQ(page.GetCurCell(), 5);
    EXPECT_EQ(FocusCell(), 5);
    EXPECT_EQ(Saved(2), Msg("third"));
    EXPECT_TRUE(Driver().IsEnabled(IDC_P7_NEXT));
    EXPECT_FALSE(Driver().IsEnabled(IDC_P7_PREVIOUS));

    Driver().PressChar('Y', TDMOD_CTRL);
    EXPECT_EQ(page.GetCurMsg(), 0);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("first-one")));
    Driver().PressChar('Y', TDMOD_CTRL);
    EXPECT_EQ(page.GetCurMsg(), 2);
    EXPECT_EQ(Saved(0), Msg("first-one"));
    EXPECT_EQ(Readable(Shown()), Readable(Msg("thir")));
}

// Typed characters join into one step until the cursor moves, the mode
// switches or another change comes between them.
TEST_F(Page7Test, TypedCharactersMergeIntoOneStep) {
    const struct {
        const char* pszKeys;
        int nSteps;
        const char* pszAfterOneUndo;
    } aCases[] = {
        {"Hello", 1, ""},      {"a b c", 1, ""},       {"He<L><R>llo", 2, "He"},
        {"He<I>llo", 2, "He"}, {"Hel<B>llo", 3, "He"}, {"He<L>l<R>lo", 3, "Hl"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszKeys);
        CTdCfgPage7& page = Open();
        Press(c.pszKeys);
        EXPECT_EQ(page.GetHistory().GetCount(), c.nSteps);
        Driver().PressChar('Z', TDMOD_CTRL);
        EXPECT_EQ(Readable(Shown()), Readable(Msg(c.pszAfterOneUndo)));
        m_pWizard.reset();
    }

    // A click elsewhere is a cursor move too.
    CTdCfgPage7& page = Open([](CTdCfgData& d) { SetMsg(d, 0, Msg("Temp")); });
    Press("ab");
    ClickCell(10);
    Press("cd");
    EXPECT_EQ(page.GetHistory().GetCount(), 2);
    Driver().PressChar('Z', TDMOD_CTRL);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("abmp")));
    EXPECT_EQ(page.GetCurCell(), 10);
}

// The history outlives a visit to the earlier pages, unless the messages it
// names changed meanwhile: another count or size on page 5, or a file read.
TEST_F(Page7Test, HistoryIsDiscardedWhenTheMessagesChangeElsewhere) {
    const struct {
        const char* pszName;
        std::function<void()> fnAway; // runs on page 5
        bool bKept;
    } aCases[] = {
        {"nothing changed", [] {}, true},
        {"count", [this] { TypeInto(IDC_P5_COUNT, "4"); }, false},
        {"count typed again", [this] { TypeInto(IDC_P5_COUNT, "3"); }, true},
        {"size", [] { EXPECT_TRUE(Driver().ClickControl(IDC_P5_MODE20)); }, false},
        {"file read",
         [this] {
             const std::string strPath = PathOf("other.awl");
             WriteWizardFile(strPath, 1, 3);
             ASSERT_TRUE(Data().ReadAwlFile(strPath));
         },
         false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CTdModalScript script;
        CTdCfgPage7& page = Open();
        Press("abc");
        EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
        Back();
        Back();
        ASSERT_EQ(m_pWizard->GetActiveIndex(), 4);
        c.fnAway();
        Next();
        Next();
        ASSERT_EQ(m_pWizard->GetActiveIndex(), 6);
        const std::string strBefore = Saved(0);
        EXPECT_EQ(page.GetHistory().CanUndo(), c.bKept);
        Driver().PressChar('Z', TDMOD_CTRL);
        EXPECT_EQ(page.GetCurMsg(), c.bKept ? 0 : 1);
        if (c.bKept)
            EXPECT_EQ(Readable(Shown()), Readable(Msg("")));
        else
            EXPECT_EQ(Saved(0), strBefore);
        m_pWizard.reset();
    }
}

} // namespace
