#include "korvelin/web/web_platform.hpp"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "korvelin/code_page_437.hpp"
#include "korvelin/shared/beep_samples.hpp"
#include "korvelin/shared/frame_renderer.hpp"
#include "korvelin/shared/redraw_schedule.hpp"
#include "korvelin/text_keys.hpp"
#include "korvelin/web/web_keys.hpp"
#include "textconv/utf8.hpp"

// The page's side of the seam: Module.page, an object that the page hands to
// the program when it starts it (web page script korvelin.js). Every size,
// code and setting the page needs is here, handed over by PageStart.
// clang-format off
// Before the first frame: the frame's size, the values that PageTakeInput
// returns, how many characters of text it takes at a time, the keys that
// paste (JSON), and how long the screen flashes for a beep that cannot be
// heard.
EM_JS(void, PageStart, (int frameWidth, int frameHeight, int nothing, int keyName, int typedText,
                        int control, int fed, int textCharacters, const char* pasteKeys,
                        int flashMilliseconds), {
    Module.page.start({
        frame: { width: frameWidth, height: frameHeight },
        input: { nothing, keyName, typedText, control, fed, textCharacters,
                 pasteKeys: JSON.parse(UTF8ToString(pasteKeys)) },
        beep: { flashMilliseconds },
    });
});
// Pixel rows `top` to `top` + `height` of the frame, whole rows, as
// `bytes` bytes R, G, B, A.
EM_JS(void, PageDraw, (const std::uint32_t* rgba, int bytes, int top, int height), {
    Module.page.draw(HEAPU8.subarray(rgba, rgba + bytes), top, height);
});
// What a screen reader is told: lines (separated by "\n") for the live
// region, and the entry for the input.
EM_JS(void, PageAnnounce, (const char* lines), {
    Module.page.announce(UTF8ToString(lines));
});
EM_JS(void, PageShowEntry, (const char* entry), {
    Module.page.showEntry(UTF8ToString(entry));
});
EM_ASYNC_JS(void, PageWaitForInput, (double milliseconds), {
    await Module.page.waitForInput(milliseconds);
});
// One input written into `buffer` as UTF-8: its kind and flags (page_input
// below).
EM_JS(int, PageTakeInput, (char* buffer, int size), {
    return Module.page.takeInput((text) => stringToUTF8(text, buffer, size));
});
// The sample rate of the page's sound output while it plays, else 0.
EM_JS(int, PageSoundRate, (), {
    return Module.page.soundRate();
});
// The beep's samples (`count` levels of one channel at `sampleRate`), or
// none (0) for the flash that stands in for them. The page copies them
// during the call.
EM_JS(void, PageBeep, (const float* levels, int count, int sampleRate), {
    Module.page.beep(count > 0 ? new Float32Array(HEAPU8.buffer, levels, count) : null, sampleRate);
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

// What PageTakeInput returns: the kind of input in the buffer, and flags.
namespace page_input {
constexpr int Nothing = 0;
constexpr int KeyName = 1;    // a browser key name ("Enter", "a")
constexpr int TypedText = 2;  // typed or pasted text
constexpr int Kind = 3;       // the bits of the kind
constexpr int Control = 4;    // Ctrl was held with the key
constexpr int Fed = 8;        // fed to the program as it takes keys (none lost)
}  // namespace page_input

constexpr int InputBufferSize = 256;
// Text comes in pieces of whole characters that always fit the buffer: at
// most 4 bytes of UTF-8 each, and the terminating zero.
constexpr int TextCharactersAtATime = (InputBufferSize - 1) / 4;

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

// The page's timer takes no longer delay (setTimeout's, about 24.8 days): a
// wait with nothing to redraw wakes after it and sleeps again.
constexpr double LongestSleepMilliseconds = 2147483647.0;

// Characters of the screen (code page 437) as UTF-8.
void AppendUtf8(std::string& utf8, std::string_view screenText) {
    for (const char character : screenText) {
        utf8 += textconv::EncodeUtf8(CodePage437ToUnicode(static_cast<std::uint8_t>(character)));
    }
}

}  // namespace

WebPlatform::WebPlatform() : pixels_(static_cast<std::size_t>(FramePixelCount)) {
    PageStart(FrameWidth, FrameHeight, page_input::Nothing, page_input::KeyName,
              page_input::TypedText, page_input::Control, page_input::Fed, TextCharactersAtATime,
              WebPasteKeysJson().c_str(), static_cast<int>(BeepFlash.count()));
}

void WebPlatform::AnnounceLines(std::span<const std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        if (!text.empty()) {
            text += '\n';
        }
        AppendUtf8(text, line);
    }
    PageAnnounce(text.c_str());
}

