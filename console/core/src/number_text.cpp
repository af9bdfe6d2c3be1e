#include "korvelin/number_text.hpp"

#include "textconv/decimal_rounding.hpp"
#include "textconv/float_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace korvelin {
namespace {

constexpr int SignificantDigits = 7;

// The text for values a dialogue never prints; kept short and harmless.
std::string NonFiniteText(float value) {
    if (std::isnan(value)) {
        return " NAN";
    }
    return value < 0 ? "-INF" : " INF";
}

// Decimal digits and exponent of a value rounded to 7 significant digits:
// value ~ d1.d2...dn x 10^exponent, trailing zeros dropped.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

RoundedDigits RoundToSignificant(float magnitude) {
    // Scientific form with 6 decimals gives exactly 7 significant digits,
    // rounded to nearest with ties to even on the value the single holds.
    const std::string scientific =
        textconv::ExactText(magnitude, std::chars_format::scientific, SignificantDigits - 1);
    // "d.ddddddE+xx"
    RoundedDigits rounded;
    rounded.digits.push_back(scientific[0]);
    rounded.digits.append(scientific.substr(2, SignificantDigits - 1));
    const std::string_view exponentText =
        std::string_view(scientific).substr(scientific.find('e') + 1);
    const char* exponentBegin = exponentText.data() + (exponentText[0] == '+' ? 1 : 0);
    std::from_chars(exponentBegin, exponentText.data() + exponentText.size(), rounded.exponent);
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0') {
        rounded.digits.pop_back();
    }
    return rounded;
}

std::string PlainForm(const RoundedDigits& rounded) {
    const int digitCount = static_cast<int>(rounded.digits.size());
    const int exponent = rounded.exponent;
    std::string text;
    if (exponent < 0) {
        // Below 1: the leading "0" before the point is left out.
        text = ".";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += rounded.digits;
        return text;
    }
    const int wholeDigits = exponent + 1;
    if (digitCount <= wholeDigits) {
        text = rounded.digits;
        text.append(static_cast<std::size_t>(wholeDigits - digitCount), '0');
        return text;
    }
    text = rounded.digits.substr(0, static_cast<std::size_t>(wholeDigits));
    text += '.';
    text += rounded.digits.substr(static_cast<std::size_t>(wholeDigits));
    return text;
}

std::string ExponentForm(const RoundedDigits& rounded) {
    std::string text(1, rounded.digits[0]);
    if (rounded.digits.size() > 1) {
        text += '.';
        text += rounded.digits.substr(1);
    }
    text += 'E';
    text += rounded.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(rounded.exponent);
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

// Digits of a rounded magnitude: the whole part (without leading zeros,
// empty below 1) and exactly `decimals` decimals.
struct FieldDigits {
    std::string whole;
    std::string fraction;
};

FieldDigits RoundHalfAwayFromZero(float magnitude, int decimals) {
    // A single is a binary fraction with at most 149 binary places, so its
    // widening to double printed with 149 decimals is its exact value.
    constexpr int ExactDecimals = 149;
    const std::string rounded =
        textconv::RoundedText(textconv::ExactText(static_cast<double>(magnitude),
                                                  std::chars_format::fixed, ExactDecimals),
                              decimals);
    const std::size_t point = std::min(rounded.find('.'), rounded.size());
    FieldDigits digits;
    digits.whole = rounded.substr(0, point);
    digits.fraction = rounded.substr(std::min(point + 1, rounded.size()));
    const std::size_t firstNonZero = digits.whole.find_first_not_of('0');
    digits.whole.erase(0, firstNonZero == std::string::npos ? digits.whole.size() : firstNonZero);
    return digits;
}

}  // namespace

std::string NumberText(float value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (value == 0) {
        return " 0";
    }
    const RoundedDigits rounded = RoundToSignificant(std::fabs(value));
    const int digitCount = static_cast<int>(rounded.digits.size());
    const bool plain = rounded.exponent <= 6 && rounded.exponent - digitCount >= -8;
    const std::string sign = value < 0 ? "-" : " ";
    return sign + (plain ? PlainForm(rounded) : ExponentForm(rounded));
}

std::string FormatField(std::string_view format, float value) {
    const std::size_t point = format.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const int wholePositions = static_cast<int>(hasPoint ? point : format.size());
    const int decimals = hasPoint ? static_cast<int>(format.size() - point - 1) : 0;
    if (!std::isfinite(value)) {
        // Appended rather than "%" + ...: GCC 12 at -O3 reports a false
        // -Wrestrict inside std::string's operator+ for that form.
        return std::string("%").append(NonFiniteText(value));
    }

    const bool negative = value < 0;
    const FieldDigits digits = RoundHalfAwayFromZero(std::fabs(value), decimals);
    const int positions = wholePositions - (negative ? 1 : 0);
    const int wholeDigits = static_cast<int>(digits.whole.size());

    std::string field;
    int freePositions = positions - wholeDigits;
    if (freePositions < 0) {
        field += '%';  // too wide: the field grows to fit and says so
        freePositions = 0;
    }
    const bool leadingZero = wholeDigits == 0 && freePositions > 0;
    field.append(static_cast<std::size_t>(freePositions - (leadingZero ? 1 : 0)), ' ');
    if (negative) {
        field += '-';
    }
    if (leadingZero) {
        field += '0';
    }
    field += digits.whole;
    if (hasPoint) {
        field += '.';
        field += digits.fraction;
    }
    return field;
}

}  // namespace korvelin
