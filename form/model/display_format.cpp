#include "display_format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tessaly {

namespace {

QLocale WithGrouping(const QLocale& locale, bool grouped) {
    QLocale result = locale;
    // The C locale omits group separators unless told otherwise; the whole
    // number pattern always groups, the others never do.
    result.setNumberOptions(grouped ? locale.numberOptions() & ~QLocale::OmitGroupSeparator
                                    : locale.numberOptions() | QLocale::OmitGroupSeparator);
    return result;
}

}  // namespace

QString WholeNumberText(double value, const QLocale& locale) {
    const double rounded = std::round(value);  // halves away from zero
    if (rounded == 0.0) {
        return {};
    }
    return WithGrouping(locale, true).toString(rounded, 'f', 0);
}

QString WholeNumberTextSpaced(double value, const QLocale& locale) {
    return WholeNumberText(value, locale) + u' ';
}

QString MultiplierText(double value, const QLocale& locale) {
    // QLocale rounds exact ties away from zero, as the pattern does.
    return WithGrouping(locale, false).toString(value, 'f', 4);
}

QString PlainNumberText(float value, const QLocale& locale) {
    // std::to_chars finds the shortest fixed-point text of the single; QLocale
    // then writes that many decimals with the locale's own symbols.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    const std::string_view shortest(
        buffer.data(), error == std::errc{} ? static_cast<std::size_t>(end - buffer.data()) : 0);
    const std::size_t point = shortest.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(shortest.size() - point - 1);
    return WithGrouping(locale, false).toString(static_cast<double>(value), 'f', decimals);
}

}  // namespace tessaly
