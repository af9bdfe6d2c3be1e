#include "korvelin/sdl/frame_renderer.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace korvelin {
namespace {

class FrameRendererTest : public testing::Test {
protected:
    FrameRendererTest() {
        for (auto& cell : screen.cells) {
            cell = {' ', 0x1F};
        }
    }

    void Render(bool cursorBlinkShown) {
        RenderFrame(screen, cursorBlinkShown, std::span<Pixel, FramePixelCount>(frame));
    }

    // The pixel at x, y (0 to 7, 0 to 15) of a cell.
    Pixel At(int row, int column, int x, int y) const {
        return frame[static_cast<std::size_t>(((row - 1) * GlyphHeight + y) * FrameWidth +
                                              (column - 1) * GlyphWidth + x)];
    }

    // Whether the cell shows the glyph in the two colours, row `skipRow` aside.
    ::testing::AssertionResult ShowsGlyph(int row, int column, std::uint8_t code, Pixel foreground,
                                          Pixel background, int skipRow = -1) const {
        const Glyph& glyph = CodePage437Glyphs[code];
        for (int y = 0; y < GlyphHeight; ++y) {
            for (int x = 0; x < GlyphWidth && y != skipRow; ++x) {
                const bool lit = (glyph[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
                if (At(row, column, x, y) != (lit ? foreground : background)) {
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    ScreenBuffer screen;
    std::vector<Pixel> frame = std::vector<Pixel>(FramePixelCount);
};

TEST(Glyphs, AreTheConsoleFontInCodePage437Order) {
    const Glyph letterA = {0x00, 0x00, 0x10, 0x38, 0x6c, 0xc6, 0xc6, 0xfe,
                           0xc6, 0xc6, 0xc6, 0xc6, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(CodePage437Glyphs['A'], letterA);
    EXPECT_EQ(CodePage437Glyphs[' '], Glyph{});
    Glyph full;
    full.fill(0xff);
    EXPECT_EQ(CodePage437Glyphs[219], full);
}

TEST(Palette, HoldsTheCgaColours) {
    EXPECT_EQ(CgaPalette[0], 0x000000u);
    EXPECT_EQ(CgaPalette[1], 0x0000AAu);
    EXPECT_EQ(CgaPalette[6], 0xAA5500u);
    EXPECT_EQ(CgaPalette[7], 0xAAAAAAu);
    EXPECT_EQ(CgaPalette[8], 0x555555u);
    EXPECT_EQ(CgaPalette[15], 0xFFFFFFu);
    EXPECT_EQ(NearestPaletteIndex(0x0000A0), 1);
    EXPECT_EQ(NearestPaletteIndex(0xFEFEFE), 15);
}

TEST_F(FrameRendererTest, DrawsEachCellsGlyphInItsColours) {
    screen.At(1, 1) = {'A', 0x1F};
    screen.At(25, 80) = {'g', 0x0E};
    screen.At(13, 40) = {0xB1, 0x4A};
    screen.At(2, 1) = {'W', 0xF4};  // blink bit not shown; background keeps bits 4-6
    Render(true);

    EXPECT_TRUE(ShowsGlyph(1, 1, 'A', 0xFFFFFF, 0x0000AA));
    EXPECT_TRUE(ShowsGlyph(25, 80, 'g', CgaPalette[14], CgaPalette[0]));
    EXPECT_TRUE(ShowsGlyph(13, 40, 0xB1, CgaPalette[10], CgaPalette[4]));
    EXPECT_TRUE(ShowsGlyph(2, 1, 'W', CgaPalette[4], CgaPalette[7]));
    EXPECT_TRUE(ShowsGlyph(1, 2, ' ', 0xFFFFFF, 0x0000AA));
    EXPECT_EQ(frame.back(), CgaPalette[0]);  // bottom right pixel: the background of 'g'
}

TEST_F(FrameRendererTest, DrawsTheCursorAsAnUnderlineInTheForegroundWhileItBlinksOn) {
    screen.At(12, 33) = {'g', 0x1E};
    screen.cursorRow = 12;
    screen.cursorColumn = 33;
    screen.cursorVisible = true;

    Render(true);
    EXPECT_TRUE(ShowsGlyph(12, 33, 'g', CgaPalette[14], CgaPalette[1], CursorPixelRow));
    for (int x = 0; x < GlyphWidth; ++x) {
        EXPECT_EQ(At(12, 33, x, 14), CgaPalette[14]) << x;
    }
    EXPECT_TRUE(ShowsGlyph(12, 34, ' ', 0, CgaPalette[1]));

    Render(false);
    EXPECT_TRUE(ShowsGlyph(12, 33, 'g', CgaPalette[14], CgaPalette[1]));

    screen.cursorVisible = false;
    Render(true);
    EXPECT_TRUE(ShowsGlyph(12, 33, 'g', CgaPalette[14], CgaPalette[1]));
}

TEST(CursorBlink, ShowsForEightRedrawsThenHidesForEight) {
    for (std::uint64_t redraw = 0; redraw < 48; ++redraw) {
        EXPECT_EQ(CursorBlinkShown(redraw), redraw % 16 < 8) << redraw;
    }
}

}  // namespace
}  // namespace korvelin
