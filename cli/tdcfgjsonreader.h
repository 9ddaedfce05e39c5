#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Reads the properties of a JSON document and keeps the first problem as
// "PATH: problem", the path written as in "messages[2].runs[1].digits"
// ("document" for the whole). Every Get leaves its target alone when the
// property is missing and returns false, after Fail, when it is wrong.
class CTdCfgJsonReader {
public:
    explicit CTdCfgJsonReader(std::string* pstrError) : m_pstrError(pstrError) {}

    // Stores "PATH: problem" and returns false.
    bool Fail(const std::string& strPath, const std::string& strProblem);

    // "a.b" from "a" and "b"; "b" from "" and "b"; a key that is no plain
    // name of letters, digits and _ in JSON's quotes: a."" and a."x y".
    static std::string Join(const std::string& strPath, std::string_view strKey);
    // "a[3]".
    static std::string Index(const std::string& strPath, size_t i);
    // A string from the document as a message shows it: quoted and escaped
    // as JSON writes it, so that no control character reaches the terminal.
    static std::string Quote(std::string_view str);

    // An object whose properties are all among astrKeys.
    bool CheckObject(const nlohmann::ordered_json& j, const std::string& strPath,
                     std::initializer_list<std::string_view> astrKeys);
    // An integer nLow..nHigh.
    bool GetInt(const nlohmann::ordered_json& obj, const std::string& strPath, const char* pszKey,
                long long nLow, long long nHigh, int* pnValue);
    // true or false, into a bool or an int flag.
    template <typename Flag>
    bool GetBool(const nlohmann::ordered_json& obj, const std::string& strPath, const char* pszKey,
                 Flag* pbValue) {
        const auto it = obj.find(pszKey);
        if (it == obj.end())
            return true;
        if (!it->is_boolean())
            return Fail(Join(strPath, pszKey), "must be true or false");
        *pbValue = it->template get<bool>();
        return true;
    }
    // One of the names of a table: *pnIndex gets its index.
    bool GetName(const nlohmann::ordered_json& obj, const std::string& strPath, const char* pszKey,
                 const std::vector<std::string_view>& astrNames, int* pnIndex);

private:
    std::string* m_pstrError;
};
