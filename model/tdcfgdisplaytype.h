#pragma once

#include "tdcfgtables.h"
#include "tdcfgtrmark.h"

class CTdCfgData;

// The character set a ZR08 always has ("Original RT22").
constexpr int kZr08CharSet = kCharSetOriginal;
// A ZR08 speaks the first this many languages of the language table.
constexpr int kZr08LanguageCount = 2;

// The two display types a record can be for.
enum class ETdCfgDisplayType { Zr08, Rt22 };

// Their names, as the display-type page offers them and tdcfg shows them;
// the RT22's is translated in that page's context.
constexpr const char* kZr08Name = "ZR08";
constexpr const char* kRt22Name = TD_TR("CTdCfgPage2", "RT22 from Kelvane");

// The display type of a record: a ZR08 when it has the ZR08's character set
// (code 3) and one of its two languages (index 0 or 1), an RT22 otherwise.
ETdCfgDisplayType GetDisplayType(const CTdCfgData& d);
