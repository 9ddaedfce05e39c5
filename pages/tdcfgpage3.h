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

    int m_nTimeOfDayRadio = 0;     // radio group IDC_P3_TIMEOFDAY_YES
    int m_nForceRadio = 0;         // radio group IDC_P3_FORCE_YES
    int m_nPasswordRadio = 1;      // radio group IDC_P3_PASSWORD_YES
    std::string m_strPasswordText; // edit IDC_P3_PASSWORD, at most 4 digits

protected:
    void DoDataExchange(CTdDataExchange& dx) override;
    void OnInitPage() override;

private:
    void UpdateVisibility();
};
