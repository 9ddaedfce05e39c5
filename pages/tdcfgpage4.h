#pragma once

#include "tdcfgpage.h"

// Page 4: bit-memory byte of the function keys and the update interval. For now the page shows its
// controls and its wizard buttons; it does not yet exchange values with the record.
class CTdCfgPage4 : public CTdCfgPage {
public:
    explicit CTdCfgPage4(bool bNoFileArg);

    bool OnSetActive() override;
};
