#pragma once

#include "tdcfgpage.h"

#include <string>

// Page 3: the time-of-day menu, the force menu, and the four-digit password
// that protects both. Each Yes/No group holds 0 for "Yes" and 1 for "No".
class CTdCfgPage3 : public CTdCfgPage {
public:
    CTdCfgPage3(CTdCfgData& data, bool bNoFileArg);

    bool OnSetActive() override;
    bool OnKillActive() override;

    int m_nTimeOfDayRadio = 0;     // radio group 1019
    int m_nForceRadio = 0;         // radio group 1010
    int m_nPasswordRadio = 1;      // radio group 1012
    std::string m_strPasswordText; // edit 1014, at most 4 digits

protected:
    void DoDataExchange(CTdDataExchange& dx) override;
    void OnInitPage() override;

private:
    void UpdateVisibility();
};
