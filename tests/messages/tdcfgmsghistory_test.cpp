// The message editor's history on its own, without a page or a window.

#include "tdcfgmsghistory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A state written as "text|cell", "text|cell|wordends" or
// "text|cell|wordends|A" (A: the acknowledgement flag set); the text is
// padded with blanks to the message's 40 bytes.
CTdCfgMsgState State(const std::string& strSpec) {
    // The text is copied over a blank-filled array, so any bytes it does not cover stay kBlank.
    // Fields left out default to 0 or false. For example, "ab|2|1|A" gives text "ab", cell 2, word
    // ends 1 and the flag set.
    CTdCfgMsgState state;
    state.m_abMsg.fill(kBlank);
    // Starting with one empty part means a spec without '|' still yields its text, and "|0" yields
    // empty text with the cursor at cell 0.
    std::vector<std::string> astrParts{""};
    for (const char c : strSpec) {
        if (c == '|')
            astrParts.emplace_back();
        else
            astrParts.back() += c;
    }
    std::memcpy(state.m_abMsg.data(), astrParts[0].data(), astrParts[0].size());
    state.m_nCell = astrParts.size() > 1 ? std::stoi(astrParts[1]) : 0;
    state.m_nWordEnds = astrParts.size() > 2 ? std::stoul(astrParts[2]) : 0U;
    state.m_bAck = astrParts.size() > 3 && astrParts[3] == "A";
    return state;
}

// One call on the history: record a step, or undo or redo, expecting the
// state the page is handed back (nullptr: nothing to undo or redo).
struct HistoryOp {
    // eKind and nMsg matter only for Record, and Clear uses neither state.
    enum Kind { Record, Undo, Redo, Clear } eOp;
    TdMsgChange eKind = TdMsgChange::Typing;
    int nMsg = 0;
    const char* pszBefore = nullptr; // Record: the state before; Undo, Redo: the one put back
    // Read only by Record, as the state after the change.
    const char* pszAfter = nullptr;
};

HistoryOp Typed(const char* pszBefore, const char* pszAfter, int nMsg = 0) {
    return {HistoryOp::Record, TdMsgChange::Typing, nMsg, pszBefore, pszAfter};
}
HistoryOp Change(TdMsgChange eKind, const char* pszBefore, const char* pszAfter) {
    return {HistoryOp::Record, eKind, 0, pszBefore, pszAfter};
}
HistoryOp Undone(const char* pszRestored) {
    // Undone and Redone put the expected state in pszBefore. A nullptr there means the call must
    // return no step.
    return {HistoryOp::Undo, TdMsgChange::Typing, 0, pszRestored};
}
HistoryOp Redone(const char* pszRestored) {
    return {HistoryOp::Redo, TdMsgChange::Typing, 0, pszRestored};
}

struct HistoryCase {
    const char* pszName;
    std::vector<HistoryOp> aOps;
    int nCount; // steps kept at the end
    int nDone;  // of which done
};

