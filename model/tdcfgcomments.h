#pragma once

#include <string_view>

// Ids of the comment templates that the writer puts into the file; they
// never change with the language. The interface's texts have a table and
// ids of their own in res/.
enum : int {
    IDS_CMT_LANGUAGE = 112,
    IDS_CMT_MODE = 113,
    IDS_CMT_COUNT = 114,
    IDS_CMT_FKEYS = 115,
    IDS_CMT_MSGSTART = 116,
    IDS_CMT_ENABLESTART = 117,
    IDS_CMT_PASSWORD = 118,
    IDS_CMT_CHARSET = 119,
    IDS_CMT_MSGHEADER = 120,
    IDS_CMT_DIGITS = 123,
    IDS_CMT_EDIT = 124,
    IDS_CMT_NOEDIT = 125,
    IDS_CMT_ACK = 126,
    IDS_CMT_NOACK = 127,
    IDS_CMT_NOPASSWORD = 128,
    IDS_CMT_EDITPASSWORD = 129,
    IDS_CMT_REAL = 130,
    IDS_CMT_UDWORD = 131,
    IDS_CMT_SDWORD = 132,
    IDS_CMT_SWORD = 133,
    IDS_CMT_UWORD = 134,
    IDS_CMT_NODATA = 135,
    IDS_CMT_VALUE = 136,
};

// Comment template nId (IDS_CMT_LANGUAGE..IDS_CMT_VALUE), a printf format;
// empty for an id that names no template.
std::string_view LoadCommentTemplate(int nId);
