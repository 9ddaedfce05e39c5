#pragma once

#include <cstddef>
#include <string_view>

class CTdCfgData;
struct CTdCfgReadResult;

// No file the writer produces for a data block of 64 KiB comes near this
// many bytes; a longer text is refused before it is read.
constexpr size_t kMaxAwlBytes = 16u << 20;

// The AWL reader: fills d from strText, the text of a file that the writer
// produced (at most kMaxAwlBytes, with no zero byte). False with the reason
// and the line (from 1) in result when the text is no such file; d may then
// hold part of it, and the caller resets it.
bool ReadAwlText(CTdCfgData& d, std::string_view strText, CTdCfgReadResult& result);
