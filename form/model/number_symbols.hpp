// The symbols a locale writes numbers with, as UTF-8 texts. The view that
// knows the user's locale supplies them; the form's readings and formats
// use nothing else of the locale.
#pragma once

#include <array>
#include <string>

namespace tessaly {

// By default "." and "," with ASCII digits.
struct NumberSymbols {
    std::string decimal = ".";  // decimal sign
    std::string group = ",";    // group sign of the whole-number format
    std::string minus = "-";    // may carry a direction mark, as in ar_EG
    // The locale's ten digits, zero first ("٠" to "٩" in ar_EG).
    std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
};

}  // namespace tessaly
