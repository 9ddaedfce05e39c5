#pragma once

#include "tdcfgdata.h"

#include <string>
#include <vector>

// The one judgement of a configuration that was read from a file: what the
// wizard would never have written and what therefore cannot be trusted,
// shown as symbols or written back. Every command that works on a read
// configuration applies it alike.

// The highest data block number; the lowest is 1.
constexpr int kMaxDbNumber = kMaxWordValue;

enum class ETdCfgProblemPlace {
    Settings, // a setting, such as the data block number
    Layout,   // the placement of the regions
    Message   // a field of one message
};

struct CTdCfgProblem {
    ETdCfgProblemPlace m_ePlace = ETdCfgProblemPlace::Settings;
    int m_nMessage = -1;   // message index 0..79; only for Message
    int m_nRow = 0;        // row 0..1 of the field; only for Message
    int m_nColumn = 0;     // column 0..19 where the field starts; only for Message
    std::string m_strText; // "the field at row 1, column 17 is cut by the end of its row"

    // The sentence with its place in front: "message 1: ...", "layout: ...".
    std::string Describe() const;
};

// Every problem of the record: the data block number (1..65535), the values
// the writer's tables need, the layout, and each field of the configured
// messages (cut by its row's end, a format code 6..15, more than 7 digits).
// Empty when the record can be written back as it was read.
std::vector<CTdCfgProblem> ValidateConfig(const CTdCfgData& d);
