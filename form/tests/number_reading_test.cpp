/*
 * Pins down two ways of turning typed text into a number. The strict one takes the whole text
 * under a given locale or returns nothing, and IsNumeric has to agree with it on every text of its
 * table. The lenient one takes no locale, reads as far as the text makes sense and answers 0 when
 * no number starts it. Tables of text and expected value drive both, and results are compared
 * exactly, without a tolerance.
 */
#include "number_reading.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <cmath>
#include <limits>
#include <optional>

namespace tessaly {
namespace {

// Passed explicitly, so the results do not depend on the default locale of the machine.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

struct StrictCase {
    const char* text;
    std::optional<double> expected;
};

// Readable test names and failure messages.
void PrintTo(const StrictCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.text));
}

class StrictConversionInEnglish : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictConversionInEnglish, ReadsWholeTextOrNothing) {
    const StrictCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(StrictConversion(text, English), c.expected) << c.text;
    EXPECT_EQ(IsNumeric(text, English), c.expected.has_value()) << c.text;
}

// White space is dropped at the ends but not inside: " 5000 " reads as 5000, "5 000" as nothing.
// The grouping comma is refused too, as is a value beyond the range of double such as 1e400.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrictConversionInEnglish,
    testing::Values(StrictCase{"5000", 5000}, StrictCase{" 5000 ", 5000},
                    StrictCase{"\t5000\n", 5000}, StrictCase{"45E2", 4500},
                    StrictCase{"1E39", 1e39}, StrictCase{"-5000", -5000}, StrictCase{"+12", 12},
                    StrictCase{"2.0000", 2}, StrictCase{"0.1429", 0.1429}, StrictCase{".5", 0.5},
                    StrictCase{"5.", 5}, StrictCase{"", std::nullopt},
                    StrictCase{"   ", std::nullopt}, StrictCase{".", std::nullopt},
                    StrictCase{"abc", std::nullopt}, StrictCase{"12abc", std::nullopt},
                    StrictCase{"5,000", std::nullopt}, StrictCase{"5 000", std::nullopt},
                    StrictCase{"1..2", std::nullopt}, StrictCase{"0x10", std::nullopt},
                    // Not numbers to a technician, and NaN would pass every range test.
                    StrictCase{"inf", std::nullopt}, StrictCase{"-inf", std::nullopt},
                    StrictCase{"nan", std::nullopt}, StrictCase{"1e400", std::nullopt}));

TEST(StrictConversion, UsesTheLocaleDecimalSeparator) {
    EXPECT_EQ(StrictConversion(QStringLiteral("2,0000"), German), 2.0);
    EXPECT_EQ(StrictConversion(QStringLiteral("0,1429"), German), 0.1429);
    EXPECT_EQ(StrictConversion(QStringLiteral("2.0000"), German), std::nullopt);
    // Neither 5 nor 5000: the point is the group sign in German, and group signs are refused.
    EXPECT_EQ(StrictConversion(QStringLiteral("5.000"), German), std::nullopt);
    EXPECT_EQ(StrictConversion(QStringLiteral("5,000"), QLocale::c()), std::nullopt);
    EXPECT_EQ(StrictConversion(QStringLiteral("0.5"), QLocale::c()), 0.5);
}

struct LeadingCase {
    const char* text;
    double expected;
};

// Readable test names and failure messages.
void PrintTo(const LeadingCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.text));
}

class LeadingNumber : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheNumberAtTheStart) {
    const LeadingCase& c = GetParam();
    EXPECT_EQ(LeadingNumberValue(QString::fromUtf8(c.text)), c.expected) << c.text;
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// White space goes wherever it stands, so "1 500" is 1500, while a comma ends the number and
// "1,500" is 1. An exponent counts only with digits: "1e+" is 1. Range is judged on the whole
// value: 0.001e309 is 1e306 although 1e309 would overflow, 1000e-330 is 1e-327 and falls to 0, and
// an exponent too long for a 64-bit integer still gives infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumber,
    testing::Values(LeadingCase{"1500", 1500}, LeadingCase{"12abc", 12}, LeadingCase{"abc", 0},
                    LeadingCase{"", 0}, LeadingCase{"0", 0}, LeadingCase{"1 500", 1500},
                    LeadingCase{" 1\t5\n00 ", 1500}, LeadingCase{" -3.5x", -3.5},
                    LeadingCase{"+.5", 0.5}, LeadingCase{".", 0}, LeadingCase{"-", 0},
                    LeadingCase{"1e3", 1000}, LeadingCase{"1E+3", 1000}, LeadingCase{"15e-1", 1.5},
                    LeadingCase{"1e", 1}, LeadingCase{"1e+", 1}, LeadingCase{"1,500", 1},
                    LeadingCase{"1500.5", 1500.5}, LeadingCase{"2.5.3", 2.5},
                    LeadingCase{"0x10", 0},
                    // from_chars would read these; a meter reading never starts so.
                    LeadingCase{"inf", 0}, LeadingCase{"nan", 0}, LeadingCase{"1e400", Infinity},
                    LeadingCase{"-1e+400", -Infinity}, LeadingCase{"0.001e309", 1e306},
                    LeadingCase{"1e-400", 0}, LeadingCase{"1000e-330", 0},
                    LeadingCase{"1e99999999999999999999", Infinity}));

}  // namespace
}  // namespace tessaly
