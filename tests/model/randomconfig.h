#pragma once

// Random configurations that the writer accepts, for the round-trip test
// and the fuzzer's seed files.

#include "tdcfgdata.h"
#include "tdcfgmessage.h"
#include "tdcfgtables.h"

#include <algorithm>
#include <array>
#include <random>

// Places the three regions of d (0 the parameter block, 1 the enable flags,
// 2 the messages) in the order given, from byte 0 or behind the pointer
// word, each fnGap() bytes behind the end of the one before it.
template <class FnGap>
void PlaceRegions(CTdCfgData& d, const std::array<int, 3>& anOrder, bool bPointer, FnGap fnGap) {
    d.m_bBlockPointer = bPointer;
    int a = bPointer ? 2 : 0;
    for (int nRegion : anOrder) {
        a += fnGap();
        switch (nRegion) {
        case 0:
            d.m_nBlockStart = a;
            a += d.GetBlockLength();
            break;
        case 1:
            d.m_nEnableStart = a;
            a += d.GetEnableBytes();
            break;
        default:
            d.m_nMsgStart = a;
            a += d.m_nMsgCount * d.m_nMsgChars;
        }
    }
}

// Fills d with a random writable configuration: any language, character
// set, menus, password, function-key byte and update interval; either
// message size and 1..80 messages; the parameter block, the enable flags and
// the messages in a random order with random gaps, with or without the
// pointer word; characters 0x20..0xFF and fields of every format at random
// places inside the part of the message that is written, their data
// bytes holding any value. bSmall keeps to 1..4
// messages and small gaps.
inline void MakeRandomConfig(CTdCfgData& d, std::mt19937& rng, bool bSmall = false) {
    auto Pick = [&rng](int nLow, int nHigh) {
        return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
    };
    d.SetDefaults();
    d.m_nDbNumber = Pick(0, 3) == 0 ? Pick(-5, 100000) : Pick(1, 32);
    d.m_nLanguage = Pick(0, kLanguageCount - 1);
    d.m_nCharSet = GetCharSetCode(Pick(0, kCharSetCount - 1));
    d.m_bTimeOfDayMenu = Pick(0, 1);
    d.m_bForceMenu = Pick(0, 1);
    d.m_bPassword = Pick(0, 1) == 1;
    d.m_nPassword = Pick(0, 1) ? Pick(0, 9999) : Pick(0, 0xFFFF);
    d.m_nFKeyByte = Pick(0, 255);
    d.m_nUpdateRate = Pick(0, kUpdateRateCount - 1);
    d.m_nMsgChars = Pick(0, 1) ? 40 : 20;
    d.m_nMsgCount = bSmall ? Pick(1, 4) : Pick(0, 3) == 0 ? kMaxMessages : Pick(1, kMaxMessages);

    // The three regions in a random order, with gaps of 0..40 bytes (now
    // and then a large one), starting at 0 or behind the pointer word.
    const bool bPointer = Pick(0, 1) == 1;
    std::array<int, 3> anOrder = {0, 1, 2};
    std::shuffle(anOrder.begin(), anOrder.end(), rng);
    PlaceRegions(d, anOrder, bPointer,
                 [&] { return !bSmall && Pick(0, 5) == 0 ? Pick(0, 3000) : Pick(0, 40); });

    for (int v = 0; v < kMaxMessages; ++v) {
        uint8_t* p = d.m_abMsgText[v];
        for (int k = 0; k < kMessageBytes; ++k)
            p[k] = static_cast<uint8_t>(Pick(0x20, 0xFF));
        const int nFields = Pick(0, 4);
        for (int i = 0; i < nFields; ++i) {
            const int nPos = Pick(0, d.m_nMsgChars - 1);
            const CTdCfgFieldLocation loc = LocateField(TdMessage(p, kMessageBytes), nPos);
            const int nCode = Pick(0, 5);
            const int nFormat = nCode == 0 ? 0 : nCode << 4 | Pick(0, 7);
            if (FieldLength(static_cast<uint8_t>(nFormat)) > loc.m_nRoom)
                continue;
            const int nControl = Pick(0, 0x1F);
            d.m_abMsgAck[v] = static_cast<uint8_t>(
                PlaceField(TdMessage(p, kMessageBytes), loc.m_nStart, loc.m_nLength,
                           static_cast<uint16_t>(nControl << 8 | nFormat)));
            for (int k = loc.m_nStart + 2;
                 k < loc.m_nStart + FieldLength(static_cast<uint8_t>(nFormat)); ++k)
                p[k] = static_cast<uint8_t>(Pick(0, 255));
        }
    }
}
