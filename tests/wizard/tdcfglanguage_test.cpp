// The interface follows the locale: German pages, messages and standard
// buttons for a German locale, English for the C locale.
#include "resource.h"
#include "tdmodal.h"
#include "tdmodalscript.h"
#include "tdqtresources.h"
#include "tdresources.h"
#include "tdtranslation.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

using LanguageTest = WizardTest;

TEST_F(LanguageTest, GermanLocaleGivesGermanTextsAndTheCLocaleEnglish) {
    const struct {
        const char* pszWhat;
        QLocale locale;
        const char* pszFileLabel;
        const char* apszButtons[4]; // Back, Next, Finish, Cancel
        const char* pszNoFile;
        const char* pszInteger;
        const char* pszNotAwl;
        const char* apszAnswers[2]; // Yes, No
    } aCases[] = {
        {"German",
         QLocale(QLocale::German, QLocale::Germany),
         "Zieldatei",
         {"< Zurück", "Weiter >", "Fertig stellen", "Abbrechen"},
         "Bitte geben Sie eine Zieldatei an.",
         "Bitte geben Sie eine ganze Zahl ein.",
         "Die gewählte Datei ist keine gültige AWL-Datei mit Dispomat-Daten.\n"
         "Möchten Sie trotzdem fortfahren?",
         {"&Ja", "&Nein"}},
        {"C",
         QLocale::c(),
         "Destination file",
         {"< Back", "Next >", "Finish", "Cancel"},
         "File name was not selected",
         "Please enter an integer.",
         "File you have selected is not correct .AWL file with Dispomat data.\n"
         "Do you want to continue?",
         {"&Yes", "&No"}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        // The scope picks the languages from the locale's interface languages and lasts one pass,
        // so the wizard and the real box below are both made under it.
        const CTdTranslationScope scope(TdLanguages(c.locale.uiLanguages()));
        {
            // The script exists only in this block; after it ends, the box below is shown for
            // real.
            CTdModalScript script;
            CTdCfgWizard& wizard = Start();
            EXPECT_EQ(FindControl<QLabel>(&wizard, IDC_P1_FILE_LABEL)->text(),
                      QString::fromUtf8(c.pszFileLabel));
            QPushButton* apButtons[] = {
                GetTdQtSheet(wizard)->GetBackButton(), GetTdQtSheet(wizard)->GetNextButton(),
                GetTdQtSheet(wizard)->GetFinishButton(), GetTdQtSheet(wizard)->GetCancelButton()};
            // The order is Back, Next, Finish, Cancel, as in apszButtons.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(apButtons[i]->text(), QString::fromUtf8(c.apszButtons[i]));
            // A message of the string table and one of the data exchange.
            Next();
            TypeInto(IDC_P1_FILENAME, PathOf("x.awl"));
            TypeInto(IDC_P1_DBNUMBER, "abc");
            Next();
            ASSERT_EQ(script.GetBoxes().size(), 2u);
            EXPECT_EQ(script.GetBoxes()[0].strText, QString::fromUtf8(c.pszNoFile));
            EXPECT_EQ(script.GetBoxes()[1].strText, QString::fromUtf8(c.pszInteger));
            // The wizard goes before the real box and before the next pass starts a new one.
            m_pWizard.reset();
        }
        // A real box: its text and Qt's standard buttons speak the same language.
        QString strText;
        QStringList aAnswers;
        // The zero timer fires inside the modal loop of TdMessageBox, reads the box, and clicks
        // No, which is why TDID_NO is expected; a failed ASSERT leaves only the lambda.
        QTimer::singleShot(0, [&] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(pBox, nullptr);
            strText = pBox->text();
            // Yes and No are Qt's standard buttons, so their texts, with "&" marking the access
            // key, show that Qt's own translation follows the locale too.
            aAnswers = {pBox->button(QMessageBox::Yes)->text(),
                        pBox->button(QMessageBox::No)->text()};
            pBox->button(QMessageBox::No)->click();
        });
        EXPECT_EQ(TdMessageBox(LoadTdText(IDS_NOT_AWL), TDMB_YESNO | TDMB_ICONQUESTION), TDID_NO);
        EXPECT_EQ(strText, QString::fromUtf8(c.pszNotAwl));
        EXPECT_EQ(aAnswers, QStringList({QString::fromUtf8(c.apszAnswers[0]),
                                         QString::fromUtf8(c.apszAnswers[1])}));
    }
}

} // namespace
