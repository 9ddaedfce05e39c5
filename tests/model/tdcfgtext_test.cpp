// A reason's template is filled in one pass: each argument lands where its
// number stands, whatever order the language puts them in, and an argument
// that holds a placeholder of its own (a path with "%1") is shown as it is.
#include "tdcfgtext.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(TdCfgText, FillsPlaceholdersInOnePass) {
    struct Case {
        const char* pszTemplate;
        std::vector<std::string> aArgs;
        const char* pszWant;
    };
    const Case aCases[] = {
        {"cannot write to '%1': %2",
         {"/tmp/a.awl", "Permission denied"},
         "cannot write to '/tmp/a.awl': Permission denied"},
        {"„%1“: %2 (%1)", {"x", "y"}, "„x“: y (x)"},
        {"%2 vor %1", {"eins", "zwei"}, "zwei vor eins"},
        {"cannot read '%1': %2", {"/tmp/100%1%2.awl", "E"}, "cannot read '/tmp/100%1%2.awl': E"},
        {"50%% of %1", {"it"}, "50% of it"},
        {"a trailing %", {}, "a trailing %"},
        {"%1 and %3", {"a"}, "a and "},
        {"no placeholders", {"unused"}, "no placeholders"},
    };
    for (const Case& c : aCases)
        EXPECT_EQ(FillTdText(c.pszTemplate, c.aArgs), c.pszWant) << c.pszTemplate;
}

TEST(TdCfgText, FollowingReasonsAreJoined) {
    CTdCfgText text{"cannot write '%1': %2", {"a.awl", "No space left on device"}};
    text.m_aMore.push_back({"its old text is kept in '%1'", {"a.awl.bak"}});
    EXPECT_EQ(text.Fill(),
              "cannot write 'a.awl': No space left on device; its old text is kept in 'a.awl.bak'");
    EXPECT_TRUE(CTdCfgText().IsEmpty());
    EXPECT_EQ(CTdCfgText().Fill(), "");
}

} // namespace

TEST(TdCfgText, TrimCutsBlanksAtBothEndsOnly) {
    const std::pair<const char*, const char*> aCases[] = {
        {"", ""},         {" \t\r\n", ""}, {" Message 1 of 10 ", "Message 1 of 10"},
        {"a  b", "a  b"}, {"\tx\n", "x"},
    };
    for (const auto& [pszIn, pszWant] : aCases)
        EXPECT_EQ(TrimTdText(pszIn), pszWant) << '"' << pszIn << '"';
}
