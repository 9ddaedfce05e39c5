// The German catalogue is complete: every entry translated, its
// placeholders kept, every text of the sources in it, and every text of the
// templates and the string table found under the context the interface
// looks it up with. The comment templates of the generated file are never
// in it.
#include "dlgtemplate.h"
#include "tdcfgcomments.h"
#include "tdguitest.h"
#include "tdqtresources.h"
#include "tdresources.h"
#include "tdstrings.h"
#include "tdtranslation.h"
#include "tscatalogue.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Name(const CEntry& entry) {
    return (entry.strContext + " \"" + entry.strSource + "\"").toStdString();
}

// The placeholders of a text in order: %d, %s, %x of the string table and
// %1, %2 of the code.
QStringList Placeholders(const QString& strText) {
    static const QRegularExpression kPlaceholder(QStringLiteral("%(?:[dsxX%]|\\d+)"));
    QStringList aFound;
    for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(strText))
        aFound << match.captured();
    return aFound;
}

// Every entry that is not done, one line each.
std::string Unfinished(const std::vector<CEntry>& aEntries) {
    std::string strOut;
    for (const CEntry& entry : aEntries) {
        if (!entry.strType.isEmpty())
            strOut += entry.strType.toStdString() + ": " + Name(entry) + "\n";
        else if (entry.strTranslation.isEmpty())
            strOut += "empty: " + Name(entry) + "\n";
    }
    return strOut;
}

TEST(CatalogueTest, EveryEntryIsTranslatedWithItsPlaceholders) {
    const std::vector<CEntry> aEntries = ReadCatalogue(QStringLiteral(TDWIZARD_CATALOGUE));
    ASSERT_FALSE(aEntries.empty());
    EXPECT_EQ(Unfinished(aEntries), "");
    for (const CEntry& entry : aEntries) {
        SCOPED_TRACE(Name(entry));
        // The string table fills its conversions in order, and %1 .. %n
        // are numbered: both keep their order.
        EXPECT_EQ(Placeholders(entry.strTranslation), Placeholders(entry.strSource));
        EXPECT_LE(entry.strTranslation.size(), kMaxStringChars);
    }
}

// lupdate over the sources, into a copy of the catalogue: a text added or
// changed in the code shows up unfinished, and one taken out as vanished.
TEST(CatalogueTest, HoldsEveryTextOfTheSources) {
    QTemporaryDir dir;
    const QString strCopy = dir.filePath(QStringLiteral("tdwizard_de.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TDWIZARD_CATALOGUE), strCopy));
    QStringList aArgs = QStringLiteral(TDWIZARD_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
    aArgs << QStringLiteral("-locations") << QStringLiteral("none")
          << QStringLiteral("@" TDWIZARD_LUPDATE_SOURCES) << QStringLiteral("-ts") << strCopy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TDWIZARD_LUPDATE), aArgs);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    EXPECT_EQ(Unfinished(ReadCatalogue(strCopy)), "")
        << "refresh the catalogue: cmake --build build --target update_translations";
}

TEST(CatalogueTest, TemplatesAndStringTableFindTheirTranslations) {
    std::map<std::pair<QString, QString>, QString> translations;
    std::map<QString, QString> contextOf;
    for (const CEntry& entry : ReadCatalogue(QStringLiteral(TDWIZARD_CATALOGUE))) {
        translations[{entry.strContext, entry.strSource}] = entry.strTranslation;
        contextOf[entry.strSource] = entry.strContext;
    }
    const CTdTranslationScope german(std::vector<std::string>{"de"});
    ASSERT_EQ(german.GetLanguage(), "de");

    // A template text that the catalogue holds must be there under the
    // template's own context, or the page would show it in English.
    const auto checkText = [&](const DlgTemplate& dlg, const char* pszContext,
                               const char* pszText) {
        const QString strText = QString::fromUtf8(pszText);
        if (strText.isEmpty() || !contextOf.contains(strText))
            return;
        SCOPED_TRACE("template " + std::to_string(dlg.nId) + " \"" + pszText + "\"");
        ASSERT_NE(pszContext, nullptr);
        const auto it = translations.find({QString::fromUtf8(pszContext), strText});
        ASSERT_NE(it, translations.end());
        EXPECT_EQ(QString::fromStdString(TranslateTd(pszContext, pszText)), it->second);
    };
    for (const int nId : {IDD_PAGE1, IDD_PAGE2, IDD_PAGE3, IDD_PAGE4, IDD_PAGE5, IDD_PAGE6,
                          IDD_PAGE7, IDD_EMBEDDED_DATA}) {
        const DlgTemplate* pDlg = FindDlgTemplate(nId);
        ASSERT_NE(pDlg, nullptr);
        checkText(*pDlg, pDlg->pszContext, pDlg->pszTitle);
        for (const CtlTemplate& ctl : pDlg->aControls) {
            checkText(*pDlg, pDlg->pszContext, ctl.pszText);
            // A list of the model's tables has a context of its own.
            for (const char* pszEntry : ctl.aEntries)
                checkText(*pDlg, ctl.pszEntryContext ? ctl.pszEntryContext : pDlg->pszContext,
                          pszEntry);
        }
    }

    for (int nId = 100; nId < 200; ++nId) {
        if (!HasTdString(nId))
            continue;
        SCOPED_TRACE("string " + std::to_string(nId));
        const QString strText = QString::fromStdString(LoadTdString(nId));
        const char* pszContext = GetTdStringContext(nId);
        ASSERT_NE(pszContext, nullptr);
        const auto it = translations.find({QString::fromUtf8(pszContext), strText});
        ASSERT_NE(it, translations.end());
        EXPECT_EQ(LoadTdQString(nId), it->second);
    }
    // A comment template: part of the file format, the same in every
    // language, and in no table of the interface.
    for (int nId = IDS_CMT_LANGUAGE; nId <= IDS_CMT_VALUE; ++nId) {
        const QString strText = QString::fromUtf8(LoadCommentTemplate(nId));
        if (strText.isEmpty())
            continue;
        SCOPED_TRACE("comment template " + std::to_string(nId));
        EXPECT_FALSE(contextOf.contains(strText));
        EXPECT_FALSE(HasTdString(nId));
    }
}

} // namespace
