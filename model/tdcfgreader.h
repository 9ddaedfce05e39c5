#pragma once

#include <string_view>

class CTdCfgData;
struct CTdCfgReadResult;

// The AWL reader: fills d from strText, the text of a file that the writer
// produced (at most kMaxInputBytes, with no zero byte). False with the reason
// and the line (from 1) in result when the text is no such file; d may then
// hold part of it, and the caller resets it.
bool ReadAwlText(CTdCfgData& d, std::string_view strText, CTdCfgReadResult& result);
