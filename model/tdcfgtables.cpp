/*
 * Defines the English name lists for languages, character sets and update intervals, and lookups
 * that return an empty view instead of reading outside them. TD_TR leaves each text as it is, so
 * the arrays hold plain strings while lupdate still sees the context. Character-set codes and name
 * entries differ only for Chinese: code 256 sits at entry 5, and GetCharSetIndex and
 * GetCharSetCode convert between the two.
 */
#include "tdcfgtables.h"

#include "tdcfgtrmark.h"

// Marked for translation, each list in its own context (named in the header).
const char* const kLanguageNames[kLanguageCount] = {
    TD_TR("TdCfgLanguages", "English"), TD_TR("TdCfgLanguages", "German"),
    TD_TR("TdCfgLanguages", "French"),  TD_TR("TdCfgLanguages", "Italian"),
    TD_TR("TdCfgLanguages", "Spanish"), TD_TR("TdCfgLanguages", "Chinese"),
};

const char* const kCharSetNames[kCharSetCount] = {
    TD_TR("TdCfgCharSets", "Latin 1"),   TD_TR("TdCfgCharSets", "Latin 1 (Bold)"),
    TD_TR("TdCfgCharSets", "Cyrillic"),  TD_TR("TdCfgCharSets", "Original RT22"),
    TD_TR("TdCfgCharSets", "Bar Graph"), TD_TR("TdCfgCharSets", "Simplified Chinese"),
};

const char* const kUpdateRateTexts[kUpdateRateCount] = {
    TD_TR("TdCfgUpdateRates", "As fast as possible"), TD_TR("TdCfgUpdateRates", "Every 1 second"),
    TD_TR("TdCfgUpdateRates", "Every 2 seconds"),     TD_TR("TdCfgUpdateRates", "Every 3 seconds"),
    TD_TR("TdCfgUpdateRates", "Every 4 seconds"),     TD_TR("TdCfgUpdateRates", "Every 5 seconds"),
    TD_TR("TdCfgUpdateRates", "Every 6 seconds"),     TD_TR("TdCfgUpdateRates", "Every 7 seconds"),
    TD_TR("TdCfgUpdateRates", "Every 8 seconds"),     TD_TR("TdCfgUpdateRates", "Every 9 seconds"),
    TD_TR("TdCfgUpdateRates", "Every 10 seconds"),    TD_TR("TdCfgUpdateRates", "Every 11 seconds"),
    TD_TR("TdCfgUpdateRates", "Every 12 seconds"),    TD_TR("TdCfgUpdateRates", "Every 13 seconds"),
    TD_TR("TdCfgUpdateRates", "Every 14 seconds"),    TD_TR("TdCfgUpdateRates", "Every 15 seconds"),
};

std::string_view GetLanguageName(int nLanguage) {
    if (nLanguage < 0 || nLanguage >= kLanguageCount)
        return {};
    return kLanguageNames[nLanguage];
}

bool IsValidCharSet(int nCharSet) {
    return GetCharSetIndex(nCharSet) >= 0;
}

int GetCharSetIndex(int nCharSet) {
    // Codes 0..4 are their own entry index.
    if (nCharSet >= 0 && nCharSet <= 4)
        return nCharSet;
    // Code 256 maps to entry 5; any other code, such as 5, gives -1.
    if (nCharSet == kCharSetChinese)
        return 5;
    return -1;
}

int GetCharSetCode(int nIndex) {
    if (nIndex >= 0 && nIndex <= 4)
        return nIndex;
    // Entry 5 gives back 256, so GetCharSetCode(GetCharSetIndex(c)) returns c for every valid
    // code.
    if (nIndex == 5)
        return kCharSetChinese;
    return -1;
}

std::string_view GetCharSetName(int nCharSet) {
    int nIndex = GetCharSetIndex(nCharSet);
    // An unknown code yields an empty view rather than indexing the table with -1.
    return nIndex < 0 ? std::string_view() : kCharSetNames[nIndex];
}

std::string_view GetUpdateRateText(int nUpdateRate) {
    if (nUpdateRate < 0 || nUpdateRate >= kUpdateRateCount)
        return {};
    return kUpdateRateTexts[nUpdateRate];
}
