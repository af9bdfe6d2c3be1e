// The texts in which the console shows single-precision numbers.
#pragma once

#include <string>
#include <string_view>

namespace korvelin {

// The value rounded to 7 significant digits (ties to even, on the exact value
// the single holds), led by "-" or a blank: plain (" 5000", " .5", "-3") while
// it needs no more than 7 decimals and its exponent is at most 6, otherwise in
// exponent form (" 1.234568E+07", " 1E-08").
[[nodiscard]] std::string NumberText(float value);

// The value in a digit-position field such as "##.###": the digits before the
// point right-aligned in the "#" positions (a "-" takes one of them), the
// decimals rounded half away from zero on the exact value. A value too wide
// for its positions widens the field and gets a "%" in front ("%100.000").
[[nodiscard]] std::string FormatField(std::string_view format, float value);

}  // namespace korvelin
