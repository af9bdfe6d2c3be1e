#include "number_reading.hpp"

#include "textconv/float_text.hpp"
#include "textconv/utf8.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tessaly {

namespace {

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// White space as Unicode counts it: the ASCII controls tab to carriage
// return, the space separators (no-break spaces included) and the line and
// paragraph separators.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty()) {
        const textconv::Utf8Character first = textconv::FirstCharacter(text);
        if (!IsWhiteSpace(first.value)) {
            break;
        }
        text.remove_prefix(first.length);
    }
    while (!text.empty()) {
        const textconv::Utf8Character last = textconv::LastCharacter(text);
        if (!IsWhiteSpace(last.value)) {
            break;
        }
        text.remove_suffix(last.length);
    }
    return text;
}

bool Consume(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// One digit, ASCII or the locale's own, at the start of the text.
std::optional<char> ConsumeDigit(std::string_view& text, const NumberSymbols& symbols) {
    if (!text.empty() && IsAsciiDigit(text.front())) {
        const char digit = text.front();
        text.remove_prefix(1);
        return digit;
    }
    for (std::size_t d = 0; d < symbols.digits.size(); ++d) {
        if (Consume(text, symbols.digits[d])) {
            return static_cast<char>('0' + d);
        }
    }
    return std::nullopt;
}

// A sign: "+", "-" or the minus sign U+2212, written as "-" or "+".
std::optional<char> ConsumeSign(std::string_view& text) {
    if (Consume(text, "+")) {
        return '+';
    }
    if (Consume(text, "-") || Consume(text, "\u2212")) {
        return '-';
    }
    return std::nullopt;
}

std::size_t ConsumeDigits(std::string_view& text, const NumberSymbols& symbols, std::string& out) {
    std::size_t count = 0;
    while (const std::optional<char> digit = ConsumeDigit(text, symbols)) {
        out.push_back(*digit);
        ++count;
    }
    return count;
}

// Decimal order of magnitude of an unsigned number text such as "0012.5e3":
// the exponent of its first significant digit. Only called for texts that
// the conversion found out of range, which always have a non-zero digit.
long long MagnitudeOf(const std::string& number) {
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string::npos) {
        const std::string digits = number.substr(exponentAt + 1);
        // Clamp absurd exponents; only the sign of the magnitude matters here.
        const bool negative = !digits.empty() && digits.front() == '-';
        for (const char c : digits) {
            if (IsAsciiDigit(c)) {
                exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000);
            }
        }
        exponent = negative ? -exponent : exponent;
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

std::optional<double> StrictConversion(std::string_view text, const NumberSymbols& symbols) {
    text = Trimmed(text);
    // The number rewritten in ASCII.
    std::string ascii;
    if (const std::optional<char> sign = ConsumeSign(text); sign == '-') {
        ascii.push_back('-');
    }
    std::size_t digits = ConsumeDigits(text, symbols, ascii);
    if (Consume(text, symbols.decimal)) {
        ascii.push_back('.');
        digits += ConsumeDigits(text, symbols, ascii);
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (Consume(text, "e") || Consume(text, "E")) {
        ascii.push_back('e');
        if (const std::optional<char> sign = ConsumeSign(text)) {
            ascii.push_back(*sign);
        }
        if (ConsumeDigits(text, symbols, ascii) == 0) {
            return std::nullopt;
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    const bool negative = ascii.starts_with('-');
    const textconv::Reading<double> read = textconv::ReadDouble(negative ? ascii.substr(1) : ascii);
    if (read.outOfRange || !std::isfinite(read.value)) {
        return std::nullopt;  // beyond a double's range either way
    }
    return negative ? -read.value : read.value;
}

double LeadingNumberValue(std::string_view text, const NumberSymbols& symbols) {
    // Keep what can form a number once the ignored blanks are dropped and
    // the locale's digits are written in ASCII; stop at the first other
    // character.
    std::string compact;
    while (!text.empty()) {
        if (const std::optional<char> digit = ConsumeDigit(text, symbols)) {
            compact.push_back(*digit);
            continue;
        }
        const char c = text.front();
        if (static_cast<unsigned char>(c) > 0x7F) {
            break;
        }
        if (c != ' ' && c != '\t' && c != '\n') {
            compact.push_back(c);
        }
        text.remove_prefix(1);
    }

    double sign = 1.0;
    std::size_t start = 0;
    if (!compact.empty() && (compact[0] == '+' || compact[0] == '-')) {
        sign = compact[0] == '-' ? -1.0 : 1.0;
        start = 1;
    }
    // Only digits or a decimal point may open the number.
    if (start >= compact.size() || !(IsAsciiDigit(compact[start]) || compact[start] == '.')) {
        return 0.0;
    }

    // The longest number there: digits, a point, digits, and an exponent
    // when digits follow its "e" and sign.
    const auto skipDigits = [&compact](std::size_t at) {
        while (at < compact.size() && IsAsciiDigit(compact[at])) {
            ++at;
        }
        return at;
    };
    std::size_t end = skipDigits(start);
    if (end < compact.size() && compact[end] == '.') {
        end = skipDigits(end + 1);
    }
    if (end - start == 1 && compact[start] == '.') {
        return 0.0;  // "." or ".e5": no digit at all
    }
    if (end < compact.size() && (compact[end] == 'e' || compact[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < compact.size() && (compact[exponent] == '+' || compact[exponent] == '-')) {
            ++exponent;
        }
        if (const std::size_t last = skipDigits(exponent); last > exponent) {
            end = last;
        }
    }
    const std::string number = compact.substr(start, end - start);
    const textconv::Reading<double> read = textconv::ReadDouble(number);
    if (read.outOfRange) {
        return MagnitudeOf(number) > 0 ? sign * std::numeric_limits<double>::infinity()
                                       : 0.0 * sign;
    }
    return sign * read.value;
}

}  // namespace tessaly
