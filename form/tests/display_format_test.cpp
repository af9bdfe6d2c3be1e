/*
 * Pins the texts that numbers are turned into: rounded whole numbers, multipliers with four
 * decimals and the shortest form of a single. Tables of values feed the two parameterised tests,
 * and plain tests cover the separators. The locale is passed in with each call, so the results do
 * not hang on the machine's settings.
 */
#include "display_format.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace tessaly {
namespace {

// The two locales swap the roles of comma and point, so a formatter that ignored its locale
// argument would fail.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

struct WholeCase {
    double value;
    const char* expected;
};

// Readable test names and failure messages.
void PrintTo(const WholeCase& c, std::ostream* out) {
    *out << c.value;
}

class WholeNumber : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumber, RoundsHalvesAwayFromZeroAndGroups) {
    const WholeCase& c = GetParam();
    EXPECT_EQ(WholeNumberText(c.value, English), QString::fromUtf8(c.expected)) << c.value;
    // The blank is added even to an empty text: 0.4287 gives a single space.
    EXPECT_EQ(WholeNumberTextSpaced(c.value, English), QString::fromUtf8(c.expected) + u' ')
        << c.value;
}

// The halves tell rounding rules apart: rounding to even would turn 2.5 into 2, and rounding
// halves up would turn -2.5 into -2. 999.5 gains its separator only if grouping follows rounding.
INSTANTIATE_TEST_SUITE_P(Values, WholeNumber,
                         testing::Values(WholeCase{6000, "6,000"}, WholeCase{428.5714, "429"},
                                         WholeCase{48000, "48,000"}, WholeCase{1706.25, "1,706"},
                                         WholeCase{87.5, "88"}, WholeCase{2.5, "3"},
                                         WholeCase{0.5, "1"}, WholeCase{-2.5, "-3"},
                                         WholeCase{238.5001, "239"}, WholeCase{31199.35, "31,199"},
                                         WholeCase{1234567, "1,234,567"}, WholeCase{999.5, "1,000"},
                                         // A value that rounds to 0 shows nothing.
                                         WholeCase{0, ""}, WholeCase{0.4287, ""},
                                         WholeCase{0.4999, ""}, WholeCase{-0.4, ""}));

TEST(WholeNumber, GroupsWithTheLocaleSeparatorEvenInTheCLocale) {
    EXPECT_EQ(WholeNumberText(6000, German), QStringLiteral("6.000"));
    // QLocale::c() leaves group separators out by default, so the formatter has to ask for them.
    EXPECT_EQ(WholeNumberText(6000, QLocale::c()), QStringLiteral("6,000"));
}

struct MultiplierCase {
    double value;
    const char* expected;
};

// Readable test names and failure messages.
void PrintTo(const MultiplierCase& c, std::ostream* out) {
    *out << c.value;
}

class Multiplier : public testing::TestWithParam<MultiplierCase> {};

TEST_P(Multiplier, ShowsFourDecimals) {
    const MultiplierCase& c = GetParam();
    EXPECT_EQ(MultiplierText(c.value, English), QString::fromUtf8(c.expected)) << c.value;
}

// 0.4f widens to a double slightly above 0.4 and must still read 0.4000. Unlike a whole number, a
// multiplier of 0 is shown.
INSTANTIATE_TEST_SUITE_P(
    Values, Multiplier,
    testing::Values(MultiplierCase{2, "2.0000"}, MultiplierCase{0.125, "0.1250"},
                    MultiplierCase{16, "16.0000"}, MultiplierCase{0.4f, "0.4000"},
                    MultiplierCase{1.6f, "1.6000"}, MultiplierCase{1.0f / 7.0f, "0.1429"},
                    MultiplierCase{8.0f / 3.0f, "2.6667"}, MultiplierCase{0, "0.0000"},
                    // An exact tie goes away from zero; no grouping.
                    MultiplierCase{0.03125, "0.0313"}, MultiplierCase{12345.5, "12345.5000"}));

TEST(Multiplier, UsesTheLocaleDecimalSeparator) {
    EXPECT_EQ(MultiplierText(2, German), QStringLiteral("2,0000"));
    EXPECT_EQ(MultiplierText(12345.5, German), QStringLiteral("12345,5000"));
}

TEST(PlainNumber, IsTheShortestTextOfTheSingle) {
    EXPECT_EQ(PlainNumberText(0.5f, English), QStringLiteral("0.5"));
    EXPECT_EQ(PlainNumberText(3, English), QStringLiteral("3"));
    EXPECT_EQ(PlainNumberText(8, English), QStringLiteral("8"));
    // Widened to double, 0.1f is about 0.1000000015, so the digits have to be chosen at single
    // precision.
    EXPECT_EQ(PlainNumberText(0.1f, English), QStringLiteral("0.1"));
    EXPECT_EQ(PlainNumberText(12345, English), QStringLiteral("12345"));
    EXPECT_EQ(PlainNumberText(0.5f, German), QStringLiteral("0,5"));
}

}  // namespace
}  // namespace tessaly
