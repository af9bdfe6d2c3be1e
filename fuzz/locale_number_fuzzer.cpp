// The form's own number reader against QLocale's, in the locales whose
// symbols differ most: C, en_US, de_DE, fr_FR (a narrow no-break space
// groups), ar_EG and fa_IR (their own digits and signs) and hi_IN. For every
// text, the strict conversion accepts what QLocale accepts (surrounding
// white space trimmed, group signs refused) and gives the same value; the
// one deliberate difference is that "inf", "nan" and their kin, which
// QLocale reads, are no numbers here. For values the form can show, the
// whole-number and multiplier formats write what QLocale writes (but for a
// multiplier that is a decimal tie, which the form rounds as its decimal
// text reads).
//
// The input's first byte picks the locale; each further byte picks a piece
// of text (a digit of either script, a sign, a separator, a blank, a
// letter), so that most texts come close to numbers.
#include <QLocale>
#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "display_format.hpp"
#include "fuzz_check.hpp"
#include "locale_symbols.hpp"
#include "number_reading.hpp"
#include "textconv/float_text.hpp"

namespace {

struct Locale {
    QLocale qt;
    tessaly::NumberSymbols symbols;
};

Locale Make(const char* name) {
    QLocale locale{QString::fromLatin1(name)};
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return {locale, tessaly::LocaleNumberSymbols(locale)};
}

const std::array<Locale, 7>& Locales() {
    static const std::array<Locale, 7> locales{Make("C"),     Make("en_US"), Make("de_DE"),
                                               Make("fr_FR"), Make("ar_EG"), Make("fa_IR"),
                                               Make("hi_IN")};
    return locales;
}

// Pieces of text; bytes past the list stand for themselves.
constexpr std::array<const char*, 40> Pieces{
    "0",      "1",      "2",      "5",      "9",   "\u0660", "\u0665", "\u0669",
    "\u06F0", "\u06F5", "\u06F9", "\u0967", ".",   ",",      "\u066B", "\u066C",
    "\u202F", "\u00A0", " ",      "\t",     "-",   "+",      "\u2212", "\u200E",
    "\u061C", "e",      "E",      "inf",    "nan", "x",      "0x",     "\u0623\u0633",
    "00",     "1e308",  "e-400",  "\u2009", "\n",  "\u3000", "\u00D7", "\u0660\u066B"};

std::string TextFrom(const std::uint8_t* data, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] < Pieces.size()) {
            text += Pieces[data[i]];
        } else {
            text += static_cast<char>(data[i]);
        }
    }
    // What a text box can hold: valid UTF-8, broken sequences replaced.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

void CheckReading(const std::string& text, const Locale& locale) {
    const QString qtText = QString::fromStdString(text);
    bool ok = false;
    const double qtValue = locale.qt.toDouble(qtText.trimmed(), &ok);
    const std::optional<double> ours = tessaly::StrictConversion(text, locale.symbols);
    const bool expected = ok && std::isfinite(qtValue);
    fuzzcheck::Require(ours.has_value() == expected, [&] {
        return locale.qt.name().toStdString() + ": QLocale " + (expected ? "reads " : "refuses ") +
               fuzzcheck::Visible(text) + ", the form's reader " +
               (ours ? "reads it as " + fuzzcheck::Number(*ours) : std::string("refuses it"));
    });
    if (ours) {
        // Same value, and the same sign of zero.
        fuzzcheck::Require(*ours == qtValue && std::signbit(*ours) == std::signbit(qtValue), [&] {
            return locale.qt.name().toStdString() + ": " + fuzzcheck::Visible(text) + " reads as " +
                   fuzzcheck::Number(*ours) + ", QLocale " + fuzzcheck::Number(qtValue);
        });
    }
}

void CheckFormats(double value, const Locale& locale) {
    // The figures the form shows lie well inside this; hi_IN groups beyond
    // 99,999 in twos, which no read-out reaches.
    if (!std::isfinite(value) || std::fabs(value) >= 99'999.4) {
        return;
    }
    QLocale grouped = locale.qt;
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    const double rounded = std::round(value);
    const std::string whole = tessaly::WholeNumberText(value, locale.symbols);
    const std::string qtWhole =
        rounded == 0 ? std::string() : grouped.toString(rounded, 'f', 0).toStdString();
    fuzzcheck::Require(whole == qtWhole, [&] {
        return locale.qt.name().toStdString() + ": whole-number text of " +
               fuzzcheck::Number(value) + " is " + fuzzcheck::Visible(whole) + ", QLocale " +
               fuzzcheck::Visible(qtWhole);
    });
    QLocale plain = locale.qt;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    const std::string multiplier = tessaly::MultiplierText(value, locale.symbols);
    // The form rounds a value's shortest decimal text half away from zero;
    // QLocale rounds the binary value, which for a decimal tie such as
    // 179.41875 (179.4187499999... in binary) lies below the tie. For such a
    // tie, QLocale writes the figure as the form shows it, so that the digits
    // and symbols are still compared.
    const std::string shortest = textconv::ShortestFixedText(value);
    const std::size_t point = shortest.find('.');
    const bool decimalTie =
        point != std::string::npos && shortest.size() - point - 1 == 5 && shortest.back() == '5';
    const double compared = decimalTie ? tessaly::MultiplierAsShown(value) : value;
    const std::string qtMultiplier = plain.toString(compared, 'f', 4).toStdString();
    fuzzcheck::Require(multiplier == qtMultiplier, [&] {
        return locale.qt.name().toStdString() + ": multiplier text of " + fuzzcheck::Number(value) +
               " is " + fuzzcheck::Visible(multiplier) + ", QLocale " +
               fuzzcheck::Visible(qtMultiplier);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const Locale& locale = Locales()[data[0] % Locales().size()];
    CheckReading(TextFrom(data + 1, size - 1), locale);
    if (size >= 1 + sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data + 1, sizeof value);
        CheckFormats(value, locale);
    }
    return 0;
}
