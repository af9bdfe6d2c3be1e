// Number-to-text formats of the form's read-outs, written with the locale's
// symbols and digits. Texts are UTF-8.
#pragma once

#include "number_symbols.hpp"

#include <string>

namespace tessaly {

// "##,###": rounded to a whole number, halves away from zero, grouped in
// threes with the locale's group sign; a value that rounds to 0 gives "".
[[nodiscard]] std::string WholeNumberText(double value, const NumberSymbols& symbols);

// "#0.0000": at least one digit before the locale's decimal sign and exactly
// four after it, no grouping. The value's shortest decimal text is rounded,
// a half away from zero: 1.00005 gives "1.0001".
[[nodiscard]] std::string MultiplierText(double value, const NumberSymbols& symbols);

// The multiplier as its "#0.0000" text shows it: the value rounded to four
// decimals as MultiplierText rounds it (2.6666667 gives 2.6667).
[[nodiscard]] double MultiplierAsShown(double value);

// The shortest text that reads back as the same single, with the locale's
// decimal sign and no grouping: 0.5 gives "0.5", 3 gives "3".
[[nodiscard]] std::string PlainNumberText(float value, const NumberSymbols& symbols);

}  // namespace tessaly
