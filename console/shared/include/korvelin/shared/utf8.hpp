// UTF-8, as SDL delivers typed text and as the screen reader prints it.
#pragma once

#include <string>
#include <string_view>

namespace korvelin {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Malformed sequences come out as ReplacementCharacter, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(char32_t character);

}  // namespace korvelin
