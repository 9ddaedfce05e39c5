#pragma once

#include "tdcfgtext.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

// The interface in the user's language: the program's compiled-in catalogue
// for the first of the given UI languages that it has (QLocale's
// uiLanguages(), most wanted first), and Qt's own translations for that same
// language where they are installed, so that the standard buttons and the
// file dialog speak it too. Where no catalogue matches before English,
// nothing is installed and the interface stays English. Both are removed
// when the scope ends.
class CTdTranslationScope {
public:
    explicit CTdTranslationScope(const QStringList& aUiLanguages);
    ~CTdTranslationScope();
    CTdTranslationScope(const CTdTranslationScope&) = delete;
    CTdTranslationScope& operator=(const CTdTranslationScope&) = delete;

    // The language of the catalogue in force ("de"), or empty for English.
    QString GetLanguage() const { return m_strLanguage; }
    // True when Qt's own translations for that language were found.
    bool HasQtTranslation() const { return m_bQt; }

private:
    QTranslator m_catalogue;
    QTranslator m_qt;
    QString m_strLanguage;
    bool m_bQt = false;
};

// Text in the language in force: pszText looked up under pszContext, or the
// text itself when the context is null or the catalogue lacks it.
QString TranslateTd(const char* pszContext, const char* pszText);

// A reason of the model in the language in force: its template translated,
// then filled with its arguments as they stand; the reasons that follow it
// each after "; ".
QString TranslateTdText(const CTdCfgText& text);
