#include "tdcfgwizard.h"

#include "dlgtemplate.h"
#include "tdcfgfilecheck.h"
#include "tdcfgstrings.h"
#include "tdresources.h"

CTdCfgWizard::CTdCfgWizard(QWidget* pParent, bool bNoFileArg, const std::string& strFileArg)
    : CTdWizardSheet(LoadTdQString(IDS_CAPTION), pParent), m_page1(bNoFileArg), m_page2(bNoFileArg),
      m_page3(bNoFileArg), m_page4(bNoFileArg), m_page5(bNoFileArg), m_page6(bNoFileArg),
      m_page7(bNoFileArg), m_bNoFileArg(bNoFileArg) {
    setWindowIcon(LoadTdIcon(IDI_APP));
    for (CTdPage* pPage : std::initializer_list<CTdPage*>{&m_page1, &m_page2, &m_page3, &m_page4,
                                                          &m_page5, &m_page6, &m_page7})
        AddPage(pPage);
    m_data.SetDefaults();
    if (!bNoFileArg) {
        // A file that is no wizard file is not reported here: the record is
        // then as the failed read left it, and the path is still the
        // destination.
        if (TdCfgPathExists(strFileArg))
            m_data.ReadAwlFile(strFileArg);
        m_data.m_strFileName = strFileArg;
    }
}

void RunTdCfgWizard(bool bNoFileArg, const std::string& strFileArg) {
    CTdCfgWizard sheet(nullptr, bNoFileArg, strFileArg);
    sheet.DoModal();
}
