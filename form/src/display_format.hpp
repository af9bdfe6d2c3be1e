// Number-to-text formats of the form's read-outs.
#pragma once

#include <QLocale>
#include <QString>

namespace tessaly {

// "##,###": rounded to a whole number, halves away from zero, grouped in
// threes with the locale's group separator; a value that rounds to 0 gives "".
[[nodiscard]] QString WholeNumberText(double value, const QLocale& locale);

// "##,### ": the whole-number text followed by one space.
[[nodiscard]] QString WholeNumberTextSpaced(double value, const QLocale& locale);

// "#0.0000": at least one digit before the locale's decimal separator and
// exactly four after it, no grouping.
[[nodiscard]] QString MultiplierText(double value, const QLocale& locale);

// The shortest text that reads back as the same single, with the locale's
// decimal separator and no grouping: 0.5 gives "0.5", 3 gives "3".
[[nodiscard]] QString PlainNumberText(float value, const QLocale& locale);

}  // namespace tessaly
