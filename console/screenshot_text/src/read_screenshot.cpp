/*
 * Turns a frame's pixels into palette indexes cell by cell, then looks up the shape that one of a
 * cell's two colours makes among the glyph pictures. ReadScreenshot gathers the colours,
 * ReadCellAt tries either colour as the foreground, and MatchPattern searches maps built once from
 * the glyph table. An enlarged picture has to go through UnscaledFrame first, since the reading
 * takes one pixel per glyph dot.
 */
#include "korvelin/screenshot_text/read_screenshot.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace korvelin {

namespace {

// Codes in the order in which they win a shared picture: printable ASCII,
// then the upper half, then the control pictures.
std::vector<std::uint8_t> CodesByPreference() {
    std::vector<std::uint8_t> codes;
    for (int code = 32; code < 127; ++code) {
        codes.push_back(static_cast<std::uint8_t>(code));
    }
    for (int code = 128; code < 256; ++code) {
        codes.push_back(static_cast<std::uint8_t>(code));
    }
    for (int code = 0; code < 32; ++code) {
        codes.push_back(static_cast<std::uint8_t>(code));
    }
    codes.push_back(127);
    return codes;
}

// Glyph pictures to codes: whole, and with the cursor's pixel row left out
// (for a cell that the cursor's underline covers).
struct GlyphIndex {
    std::map<Glyph, std::uint8_t> whole;
    std::map<Glyph, std::uint8_t> withoutCursorRow;

    GlyphIndex() {
        for (const std::uint8_t code : CodesByPreference()) {
            Glyph glyph = CodePage437Glyphs[code];
            // emplace leaves an existing entry alone, so the first code to bring a picture keeps
            // it; assigning would let the last one win.
            whole.emplace(glyph, code);
            // Glyphs that differ only in this row now share a key, and the preferred code takes it
            // again.
            glyph[CursorPixelRow] = 0;
            withoutCursorRow.emplace(glyph, code);
        }
    }
};

const GlyphIndex& Glyphs() {
    // Built on the first call and kept for the rest of the run.
    static const GlyphIndex index;
    return index;
}

using CellColours = std::array<std::array<int, GlyphWidth>, GlyphHeight>;

// The picture of the pixels that show `colour`.
Glyph PatternOf(const CellColours& colours, int colour) {
    Glyph pattern{};
    for (std::size_t y = 0; y < GlyphHeight; ++y) {
        for (std::size_t x = 0; x < GlyphWidth; ++x) {
            if (colours[y][x] == colour) {
                // The leftmost pixel is the top bit: x = 0 sets 0x80, x = 7 sets 0x01.
                pattern[y] = static_cast<std::uint8_t>(pattern[y] | (0x80u >> x));
            }
        }
    }
    return pattern;
}

struct CellMatch {
    std::uint8_t character = 0;
    bool withCursor = false;
};

// The code whose glyph shows `pattern` in the foreground, exactly or under
// the cursor's underline (its row all foreground).
std::optional<CellMatch> MatchPattern(Glyph pattern) {
    const GlyphIndex& glyphs = Glyphs();
    // The whole picture goes first, so a glyph with a full line of its own in the cursor's row is
    // not taken for one under the cursor.
    if (const auto found = glyphs.whole.find(pattern); found != glyphs.whole.end()) {
        return CellMatch{found->second, false};
    }
    if (pattern[CursorPixelRow] == 0xFF) {
        // Cleared to agree with the keys of withoutCursorRow: a blank under the cursor becomes all
        // zeros here and is found as a space.
        pattern[CursorPixelRow] = 0;
        if (const auto found = glyphs.withoutCursorRow.find(pattern);
            found != glyphs.withoutCursorRow.end()) {
            return CellMatch{found->second, true};
        }
    }
    return std::nullopt;
}

// The place of a code in the order of preference, lower being better: space is 0, 'A' 33, code 128
// is 95 and code 0 is 223.
int Rank(std::uint8_t code) {
    static const std::vector<std::uint8_t> order = CodesByPreference();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == code) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(order.size());
}

