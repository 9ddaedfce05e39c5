#pragma once

#include "tdcfgdata.h"

#include <istream>
#include <ostream>
#include <string>

// tdcfg diff A B: compares two data blocks in the words of show, one line
// per difference, such as "message 3, row 1: 'Check filter' -> 'Check
// filters'". Two files configure the same when export gives the same
// document for both. Returns 0 when they do, 1 when they differ and 2 when
// a file cannot be read or has a problem (the reason on err), as diff does.
int RunDiff(const std::string& strA, const std::string& strB, std::istream& in, std::ostream& out,
            std::ostream& err);

// The lines that take configuration a to b; nPasswordWordA and B as the
// files hold them (-1 for none).
void WriteDifferences(const CTdCfgData& a, int nPasswordWordA, const CTdCfgData& b,
                      int nPasswordWordB, std::ostream& out);
