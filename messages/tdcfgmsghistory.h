#pragma once

#include "tdcfgdata.h"

#include <array>
#include <cstdint>
#include <vector>

// A message as the editor's history keeps it: its bytes, its
// acknowledgement flag, the cell the cursor stood on, and how many actions
// that end a typed word the page had seen by then.
struct CTdCfgMsgState {
    std::array<uint8_t, kMessageBytes> m_abMsg{};
    bool m_bAck = false;
    int m_nCell = 0; // cursor cell 0..39
    // Cursor keys, mode switches, undo, redo, the field dialog and showing a
    // message, counted by the page; restoring a state leaves the count alone.
    unsigned m_nWordEnds = 0;

    // Same bytes and flag; the cursor does not count.
    bool IsSameMessage(const CTdCfgMsgState& other) const {
        return m_abMsg == other.m_abMsg && m_bAck == other.m_bAck;
    }
    bool operator==(const CTdCfgMsgState& other) const = default;
};

// What kind of change a step of the history made; only typing merges.
enum class TdMsgChange { Typing, Backspace, Delete, Paste, Field };

// One step of the history: one message before and after a change. Undo and
// redo put the whole state back rather than reversing the operation, so
// every byte rule of the change is kept by construction.
struct CTdCfgMsgStep {
    int m_nMsg = 0; // message index 0..79
    TdMsgChange m_eKind = TdMsgChange::Typing;
    CTdCfgMsgState m_before;
    CTdCfgMsgState m_after;
};

// The message editor's history for all messages: the steps and how many of
// them are done. It holds no window and calls nobody: undo and redo return
// the step whose state the page puts back.
class CTdCfgMsgHistory {
public:
    // A typed step joins the step before it when that one was typed too, in
    // the same message, and the page still stands exactly where it left
    // off: same bytes, flag and cell, and no word end between them.
    static bool Joins(const CTdCfgMsgStep& last, const CTdCfgMsgStep& next);

    // Records a change the page has already made. It joins the last step
    // done when Joins allows, or else becomes a step of its own, unless it
    // changed nothing; a kept step discards the steps undone before it.
    void Record(const CTdCfgMsgStep& step);
    // The step to take back (the page restores its m_before), or nullptr
    // when nothing is done.
    const CTdCfgMsgStep* Undo();
    // The step to make again (the page restores its m_after), or nullptr
    // when nothing is undone.
    const CTdCfgMsgStep* Redo();
    void Clear();

    int GetCount() const { return static_cast<int>(m_aSteps.size()); }
    // Steps done, 0..GetCount().
    int GetIndex() const { return m_nDone; }
    bool CanUndo() const { return m_nDone > 0; }
    bool CanRedo() const { return m_nDone < GetCount(); }

private:
    std::vector<CTdCfgMsgStep> m_aSteps;
    int m_nDone = 0;
};
