#pragma once

#include <string>

// Keys as the platform hands them to pages and dialogs, in our own codes.
// A key that types a character comes as ETdKey::Char: its text is what it
// types, its chKey the character the key stands for.
enum class ETdKey {
    Other,
    Char,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Backspace,
    Delete,
    Insert,
    Tab,
    Backtab, // Shift+Tab, as some keyboards send it
    Enter,
    Escape,
    Space,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// Modifier flags of CTdKeyEvent::nModifiers.
constexpr unsigned TDMOD_SHIFT = 0x1;
constexpr unsigned TDMOD_CTRL = 0x2;
constexpr unsigned TDMOD_ALT = 0x4;
constexpr unsigned TDMOD_META = 0x8; // the system key beside Ctrl

// What the platform's own key bindings make of a key: Ctrl+Z or Alt+Backspace
// for undo, the dedicated Copy and Paste keys of some keyboards, and so on.
enum class ETdEditCommand { None, Undo, Redo, Copy, Paste, Cut };

struct CTdKeyEvent {
    ETdKey eKey = ETdKey::Other;
    unsigned nModifiers = 0; // TDMOD_* flags
    bool bAutoRepeat = false;
    std::string strText; // what the key types, UTF-8; empty for none
    // For ETdKey::Char: the key's own character (a letter in upper case,
    // U+0020..U+00FF), also while Ctrl or Alt keeps it from typing; 0 for
    // other keys.
    char32_t chKey = 0;
    ETdEditCommand eCommand = ETdEditCommand::None;

    bool HasCtrl() const { return (nModifiers & TDMOD_CTRL) != 0; }
    bool HasAlt() const { return (nModifiers & TDMOD_ALT) != 0; }
    bool HasShift() const { return (nModifiers & TDMOD_SHIFT) != 0; }
    // The same key, whatever the modifiers and the text.
    bool IsSameKey(const CTdKeyEvent& other) const {
        return eKey == other.eKey && chKey == other.chKey;
    }
};

// Ctrl and a character key, with Shift or without (TDMOD_SHIFT in nModifiers).
struct CTdKeyCombo {
    char32_t chKey;
    unsigned nModifiers;
};

// Undo and redo keys everywhere, beside the platform's own: Ctrl+Z, and
// Ctrl+Y or Ctrl+Shift+Z, as most programs on any system take them.
inline constexpr CTdKeyCombo kTdUndoKeys[] = {{U'Z', TDMOD_CTRL}};
inline constexpr CTdKeyCombo kTdRedoKeys[] = {{U'Y', TDMOD_CTRL}, {U'Z', TDMOD_CTRL | TDMOD_SHIFT}};

// Undo, Redo or None for key: the platform's bindings, or one of the combos
// above with exactly its Ctrl, Shift and Alt (the system key does not count).
ETdEditCommand GetTdHistoryCommand(const CTdKeyEvent& key);
