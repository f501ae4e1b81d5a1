#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

using namespace platform::text;

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    const auto utf8 = cp1252ToUtf8(all);
    const auto back = utf8ToCp1252(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1252, SpanishTextAndSpecials) {
    EXPECT_EQ(cp("Mesa bloqueada por otra estación!"), "Mesa bloqueada por otra estaci\xF3n!");
    EXPECT_EQ(cp("€ Ñ ü"), "\x80 \xD1 \xFC");
    EXPECT_EQ(cp1252ToUtf8("\x80\x81\x9D"), "€\xC2\x81\xC2\x9D");
}

TEST(Cp1252, RefusesWhatItCannotHold) {
    EXPECT_FALSE(utf8ToCp1252("日本").has_value());
    EXPECT_FALSE(utf8ToCp1252("\xC3").has_value());      // truncated sequence
    EXPECT_FALSE(utf8ToCp1252("\xC0\xAF").has_value());  // overlong
    EXPECT_THROW(cp("→"), std::invalid_argument);
}
