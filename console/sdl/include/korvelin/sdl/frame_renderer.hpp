// Draws the screen buffer as the window shows it: 80 x 25 cells of 8 x 16
// pixels, and the blinking underline cursor.
#pragma once

#include <cstdint>
#include <span>

#include "korvelin/screen_buffer.hpp"
#include "korvelin/sdl/glyphs.hpp"
#include "korvelin/sdl/palette.hpp"

namespace korvelin {

inline constexpr int FrameWidth = ScreenColumns * GlyphWidth;  // 640
inline constexpr int FrameHeight = ScreenRows * GlyphHeight;   // 400
inline constexpr int FramePixelCount = FrameWidth * FrameHeight;
inline constexpr int RedrawsPerSecond = 30;

// The cursor is an 8 x 1 underline on the cell's second-lowest pixel row.
inline constexpr int CursorPixelRow = GlyphHeight - 2;

// The cursor blinks by redraws: shown for 8, hidden for the next 8.
constexpr bool CursorBlinkShown(std::uint64_t redrawCount) {
    return (redrawCount / 8) % 2 == 0;
}

// Writes the whole frame, row by row, top left first. The cursor is drawn
// when the screen shows it and the blink is in its shown phase.
void RenderFrame(const ScreenBuffer& screen, bool cursorBlinkShown,
                 std::span<Pixel, FramePixelCount> frame);

// Writes one cell of the frame (rows and columns from 1), as RenderFrame
// would: enough when only the cursor's blink has changed.
void RenderCell(const ScreenBuffer& screen, bool cursorBlinkShown, int row, int column,
                std::span<Pixel, FramePixelCount> frame);

}  // namespace korvelin
