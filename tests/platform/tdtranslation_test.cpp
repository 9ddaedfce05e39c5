// The choice of the interface language: our catalogue for the first UI
// language it has, Qt's own translations for that same language only, and
// English where nothing matches.
#include "tdguitest.h"
#include "tdtranslation.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

using TranslationTest = CTdGuiTest;

// A text of ours and one of Qt's standard buttons as they read now.
QString OurText() {
    return QCoreApplication::translate("CTdWizardSheet", "Next >");
}

QString QtText() {
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

TEST_F(TranslationTest, TheFirstLanguageWithACatalogueChooses) {
    const struct {
        const char* pszWhat;
        std::vector<std::string> aUiLanguages;
        const char* pszLanguage; // catalogue in force, "" for English
    } aCases[] = {
        {"German locale", TdLanguages(QLocale(QLocale::German, QLocale::Germany).uiLanguages()),
         "de"},
        {"Austrian German, by its language",
         TdLanguages(QLocale(QLocale::German, QLocale::Austria).uiLanguages()), "de"},
        {"LANGUAGE=fr:de: ours German, and Qt's German too, not French", {"fr", "de"}, "de"},
        {"LANGUAGE=en:de: English comes first", {"en", "de"}, ""},
        {"C locale", TdLanguages(QLocale::c().uiLanguages()), ""},
        {"a language without a catalogue", {"fr-FR", "fr"}, ""},
        {"none at all", {}, ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        {
            const CTdTranslationScope scope(c.aUiLanguages);
            EXPECT_EQ(scope.GetLanguage(), c.pszLanguage);
            if (*c.pszLanguage) {
                EXPECT_EQ(OurText(), "Weiter >");
                // Qt's translations are installed with the tests' packages.
                EXPECT_TRUE(scope.HasToolkitTranslation());
                EXPECT_EQ(QtText(), "&Ja");
            } else {
                EXPECT_EQ(OurText(), "Next >");
                EXPECT_FALSE(scope.HasToolkitTranslation());
                EXPECT_EQ(QtText(), "&Yes");
            }
        }
        // The scope takes its translations away again.
        EXPECT_EQ(OurText(), "Next >");
        EXPECT_EQ(QtText(), "&Yes");
    }
}

} // namespace
