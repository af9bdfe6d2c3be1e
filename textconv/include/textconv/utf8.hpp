// UTF-8, as the programs' text boxes, typed text and screen readers carry it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace textconv {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// One character of a UTF-8 text and the bytes it takes. A malformed sequence
// (cut short, a stray continuation byte, an overlong form, a surrogate or a
// value past U+10FFFF) is ReplacementCharacter taking one byte, so that
// decoding goes on at the next byte.
struct Utf8Character {
    char32_t value = 0;
    std::size_t length = 0;
};

// The character that opens, or ends, a text that is not empty.
[[nodiscard]] Utf8Character FirstCharacter(std::string_view text);
[[nodiscard]] Utf8Character LastCharacter(std::string_view text);

// Every character of the text; malformed sequences come out as
// ReplacementCharacter, one per bad byte.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

[[nodiscard]] std::string EncodeUtf8(char32_t character);

}  // namespace textconv
