/*
 * Works on the characters alone: the kept whole and fraction digits are joined into one string so
 * that a carry can cross the point, which is then put back by counting from the right.
 */
#include "textconv/decimal_rounding.hpp"

#include <algorithm>

namespace textconv {

std::string RoundedText(std::string_view fixed, int decimals) {
    const bool negative = fixed.starts_with('-');
    if (negative) {
        fixed.remove_prefix(1);
    }
    // Without a point, find gives npos, which min turns into the text's size.
    const std::size_t point = std::min(fixed.find('.'), fixed.size());
    std::string digits(fixed.substr(0, point));
    std::string fraction(point < fixed.size() ? fixed.substr(point + 1) : std::string_view());
    // One decimal past the kept ones decides; missing decimals are zeros.
    fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');
    const bool roundUp = fraction.back() >= '5';
    fraction.pop_back();
    digits += fraction;
    if (roundUp) {
        std::size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9') {
            digits[--at] = '0';
        }
        // Only nines, now zeros: "9.96" to 1 decimal goes from "99" to "00" to "100", hence
        // "10.0".
        if (at == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[at - 1];
        }
    }
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string result = negative ? "-" : "";
    result += digits.substr(0, integerDigits);
    if (decimals > 0) {
        result += '.';
        result += digits.substr(integerDigits);
    }
    return result;
}

}  // namespace textconv
