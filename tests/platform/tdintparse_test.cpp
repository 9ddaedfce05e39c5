#include "tdintparse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct IntCase {
    std::string strText;
    std::optional<int> nExpected; // empty: not an integer
};

class ParseTdIntegerTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseTdIntegerTest, FollowsTheDialogIntegerRule) {
    const IntCase& c = GetParam();
    int nValue = 12345;
    const bool bDone = ParseTdInteger(c.strText, &nValue);
    ASSERT_EQ(bDone, c.nExpected.has_value()) << '"' << c.strText << '"';
    EXPECT_EQ(nValue, c.nExpected.value_or(12345)) << '"' << c.strText << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseTdIntegerTest,
    ::testing::Values(
        // Plain numbers, signs, leading zeros and surrounding blanks or tabs.
        IntCase{"0", 0}, IntCase{"00", 0}, IntCase{"7", 7}, IntCase{"007", 7}, IntCase{"-5", -5},
        IntCase{"+5", 5}, IntCase{" \t42\t ", 42}, IntCase{"\t-0012 ", -12}, IntCase{"500", 500},
        // A zero value must begin with the digit 0.
        IntCase{"-0", std::nullopt}, IntCase{"+0", std::nullopt}, IntCase{" -00", std::nullopt},
        // No digits, stray characters, inner blanks.
        IntCase{"", std::nullopt}, IntCase{"   ", std::nullopt}, IntCase{"-", std::nullopt},
        IntCase{"abc", std::nullopt}, IntCase{"12a", std::nullopt}, IntCase{"1 2", std::nullopt},
        IntCase{"0x10", std::nullopt}, IntCase{"+-1", std::nullopt}, IntCase{"1.5", std::nullopt},
        IntCase{"\n5", std::nullopt},
        // The int range, and beyond it (no wrap-around, no undefined behaviour).
        IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", -2147483647 - 1},
        IntCase{"2147483648", std::nullopt}, IntCase{"-2147483649", std::nullopt},
        IntCase{"99999999999", std::nullopt}, IntCase{"-99999999999", std::nullopt},
        IntCase{"000000000000000000000000001", 1},
        IntCase{"99999999999999999999999999999999", std::nullopt}));

} // namespace
