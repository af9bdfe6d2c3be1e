#include "korvelin/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace korvelin {
namespace {

struct NumberCase {
    float value;
    const char* text;
};

TEST(NumberTextTest, WritesSevenSignificantDigitsPlainOrWithExponent) {
    const NumberCase cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {5000.0f, " 5000"},
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {-3.0f, "-3"},
        {65.0f, " 65"},
        {100.0f, " 100"},
        {375.5f, " 375.5"},
        {1234.567f, " 1234.567"},
        {48000.0f, " 48000"},
        {0.0625f, " .0625"},
        {2.0f / 3.0f, " .6666667"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {1e7f, " 1E+07"},
        {1e-7f, " .0000001"},
        {1e-8f, " 1E-08"},
        {0.001234567f, " 1.234567E-03"},
        {1.5e-7f, " 1.5E-07"},
        // Exponent 6 with 7 digits stays plain; 7 needs the exponent form.
        {9999999.0f, " 9999999"},
        {0.003333333f, " 3.333333E-03"},
        // Rounding up to a new power of ten moves the exponent.
        {9999999.5f, " 1E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        {0.1f, " .1"},
        {16.0f, " 16"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText(value), text) << "value " << value;
    }
}

TEST(NumberTextTest, TieAtSeventhDigitGoesToEven) {
    // 1234.5625 is a binary fraction, so its seventh digit is a true tie.
    EXPECT_EQ(NumberText(1234.5625f), " 1234.562");
    EXPECT_EQ(NumberText(1234.5675f), " 1234.568");  // single lies above the tie
    EXPECT_EQ(NumberText(8388609.0f), " 8388609");
    EXPECT_EQ(NumberText(16777215.0f), " 1.677722E+07");
    EXPECT_EQ(NumberText(12345665.0f), " 1.234566E+07");  // exact tie, 6 is even
    EXPECT_EQ(NumberText(12345675.0f), " 1.234568E+07");  // exact tie, 8 is even
}

TEST(FormatFieldTest, RoundsHalfAwayOnTheExactValueAndWidensOnOverflow) {
    const NumberCase cases[] = {
        {0.0f, " 0.000"},        {0.5f, " 0.500"},
        {0.0625f, " 0.063"},     {0.125f, " 0.125"},
        {2.0f / 3.0f, " 0.667"}, {1.0005f, " 1.000"},
        {8.0f, " 8.000"},        {9.9995f, "10.000"},
        {16.0f, "16.000"},       {100.0f, "%100.000"},
        {-3.0f, "-3.000"},       {-0.0625f, "-0.063"},
        {-0.0004f, "-0.000"},    {-10.0f, "%-10.000"},
        {99.9995f, "99.999"},    {99.99951f, "%100.000"},
        {1.6f, " 1.600"},        {0.0005f, " 0.001"},  // single just above 0.0005
        {0.00049999f, " 0.000"},  // first dropped digit 4: down, whatever follows
        {-9.9995f, "%-10.000"},  {12345.678f, "%12345.678"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatField("##.###", value), text) << "value " << value;
    }
}

TEST(FormatFieldTest, FollowsTheDigitPositionsOfOtherFormats) {
    EXPECT_EQ(FormatField("###.#", 2.25f), "  2.3");  // exact tie, away from zero
    EXPECT_EQ(FormatField("###.#", -2.25f), " -2.3");
    EXPECT_EQ(FormatField("#.##", 0.125f), "0.13");
    EXPECT_EQ(FormatField("#.##", -0.125f), "-.13");
    EXPECT_EQ(FormatField("###", 2.5f), "  3");
}

TEST(FormatFieldTest, FillsDecimalsPastTheExactOnesWithZeros) {
    // A single has at most 149 exact decimals; a field may ask for more.
    EXPECT_EQ(FormatField("#." + std::string(149, '#'), 0.5f), "0.5" + std::string(148, '0'));
    EXPECT_EQ(FormatField("#." + std::string(160, '#'), 0.75f), "0.75" + std::string(158, '0'));
}

}  // namespace
}  // namespace korvelin
