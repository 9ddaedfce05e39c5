#pragma once

#include "tdcfgmessage.h"

#include <cstdint>
#include <string>
#include <string_view>

// The six formats of an embedded field as tdcfg names them: in documents,
// for a person and as the PLC data type of the value. The model's table.
using CTdCfgFormatName = CTdCfgFieldFormat;

// The entry of format code 0..5; null for the codes 6..15 that have no format.
const CTdCfgFormatName* FindFormatByCode(int nCode);
// The entry named strName; null for an unknown name.
const CTdCfgFormatName* FindFormatByName(std::string_view strName);
// Every name, separated by ", ", for messages that list them.
std::string_view GetFormatNameList();

// A format byte for a person: "signed word, 1 digit", or "format code 6,
// 0 digits" for a code without a format.
std::string DescribeFormatByte(uint8_t nFormat);
