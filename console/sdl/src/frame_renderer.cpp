/*
 * Paints the text screen into a pixel frame, cell by cell. RenderFrame goes through RenderCell for
 * every position, so a cell redrawn alone comes out the same as in a whole frame. Both overwrite
 * the cell's background too, so nothing needs clearing first.
 */
#include "korvelin/sdl/frame_renderer.hpp"

#include <cstddef>

namespace korvelin {

namespace {

void DrawCell(const Cell& cell, bool withCursor, std::size_t firstPixel,
              std::span<Pixel, FramePixelCount> frame) {
    const Glyph& glyph = CodePage437Glyphs[cell.character];
    const Pixel foreground = CgaPalette[static_cast<std::size_t>(ForegroundIndex(cell.attribute))];
    const Pixel background = CgaPalette[static_cast<std::size_t>(BackgroundIndex(cell.attribute))];
    for (int y = 0; y < GlyphHeight; ++y) {
        // The cursor replaces the glyph's bits in its row, so the line spans the full cell width
        // in the foreground colour.
        const unsigned bits =
            (withCursor && y == CursorPixelRow) ? 0xFFu : glyph[static_cast<std::size_t>(y)];
        Pixel* row = &frame[firstPixel + static_cast<std::size_t>(y * FrameWidth)];
        for (int x = 0; x < GlyphWidth; ++x) {
            // The highest bit is the leftmost pixel: 0x10 sets only x = 3, since 0x80 >> 3 is
            // 0x10.
            row[x] = (bits & (0x80u >> x)) != 0 ? foreground : background;
        }
    }
}

}  // namespace

void RenderCell(const ScreenBuffer& screen, bool cursorBlinkShown, int row, int column,
                std::span<Pixel, FramePixelCount> frame) {
    const bool withCursor = screen.cursorVisible && cursorBlinkShown && row == screen.cursorRow &&
                            column == screen.cursorColumn;
    // Rows and columns count from 1. With 8 x 16 glyphs and 640 pixels a line, row 2, column 3
    // starts at 16 * 640 + 2 * 8 = 10256.
    const auto firstPixel =
        static_cast<std::size_t>((row - 1) * GlyphHeight * FrameWidth + (column - 1) * GlyphWidth);
    DrawCell(screen.At(row, column), withCursor, firstPixel, frame);
}

void RenderFrame(const ScreenBuffer& screen, bool cursorBlinkShown,
                 std::span<Pixel, FramePixelCount> frame) {
    for (int row = 1; row <= ScreenRows; ++row) {
        for (int column = 1; column <= ScreenColumns; ++column) {
            RenderCell(screen, cursorBlinkShown, row, column, frame);
        }
    }
}

}  // namespace korvelin
