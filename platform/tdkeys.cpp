/*
 * Maps a key event to undo or redo, either from the platform's own binding or from the fixed Ctrl
 * combos, comparing only Ctrl, Shift and Alt.
 */
#include "tdkeys.h"

#include <algorithm>
#include <cstddef>

namespace {

template <size_t N> bool IsOneOf(const CTdKeyEvent& key, const CTdKeyCombo (&aCombos)[N]) {
    // Meta is masked out, so Ctrl+Meta+Z still counts as Ctrl+Z.
    constexpr unsigned kCounted = TDMOD_CTRL | TDMOD_SHIFT | TDMOD_ALT;
    return key.eKey == ETdKey::Char &&
           std::ranges::any_of(aCombos, [&key](const CTdKeyCombo& combo) {
               return key.chKey == combo.chKey && (key.nModifiers & kCounted) == combo.nModifiers;
           });
}

} // namespace

ETdEditCommand GetTdHistoryCommand(const CTdKeyEvent& key) {
    // Redo first: some platforms bind redo to undo's key with Shift.
    if (key.eCommand == ETdEditCommand::Redo || IsOneOf(key, kTdRedoKeys))
        return ETdEditCommand::Redo;
    if (key.eCommand == ETdEditCommand::Undo || IsOneOf(key, kTdUndoKeys))
        return ETdEditCommand::Undo;
    return ETdEditCommand::None;
}
