#include "tdtranslation.h"

#include "tdqttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

class CTdTranslationScope::CImpl {
public:
    QTranslator m_catalogue;
    QTranslator m_qt;
    QString m_strLanguage;
    bool m_bQt = false;
};

// Outside any namespace, as the resource registration requires: the
// catalogue is compiled into this static library, and only a call keeps it
// from being left out of the program.
static void InitTdCatalogue() {
    static const bool bDone = [] {
        Q_INIT_RESOURCE(tdwizard_i18n);
        return true;
    }();
    static_cast<void>(bDone);
}

CTdTranslationScope::CTdTranslationScope(const std::vector<std::string>& aUiLanguages)
    : m_pImpl(std::make_unique<CImpl>()) {
    CImpl& impl = *m_pImpl;
    InitTdCatalogue();
    for (const std::string& strLanguage : aUiLanguages) {
        // QLocale turns "de-AT" and "de_AT.UTF-8" alike into a locale whose
        // names are tried from the most specific down to "de".
        const QLocale locale(QString::fromStdString(strLanguage));
        // English is the interface's own language: wanted before any other,
        // it needs no catalogue.
        if (locale.language() == QLocale::English)
            break;
        if (locale.language() == QLocale::C)
            continue;
        if (impl.m_catalogue.load(locale, QStringLiteral("tdwizard"), QStringLiteral("_"),
                                  QStringLiteral(":/i18n"))) {
            impl.m_strLanguage = impl.m_catalogue.language();
            break;
        }
    }
    if (impl.m_strLanguage.isEmpty())
        return;
    QCoreApplication::installTranslator(&impl.m_catalogue);
    // Qt's own follow the language our catalogue matched, never the locale
    // alone: with French before German, the standard buttons must not be
    // French around German pages.
    impl.m_bQt =
        impl.m_qt.load(QLocale(impl.m_strLanguage), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (impl.m_bQt)
        QCoreApplication::installTranslator(&impl.m_qt);
}

CTdTranslationScope::~CTdTranslationScope() {
    if (m_pImpl->m_bQt)
        QCoreApplication::removeTranslator(&m_pImpl->m_qt);
    if (!m_pImpl->m_strLanguage.isEmpty())
        QCoreApplication::removeTranslator(&m_pImpl->m_catalogue);
}

std::string CTdTranslationScope::GetLanguage() const {
    return m_pImpl->m_strLanguage.toStdString();
}

bool CTdTranslationScope::HasToolkitTranslation() const {
    return m_pImpl->m_bQt;
}

std::vector<std::string> GetTdUiLanguages() {
    std::vector<std::string> aLanguages;
    for (const QString& strLanguage : QLocale::system().uiLanguages())
        aLanguages.push_back(strLanguage.toStdString());
    return aLanguages;
}

QString TranslateTdQ(const char* pszContext, const char* pszText) {
    if (!pszContext || !*pszText)
        return QString::fromUtf8(pszText);
    return QCoreApplication::translate(pszContext, pszText);
}

std::string TranslateTd(const char* pszContext, const char* pszText) {
    return TranslateTdQ(pszContext, pszText).toStdString();
}

std::string TranslateTdText(const CTdCfgText& text) {
    // The model fills the template, so that an argument is placed the same
    // way in every language.
    std::string strText = FillTdText(
        TranslateTd(kTdCfgTextContext, text.m_pszTemplate ? text.m_pszTemplate : ""), text.m_aArgs);
    for (const CTdCfgText& more : text.m_aMore)
        strText += "; " + TranslateTdText(more);
    return strText;
}
