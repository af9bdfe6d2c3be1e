// Whether a typed entry fits its destination, and the value it gives. Line
// input checks the whole entry after every key and refuses a key that would
// make it unfit, so an entry being typed must pass while it is still only
// the beginning of a number ("-", ".", "1E-").
//
// The check allocates nothing: line input runs it on every key, and a key
// must never fail for lack of memory.
#pragma once

#include <string_view>
#include <variant>

namespace korvelin {

enum class Destination { Text, Number };

// The field's text for a text destination, a view into the checked entry;
// the nearest single for a number destination (a number past the largest
// single may give infinity).
using FieldValue = std::variant<std::string_view, float>;

struct EntryCheck {
    bool valid = false;
    FieldValue value;  // meaningless when not valid
};

// The entry is one field: a double quote that opens it starts a quoted field
// ending at the next double quote, and nothing may follow that; a comma
// outside quotes would start a second field and is not valid. Blanks are
// kept as typed.
//
// A number field is empty (0), a whole number "&", "&H" + up to 16 hex
// digits or "&O" + up to 22 octal digits, or a decimal number with an
// optional "-", a mantissa of at most 8 significant digits when it has
// decimals, and an optional exponent "E"; its magnitude must lie within the
// range of a single (decimal exponent of its first digit from -44 to 39,
// compared digit by digit with 1401298 and 3402823 at the two ends).
[[nodiscard]] EntryCheck CheckEntry(std::string_view entry, Destination destination);

}  // namespace korvelin
