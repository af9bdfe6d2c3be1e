/*
 * Pins down two ways of reading a number from text. StrictConversion takes the whole text,
 * trimmed, or gives nullopt; LeadingNumberValue takes what number it finds at the start and gives
 * 0 where there is none. Both accept the locale's own digits beside ASCII ones, but the strict
 * reader uses the locale's decimal sign, while the other knows only the dot. Results are compared
 * exactly, without a tolerance.
 */
#include "number_reading.hpp"

#include "test_locales.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace tessaly {
namespace {

using test::Egyptian;
using test::English;
using test::French;
using test::German;
using test::Persian;

struct StrictCase {
    const char* text;
    // nullopt means refused, which keeps a refusal apart from a text that reads as 0.
    std::optional<double> expected;
};

// Readable test names and failure messages.
void PrintTo(const StrictCase& c, std::ostream* out) {
    *out << test::Escaped(c.text);
}

class StrictConversionInEnglish : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictConversionInEnglish, ReadsWholeTextOrNothing) {
    const StrictCase& c = GetParam();
    EXPECT_EQ(StrictConversion(c.text, English()), c.expected) << c.text;
}

// Trimming covers Unicode spaces such as U+00A0 and U+3000, and U+2212 is read as a minus. Group
// signs, inner spaces, hexadecimal and a bare exponent refuse the whole text, as do values too
// large or too small for a double. The byte \xFF stands in its own literal because a hex escape
// would take the 5 after it as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrictConversionInEnglish,
    testing::Values(StrictCase{"5000", 5000}, StrictCase{" 5000 ", 5000},
                    StrictCase{"\t5000\n", 5000}, StrictCase{"\u00A05000\u3000", 5000},
                    StrictCase{"45E2", 4500}, StrictCase{"1e+3", 1000}, StrictCase{"1E39", 1e39},
                    StrictCase{"-5000", -5000}, StrictCase{"+12", 12},
                    StrictCase{"\u2212"
                               "12",
                               -12},
                    StrictCase{"2.0000", 2}, StrictCase{"0.1429", 0.1429}, StrictCase{".5", 0.5},
                    StrictCase{"5.", 5}, StrictCase{"007", 7}, StrictCase{"", std::nullopt},
                    StrictCase{"   ", std::nullopt}, StrictCase{".", std::nullopt},
                    StrictCase{"abc", std::nullopt}, StrictCase{"12abc", std::nullopt},
                    StrictCase{"5,000", std::nullopt}, StrictCase{"5 000", std::nullopt},
                    StrictCase{"1..2", std::nullopt}, StrictCase{"0x10", std::nullopt},
                    StrictCase{"1e", std::nullopt}, StrictCase{"+-5", std::nullopt},
                    StrictCase{"\xFF"
                               "5",
                               std::nullopt},
                    // Not numbers to a technician, and NaN would pass every range test.
                    StrictCase{"inf", std::nullopt}, StrictCase{"-inf", std::nullopt},
                    StrictCase{"nan", std::nullopt}, StrictCase{"1e400", std::nullopt},
                    StrictCase{"1e-400", std::nullopt}));

struct LocaleCase {
    const char* locale;
    NumberSymbols symbols;
    const char* text;
    std::optional<double> expected;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.locale << " " << test::Escaped(c.text);
}

class StrictConversionInLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(StrictConversionInLocale, UsesTheLocaleDecimalSignAndDigits) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(StrictConversion(c.text, c.symbols), c.expected) << c.locale << " " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, StrictConversionInLocale,
    testing::Values(LocaleCase{"de_DE", German(), "2,0000", 2.0},
                    LocaleCase{"de_DE", German(), "0,1429", 0.1429},
                    LocaleCase{"de_DE", German(), "2.0000", std::nullopt},
                    LocaleCase{"de_DE", German(), "5.000", std::nullopt},
                    LocaleCase{"fr_FR", French(), "0,5", 0.5},
                    LocaleCase{"fr_FR", French(), "5\u202F000", std::nullopt},
                    LocaleCase{"fr_FR", French(), "\u202F5000\u202F", 5000},
                    LocaleCase{"ar_EG", Egyptian(), "\u0665\u0660\u0660\u0660", 5000},
                    LocaleCase{"ar_EG", Egyptian(), "5000", 5000},
                    LocaleCase{"ar_EG", Egyptian(), "\u0660\u066B\u0665", 0.5},
                    LocaleCase{"ar_EG", Egyptian(), "\u0665e\u0663", 5000},
                    LocaleCase{"ar_EG", Egyptian(), "-\u0665", -5},
                    LocaleCase{"ar_EG", Egyptian(), "\u0665\u066C\u0660\u0660\u0660", std::nullopt},
                    LocaleCase{"ar_EG", Egyptian(), "0.5", std::nullopt},
                    // Another script's digits are not this locale's.
                    LocaleCase{"ar_EG", Egyptian(), "\u06F5", std::nullopt},
                    LocaleCase{"fa_IR", Persian(), "\u06F1\u06F5\u06F0\u06F0", 1500},
                    LocaleCase{"fa_IR", Persian(), "\u0665", std::nullopt},
                    LocaleCase{"en_US", English(), "\u0665", std::nullopt}));

