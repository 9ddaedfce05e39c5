#include "tdcfgwizard.h"

#include "dlgtemplate.h"
#include "resource.h"
#include "tdcfgfilecheck.h"
#include "tdcfgreadresult.h"
#include "tdmodal.h"
#include "tdresources.h"
#include "tdtranslation.h"

#include <QCoreApplication>

CTdCfgWizard::CTdCfgWizard(QWidget* pParent, bool bNoFileArg, const std::string& strFileArg)
    : CTdWizardSheet(LoadTdQString(IDS_CAPTION), pParent), m_page1(m_data, bNoFileArg),
      m_page2(m_data, bNoFileArg), m_page3(m_data, bNoFileArg), m_page4(m_data, bNoFileArg),
      m_page5(m_data, bNoFileArg), m_page6(m_data, bNoFileArg), m_page7(m_data, bNoFileArg),
      m_bNoFileArg(bNoFileArg) {
    setWindowIcon(LoadTdIcon(IDI_APP));
    // Each page is a panel named by its subject, which a screen reader
    // speaks when the focus enters the page; the window title stays the same
    // on every page.
    static const char* const kPageNames[] = {
        QT_TRANSLATE_NOOP("CTdCfgWizard", "Destination file and data block"),
        QT_TRANSLATE_NOOP("CTdCfgWizard", "Display type, language and character set"),
        QT_TRANSLATE_NOOP("CTdCfgWizard", "Menus and password"),
        QT_TRANSLATE_NOOP("CTdCfgWizard", "Function keys and update rate"),
        QT_TRANSLATE_NOOP("CTdCfgWizard", "Message size and count"),
        QT_TRANSLATE_NOOP("CTdCfgWizard", "Data block layout"),
        QT_TRANSLATE_NOOP("CTdCfgWizard", "Message texts"),
    };
    const char* const* ppszName = kPageNames;
    for (CTdPage* pPage : std::initializer_list<CTdPage*>{&m_page1, &m_page2, &m_page3, &m_page4,
                                                          &m_page5, &m_page6, &m_page7}) {
        pPage->setAccessibleName(QCoreApplication::translate("CTdCfgWizard", *ppszName++));
        AddPage(pPage);
    }
    m_data.SetDefaults();
    if (!bNoFileArg) {
        // A file that is no wizard file leaves the record as the failed read
        // left it; the user is asked before the wizard runs, since the path
        // is still the destination. A file that does not exist yet is
        // created on Finish. A pipe or a device is refused unopened: opening
        // it could wait for ever before any window shows.
        CTdCfgReadResult result;
        if (TdCfgPathExists(strFileArg) &&
            !m_data.ReadAwlFile(strFileArg, &result, ETdCfgOpenMode::RegularFileOnly)) {
            const QString strReason = TranslateTdText(result.GetReason());
            m_strFileArgProblem =
                (result.m_nLine > 0 ? QCoreApplication::translate("CTdCfgWizard", "Line %1: %2")
                                          .arg(result.m_nLine)
                                          .arg(strReason)
                                    : strReason)
                    .toStdString();
        }
        m_data.m_strFileName = strFileArg;
    }
}

bool CTdCfgWizard::ConfirmFileArg() const {
    if (m_strFileArgProblem.empty())
        return true;
    // The statement, then the reason, and the question last, where the
    // buttons answer it.
    const QString strAsk = LoadTdQString(IDS_NOT_AWL);
    const qsizetype nQuestion = strAsk.lastIndexOf(QLatin1Char('\n')) + 1;
    const QString strText = strAsk.left(nQuestion) + QString::fromStdString(m_strFileArgProblem) +
                            QLatin1Char('\n') + strAsk.mid(nQuestion);
    return TdMessageBox(strText, TDMB_YESNO | TDMB_ICONQUESTION) == TDID_YES;
}

void RunTdCfgWizard(bool bNoFileArg, const std::string& strFileArg) {
    CTdCfgWizard sheet(nullptr, bNoFileArg, strFileArg);
    // Declined: the program ends and writes nothing.
    if (sheet.ConfirmFileArg())
        sheet.DoModal();
}
