// What the window shows: 25 rows of 80 character cells and the cursor.
#pragma once

#include <array>
#include <cstdint>

namespace korvelin {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;

// One character cell: a code page 437 character code and an attribute byte
// (bits 0-3 foreground, bits 4-6 background, bit 7 blink).
struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0x07;

    friend bool operator==(const Cell&, const Cell&) = default;
};

struct ScreenBuffer {
    std::array<Cell, ScreenRows * ScreenColumns> cells{};  // row-major, top row first
    int cursorColumn = 1;                                  // 1 to 80
    int cursorRow = 1;                                     // 1 to 25
    bool cursorVisible = false;

    // Rows and columns count from 1.
    Cell& At(int row, int column) { return cells[Index(row, column)]; }
    const Cell& At(int row, int column) const { return cells[Index(row, column)]; }

    friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;

private:
    static std::size_t Index(int row, int column) {
        return static_cast<std::size_t>((row - 1) * ScreenColumns + (column - 1));
    }
};

}  // namespace korvelin
