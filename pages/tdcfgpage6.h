#pragma once

#include "tdcfgpage.h"

// Page 6: where the parameter block, the message-enable flags and the
// message texts lie in the data block, each given by its first byte. The page
// shows how large each region is, refuses regions that share a byte, and asks
// whether a block that does not start at byte 0 gets the pointer word at
// bytes 0 and 1.
class CTdCfgPage6 : public CTdCfgPage {
public:
    CTdCfgPage6(CTdCfgData& data, bool bNoFileArg);

    bool OnSetActive() override;
    bool OnKillActive() override;

    int m_nMsgOffset = 32;    // edit IDC_P6_MSG: first byte of the message texts
    int m_nEnableOffset = 12; // edit IDC_P6_ENABLE: first byte of the enable flags
    int m_nBlockOffset = 0;   // edit IDC_P6_BLOCK: first byte of the parameter block

protected:
    void DoDataExchange(CTdDataExchange& dx) override;
    void OnInitPage() override;

private:
    void OnDeltaposBlockSpin(int nDelta);
    void OnDeltaposOffsetSpin(int& nOffset, int nDelta);
    void RefuseOverlap();
};
