#include "tdcfgwizard.h"

#include "dlgtemplate.h"
#include "resource.h"
#include "tdcfgfilecheck.h"
#include "tdcfgreadresult.h"
#include "tdcfgtext.h"
#include "tdcfgtrmark.h"
#include "tdmodal.h"
#include "tdresources.h"
#include "tdtranslation.h"

#include <string>

CTdCfgWizard::CTdCfgWizard(bool bNoFileArg, const std::string& strFileArg)
    : CTdWizardSheet(LoadTdText(IDS_CAPTION)), m_page1(m_data, bNoFileArg),
      m_page2(m_data, bNoFileArg), m_page3(m_data, bNoFileArg), m_page4(m_data, bNoFileArg),
      m_page5(m_data, bNoFileArg), m_page6(m_data, bNoFileArg), m_page7(m_data, bNoFileArg),
      m_bNoFileArg(bNoFileArg) {
    SetIcon(IDI_APP);
    // Each page is a panel named by its subject, which a screen reader
    // speaks when the focus enters the page; the window title stays the same
    // on every page.
    static const char* const kPageNames[] = {
        TD_TR("CTdCfgWizard", "Destination file and data block"),
        TD_TR("CTdCfgWizard", "Display type, language and character set"),
        TD_TR("CTdCfgWizard", "Menus and password"),
        TD_TR("CTdCfgWizard", "Function keys and update rate"),
        TD_TR("CTdCfgWizard", "Message size and count"),
        TD_TR("CTdCfgWizard", "Data block layout"),
        TD_TR("CTdCfgWizard", "Message texts"),
    };
    const char* const* ppszName = kPageNames;
    for (CTdPage* pPage : std::initializer_list<CTdPage*>{&m_page1, &m_page2, &m_page3, &m_page4,
                                                          &m_page5, &m_page6, &m_page7}) {
        pPage->SetPageName(TranslateTd("CTdCfgWizard", *ppszName++));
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
            const std::string strReason = TranslateTdText(result.GetReason());
            m_strFileArgProblem =
                result.m_nLine > 0
                    ? FillTdText(TranslateTd("CTdCfgWizard", TD_TR("CTdCfgWizard", "Line %1: %2")),
                                 {std::to_string(result.m_nLine), strReason})
                    : strReason;
        }
        m_data.m_strFileName = strFileArg;
    }
}

bool CTdCfgWizard::ConfirmFileArg() const {
    if (m_strFileArgProblem.empty())
        return true;
    // The statement, then the reason, and the question last, where the
    // buttons answer it.
    const std::string strAsk = LoadTdText(IDS_NOT_AWL);
    // Past the last line break, or 0 when there is none.
    const size_t nQuestion = strAsk.rfind('\n') + 1;
    const std::string strText =
        strAsk.substr(0, nQuestion) + m_strFileArgProblem + '\n' + strAsk.substr(nQuestion);
    return TdMessageBox(strText, TDMB_YESNO | TDMB_ICONQUESTION) == TDID_YES;
}

void RunTdCfgWizard(bool bNoFileArg, const std::string& strFileArg) {
    CTdCfgWizard sheet(bNoFileArg, strFileArg);
    // Declined: the program ends and writes nothing.
    if (sheet.ConfirmFileArg())
        sheet.DoModal();
}
