#pragma once

#include "tdcfgpage.h"

// Page 6: placement of the parameter block, enable flags and messages in the data block. For now
// the page shows its controls and its wizard buttons; it does not yet exchange values with the
// record.
class CTdCfgPage6 : public CTdCfgPage {
public:
    explicit CTdCfgPage6(bool bNoFileArg);

    bool OnSetActive() override;
};
