#pragma once

#include "tdcfgpage.h"

// Page 4: the bit-memory byte whose eight bits the function keys set, and
// how often the display polls the PLC for messages.
class CTdCfgPage4 : public CTdCfgPage {
public:
    CTdCfgPage4(CTdCfgData& data, bool bNoFileArg);

    bool OnSetActive() override;
    bool OnKillActive() override;

    int m_nUpdateSel = 0; // list IDC_P4_UPDATE: update interval code 0..15
    int m_nMByte = 0;     // edit IDC_P4_MBYTE: byte n of Mn

protected:
    void DoDataExchange(CTdDataExchange& dx) override;
    void OnInitPage() override;

private:
    void OnDeltaposSpin(int nDelta);
};
