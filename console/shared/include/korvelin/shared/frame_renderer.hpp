// Draws the screen buffer as the window shows it: 80 x 25 cells of 8 x 16
// pixels, and the blinking underline cursor, each pixel as a square block of
// the window's scale.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "korvelin/screen_buffer.hpp"
#include "korvelin/shared/glyphs.hpp"
#include "korvelin/shared/palette.hpp"

namespace korvelin {

inline constexpr int FrameWidth = ScreenColumns * GlyphWidth;  // 640
inline constexpr int FrameHeight = ScreenRows * GlyphHeight;   // 400
inline constexpr int FramePixelCount = FrameWidth * FrameHeight;

// The cursor is an 8 x 1 underline on the cell's second-lowest pixel row.
inline constexpr int CursorPixelRow = GlyphHeight - 2;

// The window's pixels, row by row, top left first: FrameWidth x FrameHeight
// blocks of scale x scale pixels each. Each colour is written as `palette`
// gives it (0x00RRGGBB, unless the target wants its pixels in another byte
// order).
struct Frame {
    std::span<Pixel> pixels;
    int scale = 1;
    const std::array<Pixel, 16>* palette = &CgaPalette;

    int Width() const { return FrameWidth * scale; }
    int Height() const { return FrameHeight * scale; }
    static std::size_t PixelCount(int scale) {
        return static_cast<std::size_t>(FramePixelCount) * static_cast<std::size_t>(scale * scale);
    }
};

// Writes the whole frame. The cursor is drawn when the screen shows it and
// the blink is in its shown phase.
void RenderFrame(const ScreenBuffer& screen, bool cursorBlinkShown, Frame frame);

// Writes the rows firstRow to lastRow (from 1) of the frame, as RenderFrame
// would: enough when only they changed.
void RenderRows(const ScreenBuffer& screen, bool cursorBlinkShown, int firstRow, int lastRow,
                Frame frame);

// Writes one cell of the frame (rows and columns from 1), as RenderFrame
// would: enough when only the cursor's blink has changed.
void RenderCell(const ScreenBuffer& screen, bool cursorBlinkShown, int row, int column,
                Frame frame);

}  // namespace korvelin
