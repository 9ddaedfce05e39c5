/*
 * Classifies a record as a ZR08 or an RT22 from its character set and language index.
 */
#include "tdcfgdisplaytype.h"

#include "tdcfgdata.h"

ETdCfgDisplayType GetDisplayType(const CTdCfgData& d) {
    return d.m_nCharSet == kZr08CharSet && d.m_nLanguage >= 0 && d.m_nLanguage < kZr08LanguageCount
               ? ETdCfgDisplayType::Zr08
               : ETdCfgDisplayType::Rt22;
}
