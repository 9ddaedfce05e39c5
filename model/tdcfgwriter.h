#pragma once

class CTdCfgData;
class CTdCfgSink;

// The AWL writer: puts the statement-list source of d's data block into
// sink, every line ending in CR LF. The caller has checked d.IsWritable().
// False when the sink refused a write.
bool WriteAwlText(const CTdCfgData& d, CTdCfgSink& sink);
