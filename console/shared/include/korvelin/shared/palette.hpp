// The 16 standard CGA text colours.
#pragma once

#include <array>
#include <cstdint>

namespace korvelin {

// A pixel as 0x00RRGGBB.
using Pixel = std::uint32_t;

inline constexpr std::array<Pixel, 16> CgaPalette = {
    0x000000,  // 0 black
    0x0000AA,  // 1 blue
    0x00AA00,  // 2 green
    0x00AAAA,  // 3 cyan
    0xAA0000,  // 4 red
    0xAA00AA,  // 5 magenta
    0xAA5500,  // 6 brown
    0xAAAAAA,  // 7 light grey
    0x555555,  // 8 dark grey
    0x5555FF,  // 9 light blue
    0x55FF55,  // 10 light green
    0x55FFFF,  // 11 light cyan
    0xFF5555,  // 12 light red
    0xFF55FF,  // 13 light magenta
    0xFFFF55,  // 14 yellow
    0xFFFFFF,  // 15 bright white
};

// Colours taken from an attribute byte: bits 0-3 foreground, bits 4-6
// background. Bit 7 (blink) is not shown; the program never sets it.
constexpr int ForegroundIndex(std::uint8_t attribute) {
    return attribute & 0x0F;
}
constexpr int BackgroundIndex(std::uint8_t attribute) {
    return (attribute >> 4) & 0x07;
}

// The palette entry nearest to a pixel (exact for a palette colour).
int NearestPaletteIndex(Pixel pixel);

}  // namespace korvelin
