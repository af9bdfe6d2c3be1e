// Reads a picture of the window back into characters and colours, by
// matching each 8 x 16 cell against the glyphs. Used to check screenshots of
// the real window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvelin/screen_buffer.hpp"
#include "korvelin/shared/frame_renderer.hpp"

namespace korvelin {

struct ReadCell {
    std::uint8_t character = ' ';
    int background = 0;
    // Unknown when the cell shows a single colour: it then reads as a blank
    // in that background (a full block reads the same way).
    std::optional<int> foreground;
    bool matched = true;  // false: the cell matches no glyph
};

struct CursorPlace {
    int row = 1;  // counted from 1
    int column = 1;
};

struct ScreenshotReading {
    std::array<ReadCell, ScreenRows * ScreenColumns> cells{};
    std::optional<CursorPlace> cursor;  // where an underline cursor was seen
    int unmatchedCells = 0;

    const ReadCell& At(int row, int column) const {
        return cells[static_cast<std::size_t>((row - 1) * ScreenColumns + (column - 1))];
    }
};

// Where several codes share a picture (0, 32 and 255 are all blank), the
// printable one wins. Colours are taken as the nearest palette colour.
ScreenshotReading ReadScreenshot(std::span<const Pixel, FramePixelCount> frame);

// The 640 x 400 frame that a picture of the window at a whole scale shows
// (width x height pixels, row by row). Nothing when the picture is not
// 640 x 400 times a scale, or when a block of scale x scale pixels is not of
// one colour: a blurred or smoothed enlargement.
std::optional<std::vector<Pixel>> UnscaledFrame(std::span<const Pixel> pixels, int width,
                                                int height);

}  // namespace korvelin
