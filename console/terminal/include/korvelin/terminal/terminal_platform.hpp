// The console program's platform in the terminal it was started from, with
// ncurses: the screen drawn cell by cell in the terminal's alternate screen,
// key presses from the terminal, the beep on a sound device when there is
// one and as the terminal's bell otherwise. Everything runs on the caller's
// thread: the waits read the keys and draw.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "korvelin/screen_buffer.hpp"
#include "korvelin/shared/event_loop_platform.hpp"
#include "korvelin/shared/tone_output.hpp"
#include "korvelin/terminal/terminal_keys.hpp"
#include "korvelin/terminal/typed_characters.hpp"

namespace korvelin {

class TerminalPlatform;

// The platform when it opened, else one line that says why it could not.
struct TerminalPlatformOpening {
    std::unique_ptr<TerminalPlatform> platform;
    std::string message;
};

// Opens the sound output for the beep's tone; null when there is none.
using ToneOpener = std::function<std::unique_ptr<ToneOutput>()>;

// Takes over the terminal on standard input and output (both must be one).
// The sound output is opened when the first beep is due, so that it costs
// the start nothing; without one the terminal's bell stands in for the tone.
TerminalPlatformOpening OpenTerminalPlatform(ToneOpener openTone);

class TerminalPlatform final : public EventLoopPlatform {
public:
    TerminalPlatform(const TerminalPlatform&) = delete;
    TerminalPlatform& operator=(const TerminalPlatform&) = delete;
    ~TerminalPlatform() override;

    void StartBeep() override;
    // Gives the terminal back as it was (modes, colours, cursor, the screen
    // the user had) and ends with status 0.
    [[noreturn]] void ExitProgram() override;

private:
    friend TerminalPlatformOpening OpenTerminalPlatform(ToneOpener openTone);
    explicit TerminalPlatform(ToneOpener openTone);

    bool Start(std::string& whyNot);
    // Handles the signals that came, reads the terminal's input and draws;
    // nothing else changes the screen meanwhile (the terminal blinks the
    // cursor itself), so no turn is due without input.
    Clock::time_point Turn(const ScreenBuffer& screen) override;
    // Sleeps until the terminal sends something, a signal comes or `wake`.
    void SleepUntilInput(Clock::time_point wake) override;
    // Reads everything the terminal has sent and queues its keys; false
    // when there was nothing to read.
    bool ReadInput();
    void HandleSignals();
    void Suspend();
    void TakeNewSize();
    void Draw(const ScreenBuffer& screen);
    void DrawSizeMessage();
    // A blinking underline while line input waits, where the terminal lets
    // a program choose the cursor's shape; its own shape back at every end.
    void AskCursorShape();
    void GiveCursorShapeBack();
    // Pasted text marked as such, where the terminal can (terminfo BE, BD):
    // asked at the start and after a suspend, given back at every end.
    void AskBracketedPaste();
    void GiveBracketedPasteBack();
    short ColorPairFor(std::uint8_t attribute);
    // The terminal hung up or can no longer be read: ends with status 0.
    [[noreturn]] void EndWithoutTerminal();
    void Close();

    ToneOpener openTone_;  // empty once used
    std::unique_ptr<ToneOutput> tone_;
    bool started_ = false;
    int colors_ = 0;  // 0 when the terminal shows none
    // Colour pairs made so far, by attribute (blink bit left out).
    short pairOfAttribute_[128] = {};
    short pairsMade_ = 0;

    const char* askCursorShape_ = nullptr;    // terminfo Ss, or null
    const char* resetCursorShape_ = nullptr;  // terminfo Se, or null
    bool cursorShapeAsked_ = false;
    const char* askBracketedPaste_ = nullptr;   // terminfo BE, or null
    const char* stopBracketedPaste_ = nullptr;  // terminfo BD, or null
    bool bracketedPasteAsked_ = false;

    TypedCharacters typedCharacters_;
    TerminalKeyReader keyReader_;
    // Set when the terminal said it had input: if the reads then find none,
    // it has reached its end or cannot be read any more.
    bool inputReported_ = false;

    // What the terminal shows now, to draw only when that changes.
    ScreenBuffer shownScreen_;
    bool drawNeeded_ = true;
};

}  // namespace korvelin
