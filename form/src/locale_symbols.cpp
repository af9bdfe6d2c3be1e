#include "locale_symbols.hpp"

#include <QString>

namespace tessaly {

NumberSymbols LocaleNumberSymbols(const QLocale& locale) {
    NumberSymbols symbols;
    symbols.decimal = locale.decimalPoint().toStdString();
    symbols.group = locale.groupSeparator().toStdString();
    symbols.minus = locale.negativeSign().toStdString();
    // A locale's digits follow its zero in one run of code points.
    const QString zero = locale.zeroDigit();
    const char32_t zeroCode = zero.toUcs4().value(0, U'0');
    for (char32_t d = 0; d < 10; ++d) {
        const char32_t digit = zeroCode + d;
        symbols.digits[d] = QString::fromUcs4(&digit, 1).toStdString();
    }
    return symbols;
}

}  // namespace tessaly
