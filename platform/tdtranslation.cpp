#include "tdtranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

CTdTranslationScope::CTdTranslationScope(const QStringList& aUiLanguages) {
    for (const QString& strLanguage : aUiLanguages) {
        // QLocale turns "de-AT" and "de_AT.UTF-8" alike into a locale whose
        // names are tried from the most specific down to "de".
        const QLocale locale(strLanguage);
        // English is the interface's own language: wanted before any other,
        // it needs no catalogue.
        if (locale.language() == QLocale::English)
            break;
        if (locale.language() == QLocale::C)
            continue;
        if (m_catalogue.load(locale, QStringLiteral("tdwizard"), QStringLiteral("_"),
                             QStringLiteral(":/i18n"))) {
            m_strLanguage = m_catalogue.language();
            break;
        }
    }
    if (m_strLanguage.isEmpty())
        return;
    QCoreApplication::installTranslator(&m_catalogue);
    // Qt's own follow the language our catalogue matched, never the locale
    // alone: with French before German, the standard buttons must not be
    // French around German pages.
    m_bQt = m_qt.load(QLocale(m_strLanguage), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_bQt)
        QCoreApplication::installTranslator(&m_qt);
}

CTdTranslationScope::~CTdTranslationScope() {
    if (m_bQt)
        QCoreApplication::removeTranslator(&m_qt);
    if (!m_strLanguage.isEmpty())
        QCoreApplication::removeTranslator(&m_catalogue);
}

QString TranslateTd(const char* pszContext, const char* pszText) {
    if (!pszContext || !*pszText)
        return QString::fromUtf8(pszText);
    return QCoreApplication::translate(pszContext, pszText);
}

QString TranslateTdText(const CTdCfgText& text) {
    // The model fills the template, so that an argument is placed the same
    // way in every language.
    const QString strTemplate =
        TranslateTd(kTdCfgTextContext, text.m_pszTemplate ? text.m_pszTemplate : "");
    QString strText = QString::fromStdString(FillTdText(strTemplate.toStdString(), text.m_aArgs));
    for (const CTdCfgText& more : text.m_aMore)
        strText += QStringLiteral("; ") + TranslateTdText(more);
    return strText;
}
