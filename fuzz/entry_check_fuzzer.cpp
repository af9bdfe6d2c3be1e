// The entry check under arbitrary entries, for both destinations: it never
// crashes; the entries it accepts are closed under taking prefixes (line
// input relies on that when it takes a key back); a text field's value is
// its text; a number field's value is the C library's conversion of the same
// number.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_check.hpp"
#include "korvelin/entry_check.hpp"

namespace {

using fuzzcheck::Require;
using fuzzcheck::Visible;
using korvelin::CheckEntry;
using korvelin::Destination;

// Longer entries add nothing new (line input stops at 255 characters) and
// make the prefix checks slow.
constexpr std::size_t MaxEntry = 300;

// The field of an accepted entry: the text between the quotes of a quoted
// field (the closing one may not have been typed yet), otherwise the whole
// entry.
std::string_view FieldOf(std::string_view entry) {
    if (entry.empty() || entry.front() != '"') {
        return entry;
    }
    entry.remove_prefix(1);
    if (!entry.empty() && entry.back() == '"') {
        entry.remove_suffix(1);
    }
    return entry;
}

bool OnlyCharactersOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// "&", "&H..." or "&O...": the digits as an unsigned 64-bit number.
float WholeNumberReference(std::string_view field) {
    if (field.size() == 1) {
        return 0.0f;
    }
    const char kind = field[1];
    const bool hex = kind == 'H' || kind == 'h';
    Require(hex || kind == 'O' || kind == 'o',
            [&] { return "accepted & field of unknown kind " + Visible(field); });
    const std::string digits(field.substr(2));
    Require(OnlyCharactersOf(digits, hex ? "0123456789ABCDEFabcdef" : "01234567"),
            [&] { return "accepted & field with foreign digits " + Visible(field); });
    if (digits.empty()) {
        return 0.0f;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(digits.c_str(), &end, hex ? 16 : 8);
    Require(errno == 0, [&] { return "accepted & field beyond 64 bits " + Visible(field); });
    Require(end == digits.c_str() + digits.size(),
            [&] { return "& field not read whole " + Visible(field); });
    return static_cast<float>(number);
}

// A decimal field or the beginning of one: a field that stops after the
// exponent letter or its sign reads as the part before the letter; "", "-",
// "." and "-." read as 0.
float DecimalReference(std::string_view field) {
    Require(OnlyCharactersOf(field, "0123456789.-+Ee"),
            [&] { return "accepted number field with a foreign character " + Visible(field); });
    std::string text(field);
    if (!text.empty() && (text.back() == 'E' || text.back() == 'e')) {
        text.pop_back();
    } else if (text.size() >= 2 && (text.back() == '-' || text.back() == '+') &&
               (text[text.size() - 2] == 'E' || text[text.size() - 2] == 'e')) {
        text.resize(text.size() - 2);
    }
    if (text.empty() || text == "-" || text == "." || text == "-.") {
        return 0.0f;
    }
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);  // errno: under/overflow is expected
    Require(end == text.c_str() + text.size(),
            [&] { return "accepted number field is not a number " + Visible(field); });
    return value;
}

float NumberReference(std::string_view field) {
    if (field.empty()) {
        return 0.0f;
    }
    return field.front() == '&' ? WholeNumberReference(field) : DecimalReference(field);
}

// Digits before the point of a number field (after its quote and "-").
std::size_t WholeDigitCount(std::string_view field) {
    if (!field.empty() && field.front() == '-') {
        field.remove_prefix(1);
    }
    const std::size_t end = field.find_first_not_of("0123456789");
    return end == std::string_view::npos ? field.size() : end;
}

// Line input keeps only entries whose every prefix was accepted as it was
// typed, and relies on a take-back leaving a valid entry. The one kind of
// accepted entry with a refused prefix cannot be typed: 39 or more digits
// before the point can lie beyond the largest single until a negative
// exponent follows ("1" and 40 zeros, then "E-5"; "4" and 38 zeros, then
// "E-1"), so the digit that passes the largest single is refused.
bool TypedPastLargestSingle(std::string_view prefix, Destination destination) {
    return destination == Destination::Number && WholeDigitCount(FieldOf(prefix)) >= 39;
}

void CheckPrefixesAccepted(std::string_view entry, Destination destination) {
    for (std::size_t length = 0; length < entry.size(); ++length) {
        const std::string_view prefix = entry.substr(0, length);
        Require(
            CheckEntry(prefix, destination).valid || TypedPastLargestSingle(prefix, destination),
            [&] {
                return "prefix " + Visible(prefix) + " of the accepted " +
                       (destination == Destination::Text ? "text " : "number ") + Visible(entry) +
                       " is refused";
            });
    }
}

void CheckText(std::string_view entry) {
    const korvelin::EntryCheck check = CheckEntry(entry, Destination::Text);
    if (!check.valid) {
        return;
    }
    CheckPrefixesAccepted(entry, Destination::Text);
    const auto* text = std::get_if<std::string_view>(&check.value);
    Require(text != nullptr, [&] { return "text entry without a text value " + Visible(entry); });
    Require(*text == FieldOf(entry),
            [&] { return "text entry " + Visible(entry) + " gives " + Visible(*text); });
    Require(text->find(',') == std::string_view::npos || entry.front() == '"',
            [&] { return "unquoted comma accepted in " + Visible(entry); });
}

void CheckNumber(std::string_view entry) {
    const korvelin::EntryCheck check = CheckEntry(entry, Destination::Number);
    if (!check.valid) {
        return;
    }
    Require(CheckEntry(entry, Destination::Text).valid,
            [&] { return "number entry " + Visible(entry) + " accepted but refused as text"; });
    CheckPrefixesAccepted(entry, Destination::Number);
    const auto* value = std::get_if<float>(&check.value);
    Require(value != nullptr,
            [&] { return "number entry without a number value " + Visible(entry); });
    const float expected = NumberReference(FieldOf(entry));
    Require(*value == expected && !std::isnan(*value), [&] {
        return "number entry " + Visible(entry) + " gives " + fuzzcheck::Number(*value) +
               ", the C library reads " + fuzzcheck::Number(expected);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxEntry) {
        return -1;  // not added to the corpus
    }
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    CheckText(entry);
    CheckNumber(entry);
    return 0;
}
