/*
 * Maps the comment ids declared with it to fixed printf templates that the writer puts into the
 * generated AWL file. It does this by a linear search of one constant table, whose strings live
 * for the whole run of the program.
 */
#include "tdcfgcomments.h"

#include <algorithm>
#include <iterator>

namespace {

// One table row, pairing an id with its template text; the view points at a string literal, so it
// never dangles.
struct CommentEntry {
    int nId;
    std::string_view strText;
};

// The comment templates of the generated file. They are part of the file
// format: they never change with the language, and the reader skips them.
constexpr CommentEntry kCommentTable[] = {
    {IDS_CMT_LANGUAGE, "//Set Language to %s, set Update %s"},
    {IDS_CMT_MODE, "//Set the display to %d character mode"},
    {IDS_CMT_COUNT, "//Set the number of messages"},
    {IDS_CMT_FKEYS, "//Set the Function Keys notification bits to M%d.0 - M%d.7"},
    {IDS_CMT_MSGSTART, "//Set the starting address for messages to  DBW%d"},
    {IDS_CMT_ENABLESTART, "//Set the starting address for message enable bits to DBW%d"},
    {IDS_CMT_PASSWORD, "//Global Password (if enabled)"},
    {IDS_CMT_CHARSET, "//Character Set = %s"},
    {IDS_CMT_MSGHEADER, "//MESSAGE %d starts from address %d (Message Enable Bit DBX%d.%d)"},
    {IDS_CMT_DIGITS, "%d Digits to the right of the decimal;"},
    {IDS_CMT_EDIT, "Edit Notification DBX%d.%d;"},
    {IDS_CMT_NOEDIT, "No Edit;"},
    {IDS_CMT_ACK, "Acknowledgement Notification DBX%d.%d;"},
    {IDS_CMT_NOACK, "No Acknowledgement;"},
    {IDS_CMT_NOPASSWORD, "No Password;"},
    {IDS_CMT_EDITPASSWORD, "Edit Requires Password;"},
    {IDS_CMT_REAL, "Real Double Word;"},
    {IDS_CMT_UDWORD, "Unsigned Double Word;"},
    {IDS_CMT_SDWORD, "Signed Double Word;"},
    {IDS_CMT_SWORD, "Signed Word;"},
    {IDS_CMT_UWORD, "Unsigned Word;"},
    {IDS_CMT_NODATA, "No Data;"},
    {IDS_CMT_VALUE, "Embedded Data Value: Move data for display here."},
};

} // namespace

// Scans the 23 rows in order and returns the first whose id matches. An id with no row, such as
// 121 or 122, which the enum skips, yields an empty view. The caller gets no error for an unknown
// id, only the empty result.
std::string_view LoadCommentTemplate(int nId) {
    const auto* it = std::find_if(std::begin(kCommentTable), std::end(kCommentTable),
                                  [nId](const CommentEntry& e) { return e.nId == nId; });
    return it == std::end(kCommentTable) ? std::string_view() : it->strText;
}
