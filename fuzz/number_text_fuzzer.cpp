// NumberText and FormatField for every single, infinities and NaN included:
// they never crash; NumberText's text reads back to a single with the same
// 7 significant digits; "##.###" shows the value rounded half away from zero
// to 3 decimals, in 6 characters while it fits. Any further input bytes are
// used as a format of their own, to show that no format text crashes it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "korvelin/number_text.hpp"

namespace {

using fuzzcheck::Number;
using fuzzcheck::Require;
using fuzzcheck::Visible;

constexpr std::size_t MaxFormat = 200;  // more decimals than a single has exact ones

// The C library's rounding to 7 significant digits ("d.ddddddE+xx"), to
// nearest with ties to even on the exact value.
std::string SevenDigits(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(std::fabs(value)));
    return text;
}

void CheckNumberText(float value) {
    const std::string text = korvelin::NumberText(value);
    if (!std::isfinite(value)) {
        Require(!text.empty(), "no text for a value that is not finite");
        return;
    }
    const auto context = [&] { return "NumberText(" + Number(value) + ") = " + Visible(text); };
    Require(text.size() >= 2 && text.size() <= 13, [&] { return context() + ": length"; });
    Require(text[0] == (value < 0 ? '-' : ' '), [&] { return context() + ": sign"; });
    std::string body = text.substr(1);
    Require(body.find_first_not_of("0123456789.E+-") == std::string::npos,
            [&] { return context() + ": characters"; });
    Require(body == "0" || body[0] != '0', [&] { return context() + ": a leading 0 is kept"; });

    if (body[0] == '.') {
        body.insert(body.begin(), '0');  // the C library wants a digit first
    }
    char* end = nullptr;
    const float back = std::strtof(body.c_str(), &end);
    Require(end == body.c_str() + body.size(), [&] { return context() + ": does not read back"; });
    const float signedBack = value < 0 ? -back : back;
    Require(SevenDigits(signedBack) == SevenDigits(value), [&] {
        return context() + ": reads back as " + Number(signedBack) + ", " +
               SevenDigits(signedBack) + " instead of " + SevenDigits(value);
    });

    // Plain while the exponent is at most 6 and at most 7 decimals are
    // needed; the exponent form otherwise.
    if (value != 0) {
        const std::string seven = SevenDigits(value);
        const int exponent = std::atoi(seven.c_str() + seven.find('e') + 1);
        int significant = 7;
        while (significant > 1 && seven[static_cast<std::size_t>(significant)] == '0') {
            --significant;  // "d.dddddd": digit i sits at i + 1 after the first
        }
        const bool plain = exponent <= 6 && exponent - significant >= -8;
        Require(plain == (text.find('E') == std::string::npos),
                [&] { return context() + ": plain and exponent form mixed up"; });
    }
}

// "##.###": two positions before the point (a "-" takes one), 3 decimals.
void CheckDigitField(float value) {
    const std::string field = korvelin::FormatField("##.###", value);
    if (!std::isfinite(value)) {
        Require(!field.empty(), "no field for a value that is not finite");
        return;
    }
    const auto context = [&] {
        return "FormatField(\"##.###\", " + Number(value) + ") = " + Visible(field);
    };
    const bool negative = value < 0;
    const double magnitude = std::fabs(static_cast<double>(value));

    // The while-it-fits forms, " 0.500", "16.000", "-3.000".
    if (!negative && magnitude < 99.9995) {
        Require(field.size() == 6, [&] { return context() + ": not 6 characters"; });
    }
    if (negative && magnitude < 9.9995) {
        Require(field.size() == 6 && field[0] == '-',
                [&] { return context() + ": not 6 characters"; });
    }

    const std::size_t point = field.size() - 4;
    Require(field.size() >= 6 && field[point] == '.',
            [&] { return context() + ": point not before 3 decimals"; });
    std::size_t first = 0;
    const bool overflow = field[0] == '%';
    if (overflow) {
        ++first;
    }
    while (first < point && field[first] == ' ') {
        ++first;
    }
    Require(!negative || (first < point && field[first] == '-'),
            [&] { return context() + ": sign"; });
    if (negative) {
        ++first;
    }
    const std::string whole = field.substr(first, point - first);
    const std::string decimals = field.substr(point + 1);
    Require(!whole.empty() && whole.find_first_not_of("0123456789") == std::string::npos &&
                (whole == "0" || whole[0] != '0') &&
                decimals.find_first_not_of("0123456789") == std::string::npos,
            [&] { return context() + ": digits"; });
    const std::size_t positions = negative ? 1 : 2;
    Require(overflow == (whole != "0" && whole.size() > positions),
            [&] { return context() + ": overflow mark"; });
    Require(overflow || field.size() == 6, [&] { return context() + ": width"; });

    // A single times 1000 is exact in a double; so is the rounding below
    // 2^52, and above it the product is already whole.
    if (magnitude < 1e15) {
        const double thousandths = std::floor(magnitude * 1000 + 0.5);
        const auto rounded = static_cast<unsigned long long>(thousandths);
        char expected[40];
        std::snprintf(expected, sizeof expected, "%llu.%03llu", rounded / 1000, rounded % 1000);
        Require(whole + "." + decimals == expected,
                [&] { return context() + ": rounded half away from zero it is " + expected; });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float) || size > sizeof(float) + MaxFormat) {
        return -1;
    }
    float value = 0;
    std::memcpy(&value, data, sizeof value);
    CheckNumberText(value);
    CheckDigitField(value);

    const std::string_view format(reinterpret_cast<const char*>(data) + sizeof value,
                                  size - sizeof value);
    if (!format.empty()) {
        const std::string field = korvelin::FormatField(format, value);
        Require(!field.empty() || format.empty(),
                [&] { return "empty field for format " + Visible(format); });
    }
    return 0;
}
