// One term for one thing: every catalogue entry whose English holds a term
// of the glossary says it with the German stem the rest of the interface
// uses, so that a page never calls the enable flags "Meldungsfreigabe"
// while the next calls them "Freigabebits".
#include "tscatalogue.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <string>

namespace {

struct CTerm {
    const char* pszEnglish; // a regular expression, matched regardless of case
    const char* pszGerman;  // the stem, found regardless of case
};

// The original texts spell "acknowledge" without its c and "message" once
// with three s: both spellings count.
constexpr CTerm kGlossary[] = {
    {R"(\bdata block)", "Datenbaustein"},           {R"(\benable flag)", "Freigabebit"},
    {R"(\bmes+ages?\b|\bmessage\(s\))", "Meldung"}, {R"(\bac?knowledg)", "quittier"},
    {R"(\bfunction keys?\b)", "Funktionstaste"},
};

// Entries that hold a term and rightly say it otherwise, by English text,
// with the reason.
const std::map<QString, const char*> kExceptions = {
    {QStringLiteral("To begin configuring TD messages, click Next."),
     "the line has room for one short sentence, which names the configuring begun "
     "(\"Projektierung\"); the text above it names the messages"},
};

TEST(GlossaryTest, EveryEntryUsesTheGermanStemOfItsTerms) {
    const std::vector<CEntry> aEntries = ReadCatalogue(QStringLiteral(TDWIZARD_CATALOGUE));
    ASSERT_FALSE(aEntries.empty());
    std::string strMisses;
    int nMatched = 0;
    for (const CTerm& term : kGlossary) {
        const QRegularExpression english(QString::fromUtf8(term.pszEnglish),
                                         QRegularExpression::CaseInsensitiveOption);
        ASSERT_TRUE(english.isValid()) << term.pszEnglish;
        const QString strStem = QString::fromUtf8(term.pszGerman);
        for (const CEntry& entry : aEntries) {
            if (!english.match(entry.strSource).hasMatch())
                continue;
            ++nMatched;
            if (entry.strTranslation.contains(strStem, Qt::CaseInsensitive) ||
                kExceptions.contains(entry.strSource))
                continue;
            strMisses += entry.strContext.toStdString() + " \"" + entry.strSource.toStdString() +
                         "\" -> \"" + entry.strTranslation.toStdString() + "\" lacks " +
                         term.pszGerman + "\n";
        }
    }
    // The glossary's terms are the interface's own: a glossary that matches
    // nothing checks nothing.
    EXPECT_GT(nMatched, 0);
    EXPECT_EQ(strMisses, "");
}

// No German text holds an English word of the reasons, whichever box
// shows it: each of the model's reason templates included.
TEST(GlossaryTest, NoTranslationHoldsEnglishReasonWords) {
    static const QRegularExpression kEnglish(
        QStringLiteral(R"(\b(no|cannot|file|line|invalid|expected)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    std::string strFound;
    int nReasons = 0;
    for (const CEntry& entry : ReadCatalogue(QStringLiteral(TDWIZARD_CATALOGUE))) {
        nReasons += entry.strContext == u"TdCfgReasons" ? 1 : 0;
        if (const QRegularExpressionMatch match = kEnglish.match(entry.strTranslation);
            match.hasMatch())
            strFound += entry.strContext.toStdString() + " \"" +
                        entry.strTranslation.toStdString() +
                        "\": " + match.captured().toStdString() + "\n";
    }
    EXPECT_GT(nReasons, 0);
    EXPECT_EQ(strFound, "");
}

// The terms match the texts as they are spelt, misspellings included, and
// no longer word that merely begins like one.
TEST(GlossaryTest, TermsMatchTheTextsAsSpelt) {
    const auto matches = [](const char* pszPattern, const char* pszText) {
        return QRegularExpression(QString::fromUtf8(pszPattern),
                                  QRegularExpression::CaseInsensitiveOption)
            .match(QString::fromUtf8(pszText))
            .hasMatch();
    };
    EXPECT_TRUE(matches(kGlossary[3].pszEnglish, "User must aknowledge message"));
    EXPECT_TRUE(matches(kGlossary[3].pszEnglish, "Acknowledged"));
    EXPECT_TRUE(matches(kGlossary[2].pszEnglish, "where the messsage definitions"));
    EXPECT_TRUE(matches(kGlossary[2].pszEnglish, "Message(s)"));
    EXPECT_FALSE(matches(kGlossary[2].pszEnglish, "messenger"));
    EXPECT_TRUE(matches(kGlossary[0].pszEnglish, "Data Block ID"));
}

// An exception names an entry that is there and holds one of the terms, so
// the list cannot outlive the texts it excuses.
TEST(GlossaryTest, EveryExceptionIsAnEntryWithATerm) {
    const std::vector<CEntry> aEntries = ReadCatalogue(QStringLiteral(TDWIZARD_CATALOGUE));
    for (const auto& [strEnglish, pszReason] : kExceptions) {
        SCOPED_TRACE(strEnglish.toStdString() + ": " + pszReason);
        bool bFound = false;
        for (const CEntry& entry : aEntries) {
            for (const CTerm& term : kGlossary)
                bFound = bFound || (entry.strSource == strEnglish &&
                                    QRegularExpression(QString::fromUtf8(term.pszEnglish),
                                                       QRegularExpression::CaseInsensitiveOption)
                                        .match(entry.strSource)
                                        .hasMatch());
        }
        EXPECT_TRUE(bFound);
    }
}

} // namespace
