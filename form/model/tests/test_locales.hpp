// Number symbols of the locales the tests use, as the desktop's locale data
// gives them.
#pragma once

#include <number_symbols.hpp>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaly::test {

// A text with every byte outside printable ASCII escaped, for test names.
inline std::string Escaped(std::string_view text) {
    std::string shown = "\"";
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code < 127) {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            shown += escaped;
        }
    }
    return shown + "\"";
}

inline NumberSymbols DigitsFrom(NumberSymbols symbols, char32_t zero) {
    for (char32_t d = 0; d < 10; ++d) {
        const char32_t c = zero + d;  // two bytes in UTF-8 for these scripts
        symbols.digits[d] = {static_cast<char>(0xC0 | (c >> 6)),
                             static_cast<char>(0x80 | (c & 0x3F))};
    }
    return symbols;
}

inline NumberSymbols English() {
    return {};
}

inline NumberSymbols German() {
    NumberSymbols symbols;
    symbols.decimal = ",";
    symbols.group = ".";
    return symbols;
}

// The group sign is a narrow no-break space.
inline NumberSymbols French() {
    NumberSymbols symbols;
    symbols.decimal = ",";
    symbols.group = "\u202F";
    return symbols;
}

// Arabic-Indic digits, the Arabic decimal and thousands signs.
inline NumberSymbols Egyptian() {
    NumberSymbols symbols;
    symbols.decimal = "\u066B";
    symbols.group = "\u066C";
    symbols.minus = "\u061C-";
    return DigitsFrom(symbols, U'\u0660');
}

// Extended Arabic-Indic (Persian) digits.
inline NumberSymbols Persian() {
    NumberSymbols symbols;
    symbols.decimal = "\u066B";
    symbols.group = "\u066C";
    symbols.minus = "\u200E\u2212";
    return DigitsFrom(symbols, U'\u06F0');
}

// The symbols of a locale named as the tests' tables name it.
inline NumberSymbols SymbolsOf(std::string_view locale) {
    if (locale == "en_US") {
        return English();
    }
    if (locale == "de_DE") {
        return German();
    }
    if (locale == "fr_FR") {
        return French();
    }
    if (locale == "ar_EG") {
        return Egyptian();
    }
    if (locale == "fa_IR") {
        return Persian();
    }
    throw std::invalid_argument("no number symbols for the locale " + std::string(locale));
}

}  // namespace tessaly::test
