// The three ways the form reads a box's text as a number.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace tessaly {

// The whole text, surrounding blanks ignored, read as one number in the given
// locale: optional sign, digits, the locale's decimal separator, optional
// exponent. Group separators, empty texts and non-finite results ("inf",
// "nan", overflow) do not convert.
[[nodiscard]] std::optional<double> StrictConversion(const QString& text, const QLocale& locale);

// True when the strict conversion of the text succeeds.
[[nodiscard]] bool IsNumeric(const QString& text, const QLocale& locale);

// The number at the start of the text, whatever the locale: blanks, tabs and
// line feeds anywhere are ignored, an optional sign, "." as the only decimal
// point and an optional exponent; reading stops at the first character that
// cannot continue the number. A text that does not begin with a number gives
// 0 ("12abc" gives 12, "abc" gives 0). Too large a magnitude gives an infinity
// of the number's sign, too small a one gives 0.
[[nodiscard]] double LeadingNumberValue(const QString& text);

}  // namespace tessaly
