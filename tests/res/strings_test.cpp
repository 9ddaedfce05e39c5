// The interface's string table: every text is found under its id with the
// context the interface translates it in, and the caption's version is the
// project's.

#include "resource.h"
#include "tdstrings.h"
#include "tdversion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StringTable, EveryIdHasItsTextAndAContext) {
    struct Case {
        int nId;
        const char* pszText;
    };
    const Case aCases[] = {
        {IDS_CAPTION, "Wizard"},
        {IDS_NO_FILE, "File name was not selected"},
        {IDS_CANNOT_CREATE, "Cannot create result file"},
        {IDS_OVERLAP, "Overlapping addresses"},
        {IDS_ASK_POINTER, "Place block offset at DBW0?"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nId);
        EXPECT_TRUE(HasTdString(c.nId));
        EXPECT_EQ(LoadTdString(c.nId), c.pszText);
        ASSERT_NE(GetTdStringContext(c.nId), nullptr);
    }
    for (const int nId : {IDS_MSG_TITLE, IDS_MSG_INTRO, IDS_BLOCK_LABEL, IDS_BLOCK_INTRO,
                          IDS_NOT_AWL, IDS_TITLE, IDS_ENABLE_INTRO, IDS_MSGAREA_INTRO}) {
        SCOPED_TRACE(nId);
        EXPECT_FALSE(LoadTdString(nId).empty());
        EXPECT_LE(LoadTdString(nId).size(), size_t{kMaxStringChars});
        EXPECT_NE(GetTdStringContext(nId), nullptr);
    }
    // The comment templates of the file are no interface texts.
    EXPECT_FALSE(HasTdString(112));
    EXPECT_EQ(LoadTdString(112), "");
    EXPECT_EQ(GetTdStringContext(112), nullptr);
}

// The caption names the version as a literal, since lupdate cannot read a
// text built from a macro; it must name the project's version all the same.
TEST(StringTable, CaptionNamesTheProjectVersion) {
    EXPECT_EQ(LoadTdString(IDS_TITLE), std::string("Dispomat. Version ") + TDWIZARD_VERSION);
}

} // namespace
