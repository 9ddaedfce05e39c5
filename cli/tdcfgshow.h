#pragma once

#include "tdcfgdata.h"

#include <ostream>

// tdcfg show: the configuration for a person to read. Settings, the three
// regions with their byte ranges (and any layout problem), then every
// configured message with its address, enable bit, text rows and fields.
void WriteShow(const CTdCfgData& d, std::ostream& out);
