// The three ways the form reads a box's text as a number. Texts are UTF-8.
#pragma once

#include "number_symbols.hpp"

#include <optional>
#include <string_view>

namespace tessaly {

// The whole text, surrounding white space ignored, read as one number in the
// locale: an optional sign ("+", "-" or the minus sign U+2212), digits (ASCII
// or the locale's own, mixed as they come), the locale's decimal sign and an
// optional exponent ("e" or "E", an optional sign, digits). Group signs,
// empty texts, and numbers beyond a double's range or rounding to 0 from a
// non-zero text do not convert.
[[nodiscard]] std::optional<double> StrictConversion(std::string_view text,
                                                     const NumberSymbols& symbols);

// The number at the start of the text: blanks, tabs and line feeds anywhere
// are ignored, an optional sign, "." as the only decimal point and an
// optional exponent; digits are ASCII or the locale's own. Reading stops at
// the first character that cannot continue the number. A text that does not
// begin with a number gives 0 ("12abc" gives 12, "abc" gives 0). Too large a
// magnitude gives an infinity of the number's sign, too small a one gives 0.
[[nodiscard]] double LeadingNumberValue(std::string_view text, const NumberSymbols& symbols);

}  // namespace tessaly
