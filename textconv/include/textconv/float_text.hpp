// Conversions between floats or doubles and plain ASCII decimal texts
// ("-12.5e3"), the same in every C locale and toolchain: the standard
// library's <charconv> where it converts floating point, else the C
// library's printf and strtod, which round the same way and which the web
// build's C library runs in its one locale with "." as the point.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace textconv {

template <typename Number>
struct Reading {
    Number value = 0;         // the nearest value; 0 or an infinity when out of range
    bool outOfRange = false;  // too large, or a non-zero number too small, for the type
};

// `decimal` is a well-formed decimal: an optional "-", digits with at most
// one ".", at least one digit, and an optional exponent "e", sign, digits.
[[nodiscard]] Reading<double> ReadDouble(std::string_view decimal);
[[nodiscard]] Reading<float> ReadFloat(std::string_view decimal);

// The finite `value` rounded exactly (to nearest, ties to even, on the
// binary value itself) to `precision` digits after the point, in fixed
// ("12.500") or scientific ("1.250e+01") form.
[[nodiscard]] std::string ExactText(double value, std::chars_format format, int precision);

// The shortest fixed-point text that reads back as the same double, or the
// same single; "-" for negatives.
[[nodiscard]] std::string ShortestFixedText(double value);
[[nodiscard]] std::string ShortestFixedText(float value);

}  // namespace textconv
