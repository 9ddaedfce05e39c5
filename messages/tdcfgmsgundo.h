#pragma once

#include "tdcfgdata.h"

#include <QUndoCommand>

#include <array>
#include <cstdint>

class CTdCfgPage7;

// A message as the editor's history keeps it: its bytes, its
// acknowledgement flag and the cell the cursor stood on.
struct CTdCfgMsgState {
    std::array<uint8_t, kMessageBytes> m_abMsg{};
    bool m_bAck = false;
    int m_nCell = 0; // cursor cell 0..39

    // Same bytes and flag; the cursor does not count.
    bool IsSameMessage(const CTdCfgMsgState& other) const {
        return m_abMsg == other.m_abMsg && m_bAck == other.m_bAck;
    }
};

// What kind of change a step of the history made; only typing merges.
enum class TdMsgChange { Typing, Backspace, Delete, Paste, Field };

// One step of the message editor's history: one message before and after a
// change. Undo and redo put the whole state back rather than reversing the
// operation, so every byte rule of the change is kept by construction.
class CTdCfgMsgUndo : public QUndoCommand {
public:
    // The change is already made when the step is pushed. bJoinsWord: a
    // typed character that continues the word typed before it.
    CTdCfgMsgUndo(CTdCfgPage7& page, int nMsg, TdMsgChange eKind, bool bJoinsWord,
                  const CTdCfgMsgState& before, const CTdCfgMsgState& after);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* pOther) override;

private:
    CTdCfgPage7& m_page;
    int m_nMsg; // message index 0..79
    TdMsgChange m_eKind;
    bool m_bJoinsWord;
    CTdCfgMsgState m_before;
    CTdCfgMsgState m_after;
    // The stack calls redo on push, when the page has already made the change.
    bool m_bPushed = false;
};
