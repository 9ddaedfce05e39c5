#pragma once

#include "tdcfgpage.h"

// Page 7: the message editor, the last page. For now it shows its controls
// and finishes the wizard: Finish writes the configuration to the
// destination file and confirms it.
class CTdCfgPage7 : public CTdCfgPage {
public:
    explicit CTdCfgPage7(bool bNoFileArg);

    bool OnSetActive() override;
    bool OnWizardFinish() override;
};
