#pragma once

#include "tdcfgdata.h"

#include <string>
#include <vector>

// The regions of the data block that a record places, and the checks that a
// layout must pass before it can be written: every start within a 16-bit
// word, every region inside the 64 KiB a word addresses, and no two regions
// sharing a byte.

enum class ETdCfgRegion { PointerWord, ParameterBlock, EnableFlags, Messages };

// Byte range [m_nFirst, m_nEnd) of one region; counted from byte 0 of the data block.
struct CTdCfgRegionRange {
    ETdCfgRegion m_eRegion;
    long long m_nFirst;
    long long m_nEnd; // one past the last byte
};

// Lower-case name of a region, such as "enable flags".
const char* GetRegionName(ETdCfgRegion eRegion);

// The regions in a fixed order: parameter block (from m_nBlockStart), enable
// flags, messages, and the pointer word at bytes 0..1 when it is set.
std::vector<CTdCfgRegionRange> GetLayoutRegions(const CTdCfgData& d);

// The enable-flag start that the block layout page offers for the record:
// flags that would lie inside a block at byte 0 (a start below the parameter
// block's length) go directly behind the block, wherever it starts; any
// other start stays. A byte address counted from 0.
int GetOfferedEnableStart(const CTdCfgData& d);

enum class ETdCfgLayoutFault {
    StartBeyondWord, // the region's start is negative or above 65535
    EndBeyondWord,   // the region reaches past byte 65535
    Overlap          // the region shares bytes with m_eOther
};

// One thing wrong with a layout.
struct CTdCfgLayoutProblem {
    ETdCfgLayoutFault m_eFault;
    ETdCfgRegion m_eRegion;
    ETdCfgRegion m_eOther; // the region overlapped; only for Overlap
    long long m_nAddress;  // the offending start, or the region's last byte
    // Only for EndBeyondWord: the region's start, and the highest start
    // (0..65535) at which the region would end within the word's reach.
    long long m_nStart = 0;
    long long m_nHighestStart = 0;

    // A sentence such as "enable flags overlap the parameter block".
    std::string Describe() const;
};

// Every problem of the record's layout, starts first, then overlaps; empty
// when the three regions (and the pointer word) can be written as placed.
std::vector<CTdCfgLayoutProblem> CheckLayout(const CTdCfgData& d);
