/*
 * Checks the reading against the renderer: a screen is filled, drawn into a frame and read back,
 * and the cells must agree. The fixture holds the screen and the frame, and RenderAndRead joins
 * the two steps, while the test for unmatched cells does them apart to spoil a pixel in between.
 * The remaining tests cover the nearest palette colour and the picture parser, which need no
 * screen.
 */
#include "korvelin/screenshot_text/read_screenshot.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "korvelin/screenshot_text/ppm_image.hpp"

namespace korvelin {
namespace {

using namespace std::string_literals;

// Blank and full glyphs show a single colour, so neither their code nor their second colour can be
// read back.
bool IsBlankGlyph(std::uint8_t code) {
    return CodePage437Glyphs[code] == Glyph{};
}
bool IsFullGlyph(std::uint8_t code) {
    return CodePage437Glyphs[code] == Glyph{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                            0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
}

class ReadScreenshotTest : public testing::Test {
protected:
    // Draws over the whole frame each time, so a test may change the screen and call this again.
    ScreenshotReading RenderAndRead(bool cursorBlinkShown = true) {
        RenderFrame(screen, cursorBlinkShown, Frame{frame});
        return ReadScreenshot(std::span<const Pixel, FramePixelCount>(frame));
    }

    ScreenBuffer screen;
    // Sized at once because the fixed-size span made from it requires exactly FramePixelCount
    // pixels.
    std::vector<Pixel> frame = std::vector<Pixel>(FramePixelCount);
};

TEST_F(ReadScreenshotTest, ReadsBackEveryGlyphAndItsColours) {
    // Every code in every foreground, on backgrounds that change by row.
    for (int row = 1; row <= ScreenRows; ++row) {
        for (int column = 1; column <= ScreenColumns; ++column) {
            const int index = (row - 1) * ScreenColumns + (column - 1);
            const int background = row % 8;
            int foreground = index % 16;
            // Equal colours would hide the glyph. With backgrounds 0 to 7 the replacement is 15 to
            // 8, so it always differs: background 3 gets foreground 12, attribute 0x3C.
            if (foreground == background) {
                foreground = 15 - background;
            }
            screen.At(row, column) = {static_cast<std::uint8_t>(index % 256),
                                      static_cast<std::uint8_t>(background << 4 | foreground)};
        }
    }
    const ScreenshotReading reading = RenderAndRead();
    EXPECT_EQ(reading.unmatchedCells, 0);
    // No glyph may pass for a character under the cursor, whatever it has in the cursor's row.
    EXPECT_FALSE(reading.cursor);

    for (int row = 1; row <= ScreenRows; ++row) {
        for (int column = 1; column <= ScreenColumns; ++column) {
            const Cell& cell = screen.At(row, column);
            const ReadCell& read = reading.At(row, column);
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column << " code "
                                            << int{cell.character});
            ASSERT_TRUE(read.matched);
            const int foreground = cell.attribute & 0x0F;
            const int background = cell.attribute >> 4;
            if (IsBlankGlyph(cell.character) || IsFullGlyph(cell.character)) {
                // One colour: a blank in it.
                EXPECT_EQ(read.character, ' ');
                // A full glyph paints only its foreground, so that colour comes back as the
                // background: 0x3C reads as background 12.
                EXPECT_EQ(read.background, IsBlankGlyph(cell.character) ? background : foreground);
                EXPECT_FALSE(read.foreground);
                continue;
            }
            // A glyph that is another's inverse may read as that one in
            // swapped colours; the pair of pictures is what must agree.
            const bool swapped = read.foreground != foreground;
            const Glyph& shown = CodePage437Glyphs[read.character];
            Glyph expected = CodePage437Glyphs[cell.character];
            if (swapped) {
                for (auto& bits : expected) {
                    // Read in swapped colours, the set bits are the ones that were clear in the
                    // glyph drawn.
                    bits = static_cast<std::uint8_t>(~bits);
                }
                EXPECT_EQ(read.foreground, background);
                EXPECT_EQ(read.background, foreground);
            } else {
                // In its own colours a glyph must give its very code back, so its picture may not
                // be shared with a preferred code.
                EXPECT_EQ(read.character, cell.character);
                EXPECT_EQ(read.background, background);
            }
            EXPECT_EQ(shown, expected);
        }
    }
}

TEST_F(ReadScreenshotTest, FindsTheCursorUnderlineAndTheCharacterUnderIt) {
    for (auto& cell : screen.cells) {
        cell = {' ', 0x1F};
    }
    screen.cursorVisible = true;
    // A blank leaves nothing but the underline to read, while the letter and the underscore must
    // be told apart from it. Characters of earlier rounds stay on the screen and must still match.
    for (const auto& [row, column, character] :
         {std::tuple{1, 1, ' '}, std::tuple{24, 80, 'g'}, std::tuple{5, 10, '_'}}) {
        screen.At(row, column).character = static_cast<std::uint8_t>(character);
        screen.cursorRow = row;
        screen.cursorColumn = column;
        SCOPED_TRACE(testing::Message() << "cursor on '" << character << "'");

        const ScreenshotReading shown = RenderAndRead(true);
        ASSERT_TRUE(shown.cursor);
        EXPECT_EQ(shown.cursor->row, row);
        EXPECT_EQ(shown.cursor->column, column);
        EXPECT_EQ(shown.At(row, column).character, character);
        // 0x1F is 15 on 1, and since 15 cannot be the background there is just one way to read the
        // cell.
        EXPECT_EQ(shown.At(row, column).foreground, 15);
        EXPECT_EQ(shown.At(row, column).background, 1);
        EXPECT_EQ(shown.unmatchedCells, 0);

        // The same cell without the underline: an underscore's own line must not count as a
        // cursor.
        const ScreenshotReading hidden = RenderAndRead(false);
        EXPECT_FALSE(hidden.cursor);
        EXPECT_EQ(hidden.At(row, column).character, character);
    }
}

TEST_F(ReadScreenshotTest, ReportsCellsThatMatchNoGlyph) {
    screen.At(3, 7) = {'A', 0x1F};
    // Rendered here rather than through RenderAndRead, because the pixel has to be changed before
    // the reading.
    RenderFrame(screen, false, Frame{frame});
    // The top left pixel of row 3, column 7, at 2 * 16 * 640 + 6 * 8 = 20528. Colour 4 is a third
    // one beside 15 and 1, which no glyph can show.
    frame[static_cast<std::size_t>(2 * GlyphHeight * FrameWidth + 6 * GlyphWidth)] = CgaPalette[4];
    const ScreenshotReading reading =
        ReadScreenshot(std::span<const Pixel, FramePixelCount>(frame));
    EXPECT_EQ(reading.unmatchedCells, 1);
    EXPECT_FALSE(reading.At(3, 7).matched);
    // The neighbour still matches, so the damage stays within its cell.
    EXPECT_TRUE(reading.At(3, 8).matched);
}

// Colours need not be exact, so a capture with slightly altered values can still be read.
TEST(NearestPaletteIndex, TakesAColourNearlyRightAsThePalettesOwn) {
    EXPECT_EQ(NearestPaletteIndex(0x0000A0), 1);
    EXPECT_EQ(NearestPaletteIndex(0xFEFEFE), 15);
}

TEST(PpmImage, ReadsBinaryPictures) {
    // The s suffix keeps the zero bytes; a plain literal would end at the first one and leave the
    // picture short. Two pixels take six bytes after the header.
    std::istringstream picture("P6\n# made by hand\n2 1\n255\n\x00\x00\xAA\xFF\x55\x00"s);
    const auto image = ReadPpm(picture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 1);
    EXPECT_EQ(image->pixels, (std::vector<Pixel>{0x0000AA, 0xFF5500}));
}

TEST(PpmImage, RefusesOtherFilesAndShortOnes) {
    // In turn: the wrong magic, 3 bytes where 2 x 2 pixels need 12, a maximum other than 255, and
    // an empty stream.
    for (const std::string& text : {"P3\n1 1\n255\n0 0 0\n"s, "P6\n2 2\n255\n\x01\x02\x03"s,
                                    "P6\n1 1\n65535\n\x01\x02\x03\x04\x05\x06"s, ""s}) {
        std::istringstream picture(text);
        EXPECT_FALSE(ReadPpm(picture)) << text;
    }
}

}  // namespace
}  // namespace korvelin
