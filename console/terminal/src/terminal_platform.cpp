#include "korvelin/terminal/terminal_platform.hpp"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "korvelin/code_page_437.hpp"
#include "korvelin/terminal/size_message.hpp"
#include "korvelin/terminal/terminal_colors.hpp"
#include "korvelin/terminal/terminal_description.hpp"
#include "korvelin/terminal/terminal_keys.hpp"

namespace korvelin {

namespace {

// Esc alone is a key here: wait only briefly for the rest of a sequence.
constexpr int EscapeDelayMs = 25;

// The cursor shape asked of the terminal (DECSCUSR) while line input waits.
constexpr int BlinkingUnderline = 3;

// Signals are noted in flags and wake the wait through a pipe it watches,
// so that a signal that comes just before the wait sleeps is not missed.
int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t endRequested = 0;
volatile std::sig_atomic_t hungUp = 0;
volatile std::sig_atomic_t sizeChanged = 0;

void WakeTheWait() {
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

extern "C" void OnEndSignal(int) {
    endRequested = 1;
    WakeTheWait();
}

extern "C" void OnHangUp(int) {
    hungUp = 1;
    WakeTheWait();
}

extern "C" void OnSizeChange(int) {
    sizeChanged = 1;
    WakeTheWait();
}

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

int PollTimeoutMs(std::chrono::steady_clock::time_point deadline) {
    if (deadline == std::chrono::steady_clock::time_point::max()) {
        return -1;
    }
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
        left.count(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

TerminalPlatformOpening OpenTerminalPlatform(ToneOpener openTone) {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        return {nullptr,
                "the terminal mode needs a terminal: standard input and output must not be "
                "redirected"};
    }
    std::unique_ptr<TerminalPlatform> platform(new TerminalPlatform(std::move(openTone)));
    std::string whyNot;
    if (!platform->Start(whyNot)) {
        return {nullptr, std::move(whyNot)};
    }
    return {std::move(platform), {}};
}

TerminalPlatform::TerminalPlatform(ToneOpener openTone) : openTone_(std::move(openTone)) {}

TerminalPlatform::~TerminalPlatform() {
    Close();
}

bool TerminalPlatform::Start(std::string& whyNot) {
    // Characters in the user's encoding (UTF-8 for the code page 437 ones).
    std::setlocale(LC_ALL, "");
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        whyNot = "cannot set up the terminal: no pipe for its signals";
        return false;
    }
    // Set before ncurses starts, which then leaves these signals to us.
    SetHandler(SIGINT, OnEndSignal);
    SetHandler(SIGTERM, OnEndSignal);
    SetHandler(SIGHUP, OnHangUp);
    SetHandler(SIGWINCH, OnSizeChange);
    set_escdelay(EscapeDelayMs);

    whyNot = WhyTerminalUnfit();
    if (!whyNot.empty()) {
        return false;
    }
    if (newterm(nullptr, stdout, stdin) == nullptr) {
        whyNot = "cannot use the terminal: ncurses cannot start on it";
        return false;
    }
    started_ = true;
    // Both or neither: a shape asked must be given back.
    askCursorShape_ = TerminalCapability("Ss");
    resetCursorShape_ = TerminalCapability("Se");
    if (askCursorShape_ == nullptr || resetCursorShape_ == nullptr) {
        askCursorShape_ = resetCursorShape_ = nullptr;
    }
    askBracketedPaste_ = TerminalCapability("BE");
    stopBracketedPaste_ = TerminalCapability("BD");
    if (askBracketedPaste_ == nullptr || stopBracketedPaste_ == nullptr) {
        askBracketedPaste_ = stopBracketedPaste_ = nullptr;
    }
    AskBracketedPaste();
    // Every key as it is typed, Ctrl+C, Ctrl+Z and Ctrl+S included (the
    // program handles those itself); nothing echoed by the terminal.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    curs_set(0);
    if (has_colors() && start_color() == OK) {
        colors_ = COLORS;
    }
    return true;
}

TerminalPlatform::Clock::time_point TerminalPlatform::Turn(const ScreenBuffer& screen) {
    HandleSignals();
    const bool inputReported = std::exchange(inputReported_, false);
    if (!ReadInput() && inputReported) {
        EndWithoutTerminal();
    }
    Draw(screen);
    return Clock::time_point::max();
}

void TerminalPlatform::SleepUntilInput(Clock::time_point wake) {
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
    const bool woken = ::poll(watched, 2, PollTimeoutMs(wake)) > 0;
    if (woken && (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        EndWithoutTerminal();  // the terminal hung up
    }
    inputReported_ = woken && (watched[0].revents & POLLIN) != 0;
}

void TerminalPlatform::HandleSignals() {
    char drained[64];
    while (::read(signalPipe[0], drained, sizeof drained) > 0) {
    }
    if (hungUp != 0) {
        EndWithoutTerminal();
    }
    if (endRequested != 0) {
        ExitProgram();  // Ctrl+C from outside, or SIGTERM
    }
    if (sizeChanged != 0) {
        sizeChanged = 0;
        TakeNewSize();
    }
}

bool TerminalPlatform::ReadInput() {
    // Bytes are read one by one and made into characters here, not by
    // get_wch, which takes the bytes after an unreadable one with it.
    // ncurses answers ERR both when nothing was typed and when the read
    // failed or found the end of the input; the caller tells them apart.
    std::vector<TerminalInput> inputs;
    bool readAny = false;
    for (int code = getch(); code != ERR; code = getch()) {
        readAny = true;
        if (code < KEY_MIN) {
            for (const char32_t character :
                 typedCharacters_.Add(static_cast<unsigned char>(code))) {
                inputs.push_back({false, static_cast<std::uint32_t>(character), {}});
            }
            continue;
        }
        typedCharacters_.DropIncomplete();
        if (code == KEY_RESIZE) {
            TakeNewSize();
            continue;
        }
        const char* name = code > KEY_MAX ? keyname(code) : nullptr;
        inputs.push_back({true, static_cast<std::uint32_t>(code),
                          name != nullptr ? std::string_view(name) : std::string_view()});
    }
    for (const TerminalKey& key : keyReader_.Read(inputs)) {
        switch (key.kind) {
            // Every key read is fed, none lost: the terminal itself holds
            // what is typed or pasted (unbracketed) until the program reads
            // it, so a burst of keys in one read is text sent on purpose,
            // not a keyboard run over.
            case TerminalKey::Kind::Key:
                Keys().Feed(key.key);
                break;
            case TerminalKey::Kind::Pasted:
                Keys().FeedText(key.pasted);
                break;
            case TerminalKey::Kind::Interrupt:
                ExitProgram();  // Ctrl+C ends the program as closing the window does
            case TerminalKey::Kind::Suspend:
                Suspend();
                break;
        }
    }
    return readAny;
}

void TerminalPlatform::Suspend() {
    // The terminal is given back as it was while the program is stopped;
    // after "fg" it is taken again and drawn anew, at its size then.
    // The whole process group stops, as Ctrl+Z stops it in a shell, so the
    // shell sees the job stopped.
    GiveCursorShapeBack();
    GiveBracketedPasteBack();
    endwin();
    struct sigaction previous {};
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    ::sigaction(SIGTSTP, &stop, &previous);
    ::kill(0, SIGTSTP);
    ::sigaction(SIGTSTP, &previous, nullptr);
    AskBracketedPaste();
    TakeNewSize();
}

void TerminalPlatform::TakeNewSize() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resize_term(size.ws_row, size.ws_col);
    }
    clearok(curscr, TRUE);  // whatever the terminal made of the old screen
    drawNeeded_ = true;
}

void TerminalPlatform::Draw(const ScreenBuffer& screen) {
    if (!drawNeeded_ && screen == shownScreen_) {
        return;
    }
    if (LINES < ScreenRows || COLS < ScreenColumns) {
        DrawSizeMessage();
        shownScreen_ = screen;
        drawNeeded_ = false;
        return;
    }
    if (drawNeeded_) {
        erase();  // a larger terminal shows nothing beside the screen
    }
    // Every cell is put into the one window; refresh() sends only the
    // cells that changed.
    for (int row = 1; row <= ScreenRows; ++row) {
        for (int column = 1; column <= ScreenColumns; ++column) {
            const Cell& cell = screen.At(row, column);
            const TerminalCellColors colors = CellColors(cell.attribute, colors_);
            const wchar_t text[2] = {static_cast<wchar_t>(CodePage437ToUnicode(cell.character)),
                                     L'\0'};
            cchar_t shown{};
            setcchar(&shown, text, colors.bold ? A_BOLD : A_NORMAL, ColorPairFor(cell.attribute),
                     nullptr);
            // The bottom-right cell cannot move the cursor on; ncurses
            // keeps the character all the same.
            mvadd_wch(row - 1, column - 1, &shown);
        }
    }
    if (!screen.cursorVisible) {
        curs_set(0);
    }
    move(screen.cursorRow - 1, screen.cursorColumn - 1);
    if (screen.cursorVisible) {
        AskCursorShape();
    }
    refresh();
    if (screen.cursorVisible) {
        curs_set(1);
    }
    shownScreen_ = screen;
    drawNeeded_ = false;
}

void TerminalPlatform::DrawSizeMessage() {
    const std::vector<std::string> lines = SizeMessageLines(COLS, LINES);
    curs_set(0);
    erase();
    attrset(A_NORMAL);
    const int top = (LINES - static_cast<int>(lines.size())) / 2;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        mvaddstr(top + static_cast<int>(index), (COLS - static_cast<int>(lines[index].size())) / 2,
                 lines[index].c_str());
    }
    refresh();
}

void TerminalPlatform::AskCursorShape() {
    if (askCursorShape_ != nullptr && !cursorShapeAsked_) {
        putp(tiparm(askCursorShape_, BlinkingUnderline));  // sent with the next refresh
        cursorShapeAsked_ = true;
    }
}

void TerminalPlatform::GiveCursorShapeBack() {
    if (cursorShapeAsked_) {
        putp(resetCursorShape_);  // sent by endwin, which comes next
        cursorShapeAsked_ = false;
    }
}

void TerminalPlatform::AskBracketedPaste() {
    if (askBracketedPaste_ != nullptr && !bracketedPasteAsked_) {
        putp(askBracketedPaste_);  // sent with the next refresh
        bracketedPasteAsked_ = true;
    }
}

void TerminalPlatform::GiveBracketedPasteBack() {
    if (bracketedPasteAsked_) {
        putp(stopBracketedPaste_);  // sent by endwin, which comes next
        bracketedPasteAsked_ = false;
    }
}

short TerminalPlatform::ColorPairFor(std::uint8_t attribute) {
    if (colors_ == 0) {
        return 0;
    }
    short& pair = pairOfAttribute_[attribute & 0x7F];
    if (pair == 0 && pairsMade_ + 1 < COLOR_PAIRS) {
        const TerminalCellColors colors = CellColors(attribute, colors_);
        pair = ++pairsMade_;
        init_pair(pair, colors.foreground, colors.background);
    }
    return pair;
}

void TerminalPlatform::StartBeep() {
    if (openTone_) {
        tone_ = std::exchange(openTone_, nullptr)();
    }
    if (tone_) {
        tone_->PlayTone();
    } else {
        beep();  // no sound device: the terminal's bell
    }
}

void TerminalPlatform::ExitProgram() {
    Close();
    std::exit(EXIT_SUCCESS);
}

void TerminalPlatform::EndWithoutTerminal() {
    // What can still be given back is (a SIGHUP sent by hand leaves the
    // terminal there); then the process ends at once, without std::exit's
    // at-exit work: nothing is left to flush, and the shell, ending with the
    // terminal, sends this process group SIGHUP and SIGCONT meanwhile. A
    // SIGCONT cancels a pending SIGSTOP, so at-exit work that stops the
    // process's threads to inspect them (the sanitizer build's leak check)
    // would wait for that stop forever.
    Close();
    std::_Exit(EXIT_SUCCESS);
}

void TerminalPlatform::Close() {
    if (started_) {
        GiveCursorShapeBack();
        GiveBracketedPasteBack();
        endwin();
        started_ = false;
    }
    tone_.reset();
}

}  // namespace korvelin
