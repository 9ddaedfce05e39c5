#include "tdstrings.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

struct StringEntry {
    int nId;
    std::string_view strText;
    // Translation context of the text.
    const char* pszContext;
};

constexpr StringEntry kStringTable[] = {
// A marked text expands to the text and its context, the two members that
// follow the id.
#define TD_TR(context, text) text, context
#define TD_STRING(id, text) {id, text},
#include "strings.inc"
#undef TD_STRING
#undef TD_TR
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
    return std::string(pEntry->strText.substr(0, kMaxStringChars));
}

bool HasTdString(int nId) {
    return FindEntry(nId) != nullptr;
}

const char* GetTdStringContext(int nId) {
    const StringEntry* pEntry = FindEntry(nId);
    return pEntry ? pEntry->pszContext : nullptr;
}
