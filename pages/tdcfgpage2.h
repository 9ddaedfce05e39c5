#pragma once

#include "tdcfgpage.h"

// Page 2: display type, menu language and character set. For now the page shows its controls and
// its wizard buttons; it does not yet exchange values with the record.
class CTdCfgPage2 : public CTdCfgPage {
public:
    explicit CTdCfgPage2(bool bNoFileArg);

    bool OnSetActive() override;
};
