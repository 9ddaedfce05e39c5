#pragma once

#include "tdcfgpage.h"

// Page 2: which display is configured, the language of its menus and, for the
// RT22, the character set of the messages. The display type is no field of
// the record: it is inferred from language and character set on entry and
// expressed through them on leaving (a ZR08 always has character set 3).
class CTdCfgPage2 : public CTdCfgPage {
public:
    CTdCfgPage2(CTdCfgData& data, bool bNoFileArg);

    bool OnSetActive() override;
    bool OnKillActive() override;

    int m_nRT22Language = 0; // list IDC_P2_RT22_LANGUAGE, six languages
    int m_nZR08Language = 0; // list IDC_P2_ZR08_LANGUAGE, English and German
    int m_nCharSetIndex;     // list IDC_P2_CHARSET; entry 5 stands for code 256
    int m_nDisplayType;      // radio group IDC_P2_ZR08: 0 ZR08, 1 RT22

protected:
    void DoDataExchange(CTdDataExchange& dx) override;
    void OnInitPage() override;

private:
    void UpdateVisibility();
};
