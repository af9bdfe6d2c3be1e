// Between code page 437 character codes and Unicode.
#pragma once

#include <cstdint>
#include <optional>

namespace korvelin {

// The character a code's glyph shows; codes 1-31 and 127 as their pictures
// (smiley, card suits, arrows, ...), code 0 as a blank.
char32_t CodePage437ToUnicode(std::uint8_t code);

// The code for a typed character, for the printable codes 32-126 and
// 128-255 only; the control codes come from their own keys, never from
// typed text. Characters that code page 437 lacks give nothing.
std::optional<std::uint8_t> CodePage437FromTypedCharacter(char32_t character);

}  // namespace korvelin
