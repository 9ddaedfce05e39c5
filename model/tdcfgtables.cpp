#include "tdcfgtables.h"

#include "tdcfgtrmark.h"

// Marked for translation in the context of the page that lists them.
const char* const kLanguageNames[kLanguageCount] = {
    TD_TR("CTdCfgPage2", "English"), TD_TR("CTdCfgPage2", "German"),
    TD_TR("CTdCfgPage2", "French"),  TD_TR("CTdCfgPage2", "Italian"),
    TD_TR("CTdCfgPage2", "Spanish"), TD_TR("CTdCfgPage2", "Chinese"),
};

const char* const kCharSetNames[kCharSetCount] = {
    TD_TR("CTdCfgPage2", "Latin 1"),   TD_TR("CTdCfgPage2", "Latin 1 (Bold)"),
    TD_TR("CTdCfgPage2", "Cyrillic"),  TD_TR("CTdCfgPage2", "Original RT22"),
    TD_TR("CTdCfgPage2", "Bar Graph"), TD_TR("CTdCfgPage2", "Simplified Chinese"),
};

const char* const kUpdateRateTexts[kUpdateRateCount] = {
    TD_TR("CTdCfgPage4", "As fast as possible"), TD_TR("CTdCfgPage4", "Every 1 second"),
    TD_TR("CTdCfgPage4", "Every 2 seconds"),     TD_TR("CTdCfgPage4", "Every 3 seconds"),
    TD_TR("CTdCfgPage4", "Every 4 seconds"),     TD_TR("CTdCfgPage4", "Every 5 seconds"),
    TD_TR("CTdCfgPage4", "Every 6 seconds"),     TD_TR("CTdCfgPage4", "Every 7 seconds"),
    TD_TR("CTdCfgPage4", "Every 8 seconds"),     TD_TR("CTdCfgPage4", "Every 9 seconds"),
    TD_TR("CTdCfgPage4", "Every 10 seconds"),    TD_TR("CTdCfgPage4", "Every 11 seconds"),
    TD_TR("CTdCfgPage4", "Every 12 seconds"),    TD_TR("CTdCfgPage4", "Every 13 seconds"),
    TD_TR("CTdCfgPage4", "Every 14 seconds"),    TD_TR("CTdCfgPage4", "Every 15 seconds"),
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
    if (nCharSet >= 0 && nCharSet <= 4)
        return nCharSet;
    if (nCharSet == kCharSetChinese)
        return 5;
    return -1;
}

int GetCharSetCode(int nIndex) {
    if (nIndex >= 0 && nIndex <= 4)
        return nIndex;
    if (nIndex == 5)
        return kCharSetChinese;
    return -1;
}

std::string_view GetCharSetName(int nCharSet) {
    int nIndex = GetCharSetIndex(nCharSet);
    return nIndex < 0 ? std::string_view() : kCharSetNames[nIndex];
}

std::string_view GetUpdateRateText(int nUpdateRate) {
    if (nUpdateRate < 0 || nUpdateRate >= kUpdateRateCount)
        return {};
    return kUpdateRateTexts[nUpdateRate];
}
