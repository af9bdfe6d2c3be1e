// The form's number readings and display formats under arbitrary texts and
// values, in locales with different separators:
// - nothing crashes, and the numeric test agrees with the strict conversion,
//   which never gives a non-finite value;
// - for a reading of digits only with surrounding blanks, the leading-number
//   value equals the strict conversion;
// - the plain number text of a single reads back as the same single, and the
//   whole-number text reads back as the value rounded half away from zero.
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "display_format.hpp"
#include "fuzz_check.hpp"
#include "number_reading.hpp"

namespace {

const QLocale& LocaleFor(std::uint8_t selector) {
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany), QLocale::c(),
                                      QLocale(QLocale::French, QLocale::France)};
    return locales[selector % std::size(locales)];
}

// Digits only, with optional blanks (spaces) around them.
bool DigitsWithBlanks(const QString& text) {
    static const QRegularExpression form("^ *[0-9]{1,15} *$");
    return form.match(text).hasMatch();
}

void CheckReadings(const QString& text, const QLocale& locale) {
    const std::optional<double> strict = tessaly::StrictConversion(text, locale);
    if (tessaly::IsNumeric(text, locale) != strict.has_value()) {
        fuzzcheck::Fail("numeric test disagrees with the strict conversion for " +
                        fuzzcheck::Visible(text.toStdString()));
    }
    if (strict && !std::isfinite(*strict)) {
        fuzzcheck::Fail("strict conversion gave a non-finite value for " +
                        fuzzcheck::Visible(text.toStdString()));
    }
    const double leading = tessaly::LeadingNumberValue(text);
    if (DigitsWithBlanks(text) && (!strict || *strict != leading)) {
        fuzzcheck::Fail("leading-number value " + fuzzcheck::Number(leading) +
                        " differs from the strict conversion of " +
                        fuzzcheck::Visible(text.toStdString()));
    }
}

void CheckFormats(double value, const QLocale& locale) {
    (void)tessaly::MultiplierText(value, locale);
    const QString whole = tessaly::WholeNumberText(value, locale);
    if (std::isfinite(value) && std::fabs(value) < 1e15) {
        const double rounded = std::round(value);  // halves away from zero
        QString digits = whole;
        digits.remove(locale.groupSeparator());
        const double readBack = digits.isEmpty() ? 0 : locale.toDouble(digits);
        if (readBack != rounded) {
            fuzzcheck::Fail("whole-number text \"" + whole.toStdString() + "\" of " +
                            fuzzcheck::Number(value));
        }
        if (tessaly::WholeNumberTextSpaced(value, locale) != whole + ' ') {
            fuzzcheck::Fail("spaced whole-number text of " + fuzzcheck::Number(value));
        }
    }
    const auto single = static_cast<float>(value);
    if (std::isfinite(single)) {
        const QString plain = tessaly::PlainNumberText(single, locale);
        const std::optional<double> back = tessaly::StrictConversion(plain, locale);
        if (!back || static_cast<float>(*back) != single) {
            fuzzcheck::Fail("plain number text \"" + plain.toStdString() +
                            "\" does not read back as " + fuzzcheck::Number(single));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + sizeof(double)) {
        return 0;
    }
    const QLocale& locale = LocaleFor(data[0]);
    double value = 0;
    std::memcpy(&value, data + 1, sizeof value);
    CheckFormats(value, locale);

    const auto* text = reinterpret_cast<const char*>(data + 1 + sizeof value);
    const auto length = static_cast<qsizetype>(size - 1 - sizeof value);
    CheckReadings(QString::fromUtf8(text, length), locale);
    CheckReadings(QString::fromLatin1(text, length), locale);
    return 0;
}
