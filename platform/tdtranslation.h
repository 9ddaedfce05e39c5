#pragma once

#include "tdcfgtext.h"

#include <memory>
#include <string>
#include <vector>

// The interface in the user's language: the program's compiled-in catalogue
// for the first of the given UI languages that it has (GetTdUiLanguages(),
// most wanted first), and the toolkit's own translations for that same
// language where they are installed, so that the standard buttons and the
// file dialog speak it too. Where no catalogue matches before English,
// nothing is installed and the interface stays English. Both are removed
// when the scope ends.
class CTdTranslationScope {
public:
    explicit CTdTranslationScope(const std::vector<std::string>& aUiLanguages);
    ~CTdTranslationScope();
    CTdTranslationScope(const CTdTranslationScope&) = delete;
    CTdTranslationScope& operator=(const CTdTranslationScope&) = delete;
    CTdTranslationScope(CTdTranslationScope&&) = delete;
    CTdTranslationScope& operator=(CTdTranslationScope&&) = delete;

    // The language of the catalogue in force ("de"), or empty for English.
    std::string GetLanguage() const;
    // True when the toolkit's own translations for that language were found.
    bool HasToolkitTranslation() const;

    class CImpl;

private:
    std::unique_ptr<CImpl> m_pImpl;
};

// The user's interface languages as the desktop gives them (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), most wanted first, such as "de-DE".
std::vector<std::string> GetTdUiLanguages();

// Text in the language in force, UTF-8: pszText looked up under pszContext,
// or the text itself when the context is null or the catalogue lacks it.
std::string TranslateTd(const char* pszContext, const char* pszText);

// A reason of the model in the language in force: its template translated,
// then filled with its arguments as they stand; the reasons that follow it
// each after "; ".
std::string TranslateTdText(const CTdCfgText& text);
