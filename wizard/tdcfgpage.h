#pragma once

#include "tdpage.h"

class CTdCfgData;
class CTdCfgWizard;

// A page of the configuration wizard: built from template nTemplateId and
// titled "Dispomat. Version 1.3" (string 137) when the wizard was started
// without a file argument, the template's title otherwise. The page reaches
// the record through its sheet.
class CTdCfgPage : public CTdPage {
public:
    CTdCfgPage(int nTemplateId, bool bNoFileArg);

protected:
    CTdCfgWizard& GetWizard() const;
    CTdCfgData& GetData() const;
};
