/*
 * Runs wholeNumber over a table of texts: outer blanks and leading zeros are accepted, while blank
 * text, an inner blank, a sign, a point, a letter or nineteen digits, though these would fit 64
 * bits, give nullopt.
 */
#include "platform/values/whole_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using platform::values::wholeNumber;

TEST(WholeNumber, DigitsReadAndEverythingElseIsNoNumber) {
    const struct {
        std::string_view text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"0042", 42},      {" 7 ", 7},         {"999999999999999999", 999999999999999999},
        {"", std::nullopt}, {"   ", std::nullopt}, {"1 2", std::nullopt},
        {"-3", std::nullopt}, {"1.5", std::nullopt}, {"A1", std::nullopt},
        {"1000000000000000000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(wholeNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
