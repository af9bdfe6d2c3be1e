#include "korvelin/entry_check.hpp"

#include "textconv/float_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace korvelin {
namespace {

constexpr char Quote = '"';

constexpr std::size_t MaxHexDigits = 16;
constexpr std::size_t MaxOctalDigits = 22;  // the first of 22 must be 0 or 1 (64 bits)
constexpr int MaxLeadingFractionZeros = 43;
constexpr int MaxDigitsWithDecimals = 8;
constexpr int HighestPower = 39;  // the first digit's power: 0.d1d2... x 10^P
constexpr int LowestPower = -44;
constexpr std::string_view LargestSingleDigits = "3402823";
constexpr std::string_view SmallestSingleDigits = "1401298";
constexpr std::size_t ComparedDigits = 7;
// Far beyond any power that passes; keeps a long exponent from overflowing.
constexpr long ExponentCeiling = 1'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The entry's one field, or nothing when the entry has a second field or
// characters after a closing quote. A quoted field opens only at the
// entry's first character, so the field is always one run of the entry.
std::optional<std::string_view> SingleField(std::string_view entry) {
    if (entry.empty() || entry.front() != Quote) {
        // A comma would start a second field: there is one destination.
        if (entry.find(',') != std::string_view::npos) {
            return std::nullopt;
        }
        return entry;
    }
    const std::string_view quoted = entry.substr(1);
    const std::size_t closingQuote = quoted.find(Quote);
    if (closingQuote == std::string_view::npos) {
        return quoted;
    }
    // After a closing quote only a comma may follow, and that would start a
    // second field.
    if (closingQuote + 1 != quoted.size()) {
        return std::nullopt;
    }
    return quoted.substr(0, closingQuote);
}

// "&", "&H..." or "&O...": an unsigned 64-bit number converted to a single.
std::optional<float> WholeNumberValue(std::string_view field) {
    if (field.size() == 1) {
        return 0.0f;
    }
    const char kind = field[1];
    const std::string_view digits = field.substr(2);
    int base = 0;
    if (kind == 'H' || kind == 'h') {
        if (digits.size() > MaxHexDigits ||
            !std::all_of(digits.begin(), digits.end(), IsHexDigit)) {
            return std::nullopt;
        }
        base = 16;
    } else if (kind == 'O' || kind == 'o') {
        if (digits.size() > MaxOctalDigits ||
            !std::all_of(digits.begin(), digits.end(), IsOctalDigit)) {
            return std::nullopt;
        }
        if (digits.size() == MaxOctalDigits && digits[0] > '1') {
            return std::nullopt;
        }
        base = 8;
    } else {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return static_cast<float>(number);
}

// The parts of a decimal field, as typed.
struct DecimalParts {
    bool negative = false;
    std::string_view wholeDigits;     // empty when the mantissa starts with "0" or "."
    std::string_view fractionDigits;  // after the point, possibly none
    bool mantissaHasDigits = false;   // false for "", "-", "." and "-."
    std::size_t mantissaEnd = 0;
    bool exponentNegative = false;
    std::string_view exponentDigits;  // possibly none ("1E", "1E-")
};

// Reads the decimal form or a beginning of it; nothing when a character
// does not belong there.
std::optional<DecimalParts> ParseDecimal(std::string_view field) {
    DecimalParts parts;
    std::size_t pos = 0;
    const std::size_t end = field.size();
    auto digitsFrom = [&](std::size_t start) {
        while (pos < end && IsDigit(field[pos])) {
            ++pos;
        }
        return field.substr(start, pos - start);
    };

    if (pos < end && field[pos] == '-') {
        parts.negative = true;
        ++pos;
    }
    if (pos < end) {
        const char first = field[pos];
        if (first == '0') {
            ++pos;
            parts.mantissaHasDigits = true;
            if (pos < end && field[pos] != '.') {
                return std::nullopt;  // after a leading 0 only the point may come
            }
        } else if (IsDigit(first)) {
            parts.wholeDigits = digitsFrom(pos);
            parts.mantissaHasDigits = true;
        } else if (first != '.') {
            return std::nullopt;
        }
    }
    if (pos < end && field[pos] == '.') {
        ++pos;
        parts.fractionDigits = digitsFrom(pos);
        parts.mantissaHasDigits = parts.mantissaHasDigits || !parts.fractionDigits.empty();
    }
    parts.mantissaEnd = pos;

    if (pos < end && (field[pos] == 'E' || field[pos] == 'e')) {
        const auto isNonZero = [](char c) { return c >= '1' && c <= '9'; };
        const bool hasNonZeroDigit =
            std::any_of(parts.wholeDigits.begin(), parts.wholeDigits.end(), isNonZero) ||
            std::any_of(parts.fractionDigits.begin(), parts.fractionDigits.end(), isNonZero);
        if (!hasNonZeroDigit || field[pos - 1] == '.') {
            return std::nullopt;
        }
        ++pos;
        if (pos < end && (field[pos] == '-' || field[pos] == '+')) {
            parts.exponentNegative = field[pos] == '-';
            ++pos;
        }
        parts.exponentDigits = digitsFrom(pos);
        if (parts.exponentDigits.size() > 1 && parts.exponentDigits[0] == '0') {
            return std::nullopt;  // a leading 0 only as the exponent's one digit
        }
    }
    if (pos != end) {
        return std::nullopt;
    }
    return parts;
}

long ExponentValue(const DecimalParts& parts) {
    long exponent = 0;
    for (const char digit : parts.exponentDigits) {
        exponent = std::min(exponent * 10 + (digit - '0'), ExponentCeiling);
    }
    return parts.exponentNegative ? -exponent : exponent;
}

// The significant digits typed (from the first one other than 0, in two
// runs: before and after the point), compared with the digits of a limit:
// true when the typed ones pass.
bool PassesLimitDigits(std::string_view wholeRun, std::string_view fractionRun,
                       std::string_view limit, bool limitIsMaximum) {
    const std::size_t count = std::min(wholeRun.size() + fractionRun.size(), ComparedDigits);
    for (std::size_t index = 0; index < count; ++index) {
        const char digit =
            index < wholeRun.size() ? wholeRun[index] : fractionRun[index - wholeRun.size()];
        if (digit == limit[index]) {
            continue;
        }
        const bool above = digit > limit[index];
        return limitIsMaximum ? !above : above;
    }
    return true;
}

// The digit and magnitude limits that keep a decimal field within a single.
bool WithinLimits(const DecimalParts& parts) {
    const int wholeCount = static_cast<int>(parts.wholeDigits.size());
    // A part after the point that is a single "0" counts as none.
    const std::string_view fraction = parts.fractionDigits == "0" ? "" : parts.fractionDigits;
    const int fractionCount = static_cast<int>(fraction.size());
    const std::size_t firstNonZeroInFraction = fraction.find_first_not_of('0');
    const int leadingZeros =
        static_cast<int>(firstNonZeroInFraction == std::string_view::npos ? fraction.size()
                                                                          : firstNonZeroInFraction);

    if (leadingZeros > MaxLeadingFractionZeros) {
        return false;
    }
    if (fractionCount > 0) {
        const int digitCount =
            wholeCount > 0 ? wholeCount + fractionCount : fractionCount - leadingZeros;
        if (digitCount > MaxDigitsWithDecimals) {
            return false;
        }
    }

    // Whole digits, when there are any, begin with a digit other than 0.
    const std::string_view significantFraction =
        wholeCount > 0 ? fraction : fraction.substr(static_cast<std::size_t>(leadingZeros));
    if (wholeCount == 0 && significantFraction.empty()) {
        return true;  // the value is 0
    }

    const long exponent = ExponentValue(parts);
    const long power = wholeCount > 0 ? wholeCount + exponent : exponent - leadingZeros;
    if (power > HighestPower || power < LowestPower) {
        return false;
    }
    if (power == HighestPower) {
        return PassesLimitDigits(parts.wholeDigits, significantFraction, LargestSingleDigits, true);
    }
    if (power == LowestPower) {
        return PassesLimitDigits(parts.wholeDigits, significantFraction, SmallestSingleDigits,
                                 false);
    }
    return true;
}

float DecimalValue(std::string_view field, const DecimalParts& parts) {
    if (!parts.mantissaHasDigits) {
        return 0.0f;  // "", "-", "." or "-."
    }
    // A field ending in the exponent letter or its sign reads as the part
    // before the letter.
    const std::string_view text =
        parts.exponentDigits.empty() ? field.substr(0, parts.mantissaEnd) : field;
    const textconv::Reading<float> read = textconv::ReadFloat(text);
    float value = read.value;
    if (read.outOfRange) {
        // Only a field at the top of the range gets here: past the largest
        // single it is infinite.
        value = std::numeric_limits<float>::infinity();
        if (parts.negative) {
            value = -value;
        }
    }
    return value == 0.0f ? 0.0f : value;  // no negative zero
}

std::optional<float> NumberValue(std::string_view field) {
    if (field.empty()) {
        return 0.0f;
    }
    if (field[0] == '&') {
        return WholeNumberValue(field);
    }
    const std::optional<DecimalParts> parts = ParseDecimal(field);
    if (!parts || !WithinLimits(*parts)) {
        return std::nullopt;
    }
    return DecimalValue(field, *parts);
}

}  // namespace

EntryCheck CheckEntry(std::string_view entry, Destination destination) {
    const std::optional<std::string_view> field = SingleField(entry);
    if (!field) {
        return {};
    }
    if (destination == Destination::Text) {
        return EntryCheck{true, *field};
    }
    const std::optional<float> number = NumberValue(*field);
    if (!number) {
        return {};
    }
    return EntryCheck{true, *number};
}

}  // namespace korvelin
