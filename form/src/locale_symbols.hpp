// The number symbols of a Qt locale, for the form model.
#pragma once

#include <number_symbols.hpp>

#include <QLocale>

namespace tessaly {

[[nodiscard]] NumberSymbols LocaleNumberSymbols(const QLocale& locale);

}  // namespace tessaly
