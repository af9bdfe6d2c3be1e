// Conversions between doubles and plain ASCII number texts ("-12.5e3"),
// the same in every C locale and toolchain: the standard library's
// <charconv> where it converts floating point, else the C functions, which
// the web build's C library runs in its one locale with "." as the point.
#pragma once

#include <string>
#include <string_view>

namespace tessaly::ascii {

struct Read {
    double value = 0;         // the nearest double; 0 or an infinity when out of range
    bool outOfRange = false;  // too large, or a non-zero number too small, for a double
};

// `number` is a well-formed unsigned decimal: digits with at most one ".",
// at least one digit, and an optional exponent "e", sign, digits.
[[nodiscard]] Read ReadNumber(const std::string& number);

// The shortest fixed-point text that reads back as the same double, or the
// same single; "-" for negatives.
[[nodiscard]] std::string ShortestFixedText(double value);
[[nodiscard]] std::string ShortestFixedText(float value);

// A fixed-point text ("-12.34567") rounded to `decimals` decimals, a half
// away from zero, and padded with zeros to that many.
[[nodiscard]] std::string RoundedText(std::string_view fixed, int decimals);

}  // namespace tessaly::ascii
