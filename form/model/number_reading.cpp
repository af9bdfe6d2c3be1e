#include "number_reading.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tessaly {

std::optional<double> StrictConversion(const QString& text, const QLocale& locale) {
    QLocale strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool IsNumeric(const QString& text, const QLocale& locale) {
    return StrictConversion(text, locale).has_value();
}

namespace {

bool IsIgnoredBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal order of magnitude of an unsigned number text such as "0012.5e3":
// the exponent of its first significant digit. Only called for texts that
// std::from_chars found out of range, which always have a non-zero digit.
long long MagnitudeOf(const std::string& number) {
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string::npos) {
        std::string digits = number.substr(exponentAt + 1);
        if (!digits.empty() && digits.front() == '+') {
            digits.erase(0, 1);  // std::from_chars reads no plus sign
        }
        // Clamp absurd exponents; only the sign of the magnitude matters here.
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error == std::errc::result_out_of_range) {
            exponent = digits.front() == '-' ? -1'000'000 : 1'000'000;
        }
        static_cast<void>(end);
    }
    const std::size_t point = mantissa.find('.');
    const std::size_t integerDigits = point == std::string::npos ? mantissa.size() : point;
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    const long long position = static_cast<long long>(integerDigits) -
                               static_cast<long long>(firstSignificant) -
                               (firstSignificant > integerDigits ? 0 : 1);
    return position + exponent;
}

}  // namespace

double LeadingNumberValue(const QString& text) {
    // Keep what can form a number once the ignored blanks are dropped; stop at
    // the first other character.
    std::string compact;
    for (const QChar c : text) {
        if (IsIgnoredBlank(c)) {
            continue;
        }
        if (c.unicode() > 0x7F) {
            break;
        }
        compact.push_back(static_cast<char>(c.unicode()));
    }

    double sign = 1.0;
    std::size_t start = 0;
    if (!compact.empty() && (compact[0] == '+' || compact[0] == '-')) {
        sign = compact[0] == '-' ? -1.0 : 1.0;
        start = 1;
    }
    // Only digits or a decimal point may open the number: this keeps out the
    // "inf" and "nan" that std::from_chars would read.
    if (start >= compact.size() || !(IsDigit(compact[start]) || compact[start] == '.')) {
        return 0.0;
    }

    const char* first = compact.data() + start;
    const char* last = compact.data() + compact.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::invalid_argument) {
        return 0.0;  // "." or ".e5": no digit at all
    }
    if (error == std::errc::result_out_of_range) {
        const long long magnitude = MagnitudeOf(std::string(first, end));
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return sign * value;
}

}  // namespace tessaly
