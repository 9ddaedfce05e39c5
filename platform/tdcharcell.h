#pragma once

#include "tdkeys.h"

#include <string>

// What a character cell hands to its page, each call with the index the
// page gave the cell.
class ITdCharCellEvents {
public:
    // What the cell does after OnCellKey.
    enum class EKeyResult {
        Taken,   // the page took the key; the cell does nothing more
        Default, // the cell does what any edit does (Enter, Escape, Home, End, Tab)
        Pass,    // not the cell's: the dialog gets it (Alt and a letter)
    };
    // A key pressed (or repeated) in the cell.
    virtual EKeyResult OnCellKey(int nIndex, const CTdKeyEvent& key) = 0;
    virtual void OnCellKeyRelease(int nIndex, const CTdKeyEvent& key) = 0;
    // Text an input method composed, UTF-8.
    virtual void OnCellText(int nIndex, const std::string& strText) = 0;
    // The cell got the focus, or a left click even before the window was active.
    virtual void OnCellFocus(int nIndex) = 0;
    // The focus left the cell; bToCell: for another character cell.
    virtual void OnCellFocusOut(int nIndex, bool bToCell) = 0;
    // A right or middle click gave the cell the focus, which must not move
    // the cursor; called once the click is over.
    virtual void OnCellStrayClick(int nIndex) = 0;

protected:
    ~ITdCharCellEvents() = default;
};

// A character cell: an edit of one character, as the dialog template
// places it, whose keys, characters, focus and clicks go to the page. Keys
// and mouse actions that would change its text behind the page's back
// (its own undo, menu, drop, middle-button paste, double-click selection)
// do nothing.
class CTdCharCell {
public:
    // Read-only (a field's cell, grey like a read-only edit) or editable.
    virtual void SetReadOnly(bool bReadOnly) = 0;
    virtual bool IsReadOnly() const = 0;
    // Shows character ch (Latin-1), or nothing for 0, without a selection;
    // leaves the control alone when it already shows that.
    virtual void ShowChar(char16_t ch) = 0;
    // The name screen readers give the cell: its row and column.
    virtual void SetName(const std::string& strName) = 0;
    // Tells screen readers the format of the field the cell belongs to, or
    // nothing for a character; leaves the control alone when unchanged.
    virtual void ShowFormatName(const std::string& strName) = 0;
    // Tells screen readers what surrounds the cell (message, addresses,
    // mode) in front of its format, until the cell loses the focus; empty
    // for nothing. A change is spoken while the cell has the focus.
    virtual void ShowContext(const std::string& strContext) = 0;
    // What screen readers are told of the cell: the context, then the format.
    virtual std::string GetDescription() const = 0;
    virtual void SetVisible(bool bVisible) = 0;
    // Tab stop or reached by a click only.
    virtual void SetTabStop(bool bTabStop) = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;

protected:
    CTdCharCell() = default;
    ~CTdCharCell() = default;
    CTdCharCell(const CTdCharCell&) = default;
    CTdCharCell& operator=(const CTdCharCell&) = default;
};
