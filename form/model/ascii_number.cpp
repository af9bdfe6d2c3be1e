/*
 * Reads numbers from ASCII text, writes them as the shortest fixed-point text that reads back as
 * the same value, and rounds such text to a number of decimals. Reading and writing use from_chars
 * and to_chars where the library has them for floating point, else strtod and snprintf. Rounding
 * works on the decimal digits alone and is shared by both.
 */
#include "ascii_number.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tessaly::ascii {

#if defined(__cpp_lib_to_chars)

// Text after the number is ignored, and text that holds no number gives 0 without the range flag.
// When the flag is set the value is of no use: "1e999" leaves 0 here, but infinity in the strtod
// variant.
Read ReadNumber(const std::string& number) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    static_cast<void>(end);
    return {value, error == std::errc::result_out_of_range};
}

namespace {

// The number keeps its own type: the float 0.1 gives "0.1", but widened to double it would give
// "0.10000000149011612".
template <typename Number>
std::string Shortest(Number value) {
    std::array<char, 400> buffer{};  // room for the longest, 5e-324
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

}  // namespace

std::string ShortestFixedText(double value) {
    return Shortest(value);
}

std::string ShortestFixedText(float value) {
    return Shortest(value);
}

#else

// The C library in its "C" locale (the web build has no other).

Read ReadNumber(const std::string& number) {
    // strtod sets errno on a range error but never clears it, so an old ERANGE would be taken for
    // this number's.
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    // ERANGE may also be set for a tiny value that is still representable, such as 5e-324. Only a
    // result of 0 counts as too small.
    const bool tooSmall = errno == ERANGE && value == 0;
    return {value, (errno == ERANGE && std::isinf(value)) || tooSmall};
}

namespace {

// The fewest significant digits that read back as the value, in fixed point.
template <typename Number>
std::string Shortest(Number value, int maxDigits) {
    // These have no exponent, and the search for 'e' below relies on one.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    }
    std::array<char, 64> scientific{};
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(scientific.data(), scientific.size(), "%.*e", digits - 1,
                      static_cast<double>(value));
        // Compared in the caller's type, so a float stops at the digits that a float needs. At the
        // latest, 9 digits for a float and 17 for a double always read back.
        if (static_cast<Number>(std::strtod(scientific.data(), nullptr)) == value) {
            break;
        }
    }
    // "-d.ddde+XX" written out in fixed point.
    const std::string text = scientific.data();
    const bool negative = text.starts_with('-');
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string fixed;
    if (exponent < 0) {
        // 1.5e-03 has the digits "15" and the exponent -3: two zeros go in between, giving
        // "0.0015".
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        fixed = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        // 1.25e+01 has the digits "125" and the exponent 1, so two digits stand before the point:
        // "12.5".
        fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return negative ? "-" + fixed : fixed;
}

}  // namespace

std::string ShortestFixedText(double value) {
    return Shortest(value, 17);
}

std::string ShortestFixedText(float value) {
    return Shortest(value, 9);
}

#endif

// Rounds halves away from zero, by the written digits: "2.675" to 2 decimals gives "2.68",
// although the double nearest to it lies below the half. `fixed` must have no exponent, and
// `decimals` must not be negative.
std::string RoundedText(std::string_view fixed, int decimals) {
    const bool negative = fixed.starts_with('-');
    if (negative) {
        fixed.remove_prefix(1);
    }
    const std::size_t point = std::min(fixed.find('.'), fixed.size());
    std::string digits(fixed.substr(0, point));
    std::string fraction(point < fixed.size() ? fixed.substr(point + 1) : std::string_view());
    // Cut or filled up to one digit more than is kept; that digit alone decides the rounding. "12"
    // to 2 decimals gets "000" and ends as "12.00".
    fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');
    const bool roundUp = fraction.back() >= '5';
    fraction.pop_back();
    digits += fraction;
    if (roundUp) {
        std::size_t at = digits.size();
        // The carry runs through the nines: "9.996" to 2 decimals has the digits "999", which
        // become "000" and then, with a 1 in front, "1000".
        while (at > 0 && digits[at - 1] == '9') {
            digits[--at] = '0';
        }
        if (at == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[at - 1];
        }
    }
    // Counted from the end, because a carry may have added a digit in front: "1000" with 2
    // decimals splits into "10" and "00".
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string result = negative ? "-" : "";
    result += digits.substr(0, integerDigits);
    if (decimals > 0) {
        result += '.';
        result += digits.substr(integerDigits);
    }
    return result;
}

}  // namespace tessaly::ascii
