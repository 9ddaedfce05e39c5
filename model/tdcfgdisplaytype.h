#pragma once

class CTdCfgData;

// The two display types a record can be for.
enum class ETdCfgDisplayType { Zr08, Rt22 };

// The display type of a record: a ZR08 when it has the ZR08's character set
// (code 3) and one of its two languages (index 0 or 1), an RT22 otherwise.
ETdCfgDisplayType GetDisplayType(const CTdCfgData& d);
