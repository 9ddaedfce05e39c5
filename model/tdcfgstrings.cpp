/*
 * Builds a fixed id-to-text table from strings.inc through the TD_STRING macro and searches it
 * linearly; the first entry with a matching id wins.
 */
#include "tdcfgstrings.h"

#include <algorithm>
#include <string_view>

namespace {

struct StringEntry {
    int nId;
    std::string_view strText;
};

constexpr StringEntry kStringTable[] = {
#define TD_STRING(id, text) {id, text},
#include "strings.inc"
#undef TD_STRING
};

const StringEntry* FindEntry(int nId) {
    const auto* it = std::find_if(std::begin(kStringTable), std::end(kStringTable),
                                  [nId](const StringEntry& e) { return e.nId == nId; });
    return it == std::end(kStringTable) ? nullptr : it;
}

} // namespace

std::string LoadTdString(int nId) {
    const StringEntry* pEntry = FindEntry(nId);
    if (!pEntry)
        return {};
    // Longer entries are cut to kMaxStringChars bytes.
    return std::string(pEntry->strText.substr(0, kMaxStringChars));
}

bool HasTdString(int nId) {
    return FindEntry(nId) != nullptr;
}
