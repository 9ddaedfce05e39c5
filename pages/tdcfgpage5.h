#pragma once

#include "tdcfgpage.h"

// Page 5: message size and number of messages. For now the page shows its controls and its wizard
// buttons; it does not yet exchange values with the record.
class CTdCfgPage5 : public CTdCfgPage {
public:
    explicit CTdCfgPage5(bool bNoFileArg);

    bool OnSetActive() override;
};
