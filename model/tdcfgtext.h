#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A reason the model gives for a failure, kept as a template and its
// arguments so that each reader can show it in their language: tdcfg fills
// the English template, the wizard translates the template and then fills
// it. Templates are marked TD_TR in the context "TdCfgReasons" (an unmarked
// template, such as "%1" for the system's own text, is shown as it is);
// %1 .. %9 take the arguments in any order. Arguments are shown as they
// stand: numbers, addresses, paths and the system's reason (strerror), in
// the user's locale already.
struct CTdCfgText {
    CTdCfgText() = default;
    CTdCfgText(const char* pszTemplate, std::vector<std::string> aArgs)
        : m_pszTemplate(pszTemplate), m_aArgs(std::move(aArgs)) {}

    const char* m_pszTemplate = "";
    std::vector<std::string> m_aArgs;
    // Further reasons that follow this one, each after "; ".
    std::vector<CTdCfgText> m_aMore;

    bool IsEmpty() const { return m_pszTemplate == nullptr || *m_pszTemplate == '\0'; }
    // The English text: the template filled with the arguments.
    std::string Fill() const;
};

// The translation context of every reason template.
inline constexpr const char* kTdCfgTextContext = "TdCfgReasons";

// strTemplate with each %1 .. %9 replaced by that argument, in one pass, so
// that an argument's own "%1" stays as it is; "%%" gives "%", and a
// placeholder without its argument gives nothing.
std::string FillTdText(std::string_view strTemplate, const std::vector<std::string>& aArgs);

// strText without the blanks, tabs and line breaks at either end.
std::string TrimTdText(std::string_view strText);
