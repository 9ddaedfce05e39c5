// The dialog templates of the seven wizard pages and of the Embedded Data
// dialog. Each table lists the controls in template order, which is also the
// tab order; positions and sizes are in dialog units.

#include "dlgtemplate.h"
#include "resource.h"
#include "tdcfgdisplaytype.h"
#include "tdcfgtables.h"

#include <array>
#include <span>

namespace {

using enum CtlKind;

// Every page shows the wizard picture in a sunken, bordered frame.
constexpr unsigned kPicture = CS_SUNKEN | CS_BORDER;
// First button of a radio group: the group is reached with Tab, its members
// with the arrow keys.
constexpr unsigned kRadioFirst = CS_GROUP | CS_TABSTOP;
// A list, button or check box that Tab reaches.
constexpr unsigned kFocus = CS_TABSTOP;
// Edits have a border and a tab stop; the pages add scrolling or digits only.
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP;

constexpr int kPageWidth = 400;
constexpr int kPageHeight = 185;
constexpr const char* kFont = "MS Sans Serif";
constexpr int kPointSize = 8;

// Page 1: destination file and data block number.
constexpr CtlTemplate kPage1[] = {
    {IDC_STATIC, Static, 120, 105, 171, 8,
     TD_TR("CTdCfgPage1", "To begin configuring TD messages, click Next."), 0},
    {IDC_STATIC, Static, 120, 15, 232, 27,
     TD_TR("CTdCfgPage1",
           "The wizard helps you to configure TD messages quickly and easily. When completed the "
           "wizard generates the .AWL file for import in your project"),
     0},
    {IDC_P1_FILE_LABEL, Static, 102, 51, 75, 8, TD_TR("CTdCfgPage1", "Destination file"), CS_RIGHT},
    {IDC_P1_FILENAME, Edit, 188, 48, 139, 14, "", kEdit | CS_HSCROLL},
    {IDC_P1_BROWSE, Button, 331, 48, 15, 14, "...", kFocus},
    {IDC_STATIC, Static, 100, 72, 77, 8, TD_TR("CTdCfgPage1", "Data Block ID"), CS_RIGHT},
    {IDC_P1_DBNUMBER, Edit, 188, 69, 40, 14, "", kEdit | CS_HSCROLL},
    {IDC_P1_DBSPIN, Spin, 228, 69, 11, 14, "", CS_ARROWKEYS},
    {IDC_STATIC, Picture, 7, 7, 87, 140, "", kPicture},
};

// Page 2: display type, language and character set.
// The lists show the model's tables; a ZR08 offers the first of the
// languages only.
constexpr std::span<const char* const> kZr08Languages =
    std::span(kLanguageNames).first<kZr08LanguageCount>();

constexpr CtlTemplate kPage2[] = {
    {IDC_STATIC, Static, 120, 14, 253, 10,
     TD_TR("CTdCfgPage2",
           "The TD menus and prompts are available in different national languages."),
     0},
    {IDC_STATIC, Static, 120, 29, 253, 10,
     TD_TR("CTdCfgPage2", "Which type of TD would you like to configure?"), 0},
    {IDC_P2_ZR08, Radio, 135, 44, 39, 10, kZr08Name, kRadioFirst},
    {IDC_P2_RT22, Radio, 199, 44, 82, 10, kRt22Name, 0},
    {IDC_STATIC, Static, 120, 59, 249, 12,
     TD_TR("CTdCfgPage2", "Select the language you like the TD to support:"), 0},
    {IDC_P2_RT22_LANGUAGE, DropList, 121, 72, 87, 79, "", kFocus, kLanguageNames,
     kLanguageNamesContext},
    {IDC_P2_ZR08_LANGUAGE, DropList, 121, 72, 87, 79, "", kFocus, kZr08Languages,
     kLanguageNamesContext},
    {IDC_P2_CHARSET_TEXT, Static, 120, 94, 271, 11,
     TD_TR("CTdCfgPage2",
           "The RT22 can be configured to support different character sets for user messages. "),
     0},
    {IDC_P2_CHARSET_LABEL, Static, 120, 110, 249, 12,
     TD_TR("CTdCfgPage2", "Select the character set you like the RT22 to support:"), 0},
    {IDC_P2_CHARSET, DropList, 124, 127, 87, 65, "", kFocus, kCharSetNames, kCharSetNamesContext},
    {IDC_P2_CHARSET_INFO, Static, 226, 129, 166, 26, "", 0},
    {IDC_STATIC, Picture, 7, 7, 83, 140, "", kPicture},
};

// Page 3: menus and password.
constexpr CtlTemplate kPage3[] = {
    {IDC_STATIC, Static, 120, 14, 269, 17,
     TD_TR(
         "CTdCfgPage3",
         "The TD supports a Time of Day menu for setting the time of day clock in the PLC.\nDo you "
         "like to enable the Time of Day menu? "),
     0},
    {IDC_P3_TIMEOFDAY_YES, Radio, 125, 37, 54, 10, TD_TR("CTdCfgPage3", "Yes"), kRadioFirst},
    {IDC_P3_TIMEOFDAY_NO, Radio, 182, 37, 52, 10, TD_TR("CTdCfgPage3", "No"), 0},
    {IDC_STATIC, Static, 120, 60, 269, 18,
     TD_TR("CTdCfgPage3",
           "The TD allows you to force I/O in the PLC.\nDo you like to enable the force menu?"),
     0},
    {IDC_P3_FORCE_YES, Radio, 125, 82, 54, 10, TD_TR("CTdCfgPage3", "Yes"), kRadioFirst},
    {IDC_P3_FORCE_NO, Radio, 182, 82, 52, 10, TD_TR("CTdCfgPage3", "No"), 0},
    {IDC_STATIC, Static, 120, 107, 255, 28,
     TD_TR("CTdCfgPage3",
           "The TD supports a 4-digit password protection to protect the \"Time of day menu\" "
           "and the \"Force menu\".\nDo you like to enable the password protection?"),
     0},
    {IDC_P3_PASSWORD_YES, Radio, 125, 141, 54, 10, TD_TR("CTdCfgPage3", "Yes"), kRadioFirst},
    {IDC_P3_PASSWORD_NO, Radio, 182, 141, 52, 10, TD_TR("CTdCfgPage3", "No"), 0},
    {IDC_P3_PASSWORD_LABEL, Static, 255, 142, 97, 8, TD_TR("CTdCfgPage3", "Password (0000 - 9999)"),
     CS_RIGHT},
    {IDC_P3_PASSWORD, Edit, 360, 140, 33, 13, "", kEdit | CS_DIGITS},
    {IDC_STATIC, Picture, 7, 7, 83, 140, "", kPicture},
};

// Page 4: function keys and update interval. Entry n of the interval list
// (the model's table) is the update code n, every n seconds from 1 on.
constexpr CtlTemplate kPage4[] = {
    {IDC_STATIC, Static, 120, 14, 264, 24,
     TD_TR("CTdCfgPage4",
           "The TD supports 8 function keys (F1 through F4 and SHIFT F1 through SHIFT F4) to "
           "manipulate memory bits in the PLC. Eight bits of memory in Bit Memory Area in the PLC "
           "must be reserved for the TD to set them when a function key is pressed."),
     0},
    {IDC_STATIC, Static, 119, 41, 264, 10,
     TD_TR("CTdCfgPage4",
           "The corresponding memory bit is set, each time the function key is pressed."),
     0},
    {IDC_STATIC, Static, 120, 60, 228, 8,
     TD_TR("CTdCfgPage4",
           "Which byte in the Bit Memory Area you would like to reserve for the TD?"),
     0},
    {IDC_P4_MBYTE, Edit, 120, 73, 40, 14, "", kEdit | CS_DIGITS | CS_HSCROLL},
    {IDC_P4_MBYTE_SPIN, Spin, 162, 73, 11, 14, "", CS_ARROWKEYS},
    {IDC_STATIC, Static, 120, 104, 252, 20,
     TD_TR("CTdCfgPage4",
           "The TD polls the PLC periodically for messages to display. Please select an update "
           "intervall, in which you would like the messages to be updated:"),
     0},
    {IDC_P4_UPDATE, DropList, 120, 132, 125, 77, "", kFocus, kUpdateRateTexts,
     kUpdateRateTextsContext},
    {IDC_STATIC, Picture, 7, 7, 83, 140, "", kPicture},
};

// Page 5: message size and count.
constexpr CtlTemplate kPage5[] = {
    {IDC_STATIC, Static, 120, 14, 263, 24,
     TD_TR(
         "CTdCfgPage5",
         "The TD supports two different message sizes.\nPlease select a messages sizes, you would "
         "like the messages to be displayed:"),
     0},
    // The mode buttons are 216 wide, as their texts need in the sans serif
    // that stands in for the dialog font.
    {IDC_P5_MODE20, Radio, 120, 44, 216, 10,
     TD_TR("CTdCfgPage5", "20 character message mode - displays two messages at a time"),
     kRadioFirst},
    {IDC_P5_MODE40, Radio, 120, 58, 216, 10,
     TD_TR("CTdCfgPage5", "40 character message mode - displays one messages at a time"), 0},
    {IDC_STATIC, Static, 120, 92, 242, 21,
     TD_TR(
         "CTdCfgPage5",
         "The TD supports up to 80 different messages. Please select how many messages you wish to "
         "configure."),
     0},
    {IDC_P5_COUNT, Edit, 125, 122, 40, 14, "", kEdit | CS_HSCROLL},
    {IDC_P5_COUNT_SPIN, Spin, 165, 122, 11, 14, "", CS_ARROWKEYS},
    {IDC_P5_COUNT_UNIT, Static, 181, 126, 37, 8, TD_TR("CTdCfgPage5", "Message(s)"), 0},
    {IDC_STATIC, Picture, 7, 7, 83, 140, "", kPicture},
};

// Page 6: block layout. The page replaces the texts of 1043, 1044, 1051 and
// 1056 on every activation; the template texts only name them.
constexpr CtlTemplate kPage6[] = {
    {IDC_P6_BLOCK_INTRO, Static, 120, 15, 266, 19,
     TD_TR("CTdCfgPage6", "Offset of the parameter block"), 0},
    {IDC_P6_BLOCK_LABEL, Static, 116, 40, 187, 8,
     TD_TR("CTdCfgPage6", "Starting byte for parameter block"), CS_RIGHT},
    {IDC_P6_BLOCK, Edit, 319, 36, 40, 14, "", kEdit | CS_HSCROLL},
    {IDC_P6_BLOCK_SPIN, Spin, 359, 36, 11, 14, "", CS_ARROWKEYS},
    {IDC_P6_ENABLE_INTRO, Static, 120, 55, 273, 25,
     TD_TR("CTdCfgPage6", "Offset of the message enable flags"), 0},
    {IDC_STATIC, Static, 116, 88, 187, 8, TD_TR("CTdCfgPage6", "Starting byte for enable flags "),
     CS_RIGHT},
    {IDC_P6_ENABLE, Edit, 319, 85, 40, 14, "", kEdit | CS_HSCROLL},
    {IDC_P6_ENABLE_SPIN, Spin, 359, 85, 11, 14, "", CS_ARROWKEYS},
    // Four lines high: the English text needs them with 80 messages.
    {IDC_P6_MSG_INTRO, Static, 120, 106, 273, 33,
     TD_TR("CTdCfgPage6", "Offset of the message definitions"), 0},
    {IDC_STATIC, Static, 116, 145, 187, 8,
     TD_TR("CTdCfgPage6", "Starting byte for message information"), CS_RIGHT},
    {IDC_P6_MSG, Edit, 319, 143, 40, 14, "", kEdit | CS_HSCROLL},
    {IDC_P6_MSG_SPIN, Spin, 359, 143, 11, 14, "", CS_ARROWKEYS},
    {IDC_STATIC, Picture, 7, 7, 83, 140, "", kPicture},
};

// Page 7: message editor. The 40 character cells stand in cell order: column
// j of a row at x = 126 + 13 j, the first row at y = 59, the second at y = 87.
// The page fills 1041, 1042, 1028, 1029 and 1030 when it is shown. The cells
// are no tab stops of their own: the page makes the cell under the cursor the
// grid's one tab stop, so Tab leaves the grid in one step.
constexpr unsigned kCell = CS_BORDER | CS_HSCROLL;

constexpr CtlTemplate kPage7[] = {
    {IDC_P7_INTRO, Static, 120, 13, 261, 22, TD_TR("CTdCfgPage7", "Message texts"), 0},
    {IDC_P7_GROUP, GroupBox, 120, 38, 273, 139, TD_TR("CTdCfgPage7", "Message %d of %d "), 0},
    {1001, Edit, 126, 59, 12, 14, "", kCell},
    {1002, Edit, 139, 59, 12, 14, "", kCell},
    {1003, Edit, 152, 59, 12, 14, "", kCell},
    {1004, Edit, 165, 59, 12, 14, "", kCell},
    {1005, Edit, 178, 59, 12, 14, "", kCell},
    {1006, Edit, 191, 59, 12, 14, "", kCell},
    {1007, Edit, 204, 59, 12, 14, "", kCell},
    {1008, Edit, 217, 59, 12, 14, "", kCell},
    {1009, Edit, 230, 59, 12, 14, "", kCell},
    {1010, Edit, 243, 59, 12, 14, "", kCell},
    {1011, Edit, 256, 59, 12, 14, "", kCell},
    {1012, Edit, 269, 59, 12, 14, "", kCell},
    {1013, Edit, 282, 59, 12, 14, "", kCell},
    {1014, Edit, 295, 59, 12, 14, "", kCell},
    {1015, Edit, 308, 59, 12, 14, "", kCell},
    {1019, Edit, 321, 59, 12, 14, "", kCell},
    {1020, Edit, 334, 59, 12, 14, "", kCell},
    {1021, Edit, 347, 59, 12, 14, "", kCell},
    {1022, Edit, 360, 59, 12, 14, "", kCell},
    {1023, Edit, 373, 59, 12, 14, "", kCell},
    {1024, Edit, 126, 87, 12, 14, "", kCell},
    {1025, Edit, 139, 87, 12, 14, "", kCell},
    {1026, Edit, 152, 87, 12, 14, "", kCell},
    {1027, Edit, 165, 87, 12, 14, "", kCell},
    {1031, Edit, 178, 87, 12, 14, "", kCell},
    {1032, Edit, 191, 87, 12, 14, "", kCell},
    {1033, Edit, 204, 87, 12, 14, "", kCell},
    {1034, Edit, 217, 87, 12, 14, "", kCell},
    {1035, Edit, 230, 87, 12, 14, "", kCell},
    {1036, Edit, 243, 87, 12, 14, "", kCell},
    {1037, Edit, 256, 87, 12, 14, "", kCell},
    {1038, Edit, 269, 87, 12, 14, "", kCell},
    {1039, Edit, 282, 87, 12, 14, "", kCell},
    {1040, Edit, 295, 87, 12, 14, "", kCell},
    {1043, Edit, 308, 87, 12, 14, "", kCell},
    {1044, Edit, 321, 87, 12, 14, "", kCell},
    {1045, Edit, 334, 87, 12, 14, "", kCell},
    {1046, Edit, 347, 87, 12, 14, "", kCell},
    {1047, Edit, 360, 87, 12, 14, "", kCell},
    {1048, Edit, 373, 87, 12, 14, "", kCell},
    {IDC_P7_MODE, Static, 132, 136, 25, 11, TD_TR("CTdCfgPage7", "INS"), CS_CENTER},
    {IDC_STATIC, Static, 206, 109, 134, 8, TD_TR("CTdCfgPage7", "Message beginning address"),
     CS_RIGHT},
    {IDC_P7_MSG_ADDRESS, Static, 349, 107, 34, 11, "DBB0", 0},
    {IDC_STATIC, Static, 206, 125, 134, 8, TD_TR("CTdCfgPage7", "Message enabled bit"), CS_RIGHT},
    {IDC_P7_ENABLE_BIT, Static, 349, 124, 34, 11, "DBX0.0", 0},
    {IDC_P7_EMBEDDED, Button, 126, 156, 73, 14, TD_TR("CTdCfgPage7", "Embedded data..."), kFocus},
    {IDC_P7_PREVIOUS, Button, 235, 156, 76, 14, TD_TR("CTdCfgPage7", "< Previous message"), kFocus},
    {IDC_P7_NEXT, Button, 316, 156, 72, 14, TD_TR("CTdCfgPage7", "Next message >"), kFocus},
    {IDC_STATIC, Picture, 7, 7, 87, 140, "", kPicture},
};

// Embedded Data dialog. OK and Cancel come first, and the display format
// group stands before the data format group, so Tab visits them in that order.
constexpr CtlTemplate kEmbeddedData[] = {
    {IDC_ED_OK, Button, 199, 146, 50, 14, TD_TR("CTdEmbeddedDataDlg", "OK"), CS_DEFAULT | kFocus},
    {IDC_ED_CANCEL, Button, 256, 146, 50, 14, TD_TR("CTdEmbeddedDataDlg", "Cancel"), kFocus},
    {IDC_STATIC, GroupBox, 112, 7, 105, 48, TD_TR("CTdEmbeddedDataDlg", "Display format"), 0},
    // Signed and Unsigned are as wide as Real: German has no short words for them.
    {IDC_ED_SIGNED, Radio, 117, 17, 79, 10, TD_TR("CTdEmbeddedDataDlg", "Signed"), kRadioFirst},
    {IDC_ED_UNSIGNED, Radio, 117, 29, 79, 10, TD_TR("CTdEmbeddedDataDlg", "Unsigned"), 0},
    {IDC_ED_REAL, Radio, 117, 41, 79, 10, TD_TR("CTdEmbeddedDataDlg", "Real (Floating Point)"), 0},
    {IDC_STATIC, GroupBox, 7, 7, 99, 48, TD_TR("CTdEmbeddedDataDlg", "Data format"), 0},
    {IDC_ED_NONE, Radio, 12, 17, 33, 10, TD_TR("CTdEmbeddedDataDlg", "None"), kRadioFirst},
    {IDC_ED_WORD, Radio, 12, 29, 33, 10, TD_TR("CTdEmbeddedDataDlg", "Word"), 0},
    {IDC_ED_DWORD, Radio, 12, 41, 58, 10, TD_TR("CTdEmbeddedDataDlg", "Double Word"), 0},
    {IDC_STATIC, Static, 224, 8, 77, 20,
     TD_TR("CTdEmbeddedDataDlg", "Digits to the right of the decimal"), 0},
    {IDC_ED_DIGITS, Edit, 224, 30, 30, 14, "", kEdit | CS_HSCROLL},
    {IDC_ED_DIGITS_SPIN, Spin, 247, 30, 11, 14, "", CS_ARROWKEYS},
    {IDC_ED_ACK, Check, 7, 63, 198, 10, TD_TR("CTdEmbeddedDataDlg", "User must aknowledge message"),
     kFocus},
    {IDC_ED_EDIT, Check, 7, 77, 198, 10,
     TD_TR("CTdEmbeddedDataDlg", "User is allowed to edit this data"), kFocus},
    {IDC_ED_EDIT_PASSWORD, Check, 7, 91, 198, 10,
     TD_TR("CTdEmbeddedDataDlg", "Should the 'user edit of data' be password protected?"), kFocus},
    {IDC_ED_EDITBIT_LABEL, Static, 130, 109, 123, 9,
     TD_TR("CTdEmbeddedDataDlg", "Edit Notification Bit"), CS_RIGHT},
    {IDC_ED_EDITBIT, Static, 264, 108, 36, 11, "", 0},
    {IDC_ED_PASSWORD_LABEL, Static, 8, 111, 99, 9, TD_TR("CTdEmbeddedDataDlg", "Password for Edit"),
     0},
    {IDC_ED_PASSWORD, Static, 7, 123, 26, 11, "", 0},
    {IDC_ED_ADDRESS_LABEL, Static, 130, 126, 123, 9,
     TD_TR("CTdEmbeddedDataDlg", "Address of Data Value"), CS_RIGHT},
    {IDC_ED_ADDRESS, Static, 264, 125, 36, 11, "", 0},
    {IDC_ED_DELETE, Button, 7, 146, 50, 14, TD_TR("CTdEmbeddedDataDlg", "Delete"), kFocus},
};

constexpr DlgTemplate Page(int nId, std::span<const CtlTemplate> aControls,
                           const char* pszContext) {
    return {nId, kPageWidth, kPageHeight, kTdCaption, kFont, kPointSize, aControls, pszContext};
}

constexpr std::array kTemplates = {
    Page(IDD_PAGE1, kPage1, "CTdCfgPage1"),
    Page(IDD_PAGE2, kPage2, "CTdCfgPage2"),
    Page(IDD_PAGE3, kPage3, "CTdCfgPage3"),
    Page(IDD_PAGE4, kPage4, "CTdCfgPage4"),
    Page(IDD_PAGE5, kPage5, "CTdCfgPage5"),
    Page(IDD_PAGE6, kPage6, "CTdCfgPage6"),
    Page(IDD_PAGE7, kPage7, "CTdCfgPage7"),
    DlgTemplate{IDD_EMBEDDED_DATA, 313, 167, TD_TR("CTdEmbeddedDataDlg", "Embedded Data"), kFont,
                kPointSize, kEmbeddedData, "CTdEmbeddedDataDlg"},
};

} // namespace

const DlgTemplate* FindDlgTemplate(int nId) {
    for (const DlgTemplate& dlg : kTemplates) {
        if (dlg.nId == nId) {
            return &dlg;
        }
    }
    return nullptr;
}
