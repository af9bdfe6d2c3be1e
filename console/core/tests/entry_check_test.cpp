/*
 * Feeds entries to CheckEntry and checks whether each is valid for its destination, a number or a
 * text, and which value it gives. The number tests share NumberCase and ExpectNumber and cover
 * decimal forms, digit and size limits, hex and octal, and quotes; the last test covers text
 * fields. Unfinished entries such as "1E-" count as valid, with the part not yet typed left out of
 * the value. A valid result holds a float for a number and a string_view for a text.
 */
#include "korvelin/entry_check.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

namespace korvelin {
namespace {

// Names for the tables' second column, so that a row reads as a verdict instead of a bare true or
// false.
constexpr bool Valid = true;
constexpr bool Refused = false;

struct NumberCase {
    std::string entry;
    bool valid;
    // Rows that expect a refusal leave this out, and it is then not compared.
    float value = 0;
};

void ExpectNumber(const NumberCase& c) {
    SCOPED_TRACE("entry \"" + c.entry + "\"");
    const EntryCheck check = CheckEntry(c.entry, Destination::Number);
    // A failed ASSERT leaves only this helper, so the caller's loop goes on with the next entry.
    // It also keeps std::get away from a value that may not be there.
    ASSERT_EQ(check.valid, c.valid);
    if (c.valid) {
        ASSERT_TRUE(std::holds_alternative<float>(check.value));
        const float value = std::get<float>(check.value);
        EXPECT_EQ(value, c.value);
        // -0.0f == 0 holds, so the comparison above would let a negative zero through. The sign is
        // looked at separately, for entries such as "-", "-." and "-0".
        EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero";
    }
}

TEST(EntryCheckTest, DecimalNumbersAndTheirBeginnings) {
    // Whole numbers have no limit of digits here but are rounded to a float: near 123456789 floats
    // lie 8 apart, so the value becomes 123456792. A leading 0 may not be followed by another
    // digit, which refuses "05" and "00".
    const NumberCase cases[] = {
        {"", Valid, 0},
        {"-", Valid, 0},
        {".", Valid, 0},
        {"-.", Valid, 0},
        {"0", Valid, 0},
        {"-0", Valid, 0},
        {"0.", Valid, 0},
        {"125", Valid, 125},
        {".5", Valid, 0.5f},
        {"-.5", Valid, -0.5f},
        {"5.", Valid, 5},
        {"0.01", Valid, 0.01f},
        {"-375.25", Valid, -375.25f},
        {"1E3", Valid, 1000},
        {"1e3", Valid, 1000},
        {"1E", Valid, 1},
        {"1E-", Valid, 1},
        {"1E+", Valid, 1},
        {"1E+3", Valid, 1000},
        {"1E-3", Valid, 0.001f},
        {"1E0", Valid, 1},
        {"1E-0", Valid, 1},
        {"4.8E4", Valid, 48000},
        {".5E1", Valid, 5},
        {"0.5e1", Valid, 5},
        {"1234.5678", Valid, 1234.5678f},
        {"123456789", Valid, 123456792.0f},
        {"123456789.", Valid, 123456792.0f},
        {"123456789.0", Valid, 123456792.0f},
        {"12345678901234567890", Valid, 12345678901234567890.0f},
        // Characters that are not part of a decimal number.
        {"1a", Refused},
        {"12,", Refused},
        {" 1", Refused},
        {"1 ", Refused},
        {"+5", Refused},
        {"--1", Refused},
        {"1-", Refused},
        {"1.2.", Refused},
        {"05", Refused},
        {"00", Refused},
        {"-05", Refused},
        {"1D3", Refused},
        {"1E3.", Refused},
        {"1E--", Refused},
        {"E", Refused},
        {"-E", Refused},
        {"\x1b", Refused},
        // The exponent letter needs a digit other than 0 before it, not
        // right after the point.
        {"1.E", Refused},
        {"0E", Refused},
        {"0.0E", Refused},
        {".E", Refused},
        {"1.5E", Valid, 1.5f},
        // An exponent may start with 0 only when 0 is its one digit.
        {"1E05", Refused},
        {"1E-05", Refused},
        {"1E10", Valid, 1e10f},
    };
    for (const NumberCase& c : cases) {
        ExpectNumber(c);
    }
}

TEST(EntryCheckTest, DigitCountAndMagnitudeLimits) {
    // The most zeros allowed right after the point; the table uses the string as it is and then
    // with one zero more.
    const std::string zeros43(43, '0');
    // For the power P, 1E38 is 0.1 x 10^39, so P is 39 and passes, while 1E39 has 40. At the low
    // end 1E-45 has P = -44 and 1E-46 has -45. At the outermost powers the digits decide as well:
    // 1E-45 agrees with 1.401298E-45 in the one digit it has and passes, but 1.3E-45 falls below
    // it at the second digit and is refused.
    const NumberCase cases[] = {
        // Up to 8 digits once there are decimals; leading fraction zeros do
        // not count below 1, and a lone ".0" is no decimal.
        {"1234.5678", Valid, 1234.5678f},
        {"1234.56789", Refused},
        {"12345678.9", Refused},
        {"123456789.00", Refused},
        {".12345678", Valid, 0.12345678f},
        {".123456789", Refused},
        {"0.000012345678", Valid, 0.000012345678f},
        {"0.0000123456789", Refused},
        // At most 43 zeros right after the point.
        {"0." + zeros43, Valid, 0},
        {"0." + zeros43 + "0", Refused},
        // The first digit's power P (value 0.d1d2... x 10^P) from -44 to 39.
        {"1E38", Valid, 1e38f},
        {"1E39", Refused},
        {"10E37", Valid, 1e38f},
        {"100E37", Refused},
        {".1E39", Valid, 1e38f},
        {"3.402823E38", Valid, 3.402823e38f},
        {"3.402824E38", Refused},
        {"3.5E38", Refused},
        {"3.3E38", Valid, 3.3e38f},
        {"34.02823E37", Valid, 3.402823e38f},
        {"4E38", Refused},
        {"-3.402823E38", Valid, -3.402823e38f},
        {"-3.402824E38", Refused},
        {"1.401298E-45", Valid, std::numeric_limits<float>::denorm_min()},
        {"1.401297E-45", Refused},
        {"1E-45", Valid, std::numeric_limits<float>::denorm_min()},
        {"2E-45", Valid, std::numeric_limits<float>::denorm_min()},
        {"1.3E-45", Refused},
        {"1E-46", Refused},
        {"0.1E-44", Valid, std::numeric_limits<float>::denorm_min()},
        {"0.01E-44", Refused},
        // A long exponent counts at its full value.
        {"1E99999999999999999999", Refused},
        {"1E-99999999999999999999", Refused},
    };
    for (const NumberCase& c : cases) {
        ExpectNumber(c);
    }
}

TEST(EntryCheckTest, EightDigitsPastTheLargestSingleMayGiveInfinity) {
    // Its first seven digits equal those of the largest single, so it passes.
    const EntryCheck check = CheckEntry("3.4028239E38", Destination::Number);
    // Valid therefore does not mean finite, and a caller that needs a bounded number has to check
    // the range itself. The dialogue's tests expect a beep for this same entry at the Gm prompt.
    ASSERT_TRUE(check.valid);
    EXPECT_EQ(std::get<float>(check.value), std::numeric_limits<float>::infinity());

    const EntryCheck nearest = CheckEntry("3.4028235E38", Destination::Number);
    ASSERT_TRUE(nearest.valid);
    // The eighth digit makes the difference: 3.4028235E38 still rounds down to the largest float,
    // while 3.4028239E38 lies more than half a step beyond it.
    EXPECT_EQ(std::get<float>(nearest.value), std::numeric_limits<float>::max());
}

TEST(EntryCheckTest, HexAndOctalWholeNumbers) {
    // The value must fit 64 unsigned bits, so sixteen F digits give a large positive number, not
    // -1. Leading zeros count as hex digits, and a seventeenth digit is refused even when the
    // value is 1. In octal, 22 digits fit only with a first digit of 1, because the other 21
    // already take 63 bits.
    const NumberCase cases[] = {
        {"&", Valid, 0},
        {"&H", Valid, 0},
        {"&h", Valid, 0},
        {"&H10", Valid, 16},
        {"&hfF", Valid, 255},
        {"&HFFFFFFFFFFFFFFFF", Valid, 18446744073709551615.0f},
        {"&H00000000000000001", Refused},
        {"&HG", Refused},
        {"&O", Valid, 0},
        {"&O17", Valid, 15},
        {"&o17", Valid, 15},
        {"&O8", Refused},
        {"&O1777777777777777777777", Valid, 18446744073709551615.0f},
        {"&O2000000000000000000000", Refused},
        {"&O17777777777777777777777", Refused},
        {"&G", Refused},
        {"&1", Refused},
        {"&&", Refused},
        {"-&H1", Refused},
        {"&H1.5", Refused},
    };
    for (const NumberCase& c : cases) {
        ExpectNumber(c);
    }
}

TEST(EntryCheckTest, QuotesAndCommasForNumbers) {
    // An opening quote need not be closed, but after a closing one nothing may follow, not even a
    // comma. A quote that does not come first is refused like any other character foreign to a
    // number.
    const NumberCase cases[] =
        {
            {"\"375\"", Valid, 375}, {"\"375", Valid, 375}, {"\"", Valid, 0},
            {"\"\"", Valid, 0},      {"\"375\"1", Refused}, {"\"375\",", Refused},
            {"\"1,5\"", Refused},  // the comma is inside the field, not a number character
            {"1\"", Refused},        {"12,5", Refused},
        };
    for (const NumberCase& c : cases) {
        ExpectNumber(c);
    }
}

TEST(EntryCheckTest, TextFieldsKeepEverythingButTheQuotesThatDelimit) {
    struct TextCase {
        std::string entry;
        bool valid;
        std::string value;
    };
    // A comma is refused unless an opening quote protects it. A quote further in is ordinary text
    // and stays in the value, as in ab"c". Blanks are kept, and the escape character, refused for
    // a number, is accepted here.
    const TextCase cases[] = {
        {"", Valid, ""},           {"X", Valid, "X"},
        {" 1", Valid, " 1"},       {"  a b  ", Valid, "  a b  "},
        {"a,", Refused, ""},       {"a,b", Refused, ""},
        {"\"a,b\"", Valid, "a,b"}, {"\"a,b", Valid, "a,b"},
        {"\"a,b\"c", Refused, ""}, {"\"a,b\",", Refused, ""},
        {"ab\"c", Valid, "ab\"c"}, {"ab\"c\"", Valid, "ab\"c\""},
        {"\"", Valid, ""},         {"\"\"", Valid, ""},
        {"\x1b", Valid, "\x1b"},   {"1.0", Valid, "1.0"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE("entry \"" + c.entry + "\"");
        const EntryCheck check = CheckEntry(c.entry, Destination::Text);
        // In the test body itself a failed ASSERT ends the whole test, so the rows after the first
        // wrong verdict are not tried.
        ASSERT_EQ(check.valid, c.valid);
        if (c.valid) {
            // The view owns no characters, so it has to be compared while the entry it was made
            // from is still alive, as c.entry is here.
            EXPECT_EQ(std::get<std::string_view>(check.value), c.value);
        }
    }
}

}  // namespace
}  // namespace korvelin
