/*
 * Prints characters into the cells of a ScreenState at its 1-based cursor, wrapping after the last
 * column and scrolling the rows down to LastPrintRow. The functions work on the state passed in,
 * so a copy can be printed on as well as the shown screen. pendingWrap carries a due wrap from one
 * print to the next: the cursor stays on the last column until more text or a line end settles it.
 */
#include "korvelin/screen_printing.hpp"

#include <algorithm>

namespace korvelin {
namespace {

void BlankRow(ScreenState& state, int row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
        state.buffer.At(row, column) = Cell{' ', state.attribute};
    }
}

void ScrollPrintRegion(ScreenState& state) {
    auto& cells = state.buffer.cells;
    // Copying forwards is right for this overlap, since each row moves to a lower index; rows
    // below LastPrintRow stay put.
    std::copy(cells.begin() + ScreenColumns, cells.begin() + LastPrintRow * ScreenColumns,
              cells.begin());
    BlankRow(state, LastPrintRow);
}

}  // namespace

std::uint8_t AttributeOf(unsigned foreground, unsigned background) {
    // Bit 4 of the foreground becomes the blink bit 7: foreground 20 on background 1 gives 0x04 |
    // 0x10 | 0x80 = 0x94.
    const unsigned blink = (foreground & 0x10U) != 0 ? 0x80U : 0U;
    return static_cast<std::uint8_t>((foreground & 0x0FU) | ((background & 0x07U) << 4) | blink);
}

void ClearCells(ScreenState& state) {
    state.buffer.cells.fill(Cell{' ', state.attribute});
    state.buffer.cursorColumn = 1;
    state.buffer.cursorRow = 1;
    state.pendingWrap = false;
}

void NewLine(ScreenState& state) {
    state.buffer.cursorColumn = 1;
    ++state.buffer.cursorRow;
    if (state.buffer.cursorRow > LastPrintRow) {
        ScrollPrintRegion(state);
        state.buffer.cursorRow = LastPrintRow;
    }
}

void MakeFit(ScreenState& state, std::size_t length) {
    if (state.pendingWrap || state.buffer.cursorColumn == 1) {
        return;
    }
    // The cursor's own column takes the first character, hence the - 1: text ending exactly in the
    // last column still fits.
    const auto lastColumn = static_cast<std::size_t>(state.buffer.cursorColumn) + length - 1;
    if (lastColumn > static_cast<std::size_t>(ScreenColumns)) {
        NewLine(state);
    }
}

void PrintRaw(ScreenState& state, std::string_view text, bool endOfLine) {
    if (state.pendingWrap) {
        if (!text.empty()) {
            state.pendingWrap = false;
            NewLine(state);
        } else if (endOfLine) {
            state.pendingWrap = false;  // the new line below is then the only one
        }
    }

    ScreenBuffer& buffer = state.buffer;
    // Keeps a text that exactly fills its row from getting two new lines, one from the wrap and
    // one from endOfLine.
    bool lineJustEnded = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto code = static_cast<std::uint8_t>(text[index]);
        if (code == BellCode) {
            continue;
        }
        buffer.At(buffer.cursorRow, buffer.cursorColumn) = Cell{code, state.attribute};
        ++buffer.cursorColumn;
        if (buffer.cursorColumn <= ScreenColumns) {
            lineJustEnded = false;
            continue;
        }
        const bool lastCharacter = index + 1 == text.size();
        if (endOfLine || !lastCharacter) {
            NewLine(state);
            lineJustEnded = true;
        } else {
            buffer.cursorColumn = ScreenColumns;
            state.pendingWrap = true;
        }
    }

    if (endOfLine && !lineJustEnded) {
        NewLine(state);
    }
}

}  // namespace korvelin
