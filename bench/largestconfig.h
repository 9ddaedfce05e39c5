#pragma once

#include "tdcfgdata.h"

#include <string>

// The largest configuration the wizard writes: 80 messages of 40
// characters, with a real, a word and a no-data field in every row; the
// parameter block at byte 0, or at byte 2 behind a pointer word.
CTdCfgData MakeLargestConfiguration(bool bPointer);

// A path for a benchmark's scratch file in $TMPDIR (or /tmp), unique to this process.
std::string MakeBenchPath(const std::string& strName);
