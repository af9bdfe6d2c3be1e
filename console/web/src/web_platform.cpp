#include "korvelin/web/web_platform.hpp"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "korvelin/shared/code_page_437.hpp"
#include "korvelin/shared/frame_renderer.hpp"
#include "korvelin/shared/typed_text.hpp"
#include "korvelin/web/web_keys.hpp"
#include "textconv/utf8.hpp"

// The page's side of the seam: Module.page, an object that the page hands to
// the program when it starts it (web page script korvelin.js).
// clang-format off
// Pixel rows `top` to `top` + `height` of the frame, whole rows of 640.
EM_JS(void, PageDraw, (const std::uint32_t* rgba, int top, int height), {
    Module.page.draw(HEAPU8.subarray(rgba, rgba + 640 * height * 4), top, height);
});
EM_JS(void, PageShowText, (const char* rows, int cursorRow, int cursorColumn, int reading), {
    Module.page.showText(UTF8ToString(rows), cursorRow, cursorColumn, reading !== 0);
});
EM_ASYNC_JS(void, PageWaitForInput, (double milliseconds), {
    await Module.page.waitForInput(milliseconds);
});
// 0: nothing waiting; 1: a key name; 2: typed text, in `buffer`. 4 is added
// when Ctrl was held with the key, 8 when the keys are to be fed to the
// program as it takes them (a paste, an on-screen keyboard's text).
EM_JS(int, PageTakeInput, (char* buffer, int size), {
    return Module.page.takeInput((text) => stringToUTF8(text, buffer, size));
});
EM_JS(void, PageBeep, (), {
    Module.page.beep();
});
// Tells the page that the program has ended and never resumes it: the
// program's instance is left suspended, and dropped with the page's
// reference to it.
EM_ASYNC_JS(void, PageEnd, (), {
    Module.page.ended();
    await new Promise(() => {});
});
// clang-format on

namespace korvelin {

namespace {

constexpr int InputBufferSize = 256;

// A colour as the canvas's bytes R, G, B, A in memory.
constexpr std::uint32_t CanvasPixel(Pixel pixel) {
    const std::uint32_t red = (pixel >> 16) & 0xFF;
    const std::uint32_t green = (pixel >> 8) & 0xFF;
    const std::uint32_t blue = pixel & 0xFF;
    return 0xFF000000u | (blue << 16) | (green << 8) | red;
}

// The palette in the canvas's byte order: the frame is drawn straight into
// the bytes that the canvas takes, with no pass to convert it.
constexpr std::array<Pixel, 16> CanvasPalette = [] {
    std::array<Pixel, 16> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        palette[i] = CanvasPixel(CgaPalette[i]);
    }
    return palette;
}();

// The cursor blinks with the window's timing: 8 redraws at 30 a second
// shown, 8 hidden.
std::uint64_t RedrawCount(std::chrono::steady_clock::time_point time) {
    const auto sinceStart =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    return static_cast<std::uint64_t>(sinceStart.count()) * RedrawsPerSecond / 1000;
}

std::chrono::steady_clock::time_point NextBlinkChange(std::chrono::steady_clock::time_point now) {
    const std::uint64_t phaseEnd = (RedrawCount(now) / 8 + 1) * 8;
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(
        static_cast<std::int64_t>((phaseEnd * 1000 + RedrawsPerSecond - 1) / RedrawsPerSecond)));
}

// The screen's rows as UTF-8 lines, trailing blanks dropped.
std::string ScreenText(const ScreenBuffer& screen) {
    std::string text;
    for (int row = 1; row <= ScreenRows; ++row) {
        std::u32string line;
        for (int column = 1; column <= ScreenColumns; ++column) {
            line += CodePage437ToUnicode(screen.At(row, column).character);
        }
        line.erase(line.find_last_not_of(U' ') + 1);
        for (const char32_t character : line) {
            text += textconv::EncodeUtf8(character);
        }
        text += '\n';
    }
    return text;
}

}  // namespace

WebPlatform::WebPlatform() : pixels_(static_cast<std::size_t>(FramePixelCount)) {}

