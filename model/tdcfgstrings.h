#pragma once

#include <string>

// Ids of the comment templates that the writer puts into the file; they
// never change with the language. The interface's texts have their ids
// beside the dialogs' control ids.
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

// Longest text a string load returns, in bytes; the table's limit is 255
// including the terminator.
constexpr int kMaxStringChars = 254;

// Text of string nId (103..139, any entry of the table), at most kMaxStringChars bytes; empty for
// an id the table does not hold.
std::string LoadTdString(int nId);

// True when the table holds an entry for nId.
bool HasTdString(int nId);

// Translation context of string nId, under which the interface looks up the
// text in the user's language; null for a comment template of the
// generated file, which is never translated, and for an id the table does
// not hold.
const char* GetTdStringContext(int nId);
