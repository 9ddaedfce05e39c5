#include "tdcfgtables.h"

namespace {

constexpr std::string_view kLanguages[kLanguageCount] = {
    "English", "German", "French", "Italian", "Spanish", "Chinese",
};

constexpr std::string_view kCharSetNames[kCharSetCount] = {
    "Latin 1", "Latin 1 (Bold)", "Cyrillic", "Original RT22", "Bar Graph", "Simplified Chinese",
};

constexpr std::string_view kUpdateRates[kUpdateRateCount] = {
    "As fast as possible", "Every 1 second",   "Every 2 seconds",  "Every 3 seconds",
    "Every 4 seconds",     "Every 5 seconds",  "Every 6 seconds",  "Every 7 seconds",
    "Every 8 seconds",     "Every 9 seconds",  "Every 10 seconds", "Every 11 seconds",
    "Every 12 seconds",    "Every 13 seconds", "Every 14 seconds", "Every 15 seconds",
};

} // namespace

std::string_view GetLanguageName(int nLanguage) {
    if (nLanguage < 0 || nLanguage >= kLanguageCount)
        return {};
    return kLanguages[nLanguage];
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
    return kUpdateRates[nUpdateRate];
}