void WebPlatform::AnnounceEntry(std::string_view entry) {
    entry_.clear();
    AppendUtf8(entry_, entry);
}

void WebPlatform::TellEntry() {
    if (entry_ != toldEntry_) {
        PageShowEntry(entry_.c_str());
        toldEntry_ = entry_;
    }
}

void WebPlatform::Show(const ScreenBuffer& screen) {
    TellEntry();
    const Redraw redraw = redraws_.Due(std::chrono::steady_clock::now(), screen);
    if (redraw.part == Redraw::Part::Nothing) {
        return;
    }
    // Only the rows that changed are drawn again and handed to the canvas,
    // so that an echo or a blink costs one row, not the whole frame.
    const Frame frame{pixels_, 1, &CanvasPalette};
    if (redraw.part == Redraw::Part::CursorCell) {
        RenderCell(screen, redraw.cursorBlinkShown, screen.cursorRow, screen.cursorColumn, frame);
    } else {
        RenderRows(screen, redraw.cursorBlinkShown, redraw.firstRow, redraw.lastRow, frame);
    }
    const auto first = static_cast<std::size_t>((redraw.firstRow - 1) * GlyphHeight * FrameWidth);
    const auto end = static_cast<std::size_t>(redraw.lastRow * GlyphHeight * FrameWidth);
    PageDraw(pixels_.data() + first, static_cast<int>((end - first) * sizeof(pixels_[0])),
             (redraw.firstRow - 1) * GlyphHeight,
             (redraw.lastRow - redraw.firstRow + 1) * GlyphHeight);
    redraws_.Drawn(screen, redraw);
}

void WebPlatform::TakePageInput() {
    std::array<char, InputBufferSize> buffer{};
    for (;;) {
        const int input = PageTakeInput(buffer.data(), InputBufferSize);
        if (input == page_input::Nothing) {
            return;
        }
        const std::string_view text(buffer.data());
        const bool fed = (input & page_input::Fed) != 0;
        if ((input & page_input::Kind) == page_input::KeyName) {
            if (const auto key = KeyFromWebKeyName(text, (input & page_input::Control) != 0)) {
                if (fed) {
                    keys_.Feed(*key);
                } else {
                    keys_.Press(*key);  // a press that finds the buffer full is lost
                }
            }
        } else if (fed) {
            keys_.FeedText(text);
        } else {
            for (const KeyPress key : KeysFromText(text)) {
                keys_.Press(key);
            }
        }
    }
}

bool WebPlatform::KeyReady() {
    TakePageInput();
    return !keys_.Empty();
}

void WebPlatform::Sleep(std::chrono::steady_clock::time_point deadline,
                        const ScreenBuffer& screen) {
    const auto now = std::chrono::steady_clock::now();
    const auto until = std::min(deadline, redraws_.NextRedrawThatMatters(now, screen));
    const auto milliseconds = std::chrono::duration<double, std::milli>(until - now).count();
    PageWaitForInput(std::clamp(milliseconds, 0.0, LongestSleepMilliseconds));
}

std::optional<KeyPress> WebPlatform::WaitForKey(std::chrono::milliseconds timeout,
                                                const ScreenBuffer& screen) {
    const auto deadline = DeadlineAfter(timeout);
    if (redraws_.NothingShown()) {
        // The first screen goes to the page before anything else is done:
        // it is what the page waits for.
        Show(screen);
    }
    for (;;) {
        TakePageInput();
        if (auto key = keys_.Pop()) {
            return key;
        }
        Show(screen);
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        Sleep(deadline, screen);
    }
}

void WebPlatform::Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    Show(screen);
    while (std::chrono::steady_clock::now() < deadline) {
        Sleep(deadline, screen);
        TakePageInput();
        Show(screen);
    }
}

void WebPlatform::StartBeep() {
    const int sampleRate = PageSoundRate();
    if (sampleRate <= 0) {
        PageBeep(nullptr, 0, 0);  // no sound: the page flashes the screen
        return;
    }
    // Made at the first beep (not before the first frame), and again only
    // if the page's sound output changes its rate.
    if (sampleRate != beepRate_) {
        beepLevels_ = MakeBeepLevels(sampleRate);
        beepRate_ = sampleRate;
    }
    PageBeep(beepLevels_.data(), static_cast<int>(beepLevels_.size()), sampleRate);
}

void WebPlatform::ExitProgram() {
    PageEnd();
    std::abort();  // not reached: PageEnd never returns
}

}  // namespace korvelin