// Lets gtest print a failing case by its name instead of dumping its fields.
void PrintTo(const HistoryCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

// Each case replays its operations on a fresh history. In the first case, each typed step starts
// where the previous one ended, with the same message, word ends and flag, so the three steps join
// into one step from "|0" to "abc|3". One undo therefore restores the empty text, and a second
// undo returns nothing. In UnchangedTypedStepCarriesTheCursor, the "xb|1" to "xb|2" step changes
// no text but still joins, carrying the joined step's cursor on to 3.
const HistoryCase kHistoryCases[] = {
    {"TypedCharactersJoinIntoOneStep",
     {Typed("|0", "a|1"), Typed("a|1", "ab|2"), Typed("ab|2", "abc|3"), Undone("|0"),
      Undone(nullptr), Redone("abc|3"), Redone(nullptr)},
     1,
     1},
    {"WordEndBetweenStartsAStep",
     {Typed("|0", "a|1"), Typed("a|1|1", "ab|2|1"), Undone("a|1|1"), Undone("|0")},
     2,
     0},
    {"CursorElsewhereStartsAStep",
     {Typed("|0", "a|1"), Typed("a|5", "a    b|6"), Undone("a|5")},
     2,
     1},
    {"AnotherMessageStartsAStep", {Typed("|0", "a|1"), Typed("a|1", "ab|2", 1)}, 2, 2},
    {"ChangedAckStartsAStep", {Typed("|0", "a|1"), Typed("a|1|0|A", "ab|2|0|A")}, 2, 2},
    {"OnlyTypingJoins",
     {Change(TdMsgChange::Paste, "|0", "xy|2"), Typed("xy|2", "xyz|3"),
      Change(TdMsgChange::Backspace, "xyz|3", "xy|2"),
      Change(TdMsgChange::Backspace, "xy|2", "x|1"), Change(TdMsgChange::Delete, "x|0", "|0"),
      Change(TdMsgChange::Delete, "|0", "|0")},
     5,
     5},
    // A character typed over itself moves the cursor on inside the word.
    {"UnchangedTypedStepCarriesTheCursor",
     {Typed("ab|0", "ab|1"), // nothing to join: dropped
      Typed("ab|0", "xb|1"), Typed("xb|1", "xb|2"), Typed("xb|2", "xbc|3"), Undone("ab|0"),
      Redone("xbc|3")},
     1,
     1},
    {"UnchangedStepKeepsTheRedoSteps",
     {Typed("|0", "a|1"), Undone("|0"), Change(TdMsgChange::Delete, "|0|1", "|0|1"),
      Typed("|0|1", "|1|1"), Redone("a|1")},
     1,
     1},
    {"NewChangeDiscardsTheUndoneSteps",
     {Typed("|0", "a|1"), Change(TdMsgChange::Paste, "a|1", "ab|2"), Undone("a|1"),
      Change(TdMsgChange::Field, "a|1|1", "a|1|1|A"), Redone(nullptr), Undone("a|1|1"),
      Undone("|0")},
     2,
     0},
    {"TypingAfterUndoDoesNotJoinTheStepBefore",
     {Typed("|0", "a|1"), Change(TdMsgChange::Delete, "a|1", "|1"), Undone("a|1"),
      Typed("a|1|1", "ab|2|1"), Undone("a|1|1")},
     2,
     1},
    {"ClearForgetsEverything",
     {Typed("|0", "a|1"),
      Change(TdMsgChange::Delete, "a|0", "|0"),
      Undone("a|0"),
      {HistoryOp::Clear},
      Undone(nullptr),
      Redone(nullptr)},
     0,
     0},
};

class MsgHistory : public testing::TestWithParam<HistoryCase> {};

TEST_P(MsgHistory, KeepsAndReturnsTheSteps) {
    const HistoryCase& c = GetParam();
    CTdCfgMsgHistory history;
    int nOp = 0;
    for (const HistoryOp& op : c.aOps) {
        SCOPED_TRACE("operation " + std::to_string(++nOp));
        const CTdCfgMsgStep* pStep = nullptr;
        switch (op.eOp) {
        // Record and Clear return no step, so continue skips the comparison below.
        case HistoryOp::Record:
            history.Record({op.nMsg, op.eKind, State(op.pszBefore), State(op.pszAfter)});
            continue;
        case HistoryOp::Clear:
            history.Clear();
            continue;
        case HistoryOp::Undo:
            pStep = history.Undo();
            break;
        case HistoryOp::Redo:
            pStep = history.Redo();
            break;
        }
        // ASSERT stops the case at the first mismatch, since every later operation would then act
        // on a history that has already diverged.
        ASSERT_EQ(pStep != nullptr, op.pszBefore != nullptr);
        if (pStep) {
            // Undo hands back the step's state before the change and Redo its state after. Both
            // are compared with the spec stored in pszBefore.
            const CTdCfgMsgState& restored =
                op.eOp == HistoryOp::Undo ? pStep->m_before : pStep->m_after;
            EXPECT_TRUE(restored == State(op.pszBefore));
        }
    }
    // GetIndex counts the steps currently done. CanUndo and CanRedo must follow from count and
    // index: for example, count 2 with 1 done means both are true.
    EXPECT_EQ(history.GetCount(), c.nCount);
    EXPECT_EQ(history.GetIndex(), c.nDone);
    EXPECT_EQ(history.CanUndo(), c.nDone > 0);
    EXPECT_EQ(history.CanRedo(), c.nDone < c.nCount);
}

// The case names become test names, so each pszName must be unique and usable as a gtest
// identifier.
INSTANTIATE_TEST_SUITE_P(Sequences, MsgHistory, testing::ValuesIn(kHistoryCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Each step names its message, so that undo can step there first.
TEST(MsgHistoryStep, KeepsItsMessage) {
    CTdCfgMsgHistory history;
    history.Record({7, TdMsgChange::Paste, State("|0"), State("x|1")});
    history.Record({2, TdMsgChange::Typing, State("|3"), State("   y|4")});
    // Undo returns the newest step first, so message 2 comes out before message 7. The first step
    // also keeps its kind, Paste.
    const CTdCfgMsgStep* pStep = history.Undo();
    ASSERT_NE(pStep, nullptr);
    EXPECT_EQ(pStep->m_nMsg, 2);
    pStep = history.Undo();
    ASSERT_NE(pStep, nullptr);
    EXPECT_EQ(pStep->m_nMsg, 7);
    EXPECT_EQ(pStep->m_eKind, TdMsgChange::Paste);
}

} // namespace
