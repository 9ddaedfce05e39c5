/*
 * Places a record's regions as byte ranges and checks them. GetLayoutRegions lists the parameter
 * block, enable flags and messages, then the pointer word when one is used. CheckLayout tests each
 * region against the reach of a 16-bit word, then every pair for shared bytes. Describe turns each
 * problem into a sentence, with the verb singular or plural to suit the region's name.
 */
#include "tdcfglayout.h"

namespace {

constexpr long long kLastByte = kMaxWordValue;

bool IsPlural(ETdCfgRegion eRegion) {
    return eRegion == ETdCfgRegion::EnableFlags || eRegion == ETdCfgRegion::Messages;
}

// What the start of a region is called in a sentence.
const char* GetStartName(ETdCfgRegion eRegion) {
    switch (eRegion) {
    case ETdCfgRegion::EnableFlags:
        return "enable flag start";
    case ETdCfgRegion::Messages:
        return "message start";
    case ETdCfgRegion::ParameterBlock:
        return "parameter block start";
    case ETdCfgRegion::PointerWord:
        break;
    }
    // PointerWord breaks out of the switch to share the fallback, so any value outside the enum
    // also reads as the pointer word start.
    return "pointer word start";
}

} // namespace

const char* GetRegionName(ETdCfgRegion eRegion) {
    switch (eRegion) {
    case ETdCfgRegion::PointerWord:
        return "pointer word";
    case ETdCfgRegion::ParameterBlock:
        return "parameter block";
    case ETdCfgRegion::EnableFlags:
        return "enable flags";
    case ETdCfgRegion::Messages:
        return "messages";
    }
    return "";
}

std::vector<CTdCfgRegionRange> GetLayoutRegions(const CTdCfgData& d) {
    // End sums are kept in long long so that an end past 65535 is held exactly and can be
    // reported.
    std::vector<CTdCfgRegionRange> aRegions = {
        {ETdCfgRegion::ParameterBlock, d.m_nBlockStart,
         static_cast<long long>(d.m_nBlockStart) + d.GetBlockLength()},
        {ETdCfgRegion::EnableFlags, d.m_nEnableStart,
         static_cast<long long>(d.m_nEnableStart) + d.GetEnableBytes()},
        {ETdCfgRegion::Messages, d.m_nMsgStart, d.m_nMsgStart + d.GetMsgAreaBytes()},
    };
    // The pointer word comes last, so an overlap names it against the earlier region it lands on.
    if (d.m_bBlockPointer)
        aRegions.push_back({ETdCfgRegion::PointerWord, 0, 2});
    return aRegions;
}

std::string CTdCfgLayoutProblem::Describe() const {
    std::string strName = GetRegionName(m_eRegion);
    const std::string strAddress = std::to_string(m_nAddress);
    switch (m_eFault) {
    case ETdCfgLayoutFault::StartBeyondWord:
        return std::string(GetStartName(m_eRegion)) + " " + strAddress + " is not 0 to 65535";
    case ETdCfgLayoutFault::EndBeyondWord:
        return strName + (IsPlural(m_eRegion) ? " end" : " ends") + " at byte " + strAddress +
               ", beyond 65535";
    case ETdCfgLayoutFault::Overlap:
        return strName + (IsPlural(m_eRegion) ? " overlap the " : " overlaps the ") +
               GetRegionName(m_eOther);
    }
    return strName;
}

std::vector<CTdCfgLayoutProblem> CheckLayout(const CTdCfgData& d) {
    const std::vector<CTdCfgRegionRange> aRegions = GetLayoutRegions(d);
    std::vector<CTdCfgLayoutProblem> aProblems;
    for (const CTdCfgRegionRange& r : aRegions) {
        // A start outside the word is reported alone; that region's end is then not checked.
        if (r.m_nFirst < 0 || r.m_nFirst > kLastByte)
            aProblems.push_back(
                {ETdCfgLayoutFault::StartBeyondWord, r.m_eRegion, r.m_eRegion, r.m_nFirst});
        else if (r.m_nEnd - 1 > kLastByte)
            aProblems.push_back({ETdCfgLayoutFault::EndBeyondWord, r.m_eRegion, r.m_eRegion,
                                 r.m_nEnd - 1, r.m_nFirst,
                                 kLastByte + 1 - (r.m_nEnd - r.m_nFirst)});
    }
    // Each later region is named against the earlier one it lands on.
    for (size_t j = 1; j < aRegions.size(); ++j) {
        for (size_t i = 0; i < j; ++i) {
            const CTdCfgRegionRange& a = aRegions[i];
            const CTdCfgRegionRange& b = aRegions[j];
            // Half-open ranges overlap when each starts before the other ends; touching ranges
            // such as [0,2) and [2,6) do not.
            if (a.m_nFirst < b.m_nEnd && b.m_nFirst < a.m_nEnd)
                aProblems.push_back(
                    {ETdCfgLayoutFault::Overlap, b.m_eRegion, a.m_eRegion, b.m_nFirst});
        }
    }
    return aProblems;
}

int GetOfferedEnableStart(const CTdCfgData& d) {
    const int nBlockSize = d.GetBlockLength();
    // A block of length 10 at 100 with flags at 4 offers 110; flags at 50 stay at 50.
    return d.m_nEnableStart < nBlockSize ? d.m_nBlockStart + nBlockSize : d.m_nEnableStart;
}