struct LeadingCase {
    const char* text;
    // A 0 can mean a zero or no number at all; the function does not tell them apart.
    double expected;
};

// Readable test names and failure messages.
void PrintTo(const LeadingCase& c, std::ostream* out) {
    *out << test::Escaped(c.text);
}

class LeadingNumber : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheNumberAtTheStart) {
    const LeadingCase& c = GetParam();
    EXPECT_EQ(LeadingNumberValue(c.text, English()), c.expected) << c.text;
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Spaces, tabs and line breaks are skipped even between digits, but U+00A0 ends the number. An
// incomplete exponent is dropped, so 1e gives 1. Range is judged on the value and not on the
// exponent alone: 0.001e309 is a finite 1e306, while 1000e-330 is 1e-327, too small for a double,
// and gives 0. The last exponent does not fit a 64-bit integer and must still end in infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumber,
    testing::Values(LeadingCase{"1500", 1500}, LeadingCase{"12abc", 12}, LeadingCase{"abc", 0},
                    LeadingCase{"", 0}, LeadingCase{"0", 0}, LeadingCase{"1 500", 1500},
                    LeadingCase{" 1\t5\n00 ", 1500}, LeadingCase{" -3.5x", -3.5},
                    LeadingCase{"+.5", 0.5}, LeadingCase{".", 0}, LeadingCase{"-", 0},
                    LeadingCase{"1e3", 1000}, LeadingCase{"1E+3", 1000}, LeadingCase{"15e-1", 1.5},
                    LeadingCase{"1e", 1}, LeadingCase{"1e+", 1}, LeadingCase{"1,500", 1},
                    LeadingCase{"1500.5", 1500.5}, LeadingCase{"2.5.3", 2.5},
                    LeadingCase{"0x10", 0}, LeadingCase{"1\u00A0500", 1}, LeadingCase{"inf", 0},
                    LeadingCase{"nan", 0}, LeadingCase{"1e400", Infinity},
                    LeadingCase{"-1e+400", -Infinity}, LeadingCase{"0.001e309", 1e306},
                    LeadingCase{"1e-400", 0}, LeadingCase{"1000e-330", 0},
                    LeadingCase{"1e99999999999999999999", Infinity}));

// A reading in the locale's own digits means what it means in ASCII digits,
// so that the range test, the product and the pending-reading guard agree.
TEST(LeadingNumber, ReadsTheLocaleDigitsWithDotAsTheOnlyPoint) {
    EXPECT_EQ(LeadingNumberValue("\u0661\u0665\u0660\u0660", Egyptian()), 1500);
    EXPECT_EQ(LeadingNumberValue("\u06F1\u06F5\u06F0\u06F0", Persian()), 1500);
    // Both digit sets mix in one number, the inner space is skipped, and x ends it.
    EXPECT_EQ(LeadingNumberValue(" \u0661 5.\u0665x", Egyptian()), 15.5);
    // The locale's own decimal sign ends the number here, though StrictConversion accepts it.
    EXPECT_EQ(LeadingNumberValue("\u0661\u066B\u0665", Egyptian()), 1);
    // Persian digits are not digits under Egyptian symbols, so no number is found.
    EXPECT_EQ(LeadingNumberValue("\u06F1\u06F5", Egyptian()), 0);
    EXPECT_EQ(LeadingNumberValue("\u0661\u0665", English()), 0);
}

}  // namespace
}  // namespace tessaly
