// Built twice: against <charconv> and against the C library's stand-in.
#include "textconv/float_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace textconv {
namespace {

// Zero is in range when the text itself says zero: "0.000" reads as 0 without the flag, while
// "1e-400", which is not zero but too small, sets it. The smallest denormals still count as in
// range.
TEST(FloatText, ReadsDecimalsAndTellsWhenOutOfRange) {
    struct Case {
        const char* decimal;
        double value;
        bool outOfRange;
    };
    const Case doubles[] = {
        {"12.5e3", 12500, false}, {"-0.1", -0.1, false},
        {"0.000", 0, false},      {"4.9e-324", std::numeric_limits<double>::denorm_min(), false},
        {"1e309", 0, true},       {"1e-400", 0, true},
    };
    for (const Case& c : doubles) {
        const Reading<double> read = ReadDouble(c.decimal);
        EXPECT_EQ(read.outOfRange, c.outOfRange) << c.decimal;
        // Out of range the two builds may give different values: for "1e309", <charconv> leaves
        // the initial 0 and strtod returns an infinity. So only the flag is compared there.
        if (!c.outOfRange) {
            EXPECT_EQ(read.value, c.value) << c.decimal;
        }
    }
    // Singles are kept widened to double, which loses nothing, so the comparison stays exact.
    const Case singles[] = {
        {"0.1", static_cast<double>(0.1f), false},
        {"3.4028235e38", static_cast<double>(std::numeric_limits<float>::max()), false},
        {"1.401298e-45", static_cast<double>(std::numeric_limits<float>::denorm_min()), false},
        {"3.5e38", 0, true},
    };
    for (const Case& c : singles) {
        const Reading<float> read = ReadFloat(c.decimal);
        EXPECT_EQ(read.outOfRange, c.outOfRange) << c.decimal;
        if (!c.outOfRange) {
            EXPECT_EQ(static_cast<double>(read.value), c.value) << c.decimal;
        }
    }
}

TEST(FloatText, WritesTheExactValueRounded) {
    EXPECT_EQ(ExactText(0.1, std::chars_format::fixed, 20), "0.10000000000000000555");
    EXPECT_EQ(ExactText(2.5, std::chars_format::fixed, 0), "2");  // a tie goes to even
    // Another tie: 1.2345675 lies halfway, and the odd 7 moves up to the even 8.
    EXPECT_EQ(ExactText(1234567.5, std::chars_format::scientific, 6), "1.234568e+06");
    EXPECT_EQ(ExactText(-1e300, std::chars_format::scientific, 2), "-1.00e+300");
    // The largest double written out whole.
    EXPECT_EQ(ExactText(std::numeric_limits<double>::max(), std::chars_format::fixed, 1).size(),
              311u);
}

TEST(FloatText, WritesTheShortestFixedTextThatReadsBack) {
    EXPECT_EQ(ShortestFixedText(0.1), "0.1");
    EXPECT_EQ(ShortestFixedText(-2.5), "-2.5");
    EXPECT_EQ(ShortestFixedText(1e21), "1000000000000000000000");
    // The 5 stands at the 324th decimal, after 323 zeros.
    EXPECT_EQ(ShortestFixedText(5e-324), "0." + std::string(323, '0') + "5");
    EXPECT_EQ(ShortestFixedText(0.1f), "0.1");
    // Eight digits are needed, as "0.3333333" reads back as a different single.
    EXPECT_EQ(ShortestFixedText(1.0f / 3), "0.33333334");
    // A whole number keeps its own digits where they are no longer.
    EXPECT_EQ(ShortestFixedText(123456789.0f), "123456792");
    // No double equals 1e23. The nearest one has 23 digits of its own, one fewer than a 1 with 23
    // zeros, so its own digits are the shorter text.
    EXPECT_EQ(ShortestFixedText(1e23), "99999999999999991611392");
    EXPECT_EQ(ShortestFixedText(std::numeric_limits<double>::infinity()), "inf");
}

}  // namespace
}  // namespace textconv
