#pragma once

#include "tdcfgmessage.h"

#include <cstdint>
#include <string>
#include <string_view>

// The six formats of an embedded field as tdcfg names them, in documents and
// for a person: the model's table (GetFieldFormats, FindFieldFormat), looked
// up by name.

// The entry named strName; null for an unknown name.
const CTdCfgFieldFormat* FindFormatByName(std::string_view strName);
// Every name, separated by ", ", for messages that list them.
std::string_view GetFormatNameList();

// A format byte for a person: "signed word, 1 digit", or "format code 6,
// 0 digits" for a code without a format.
std::string DescribeFormatByte(uint8_t nFormat);
