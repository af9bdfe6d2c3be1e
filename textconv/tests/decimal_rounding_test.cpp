#include "textconv/decimal_rounding.hpp"

#include <gtest/gtest.h>

namespace textconv {
namespace {

TEST(RoundedText, RoundsHalvesAwayFromZeroWithCarry) {
    struct Case {
        const char* fixed;
        int decimals;
        const char* rounded;
    };
    const Case cases[] = {
        {"1.00005", 4, "1.0001"},      // a half goes up
        {"1.000049999", 4, "1.0000"},  // only the first dropped digit decides
        {"-2.5", 0, "-3"},             // away from zero below zero too
        {"9.99995", 4, "10.0000"},     // the carry runs through every digit
        {"-999.5", 0, "-1000"},
        {"0.95", 1, "1.0"},
        {"12", 2, "12.00"},  // padded with zeros
        {"3.25", 5, "3.25000"},
        {"007.5", 0, "008"},  // whole digits kept as given
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundedText(c.fixed, c.decimals), c.rounded) << c.fixed << " to " << c.decimals;
    }
}

}  // namespace
}  // namespace textconv
