#pragma once

#include <string>

// Longest text a string load returns, in bytes; the table's limit is 255
// including the terminator.
constexpr int kMaxStringChars = 254;

// Text of interface string nId (an IDS_ id of resource.h), in English, at
// most kMaxStringChars bytes; empty for an id the table does not hold.
std::string LoadTdString(int nId);

// True when the table holds an entry for nId.
bool HasTdString(int nId);

// Translation context of string nId, under which the interface looks up the
// text in the user's language; null for an id the table does not hold.
const char* GetTdStringContext(int nId);