void WebPlatform::Show(const ScreenBuffer& screen) {
    const bool blink = CursorBlinkShown(RedrawCount(std::chrono::steady_clock::now()));
    const bool screenChanged = !shown_ || !(*shown_ == screen);
    const bool blinkChanged = screen.cursorVisible && blink != shownBlink_;
    if (!screenChanged && !blinkChanged) {
        return;
    }
    // Only the rows that changed are drawn again and handed to the canvas,
    // so that an echo or a blink costs one row, not the whole frame.
    const Frame frame{pixels_, 1, &CanvasPalette};
    int firstRow = ScreenRows + 1;
    int lastRow = 0;
    const auto redraw = [&](int row, int column) {
        RenderCell(screen, blink, row, column, frame);
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
    };
    if (!shown_) {
        RenderFrame(screen, blink, frame);
        firstRow = 1;
        lastRow = ScreenRows;
    } else {
        for (int row = 1; row <= ScreenRows; ++row) {
            for (int column = 1; column <= ScreenColumns; ++column) {
                if (!(screen.At(row, column) == shown_->At(row, column))) {
                    redraw(row, column);
                }
            }
        }
        // The cursor's old and new cells: it moved, appeared, went or blinked.
        redraw(shown_->cursorRow, shown_->cursorColumn);
        redraw(screen.cursorRow, screen.cursorColumn);
    }
    const auto first = static_cast<std::size_t>((firstRow - 1) * GlyphHeight * FrameWidth);
    PageDraw(pixels_.data() + first, (firstRow - 1) * GlyphHeight,
             (lastRow - firstRow + 1) * GlyphHeight);
    if (screenChanged) {
        PageShowText(ScreenText(screen).c_str(), screen.cursorRow, screen.cursorColumn,
                     screen.cursorVisible ? 1 : 0);
    }
    shown_ = screen;
    shownBlink_ = blink;
}

void WebPlatform::TakePageInput() {
    std::array<char, InputBufferSize> buffer{};
    for (;;) {
        // Fed keys go in as the buffer has room; what the page holds after
        // them waits behind them, so that the order stays.
        while (!fedKeys_.empty() && typeAhead_.Push(fedKeys_.front())) {
            fedKeys_.pop_front();
        }
        if (!fedKeys_.empty()) {
            return;
        }
        const int kind = PageTakeInput(buffer.data(), InputBufferSize);
        if (kind == 0) {
            return;
        }
        const std::string_view text(buffer.data());
        std::vector<KeyPress> keys;
        if ((kind & 3) == 1) {
            if (const auto key = KeyFromWebKeyName(text, (kind & 4) != 0)) {
                keys.push_back(*key);
            }
        } else {
            keys = KeysFromTypedText(text);
        }
        if ((kind & 8) != 0) {
            fedKeys_.insert(fedKeys_.end(), keys.begin(), keys.end());
        } else {
            for (const KeyPress key : keys) {
                typeAhead_.Push(key);  // a press that finds the buffer full is lost
            }
        }
    }
}

void WebPlatform::Sleep(std::chrono::steady_clock::time_point deadline) {
    const auto now = std::chrono::steady_clock::now();
    const auto until = std::min(deadline, NextBlinkChange(now));
    const auto milliseconds = std::chrono::duration<double, std::milli>(until - now).count();
    PageWaitForInput(std::max(0.0, milliseconds));
}

std::optional<KeyPress> WebPlatform::WaitForKey(std::chrono::milliseconds timeout,
                                                const ScreenBuffer& screen) {
    const auto deadline = DeadlineAfter(timeout);
    if (!shown_) {
        // The first screen goes to the page before anything else is done:
        // it is what the page waits for.
        Show(screen);
    }
    for (;;) {
        TakePageInput();
        if (auto key = typeAhead_.Pop()) {
            return key;
        }
        Show(screen);
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        Sleep(deadline);
    }
}

void WebPlatform::Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    Show(screen);
    while (std::chrono::steady_clock::now() < deadline) {
        Sleep(deadline);
        TakePageInput();
        Show(screen);
    }
}

void WebPlatform::StartBeep() {
    PageBeep();
}

void WebPlatform::ExitProgram() {
    PageEnd();
    std::abort();  // not reached: PageEnd never returns
}

}  // namespace korvelin
