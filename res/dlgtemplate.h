#pragma once

// Dialog templates as plain data: every control of a wizard page or dialog
// with its id, kind, place and size in dialog units, text, style and, for
// drop-down lists, its entries. The platform layer builds widgets from these
// tables; no page lays out its own controls.

#include <span>

// Template texts are marked with TD_TR; the context of a template's marked
// texts is its pszContext.
#include "tdcfgtrmark.h"

// The caption of every page and of the wizard's own message boxes.
constexpr const char* kTdCaption = "Dispomat";

// Id of a control that no code refers to (labels, pictures, frames).
constexpr int IDC_STATIC = -1;

// Ids of the dialog templates.
enum : int {
    IDD_PAGE1 = 104,
    IDD_PAGE2 = 105,
    IDD_PAGE3 = 106,
    IDD_PAGE4 = 107,
    IDD_PAGE5 = 108,
    IDD_PAGE6 = 109,
    IDD_PAGE7 = 110,
    IDD_EMBEDDED_DATA = 131,
};

// Resource ids of the pictures.
enum : int {
    IDI_APP = 128,    // application icon
    IDB_WIZARD = 136, // wizard picture, 120 x 223 pixels
};

enum class CtlKind {
    Static,   // text label
    Edit,     // single-line edit
    Button,   // push button
    Radio,    // auto radio button
    Check,    // auto check box
    DropList, // drop-down list without typing, not sorted
    Spin,     // up-down control beside the control before it
    GroupBox, // titled frame
    Picture,  // the wizard picture (text unused)
};

// Style bits of a control.
enum : unsigned {
    CS_RIGHT = 1u << 0,      // text right-aligned
    CS_CENTER = 1u << 1,     // text centred
    CS_DIGITS = 1u << 2,     // edit accepts digits only
    CS_BORDER = 1u << 3,     // edit or picture with a border
    CS_SUNKEN = 1u << 4,     // picture sunken into the page
    CS_GROUP = 1u << 5,      // starts a group (radio buttons)
    CS_TABSTOP = 1u << 6,    // reached with the Tab key
    CS_HIDDEN = 1u << 7,     // not shown at first
    CS_DISABLED = 1u << 8,   // disabled at first
    CS_HSCROLL = 1u << 9,    // edit scrolls horizontally
    CS_DEFAULT = 1u << 10,   // default push button
    CS_ARROWKEYS = 1u << 11, // spin answers the Up and Down keys of its edit
};

struct CtlTemplate {
    int nId; // control id, or IDC_STATIC
    CtlKind eKind;
    int x, y, cx, cy;                           // place and size in dialog units
    const char* pszText;                        // text (may be empty, never null)
    unsigned nStyle;                            // CS_* bits
    std::span<const char* const> aEntries = {}; // drop-down list entries, in order
    const char* pszEntryContext = nullptr;      // translation context of the entries
};

struct DlgTemplate {
    int nId;                                // IDD_*
    int cx, cy;                             // size in dialog units
    const char* pszTitle;                   // caption or page title
    const char* pszFont;                    // dialog font family
    int nPointSize;                         // dialog font size
    std::span<const CtlTemplate> aControls; // in template order (also the tab order)
    const char* pszContext = nullptr;       // translation context of the marked texts
};

// The template with id nId, or null.
const DlgTemplate* FindDlgTemplate(int nId);
