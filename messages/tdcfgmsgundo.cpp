#include "tdcfgmsgundo.h"

#include "tdcfgpage7.h"

namespace {

// The id under which typed characters merge; other changes never do.
constexpr int kTypingId = 1;

} // namespace

CTdCfgMsgUndo::CTdCfgMsgUndo(CTdCfgPage7& page, int nMsg, TdMsgChange eKind, bool bJoinsWord,
                             const CTdCfgMsgState& before, const CTdCfgMsgState& after)
    : m_page(page), m_nMsg(nMsg), m_eKind(eKind), m_bJoinsWord(bJoinsWord), m_before(before),
      m_after(after) {}

void CTdCfgMsgUndo::undo() {
    m_page.RestoreMessage(m_nMsg, m_before);
}

void CTdCfgMsgUndo::redo() {
    if (!m_bPushed) {
        m_bPushed = true;
        return;
    }
    m_page.RestoreMessage(m_nMsg, m_after);
}

int CTdCfgMsgUndo::id() const {
    return m_eKind == TdMsgChange::Typing ? kTypingId : -1;
}

bool CTdCfgMsgUndo::mergeWith(const QUndoCommand* pOther) {
    const auto* pNext = dynamic_cast<const CTdCfgMsgUndo*>(pOther);
    // A character continues the word only where the last one left the
    // cursor and the message as it stood then.
    if (!pNext || !pNext->m_bJoinsWord || pNext->m_nMsg != m_nMsg ||
        pNext->m_before.m_nCell != m_after.m_nCell || !pNext->m_before.IsSameMessage(m_after))
        return false;
    m_after = pNext->m_after;
    return true;
}
