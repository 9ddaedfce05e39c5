#include "tdcfgmsghistory.h"

bool CTdCfgMsgHistory::Joins(const CTdCfgMsgStep& last, const CTdCfgMsgStep& next) {
    return last.m_eKind == TdMsgChange::Typing && next.m_eKind == TdMsgChange::Typing &&
           last.m_nMsg == next.m_nMsg && next.m_before == last.m_after;
}

void CTdCfgMsgHistory::Record(const CTdCfgMsgStep& step) {
    const bool bJoins = m_nDone > 0 && Joins(m_aSteps[m_nDone - 1], step);
    // A key that changed nothing leaves the history as it was, redo included;
    // a character typed over itself still carries the word's cursor on.
    if (!bJoins && step.m_after.IsSameMessage(step.m_before))
        return;
    m_aSteps.resize(m_nDone);
    if (bJoins) {
        m_aSteps.back().m_after = step.m_after;
        return;
    }
    m_aSteps.push_back(step);
    ++m_nDone;
}

const CTdCfgMsgStep* CTdCfgMsgHistory::Undo() {
    if (!CanUndo())
        return nullptr;
    --m_nDone;
    return &m_aSteps[m_nDone];
}

const CTdCfgMsgStep* CTdCfgMsgHistory::Redo() {
    if (!CanRedo())
        return nullptr;
    ++m_nDone;
    return &m_aSteps[m_nDone - 1];
}

void CTdCfgMsgHistory::Clear() {
    m_aSteps.clear();
    m_nDone = 0;
}
