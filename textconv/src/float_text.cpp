#include "textconv/float_text.hpp"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>

// The fallback test build defines TEXTCONV_C_LIBRARY_FLOATS to run the C
// library's branch natively, against the same expectations.
#if defined(__cpp_lib_to_chars) && !defined(TEXTCONV_C_LIBRARY_FLOATS)
#define TEXTCONV_CHARCONV_FLOATS 1
#else
#define TEXTCONV_CHARCONV_FLOATS 0
#endif

namespace textconv {
namespace {

// Room for the whole digits of the largest double, a sign and a point.
constexpr int WholeRoom = std::numeric_limits<double>::max_exponent10 + 4;

#if TEXTCONV_CHARCONV_FLOATS

template <typename Number>
Reading<Number> Read(std::string_view decimal) {
    Number value = 0;
    const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(),
                                              value, std::chars_format::general);
    static_cast<void>(end);
    return {value, error == std::errc::result_out_of_range};
}

template <typename Number>
std::string Shortest(Number value) {
    std::array<char, 400> buffer{};  // room for the longest, 5e-324
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

#else

// The C library in its "C" locale (the web build has no other).

template <typename Number>
Number ParseC(const char* text) {
    if constexpr (std::is_same_v<Number, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

template <typename Number>
Reading<Number> Read(std::string_view decimal) {
    const std::string terminated(decimal);
    errno = 0;
    const Number value = ParseC<Number>(terminated.c_str());
    const bool tooSmall = errno == ERANGE && value == 0;
    return {value, (errno == ERANGE && std::isinf(value)) || tooSmall};
}

// The fewest significant digits that read back as the value, in fixed point.
template <typename Number>
std::string Shortest(Number value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    }
    std::array<char, 64> scientific{};
    for (int digits = 1; digits <= std::numeric_limits<Number>::max_digits10; ++digits) {
        std::snprintf(scientific.data(), scientific.size(), "%.*e", digits - 1,
                      static_cast<double>(value));
        if (static_cast<Number>(std::strtod(scientific.data(), nullptr)) == value) {
            break;
        }
    }
    // "-d.ddde+XX" written out in fixed point.
    const std::string text = scientific.data();
    const bool negative = text.starts_with('-');
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string fixed;
    if (exponent < 0) {
        fixed = "0.";
        fixed.append(static_cast<std::size_t>(-exponent - 1), '0');
        fixed += digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        // A whole number. Of the texts as short as it, <charconv> writes the
        // closest: the number's own digits, not the shortest ones padded
        // with zeros (123456792, not 123456790).
        std::array<char, WholeRoom> whole{};
        std::snprintf(whole.data(), whole.size(), "%.0f", std::fabs(static_cast<double>(value)));
        fixed = whole.data();
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return negative ? "-" + fixed : fixed;
}

#endif

}  // namespace

Reading<double> ReadDouble(std::string_view decimal) {
    return Read<double>(decimal);
}

Reading<float> ReadFloat(std::string_view decimal) {
    return Read<float>(decimal);
}

std::string ExactText(double value, std::chars_format format, int precision) {
    std::string text(static_cast<std::size_t>(WholeRoom + precision + 8), '\0');
#if TEXTCONV_CHARCONV_FLOATS
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
#else
    const int length =
        std::snprintf(text.data(), text.size(),
                      format == std::chars_format::fixed ? "%.*f" : "%.*e", precision, value);
    text.resize(static_cast<std::size_t>(length));
#endif
    return text;
}

std::string ShortestFixedText(double value) {
    return Shortest(value);
}

std::string ShortestFixedText(float value) {
    return Shortest(value);
}

}  // namespace textconv
