#pragma once

// Ids of the interface's texts in the string table (strings.inc).
enum : int {
    IDS_CAPTION = 103,
    IDS_MSG_TITLE = 104,
    IDS_MSG_INTRO = 105,
    IDS_BLOCK_LABEL = 106,
    IDS_BLOCK_INTRO = 107,
    IDS_NO_FILE = 108,
    IDS_CANNOT_CREATE = 110,
    IDS_OVERLAP = 111,
    IDS_ASK_POINTER = 121,
    IDS_NOT_AWL = 122,
    IDS_TITLE = 137,
    IDS_ENABLE_INTRO = 138,
    IDS_MSGAREA_INTRO = 139,
};

// Control ids of the dialog templates, named per dialog: the same number
// means different controls in different dialogs (1008 is the two-entry
// language list on page 2 and the 20-character button on page 5).

// Page 1 (IDD_PAGE1): destination file and data block number.
enum : int {
    IDC_P1_FILENAME = 1000,   // edit: destination path
    IDC_P1_BROWSE = 1001,     // button "..."
    IDC_P1_DBNUMBER = 1002,   // edit: data block number
    IDC_P1_DBSPIN = 1004,     // spin of the data block number
    IDC_P1_FILE_LABEL = 1050, // static "Destination file"
};

// Page 2 (IDD_PAGE2): display type, language and character set.
enum : int {
    IDC_P2_RT22_LANGUAGE = 1005, // six-entry language list
    IDC_P2_CHARSET = 1006,       // character set list
    IDC_P2_CHARSET_INFO = 1007,  // static beside the character set list, stays empty
    IDC_P2_ZR08_LANGUAGE = 1008, // two-entry language list, same place as 1005
    IDC_P2_ZR08 = 1052,          // radio "ZR08", starts the display type group
    IDC_P2_RT22 = 1053,          // radio "RT22 from Kelvane"
    IDC_P2_CHARSET_TEXT = 1054,  // static about character sets
    IDC_P2_CHARSET_LABEL = 1055, // static "Select the character set ..."
};

// Page 3 (IDD_PAGE3): menus and password.
enum : int {
    IDC_P3_FORCE_YES = 1010,      // radio, starts the force menu group
    IDC_P3_FORCE_NO = 1011,       // radio
    IDC_P3_PASSWORD_YES = 1012,   // radio, starts the password group
    IDC_P3_PASSWORD_NO = 1013,    // radio
    IDC_P3_PASSWORD = 1014,       // edit: four-digit password
    IDC_P3_TIMEOFDAY_YES = 1019,  // radio, starts the time-of-day menu group
    IDC_P3_TIMEOFDAY_NO = 1020,   // radio
    IDC_P3_PASSWORD_LABEL = 1021, // static "Password (0000 - 9999)"
};

// Page 4 (IDD_PAGE4): function keys and update interval.
enum : int {
    IDC_P4_UPDATE = 1015,     // update interval list
    IDC_P4_MBYTE = 1022,      // edit: bit-memory byte number
    IDC_P4_MBYTE_SPIN = 1023, // spin of the bit-memory byte
};

// Page 5 (IDD_PAGE5): message size and count.
enum : int {
    IDC_P5_MODE20 = 1008,     // radio, 20-character messages, starts the group
    IDC_P5_MODE40 = 1009,     // radio, 40-character messages
    IDC_P5_COUNT = 1024,      // edit: number of messages
    IDC_P5_COUNT_SPIN = 1025, // spin of the message count
    IDC_P5_COUNT_UNIT = 1026, // static "Message(s)" after the count
};

// Page 6 (IDD_PAGE6): block layout.
enum : int {
    IDC_P6_ENABLE = 1003,       // edit: first byte of the enable flags
    IDC_P6_ENABLE_SPIN = 1005,  // spin of the enable flags start
    IDC_P6_MSG = 1006,          // edit: first byte of the message texts
    IDC_P6_MSG_SPIN = 1007,     // spin of the message start
    IDC_P6_BLOCK = 1026,        // edit: first byte of the parameter block
    IDC_P6_BLOCK_SPIN = 1027,   // spin of the parameter block start
    IDC_P6_BLOCK_LABEL = 1043,  // static, label of the parameter block start
    IDC_P6_BLOCK_INTRO = 1044,  // static, text about the parameter block
    IDC_P6_MSG_INTRO = 1051,    // static, text about the message texts
    IDC_P6_ENABLE_INTRO = 1056, // static, text about the enable flags
};

// Page 7 (IDD_PAGE7): message editor.
enum : int {
    IDC_P7_EMBEDDED = 1016,    // button "Embedded data..."
    IDC_P7_PREVIOUS = 1017,    // button "< Previous message"
    IDC_P7_NEXT = 1018,        // button "Next message >"
    IDC_P7_MODE = 1028,        // static "INS" or "OVR"
    IDC_P7_MSG_ADDRESS = 1029, // static, first byte of the message
    IDC_P7_ENABLE_BIT = 1030,  // static, enable bit of the message
    IDC_P7_GROUP = 1041,       // group box around the grid, "Message %d of %d"
    IDC_P7_INTRO = 1042,       // static, introduction text
};

// Ids of the 40 character cells of page 7, by cell index 0 to 39: cells 0 to
// 19 are the first display row, 20 to 39 the second. The ids skip the numbers
// that other controls of the page use.
inline constexpr int IDC_P7_CELLS[40] = {
    1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, //
    1011, 1012, 1013, 1014, 1015, 1019, 1020, 1021, 1022, 1023, //
    1024, 1025, 1026, 1027, 1031, 1032, 1033, 1034, 1035, 1036, //
    1037, 1038, 1039, 1040, 1043, 1044, 1045, 1046, 1047, 1048, //
};

// Embedded Data dialog (IDD_EMBEDDED_DATA).
enum : int {
    IDC_ED_OK = 1,                // default button "OK"
    IDC_ED_CANCEL = 2,            // button "Cancel"
    IDC_ED_NONE = 1033,           // radio "None", starts the data format group
    IDC_ED_WORD = 1034,           // radio "Word"
    IDC_ED_DWORD = 1035,          // radio "Double Word"
    IDC_ED_ACK = 1036,            // check box, message must be acknowledged
    IDC_ED_EDIT = 1037,           // check box, value may be edited
    IDC_ED_DELETE = 1038,         // button "Delete", also the dialog's result
    IDC_ED_DIGITS = 1039,         // edit: digits to the right of the decimal point
    IDC_ED_DIGITS_SPIN = 1040,    // spin of the digits
    IDC_ED_EDIT_PASSWORD = 1041,  // check box, editing needs the password
    IDC_ED_EDITBIT_LABEL = 1045,  // static "Edit Notification Bit"
    IDC_ED_EDITBIT = 1046,        // static, the edit notification bit
    IDC_ED_ADDRESS_LABEL = 1047,  // static "Address of Data Value"
    IDC_ED_ADDRESS = 1048,        // static, the address of the value
    IDC_ED_PASSWORD_LABEL = 1049, // static "Password for Edit"
    IDC_ED_PASSWORD = 1050,       // static, the global password
    IDC_ED_SIGNED = 1051,         // radio "Signed", starts the display format group
    IDC_ED_UNSIGNED = 1052,       // radio "Unsigned"
    IDC_ED_REAL = 1053,           // radio "Real (Floating Point)"
};
