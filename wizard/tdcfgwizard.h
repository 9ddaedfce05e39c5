#pragma once

#include "tdcfgdata.h"
#include "tdcfgpage1.h"
#include "tdcfgpage2.h"
#include "tdcfgpage3.h"
#include "tdcfgpage4.h"
#include "tdcfgpage5.h"
#include "tdcfgpage6.h"
#include "tdcfgpage7.h"
#include "tdwizardsheet.h"

#include <string>

// The wizard: the seven pages in order and the one configuration record they
// all edit. Started with a file argument, the record is read from that file
// when it exists, and the file becomes the destination either way.
class CTdCfgWizard : public CTdWizardSheet {
public:
    explicit CTdCfgWizard(bool bNoFileArg, const std::string& strFileArg = {});

    // Members live and die with the sheet; the record goes first, then the
    // pages from the last to the first.
    CTdCfgPage1 m_page1;
    CTdCfgPage2 m_page2;
    CTdCfgPage3 m_page3;
    CTdCfgPage4 m_page4;
    CTdCfgPage5 m_page5;
    CTdCfgPage6 m_page6;
    CTdCfgPage7 m_page7;
    CTdCfgData m_data;
    bool m_bNoFileArg;

    // Started with a file that exists but cannot be read as a wizard file:
    // asks whether to go on from the defaults and replace that file on
    // Finish, naming the reader's reason. False when the user declines; the
    // wizard must then not run. True without a question otherwise.
    bool ConfirmFileArg() const;

private:
    // Why the file argument could not be read; empty when it was read or
    // does not exist.
    std::string m_strFileArgProblem;
};

// Runs the wizard once, modally, and returns when it closes.
void RunTdCfgWizard(bool bNoFileArg, const std::string& strFileArg);
