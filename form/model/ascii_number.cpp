#include "ascii_number.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tessaly::ascii {

#if defined(__cpp_lib_to_chars)

Read ReadNumber(const std::string& number) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    static_cast<void>(end);
    return {value, error == std::errc::result_out_of_range};
}

std::string FixedText(double value, int decimals) {
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

std::string ShortestFixedText(float value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

#else

// The C library in its "C" locale (the web build has no other).

Read ReadNumber(const std::string& number) {
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    const bool tooSmall = errno == ERANGE && value == 0;
    return {value, (errno == ERANGE && std::isinf(value)) || tooSmall};
}

std::string FixedText(double value, int decimals) {
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return length > 0 && static_cast<std::size_t>(length) < buffer.size()
               ? std::string(buffer.data(), static_cast<std::size_t>(length))
               : std::string();
}

std::string ShortestFixedText(float value) {
    for (int decimals = 0; decimals < 64; ++decimals) {
        std::string text = FixedText(static_cast<double>(value), decimals);
        if (std::strtof(text.c_str(), nullptr) == value) {
            return text;
        }
    }
    return FixedText(static_cast<double>(value), 64);
}

#endif

}  // namespace tessaly::ascii
