// Rounding of decimal texts digit by digit, so that no binary arithmetic
// moves a half.
#pragma once

#include <string>
#include <string_view>

namespace textconv {

// A fixed-point text ("-12.34567", "0.5", "7") rounded to `decimals`
// decimals, a half away from zero, padded with zeros to that many; a carry
// may add a digit ("9.96" to 1 decimal is "10.0"). No point when `decimals`
// is 0. The whole digits are kept as given, leading zeros included.
[[nodiscard]] std::string RoundedText(std::string_view fixed, int decimals);

}  // namespace textconv
