#pragma once

#include <string_view>

// Number of entries in the language table.
constexpr int kLanguageCount = 6;
// Number of entries in the character-set name table.
constexpr int kCharSetCount = 6;
// Number of update interval codes (0..15).
constexpr int kUpdateRateCount = 16;
// Character-set code that is stored at name entry 5.
constexpr int kCharSetChinese = 256;
// The two Latin-1 sets, normal and bold.
constexpr int kCharSetLatin1 = 0;
constexpr int kCharSetLatin1Bold = 1;
// The two character-set codes that the parameter block holds without a
// character-set word: 3 is the default, 4 is told by a bit of byte 2.
constexpr int kCharSetOriginal = 3;
constexpr int kCharSetBarGraph = 4;

// The tables in index order, as the wizard's lists show them and the file's
// comments and tdcfg name them.
extern const char* const kLanguageNames[kLanguageCount];
extern const char* const kCharSetNames[kCharSetCount]; // by entry 0..5, not by code
extern const char* const kUpdateRateTexts[kUpdateRateCount];
// The translation context of each table's entries, under which the
// interface shows them in the user's language.
constexpr const char* kLanguageNamesContext = "TdCfgLanguages";
constexpr const char* kCharSetNamesContext = "TdCfgCharSets";
constexpr const char* kUpdateRateTextsContext = "TdCfgUpdateRates";

// Name of language index 0..5; empty outside that range.
std::string_view GetLanguageName(int nLanguage);

// True for the codes 0, 1, 2, 3, 4 and 256.
bool IsValidCharSet(int nCharSet);
// Entry 0..5 of the name table for a character-set code (256 gives 5); -1 for an unknown code.
int GetCharSetIndex(int nCharSet);
// Character-set code of name entry 0..5 (5 gives 256); -1 outside that range.
int GetCharSetCode(int nIndex);
// Name of a character-set code; empty for an unknown code.
std::string_view GetCharSetName(int nCharSet);

// Text of update interval code 0..15; empty outside that range.
std::string_view GetUpdateRateText(int nUpdateRate);
