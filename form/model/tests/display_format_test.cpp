/*
 * Checks the texts that numbers are displayed as: grouped whole numbers, four-decimal multipliers
 * and the shortest text of a single. Tables of values and expected texts feed the parameterized
 * tests, so each row runs and fails on its own. Rounding is tried with English symbols first; a
 * last table then puts one value per format through five locales, where only signs and digits
 * differ.
 */
#include "display_format.hpp"

#include "test_locales.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tessaly {
namespace {

using test::Egyptian;
using test::English;
using test::French;
using test::German;
using test::Persian;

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
    EXPECT_EQ(WholeNumberText(c.value, English()), c.expected) << c.value;
}

// 2.5 gives 3 where rounding halves to even would give 2, and -2.5 goes to -3. Rounding comes
// before grouping: 999.5 becomes 1000, which then needs a group sign.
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
    EXPECT_EQ(MultiplierText(c.value, English()), c.expected) << c.value;
    // The figure as shown is the number its text reads as.
    EXPECT_EQ(MultiplierAsShown(c.value), std::stod(c.expected)) << c.value;
}

// 0.4f widens to about 0.400000006 and must still show 0.4000. 0.03125 is exact in binary, hence a
// true tie; halves to even would give 0.0312.
INSTANTIATE_TEST_SUITE_P(
    Values, Multiplier,
    testing::Values(MultiplierCase{2, "2.0000"}, MultiplierCase{0.125, "0.1250"},
                    MultiplierCase{16, "16.0000"}, MultiplierCase{0.4f, "0.4000"},
                    MultiplierCase{1.6f, "1.6000"}, MultiplierCase{1.0f / 7.0f, "0.1429"},
                    MultiplierCase{8.0f / 3.0f, "2.6667"}, MultiplierCase{0, "0.0000"},
                    // An exact tie goes away from zero; no grouping.
                    MultiplierCase{0.03125, "0.0313"}, MultiplierCase{12345.5, "12345.5000"}));

// 0.1f is about 0.1000000015 as a double, so a double's shortest text would be longer than "0.1".
// 12345 gets no group sign.
TEST(PlainNumber, IsTheShortestTextOfTheSingle) {
    EXPECT_EQ(PlainNumberText(0.5f, English()), "0.5");
    EXPECT_EQ(PlainNumberText(3, English()), "3");
    EXPECT_EQ(PlainNumberText(8, English()), "8");
    EXPECT_EQ(PlainNumberText(0.1f, English()), "0.1");
    EXPECT_EQ(PlainNumberText(12345, English()), "12345");
}

// Each format in each locale: its own signs and digits, as the desktop's
// locale data writes them.
struct LocaleCase {
    const char* locale;
    NumberSymbols symbols;
    const char* whole6000;
    const char* multiplier;  // 2.6666667
    const char* half;        // 0.5 as a switch setting
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase; without it a failure prints the case as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.locale;
}

class FormatsInLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(FormatsInLocale, UseTheLocaleSymbolsAndDigits) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(WholeNumberText(6000, c.symbols), c.whole6000);
    EXPECT_EQ(MultiplierText(8.0f / 3.0f, c.symbols), c.multiplier);
    EXPECT_EQ(PlainNumberText(0.5f, c.symbols), c.half);
}

// The escapes keep look-alike characters apart: U+202F is the narrow no-break space, and the two
// Arabic-script locales share their signs but take their digits from different ranges, U+0660 and
// U+06F0 onwards.
INSTANTIATE_TEST_SUITE_P(
    Locales, FormatsInLocale,
    testing::Values(LocaleCase{"en_US", English(), "6,000", "2.6667", "0.5"},
                    LocaleCase{"de_DE", German(), "6.000", "2,6667", "0,5"},
                    LocaleCase{"fr_FR", French(), "6\u202F000", "2,6667", "0,5"},
                    LocaleCase{"ar_EG", Egyptian(), "\u0666\u066C\u0660\u0660\u0660",
                               "\u0662\u066B\u0666\u0666\u0666\u0667", "\u0660\u066B\u0665"},
                    LocaleCase{"fa_IR", Persian(), "\u06F6\u066C\u06F0\u06F0\u06F0",
                               "\u06F2\u066B\u06F6\u06F6\u06F6\u06F7", "\u06F0\u066B\u06F5"}));

}  // namespace
}  // namespace tessaly
