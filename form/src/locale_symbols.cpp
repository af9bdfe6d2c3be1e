#include "locale_symbols.hpp"

#include "qt_text.hpp"

#include <QString>

namespace tessaly {

NumberSymbols LocaleNumberSymbols(const QLocale& locale) {
    NumberSymbols symbols;
    symbols.decimal = Utf8(locale.decimalPoint());
    symbols.group = Utf8(locale.groupSeparator());
    symbols.minus = Utf8(locale.negativeSign());
    // A locale's digits follow its zero in one run of code points.
    const QString zero = locale.zeroDigit();
    const char32_t zeroCode = zero.toUcs4().value(0, U'0');
    for (char32_t d = 0; d < 10; ++d) {
        const char32_t digit = zeroCode + d;
        symbols.digits[d] = Utf8(QString::fromUcs4(&digit, 1));
    }
    return symbols;
}

}  // namespace tessaly
