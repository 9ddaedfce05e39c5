// Every message box the wizard shows, built in German, speaks German: the
// reader's and the writer's reasons go through the catalogue like every
// other text, inside the boxes that show them. The system's own text
// (strerror) is left out: it comes in the locale the machine has.
#include "resource.h"
#include "tdcfgreadresult.h"
#include "tdmodalscript.h"
#include "tdqtresources.h"
#include "tdresources.h"
#include "tdtranslation.h"
#include "wizardfixture.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using WordingTest = WizardTest;

// The English words of the reasons that no German box may hold, each named
// where found; empty when there is none. strPath, which may hold anything,
// is taken out first.
std::string EnglishIn(QString strText, const std::string& strPath) {
    static const QRegularExpression kEnglish(
        QStringLiteral(R"(\b(no|cannot|file|line|invalid|expected)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    strText.replace(QString::fromStdString(strPath), QStringLiteral("<Pfad>"));
    std::string strFound;
    for (const QRegularExpressionMatch& match : kEnglish.globalMatch(strText))
        strFound += "\"" + match.captured().toStdString() + "\" ";
    return strFound.empty() ? std::string() : strFound + "in \"" + strText.toStdString() + "\"";
}

// The reason with the system's own text taken out.
CTdCfgText WithoutSystemText(CTdCfgText text) {
    for (std::string& strArg : text.m_aArgs) {
        for (int nErrno = 1; nErrno < 256; ++nErrno) {
            if (strArg == std::strerror(nErrno))
                strArg = "(System)";
        }
    }
    for (CTdCfgText& more : text.m_aMore)
        more = WithoutSystemText(more);
    return text;
}

struct CReadCase {
    const char* pszName;
    std::string strText;
    ETdCfgReadStatus eStatus;
};

// A file argument the reader refuses: the question, with the line and the
// reason, is German from its first word to its last, and still asks last.
TEST_F(WordingTest, ReaderFailuresAreAskedInGerman) {
    const CTdTranslationScope german(std::vector<std::string>{"de"});
    ASSERT_EQ(german.GetLanguage(), "de");
    const CReadCase aCases[] = {
        {"no header", "// notes\r\n", ETdCfgReadStatus::NoHeader},
        {"no number", "DATA_BLOCK DB x\r\n", ETdCfgReadStatus::NoDbNumber},
        {"no BEGIN", "DATA_BLOCK DB 4\r\nSTRUCT\r\n", ETdCfgReadStatus::NoBegin},
        {"not text", std::string("DATA_BLOCK DB 4\r\n\0", 18), ETdCfgReadStatus::NotText},
        {"missing byte", "DATA_BLOCK DB 4\r\nBEGIN\r\n", ETdCfgReadStatus::MissingByte},
        {"no value", "DATA_BLOCK DB 4\r\nBEGIN\r\n  VB2 := ;\r\n", ETdCfgReadStatus::NoValue},
        {"bad count",
         "DATA_BLOCK DB 4\r\nBEGIN\r\n  VB2 := B#16#10;\r\n  VB3 := B#16#0;\r\n"
         "  VB4 := B#16#0;\r\n",
         ETdCfgReadStatus::BadMsgCount},
    };
    const std::string strPath = PathOf("ziel.awl");
    for (const CReadCase& c : aCases) {
        SCOPED_TRACE(c.pszName);
        {
            std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
            ASSERT_NE(pFile, nullptr);
            std::fwrite(c.strText.data(), 1, c.strText.size(), pFile);
            std::fclose(pFile);
        }
        CTdCfgData d;
        CTdCfgReadResult result;
        ASSERT_FALSE(d.ReadAwlFile(strPath, &result));
        EXPECT_EQ(result.m_eStatus, c.eStatus) << result.DescribeWithWhat();

        CTdModalScript script;
        script.Answer(TDID_NO);
        Start(strPath);
        ASSERT_EQ(script.GetBoxes().size(), 1u);
        const QString strBox = QString::fromStdString(script.GetBoxes()[0].strText);
        EXPECT_EQ(EnglishIn(strBox, strPath), "");
        EXPECT_TRUE(strBox.endsWith(QStringLiteral("Möchten Sie trotzdem fortfahren?")))
            << strBox.toStdString();
        if (result.m_nLine > 0) {
            EXPECT_TRUE(strBox.contains(QStringLiteral("Zeile %1: ").arg(result.m_nLine)))
                << strBox.toStdString();
        }
        m_pWizard.reset();
    }
}

// A destination the writer cannot replace: the reason under "cannot create"
// is German, whatever failed.
TEST_F(WordingTest, WriterFailuresAreToldInGerman) {
    const CTdTranslationScope german(std::vector<std::string>{"de"});
    const std::string strFolder = PathOf("ordner");
    ASSERT_EQ(mkdir(strFolder.c_str(), 0700), 0);
    const std::string strFifo = PathOf("rohr");
    ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0);
    const std::string astrDestinations[] = {
        "",                            // no name
        strFolder,                     // a directory
        strFifo,                       // not a regular file
        PathOf("fehlt") + "/ziel.awl", // no folder for the temporary file
    };
    for (const std::string& strDestination : astrDestinations) {
        SCOPED_TRACE(strDestination);
        CTdCfgData d;
        d.SetDefaults();
        d.m_strFileName = strDestination;
        CTdCfgText reason;
        ASSERT_FALSE(d.WriteAwlFile(&reason));
        ASSERT_FALSE(reason.IsEmpty());
        // As page 7 shows it.
        const QString strBox = LoadTdQString(IDS_CANNOT_CREATE) + QLatin1Char('\n') +
                               QString::fromStdString(TranslateTdText(WithoutSystemText(reason)));
        EXPECT_EQ(EnglishIn(strBox, strDestination.empty() ? "\x01" : strDestination), "");
        EXPECT_NE(strBox.toStdString().find("Die Zieldatei kann nicht erstellt werden."),
                  std::string::npos);
    }
}

// The pages' refusals and questions, the data exchange's reports and the
// boxes of page 7 and the save dialog.
TEST_F(WordingTest, RefusalsAndQuestionsAreGerman) {
    const CTdTranslationScope german(std::vector<std::string>{"de"});
    QStringList aTexts;
    for (const int nId :
         {IDS_NO_FILE, IDS_CANNOT_CREATE, IDS_OVERLAP, IDS_ASK_POINTER, IDS_NOT_AWL})
        aTexts << LoadTdQString(nId);
    aTexts << QCoreApplication::translate("CTdDataExchange", "Please enter an integer.")
           << QCoreApplication::translate("CTdDataExchange",
                                          "Please enter no more than %1 characters.")
           << QCoreApplication::translate("CTdDataExchange",
                                          "Please enter an integer between %1 and %2.")
           << QCoreApplication::translate(
                  "CTdEmbeddedDataDlg",
                  "There is no enough room for your selection at the current position")
           << QCoreApplication::translate("CTdCfgPage7", "The file %1 was created successfully!")
           << QCoreApplication::translate("CTdCfgSaveDlg",
                                          "%1 already exists.\nDo you want to replace it?");
    for (const QString& strText : aTexts)
        EXPECT_EQ(EnglishIn(strText, "\x01"), "");
}

} // namespace
