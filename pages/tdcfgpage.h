#pragma once

#include "dlgtemplate.h"
#include "tdpage.h"

class CTdCfgData;

// A page of the configuration wizard: built from template nTemplateId and
// titled "Dispomat. Version 1.3" (string IDS_TITLE) when the wizard was started
// without a file argument, the template's title otherwise. The page edits
// the record it is given, which must outlive it; it needs no sheet for that.
class CTdCfgPage : public CTdPage {
public:
    CTdCfgPage(int nTemplateId, CTdCfgData& data, bool bNoFileArg);

protected:
    CTdCfgData& GetData() const { return m_data; }
    // True when the wizard was started without a file argument.
    bool IsNoFileArg() const { return m_bNoFileArg; }

private:
    CTdCfgData& m_data;
    bool m_bNoFileArg;
};
