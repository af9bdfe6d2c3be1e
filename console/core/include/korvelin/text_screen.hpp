// The console program's screen as the dialogue and line input see it: the
// 80 x 25 buffer with its colours and cursor, the print operations that
// place text and numbers, the beep and the end of the program.
#pragma once

#include <string_view>

#include "korvelin/platform.hpp"
#include "korvelin/screen_buffer.hpp"
#include "korvelin/screen_printing.hpp"

namespace korvelin {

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

    // The whole printing state, for line input's copies.
    const ScreenState& State() const { return state_; }
    // Shows the cells, cursor position and pending wrap of a copy; the
    // colours and the cursor's visibility stay.
    void ShowCopy(const ScreenState& copy);

    const ScreenBuffer& Buffer() const { return state_.buffer; }
    bool PendingWrap() const { return state_.pendingWrap; }
    Platform& GetPlatform() { return platform_; }

private:
    Platform& platform_;
    ScreenState state_;
};

}  // namespace korvelin
