/*
 * Tests FormatTd, which fills printf-style conversions in order from a list of int or string
 * arguments, and AppendHex, which appends a number in hex.
 */
#include "tdcfgformat.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(FormatTd, FillsConversionsInOrder) {
    EXPECT_EQ(FormatTd("//MESSAGE %d starts from address %d (Message Enable Bit DBX%d.%d)",
                       {9, 192, 13, 7}),
              "//MESSAGE 9 starts from address 192 (Message Enable Bit DBX13.7)");
    EXPECT_EQ(FormatTd("Set %s, set %s", {"English", "Every 1 second"}),
              "Set English, set Every 1 second");
    EXPECT_EQ(FormatTd("%d%%", {50}), "50%");
    EXPECT_EQ(FormatTd("%x/%X", {0xab, 0xab}), "ab/AB");
    EXPECT_EQ(FormatTd("%d", {INT_MIN}), "-2147483648");
}

TEST(FormatTd, MismatchedTemplatesStaySafe) {
    // A template is data: a missing, surplus or wrong argument must not crash.
    EXPECT_EQ(FormatTd("M%d.0 - M%d.7", {3}), "M3.0 - M.7");
    EXPECT_EQ(FormatTd("%s", {42}), "");
    EXPECT_EQ(FormatTd("%d", {"text"}), "");
    EXPECT_EQ(FormatTd("100%", {}), "100%");
    EXPECT_EQ(FormatTd("%q%d", {7}), "%q7");
}

TEST(AppendHex, PadsToTheMinimumWidth) {
    std::string s;
    // The last argument is a minimum width padded with zeros; without it, zero still prints as one
    // digit, and the flag chooses upper case.
    AppendHex(s, 0x1, false, 2);
    s += ' ';
    AppendHex(s, 0xC4, false);
    s += ' ';
    AppendHex(s, 0xC4, true);
    s += ' ';
    AppendHex(s, 0, true);
    EXPECT_EQ(s, "01 c4 C4 0");
}

} // namespace
