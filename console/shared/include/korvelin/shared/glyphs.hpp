// The 8 x 16 pixel glyphs of code page 437, made from the system's console
// font when the program is built; nothing is read at run time.
#pragma once

#include <array>
#include <cstdint>

namespace korvelin {

inline constexpr int GlyphWidth = 8;
inline constexpr int GlyphHeight = 16;

// One byte a pixel row, top row first; bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, GlyphHeight>;

// Glyph N is the picture of character code N.
extern const std::array<Glyph, 256> CodePage437Glyphs;

}  // namespace korvelin
