#pragma once

#include "tdcfgpage.h"

// Page 3: time-of-day menu, force menu and the password. For now the page shows its controls and
// its wizard buttons; it does not yet exchange values with the record.
class CTdCfgPage3 : public CTdCfgPage {
public:
    explicit CTdCfgPage3(bool bNoFileArg);

    bool OnSetActive() override;
};
