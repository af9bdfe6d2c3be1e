#include "display_format.hpp"

#include "textconv/decimal_rounding.hpp"
#include "textconv/float_text.hpp"

#include <cmath>
#include <string_view>

namespace tessaly {

namespace {

// An ASCII number text ("-1234.5") in the locale's symbols and digits,
// grouped in threes when asked.
std::string Localized(std::string_view ascii, const NumberSymbols& symbols, bool grouped) {
    std::string result;
    if (ascii.starts_with('-')) {
        result += symbols.minus;
        ascii.remove_prefix(1);
    }
    const std::size_t integerDigits = std::min(ascii.find('.'), ascii.size());
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        const char c = ascii[i];
        if (c >= '0' && c <= '9') {
            if (grouped && i > 0 && i < integerDigits && (integerDigits - i) % 3 == 0) {
                result += symbols.group;
            }
            result += symbols.digits[static_cast<std::size_t>(c - '0')];
        } else if (c == '.') {
            result += symbols.decimal;
        } else {
            result += c;  // "inf" or "nan"
        }
    }
    return result;
}

// The four-decimal text of the multiplier format, in ASCII: the value's
// shortest decimal text rounded half away from zero, so that a value shown
// elsewhere as 1.00005 becomes 1.0001. A zero shows no sign.
std::string MultiplierAscii(double value) {
    if (!std::isfinite(value)) {
        return textconv::ShortestFixedText(value);  // "inf" or "nan"
    }
    return textconv::RoundedText(textconv::ShortestFixedText(value == 0 ? 0.0 : value), 4);
}

}  // namespace

std::string WholeNumberText(double value, const NumberSymbols& symbols) {
    const double rounded = std::round(value);  // halves away from zero
    if (rounded == 0.0) {
        return {};
    }
    return Localized(textconv::ShortestFixedText(rounded), symbols, true);
}

std::string MultiplierText(double value, const NumberSymbols& symbols) {
    return Localized(MultiplierAscii(value), symbols, false);
}

double MultiplierAsShown(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const std::string shown = MultiplierAscii(value);
    const bool negative = shown.starts_with('-');
    const double magnitude = textconv::ReadDouble(negative ? shown.substr(1) : shown).value;
    return negative ? -magnitude : magnitude;
}

std::string PlainNumberText(float value, const NumberSymbols& symbols) {
    // A zero shows no sign.
    return Localized(textconv::ShortestFixedText(value == 0 ? 0.0f : value), symbols, false);
}

}  // namespace tessaly
