// The console program's screen as the dialogue and line input see it: the
// 80 x 25 buffer with its colours and cursor, the print operations that
// place text and numbers, the beep, the end of the program, and what a
// screen reader is told of the screen.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "korvelin/platform.hpp"
#include "korvelin/screen_buffer.hpp"
#include "korvelin/screen_printing.hpp"

namespace korvelin {

// Everything that can be on the stack while the program waits for a key or a
// pause (the screen, line input and the dialogue) is in this namespace. The
// browser build cannot block in a wait: it suspends the whole call stack
// there and resumes it later, and only the functions it was told about can
// be suspended; it names this namespace as a whole for that (ASYNCIFY_ADD in
// console/web/CMakeLists.txt). A class that calls the Platform belongs here;
// inline, so that it is named korvelin::X elsewhere.
inline namespace suspendable_in_a_wait {

class TextScreen {
public:
    // Starts as a screen of blanks in light grey on black, cursor hidden in
    // column 1 of row 1.
    explicit TextScreen(Platform& platform);

    TextScreen(const TextScreen&) = delete;
    TextScreen& operator=(const TextScreen&) = delete;

    // Current colours for what is written from now on; no cell changes.
    void SetColors(unsigned foreground, unsigned background);
    void ClearScreen();

    // Plain print, without make fit (prompts and the echo of typed keys).
    // Code 7 writes no cell and makes no pause (line input pauses for it).
    void PrintRaw(std::string_view text, bool endOfLine);
    // A text item: moved to the next row first when it would not fit.
    void PrintText(std::string_view text);
    // A number item: its NumberText and one blank, moved as a whole.
    void PrintNumber(float value);
    // FormatField of the value, then the end of the line; no make fit.
    void PrintFormatted(std::string_view format, float value);
    void EndLine();

    // Starts the beep's tone and returns after a 0.25 second pause.
    void SoundBeep();
    [[noreturn]] void ExitProgram();

    void SetCursorVisible(bool visible) { state_.buffer.cursorVisible = visible; }

    // Notes for the screen reader the lines new since the last call, down
    // to the cursor's row. The top rows that the last call noted, in the
    // same order wherever they stood then (a scroll, or a clear and the same
    // lines printed again, moves them), are not new; every row below them
    // is. The lines are held until TellNotedLines, added to those still held.
    void NoteNewLines();
    // Tells the platform the lines held (Platform::AnnounceLines), if any
    // were noted since it was last called: when a read is about to wait.
    void TellNotedLines();

    // The whole printing state, for line input's copies.
    const ScreenState& State() const { return state_; }
    // Shows the cells, cursor position and pending wrap of a copy; the
    // colours and the cursor's visibility stay.
    void ShowCopy(const ScreenState& copy);

    const ScreenBuffer& Buffer() const { return state_.buffer; }
    bool PendingWrap() const { return state_.pendingWrap; }
    Platform& GetPlatform() { return platform_; }

    using RowText = std::array<char, ScreenColumns>;

private:
    Platform& platform_;
    ScreenState state_;
    std::array<RowText, ScreenRows> noted_{};  // the rows as the last call noted them
    bool notedAny_ = false;
    // The lines noted and not yet told. Room for a screenful is made at the
    // start, so that a read that waits allocates nothing; it grows only
    // while prompts pass without a wait.
    struct HeldLine {
        RowText text;
        std::size_t length = 0;
    };
    std::vector<HeldLine> held_;
    std::vector<std::string_view> toTell_;
    bool linesToTell_ = false;
};

}  // namespace suspendable_in_a_wait
}  // namespace korvelin
