/*
 * Accumulates all written text in memory and never refuses a write.
 */
#include "tdcfgsink.h"

bool CTdCfgStringSink::Write(std::string_view strText) {
    m_strText.append(strText);
    return true;
}
