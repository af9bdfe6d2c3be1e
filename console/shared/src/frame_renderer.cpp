#include "korvelin/shared/frame_renderer.hpp"

#include <algorithm>
#include <cstddef>

namespace korvelin {

namespace {

// Draws a cell whose top left pixel is `first`: each glyph row is written
// once, widened to the scale, then copied to the scale's other pixel rows.
void DrawCell(const Cell& cell, bool withCursor, std::size_t first, Frame frame) {
    const Glyph& glyph = CodePage437Glyphs[cell.character];
    const auto& palette = *frame.palette;
    const Pixel foreground = palette[static_cast<std::size_t>(ForegroundIndex(cell.attribute))];
    const Pixel background = palette[static_cast<std::size_t>(BackgroundIndex(cell.attribute))];
    const int scale = frame.scale;
    const auto width = static_cast<std::size_t>(frame.Width());
    const auto cellWidth = static_cast<std::size_t>(GlyphWidth * scale);
    for (int y = 0; y < GlyphHeight; ++y) {
        const unsigned bits =
            (withCursor && y == CursorPixelRow) ? 0xFFu : glyph[static_cast<std::size_t>(y)];
        Pixel* row = &frame.pixels[first + static_cast<std::size_t>(y * scale) * width];
        if (scale == 1) {
            // The common case, a pixel a store: the whole frame is drawn this
            // way before a page's first screen is shown.
            for (int x = 0; x < GlyphWidth; ++x) {
                row[x] = (bits & (0x80u >> x)) != 0 ? foreground : background;
            }
            continue;
        }
        for (int x = 0; x < GlyphWidth; ++x) {
            std::fill_n(row + x * scale, scale,
                        (bits & (0x80u >> x)) != 0 ? foreground : background);
        }
        for (int copy = 1; copy < scale; ++copy) {
            std::copy_n(row, cellWidth, row + static_cast<std::size_t>(copy) * width);
        }
    }
}

}  // namespace

void RenderCell(const ScreenBuffer& screen, bool cursorBlinkShown, int row, int column,
                Frame frame) {
    const bool withCursor = screen.cursorVisible && cursorBlinkShown && row == screen.cursorRow &&
                            column == screen.cursorColumn;
    const auto top = static_cast<std::size_t>((row - 1) * GlyphHeight * frame.scale);
    const auto left = static_cast<std::size_t>((column - 1) * GlyphWidth * frame.scale);
    DrawCell(screen.At(row, column), withCursor,
             top * static_cast<std::size_t>(frame.Width()) + left, frame);
}

void RenderRows(const ScreenBuffer& screen, bool cursorBlinkShown, int firstRow, int lastRow,
                Frame frame) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 1; column <= ScreenColumns; ++column) {
            RenderCell(screen, cursorBlinkShown, row, column, frame);
        }
    }
}

void RenderFrame(const ScreenBuffer& screen, bool cursorBlinkShown, Frame frame) {
    RenderRows(screen, cursorBlinkShown, 1, ScreenRows, frame);
}

}  // namespace korvelin
