#pragma once

#include "tdcfgpage.h"

#include <string>

// Page 1: the destination file that Finish writes and the number of the data
// block it declares. Browse can also pick an existing wizard file, which is
// read into the record at once.
class CTdCfgPage1 : public CTdCfgPage {
public:
    CTdCfgPage1(CTdCfgData& data, bool bNoFileArg);

    bool OnSetActive() override;
    bool OnKillActive() override;

    std::string m_strFileName; // edit IDC_P1_FILENAME
    int m_nDbNumber = 1;       // edit IDC_P1_DBNUMBER

protected:
    void DoDataExchange(CTdDataExchange& dx) override;
    void OnInitPage() override;

private:
    void OnBrowse();
    void OnDeltaposSpin(int nDelta);
};
