#include "tdcfgdisplaytype.h"

#include "tdcfgdata.h"

namespace {
// The character set a ZR08 always has; with it, English and German are its languages.
constexpr int kZr08CharSet = 3;
constexpr int kZr08Languages = 2;
} // namespace

ETdCfgDisplayType GetDisplayType(const CTdCfgData& d) {
    return d.m_nCharSet == kZr08CharSet && d.m_nLanguage >= 0 && d.m_nLanguage < kZr08Languages
               ? ETdCfgDisplayType::Zr08
               : ETdCfgDisplayType::Rt22;
}
