#include "korvelin/shared/frame_renderer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "korvelin/screenshot_text/read_screenshot.hpp"

namespace korvelin {
namespace {

// A cell as the window shows it, one character a pixel: '#' in the
// foreground colour, '.' in the background colour.
using CellPicture = std::array<std::string_view, GlyphHeight>;

constexpr CellPicture LetterA = {
    "........", "........", "...#....", "..###...", ".##.##..", "##...##.", "##...##.", "#######.",
    "##...##.", "##...##.", "##...##.", "##...##.", "........", "........", "........", "........"};

// The letter A with the cursor's underline on the second-lowest pixel row.
constexpr CellPicture LetterAWithCursor = {
    "........", "........", "...#....", "..###...", ".##.##..", "##...##.", "##...##.", "#######.",
    "##...##.", "##...##.", "##...##.", "##...##.", "........", "........", "########", "........"};

constexpr CellPicture Blank = {
    "........", "........", "........", "........", "........", "........", "........", "........",
    "........", "........", "........", "........", "........", "........", "........", "........"};

// The colours as red, green and blue levels.
constexpr Pixel Black = 0x000000;
constexpr Pixel Blue = 0x0000AA;
constexpr Pixel LightGrey = 0xAAAAAA;
constexpr Pixel BrightWhite = 0xFFFFFF;

class FrameRendererTest : public testing::Test {
protected:
    FrameRendererTest() {
        for (auto& cell : screen.cells) {
            cell = {' ', 0x1F};  // the dialogue's blue blanks
        }
    }

    void Render(bool cursorBlinkShown) { RenderFrame(screen, cursorBlinkShown, Frame{frame}); }

    // Whether the cell (rows and columns from 1) shows the picture in the
    // two colours.
    ::testing::AssertionResult Shows(int row, int column, const CellPicture& picture,
                                     Pixel foreground, Pixel background) const {
        for (int y = 0; y < GlyphHeight; ++y) {
            for (int x = 0; x < GlyphWidth; ++x) {
                const Pixel expected =
                    picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#'
                        ? foreground
                        : background;
                const Pixel seen = frame[static_cast<std::size_t>(
                    ((row - 1) * GlyphHeight + y) * FrameWidth + (column - 1) * GlyphWidth + x)];
                if (seen != expected) {
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " is " << std::hex << seen << ", not "
                           << expected;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    ScreenBuffer screen;
    std::vector<Pixel> frame = std::vector<Pixel>(FramePixelCount);
};

TEST_F(FrameRendererTest, ShowsEachCellsCharacterInItsColours) {
    screen.At(1, 1) = {'A', 0x1F};    // bright white on blue
    screen.At(25, 80) = {'A', 0x07};  // light grey on black, the colours at start
    screen.At(13, 40) = {'A', 0xF1};  // blink bit not shown; background keeps bits 4-6
    Render(true);

    EXPECT_TRUE(Shows(1, 1, LetterA, BrightWhite, Blue));
    EXPECT_TRUE(Shows(25, 80, LetterA, LightGrey, Black));
    EXPECT_TRUE(Shows(13, 40, LetterA, Blue, LightGrey));
    EXPECT_TRUE(Shows(1, 2, Blank, BrightWhite, Blue));
    EXPECT_TRUE(Shows(24, 80, Blank, BrightWhite, Blue));
}

TEST_F(FrameRendererTest, ShowsTheCursorAsAnUnderlineInTheForegroundWhileItBlinksOn) {
    screen.At(12, 33) = {'A', 0x1F};
    screen.cursorRow = 12;
    screen.cursorColumn = 33;
    screen.cursorVisible = true;

    Render(true);
    EXPECT_TRUE(Shows(12, 33, LetterAWithCursor, BrightWhite, Blue));
    EXPECT_TRUE(Shows(12, 34, Blank, BrightWhite, Blue));

    Render(false);
    EXPECT_TRUE(Shows(12, 33, LetterA, BrightWhite, Blue));

    RenderCell(screen, true, 12, 33, Frame{frame});  // the blink alone, as the window redraws it
    EXPECT_TRUE(Shows(12, 33, LetterAWithCursor, BrightWhite, Blue));

    screen.cursorVisible = false;
    Render(true);
    EXPECT_TRUE(Shows(12, 33, LetterA, BrightWhite, Blue));
}

// At a scale of N every pixel of the 1x frame is an N x N block: the frame
// reads back exactly as at 1x, cursor and colours included.
TEST_F(FrameRendererTest, ScalesEveryPixelToABlockOfOneColour) {
    for (int code = 0; code < 256; ++code) {
        screen.cells[static_cast<std::size_t>(code * 7)] = {static_cast<std::uint8_t>(code),
                                                            static_cast<std::uint8_t>(code)};
    }
    screen.cursorRow = 25;
    screen.cursorColumn = 80;
    screen.cursorVisible = true;
    Render(true);

    for (const int scale : {2, 3, 8}) {
        std::vector<Pixel> scaled(Frame::PixelCount(scale));
        RenderFrame(screen, false, Frame{scaled, scale});
        RenderCell(screen, true, 25, 80, Frame{scaled, scale});
        const auto unscaled = UnscaledFrame(scaled, FrameWidth * scale, FrameHeight * scale);
        ASSERT_TRUE(unscaled) << scale;
        EXPECT_TRUE(*unscaled == frame) << scale;

        scaled[static_cast<std::size_t>(FrameWidth * scale + 1)] ^= 0x010101;  // one smoothed pixel
        EXPECT_FALSE(UnscaledFrame(scaled, FrameWidth * scale, FrameHeight * scale)) << scale;
    }
}

TEST(Glyphs, AreTheConsoleFontInCodePage437Order) {
    const Glyph letterA = {0x00, 0x00, 0x10, 0x38, 0x6c, 0xc6, 0xc6, 0xfe,
                           0xc6, 0xc6, 0xc6, 0xc6, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(CodePage437Glyphs['A'], letterA);
    EXPECT_EQ(CodePage437Glyphs[' '], Glyph{});
    Glyph full;
    full.fill(0xff);
    EXPECT_EQ(CodePage437Glyphs[219], full);
}

}  // namespace
}  // namespace korvelin
