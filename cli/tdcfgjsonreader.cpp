/*
 * Implements the reader's path helpers and checks. Join, Index and Quote build the PATH part of a
 * message. Each check reports through Fail, which writes into the caller's string and returns
 * false, so callers can chain checks with && and ||. GetInt and GetName return true and leave the
 * target as it was when the key is missing.
 */
#include "tdcfgjsonreader.h"

#include <algorithm>
#include <climits>

using nlohmann::ordered_json;

bool CTdCfgJsonReader::Fail(const std::string& strPath, const std::string& strProblem) {
    *m_pstrError = (strPath.empty() ? "document" : strPath) + ": " + strProblem;
    return false;
}

std::string CTdCfgJsonReader::Join(const std::string& strPath, std::string_view strKey) {
    // A key that is no plain name (empty, with a dot, a blank or a control
    // character) is quoted as JSON writes it, so that every path names its
    // place and prints safely.
    const bool bPlain = !strKey.empty() && std::all_of(strKey.begin(), strKey.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '_';
    });
    const std::string strName = bPlain ? std::string(strKey) : Quote(strKey);
    return strPath.empty() ? strName : strPath + "." + strName;
}

std::string CTdCfgJsonReader::Quote(std::string_view str) {
    // The replace handler turns invalid UTF-8 into U+FFFD instead of throwing, so any string can
    // be quoted.
    return nlohmann::json(std::string(str))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CTdCfgJsonReader::Index(const std::string& strPath, size_t i) {
    return strPath + "[" + std::to_string(i) + "]";
}

bool CTdCfgJsonReader::CheckObject(const ordered_json& j, const std::string& strPath,
                                   std::initializer_list<std::string_view> astrKeys) {
    if (!j.is_object())
        return Fail(strPath, "must be an object");
    // ordered_json keeps the document's order, so the first unknown key in the text is the one
    // reported.
    for (const auto& item : j.items()) {
        bool bKnown = false;
        for (std::string_view s : astrKeys)
            bKnown = bKnown || item.key() == s;
        if (!bKnown)
            return Fail(Join(strPath, item.key()), "unknown property");
    }
    return true;
}

bool CTdCfgJsonReader::GetInt(const ordered_json& obj, const std::string& strPath,
                              const char* pszKey, long long nLow, long long nHigh, int* pnValue) {
    const auto it = obj.find(pszKey);
    if (it == obj.end())
        return true;
    const std::string strAt = Join(strPath, pszKey);
    const std::string strRange = std::to_string(nLow) + " to " + std::to_string(nHigh);
    // A number such as 1.0 is not an integer and fails, with the range given in the message.
    if (!it->is_number_integer())
        return Fail(strAt, "must be an integer, " + strRange);
    // Integers beyond 64 bits come in as unsigned or not at all.
    if (it->is_number_unsigned() && it->get<unsigned long long>() > LLONG_MAX)
        return Fail(strAt, "must be " + strRange);
    const long long n = it->get<long long>();
    // The cast to int assumes that nLow..nHigh lies within int.
    if (n < nLow || n > nHigh)
        return Fail(strAt, "must be " + strRange);
    *pnValue = static_cast<int>(n);
    return true;
}

bool CTdCfgJsonReader::GetName(const ordered_json& obj, const std::string& strPath,
                               const char* pszKey, const std::vector<std::string_view>& astrNames,
                               int* pnIndex) {
    const auto it = obj.find(pszKey);
    if (it == obj.end())
        return true;
    // A value that is not a string matches no name and falls through to the message that lists
    // them all.
    for (size_t i = 0; i < astrNames.size(); ++i) {
        if (it->is_string() && it->get_ref<const std::string&>() == astrNames[i]) {
            *pnIndex = static_cast<int>(i);
            return true;
        }
    }
    std::string strList;
    for (std::string_view s : astrNames)
        strList += (strList.empty() ? "" : ", ") + std::string(s);
    return Fail(Join(strPath, pszKey), "must be one of " + strList);
}
