/*
 * Keeps one ScreenState, prints on it and hands its buffer to the platform for the beep's pause.
 * It also collects lines for a screen reader: NoteNewLines compares the screen with the one noted
 * before and holds the new rows, and TellNotedLines announces all rows held since the last
 * telling. Several notes can therefore pile up before one announcement.
 */
#include "korvelin/text_screen.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "korvelin/number_text.hpp"

namespace korvelin {
namespace {

constexpr std::chrono::milliseconds BeepPause{250};

using Rows = std::array<TextScreen::RowText, ScreenRows>;

// How many rows at the top of `now` stand, in the same order, somewhere in
// `noted`.
std::size_t TopRowsNoted(const Rows& now, const Rows& noted) {
    std::size_t best = 0;
    // After a scroll by one row now[0] equals noted[1], so shift 1 finds the rows that moved up;
    // shift 0 covers a screen that stayed in place or was cleared and printed again.
    for (std::size_t shift = 0; shift < now.size(); ++shift) {
        std::size_t same = 0;
        while (shift + same < now.size() && now[same] == noted[shift + same]) {
            ++same;
        }
        best = std::max(best, same);
    }
    return best;
}

std::string_view WithoutTrailingBlanks(const TextScreen::RowText& row) {
    const std::string_view text(row.data(), row.size());
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace

inline namespace suspendable_in_a_wait {

TextScreen::TextScreen(Platform& platform) : platform_(platform) {
    ClearCells(state_);
    held_.reserve(ScreenRows);
    toTell_.reserve(ScreenRows);
}

void TextScreen::SetColors(unsigned foreground, unsigned background) {
    state_.attribute = AttributeOf(foreground, background);
}

void TextScreen::ClearScreen() {
    ClearCells(state_);
}

void TextScreen::PrintRaw(std::string_view text, bool endOfLine) {
    korvelin::PrintRaw(state_, text, endOfLine);
}

void TextScreen::PrintText(std::string_view text) {
    MakeFit(state_, text.size());
    PrintRaw(text, false);
}

void TextScreen::PrintNumber(float value) {
    // The blank counts towards the fit: 5 prints as " 5 " and needs three columns.
    PrintText(NumberText(value) + ' ');
}

void TextScreen::PrintFormatted(std::string_view format, float value) {
    PrintRaw(FormatField(format, value), true);
}

void TextScreen::EndLine() {
    PrintRaw({}, true);
}

void TextScreen::SoundBeep() {
    platform_.StartBeep();
    platform_.Wait(BeepPause, state_.buffer);
}

void TextScreen::ExitProgram() {
    platform_.ExitProgram();
    std::abort();  // not reached: a platform whose ExitProgram returns is broken
}

void TextScreen::NoteNewLines() {
    Rows now;
    for (std::size_t cell = 0; cell < state_.buffer.cells.size(); ++cell) {
        now[cell / ScreenColumns][cell % ScreenColumns] =
            static_cast<char>(state_.buffer.cells[cell].character);
    }
    const std::size_t firstNew = notedAny_ ? TopRowsNoted(now, noted_) : 0;
    const auto promptRow = static_cast<std::size_t>(state_.buffer.cursorRow);
    // cursorRow counts from 1, so as an exclusive end it takes in the cursor's own row and leaves
    // out those below.
    for (std::size_t row = firstNew; row < promptRow; ++row) {
        const std::string_view line = WithoutTrailingBlanks(now[row]);
        if (line.empty()) {
            continue;
        }
        HeldLine& held = held_.emplace_back();
        std::copy(line.begin(), line.end(), held.text.begin());
        held.length = line.size();
    }
    noted_ = now;
    notedAny_ = true;
    // Set even when no row was new: the next telling then announces an empty list.
    linesToTell_ = true;
}

void TextScreen::TellNotedLines() {
    if (!linesToTell_) {
        return;
    }
    toTell_.clear();
    for (const HeldLine& held : held_) {
        toTell_.emplace_back(held.text.data(), held.length);
    }
    platform_.AnnounceLines(toTell_);
    // The views in toTell_ point into held_, so it is emptied only after the call.
    held_.clear();
    linesToTell_ = false;
}

// Leaves the attribute and cursor visibility alone: LineInput saves its state before it shows the
// cursor, so taking over the visibility could hide the cursor in the middle of a read.
void TextScreen::ShowCopy(const ScreenState& copy) {
    state_.buffer.cells = copy.buffer.cells;
    state_.buffer.cursorColumn = copy.buffer.cursorColumn;
    state_.buffer.cursorRow = copy.buffer.cursorRow;
    state_.pendingWrap = copy.pendingWrap;
}

}  // namespace suspendable_in_a_wait
}  // namespace korvelin
