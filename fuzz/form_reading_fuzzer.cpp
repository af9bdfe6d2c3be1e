// The form's number readings and display formats under arbitrary texts and
// values, with the symbols of locales that differ most (grouping by a
// period, by a narrow no-break space, Arabic-Indic and Persian digits):
// - nothing crashes or reads out of bounds;
// - for a reading of digits only (ASCII or the locale's), with blanks
//   around them, the leading-number value equals the strict conversion, so
//   the range test and the product agree;
// - the plain number text of a single reads back as the same single, and the
//   whole-number text reads back as the value rounded half away from zero.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "display_format.hpp"
#include "fuzz_check.hpp"
#include "number_reading.hpp"

namespace {

tessaly::NumberSymbols Symbols(const char* decimal, const char* group, const char* minus,
                               const char* zero = "0") {
    tessaly::NumberSymbols symbols;
    symbols.decimal = decimal;
    symbols.group = group;
    symbols.minus = minus;
    // Each script's digits follow its zero; only the last byte differs.
    for (std::size_t d = 0; d < 10; ++d) {
        std::string digit = zero;
        digit.back() = static_cast<char>(digit.back() + static_cast<int>(d));
        symbols.digits[d] = digit;
    }
    return symbols;
}

const std::array<tessaly::NumberSymbols, 5>& AllSymbols() {
    static const std::array<tessaly::NumberSymbols, 5> all{
        Symbols(".", ",", "-"), Symbols(",", ".", "-"), Symbols(",", "\u202F", "-"),
        Symbols("\u066B", "\u066C", "\u061C-", "\u0660"),
        Symbols("\u066B", "\u066C", "\u200E\u2212", "\u06F0")};
    return all;
}

// Digits only (ASCII or the locale's, at most 15 of them) with optional
// spaces around them.
bool DigitsWithBlanks(std::string_view text, const tessaly::NumberSymbols& symbols) {
    while (text.starts_with(' ')) {
        text.remove_prefix(1);
    }
    while (text.ends_with(' ')) {
        text.remove_suffix(1);
    }
    int digits = 0;
    while (!text.empty()) {
        bool matched = false;
        if (text.front() >= '0' && text.front() <= '9') {
            text.remove_prefix(1);
            matched = true;
        }
        for (const std::string& digit : symbols.digits) {
            if (!matched && text.starts_with(digit)) {
                text.remove_prefix(digit.size());
                matched = true;
            }
        }
        if (!matched) {
            return false;
        }
        ++digits;
    }
    return digits > 0 && digits <= 15;
}

void CheckReadings(std::string_view text, const tessaly::NumberSymbols& symbols) {
    const std::optional<double> strict = tessaly::StrictConversion(text, symbols);
    const double leading = tessaly::LeadingNumberValue(text, symbols);
    fuzzcheck::Require(!DigitsWithBlanks(text, symbols) || (strict && *strict == leading), [&] {
        return "leading-number value " + fuzzcheck::Number(leading) +
               " differs from the strict conversion of " + fuzzcheck::Visible(text);
    });
}

void CheckFormats(double value, const tessaly::NumberSymbols& symbols) {
    static_cast<void>(tessaly::MultiplierText(value, symbols));
    const std::string whole = tessaly::WholeNumberText(value, symbols);
    // The form shows no negative figures; their minus signs may carry
    // direction marks, which no entry reads.
    if (std::isfinite(value) && value >= 0 && value < 1e15) {
        const double rounded = std::round(value);  // halves away from zero
        std::string digits = whole;
        for (std::size_t at = 0; (at = digits.find(symbols.group, at)) != std::string::npos;) {
            digits.erase(at, symbols.group.size());
        }
        const double readBack =
            digits.empty() ? 0 : tessaly::StrictConversion(digits, symbols).value_or(-1);
        fuzzcheck::Require(readBack == rounded, [&] {
            return "whole-number text " + fuzzcheck::Visible(whole) + " of " +
                   fuzzcheck::Number(value);
        });
    }
    const auto single = static_cast<float>(value);
    if (std::isfinite(single) && single >= 0) {
        const std::string plain = tessaly::PlainNumberText(single, symbols);
        const std::optional<double> back = tessaly::StrictConversion(plain, symbols);
        fuzzcheck::Require(back && static_cast<float>(*back) == single, [&] {
            return "plain number text " + fuzzcheck::Visible(plain) + " does not read back as " +
                   fuzzcheck::Number(single);
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + sizeof(double)) {
        return 0;
    }
    const tessaly::NumberSymbols& symbols = AllSymbols()[data[0] % AllSymbols().size()];
    double value = 0;
    std::memcpy(&value, data + 1, sizeof value);
    CheckFormats(value, symbols);
    const auto* text = reinterpret_cast<const char*>(data + 1 + sizeof value);
    CheckReadings(std::string_view(text, size - 1 - sizeof value), symbols);
    return 0;
}