ReadCell ReadCellAt(const CellColours& colours, bool& withCursor) {
    std::vector<int> seen;
    for (const auto& row : colours) {
        for (const int colour : row) {
            if (std::find(seen.begin(), seen.end(), colour) == seen.end()) {
                seen.push_back(colour);
            }
        }
    }
    withCursor = false;
    // The limit of 7 on backgrounds does not apply here: a full block in colour 12 reads as a
    // blank on background 12.
    if (seen.size() == 1) {
        return ReadCell{' ', seen[0], std::nullopt, true};
    }
    ReadCell best{' ', 0, std::nullopt, false};
    // A glyph and the underline share one foreground, so a cell with a third colour cannot be
    // either.
    if (seen.size() != 2) {
        return best;
    }
    // Either colour may be the foreground; backgrounds are 0 to 7 only.
    for (const auto& [foreground, background] :
         {std::pair{seen[0], seen[1]}, std::pair{seen[1], seen[0]}}) {
        // With colours 15 and 1 only 15 on 1 is left to try; with 7 and 0 both ways are.
        if (background > 7) {
            continue;
        }
        const auto match = MatchPattern(PatternOf(colours, foreground));
        if (!match) {
            continue;
        }
        // A first match beats none, then a reading without the cursor beats one with it, then the
        // lower rank decides. withCursor describes the best reading so far, so it has to change
        // together with best.
        const bool better =
            !best.matched || (withCursor && !match->withCursor) ||
            (withCursor == match->withCursor && Rank(match->character) < Rank(best.character));
        if (better) {
            best = ReadCell{match->character, background, foreground, true};
            withCursor = match->withCursor;
        }
    }
    return best;
}

}  // namespace

ScreenshotReading ReadScreenshot(std::span<const Pixel, FramePixelCount> frame) {
    ScreenshotReading reading;
    for (int row = 1; row <= ScreenRows; ++row) {
        for (int column = 1; column <= ScreenColumns; ++column) {
            CellColours colours{};
            for (int y = 0; y < GlyphHeight; ++y) {
                for (int x = 0; x < GlyphWidth; ++x) {
                    // For example, the cell at row 3, column 7 starts at (2 * 16) * 640 + 6 * 8 =
                    // 20528.
                    const auto pixel = static_cast<std::size_t>(
                        ((row - 1) * GlyphHeight + y) * FrameWidth + (column - 1) * GlyphWidth + x);
                    colours[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                        NearestPaletteIndex(frame[pixel]);
                }
            }
            bool withCursor = false;
            ReadCell cell = ReadCellAt(colours, withCursor);
            if (!cell.matched) {
                ++reading.unmatchedCells;
            }
            // If several cells look underlined, the last in reading order is kept.
            if (withCursor) {
                reading.cursor = CursorPlace{row, column};
            }
            reading.cells[static_cast<std::size_t>((row - 1) * ScreenColumns + (column - 1))] =
                cell;
        }
    }
    return reading;
}

std::optional<std::vector<Pixel>> UnscaledFrame(std::span<const Pixel> pixels, int width,
                                                int height) {
    // The division rounds down: a width of 1300 gives 2 and then fails against 1280, and one below
    // 640 gives 0.
    const int scale = width / FrameWidth;
    if (scale < 1 || width != FrameWidth * scale || height != FrameHeight * scale ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    std::vector<Pixel> frame(FramePixelCount);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel =
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
            Pixel& block = frame[static_cast<std::size_t>((y / scale) * FrameWidth + x / scale)];
            // The block's top left pixel is visited first and sets its colour; the others must
            // equal it exactly. At scale 2 the pixel at x = 3, y = 1 is held against the one at x
            // = 2, y = 0.
            if (x % scale == 0 && y % scale == 0) {
                block = pixel;
            } else if (pixel != block) {
                return std::nullopt;
            }
        }
    }
    return frame;
}

}  // namespace korvelin
