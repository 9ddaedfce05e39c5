#pragma once

#include "tdcfgpage.h"

// Page 5: the message size, 20 or 40 characters, and the number of messages,
// 1 to 80. The page never touches the message bytes: a smaller size or count
// leaves every message buffer of the record as it is.
class CTdCfgPage5 : public CTdCfgPage {
public:
    CTdCfgPage5(CTdCfgData& data, bool bNoFileArg);

    bool OnSetActive() override;
    bool OnKillActive() override;

    int m_nModeRadio = 0; // radio group IDC_P5_MODE20: 0 = 20 characters, 1 = 40 characters
    int m_nCount = 1;     // edit IDC_P5_COUNT: number of messages

protected:
    void DoDataExchange(CTdDataExchange& dx) override;
    void OnInitPage() override;

private:
    void OnClickedMode();
    void OnDeltaposCountSpin(int nDelta);
    // The unit after the count: English says "Message(s)" for any count, a
    // language with a singular of its own shows it after a count of 1.
    void ShowCountUnit();
};
