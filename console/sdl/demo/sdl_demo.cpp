// Shows a known screen in the SDL window and echoes the keys pressed, until
// the window is closed. Used by the window's smoke test and to look at the
// window by hand.
//
// Rows: 1 a title in bright white on blue; 3 the 16 foreground colours;
// 4 the 8 background colours; 6-13 all 256 glyphs, 32 a row; 15 the codes of
// the keys pressed ("x" before a two-byte code), with the cursor after them;
// 25 a line in black on light grey. Ctrl+G (code 7) beeps.
#include <charconv>
#include <chrono>
#include <string>
#include <string_view>

#include "korvelin/screen_buffer.hpp"
#include "korvelin/sdl/sdl_platform.hpp"

namespace {

using korvelin::ScreenBuffer;

constexpr int KeysRow = 15;
constexpr int KeysFirstColumn = 7;

void Put(ScreenBuffer& screen, int row, int column, std::string_view text, std::uint8_t attribute) {
    for (const char character : text) {
        if (column > korvelin::ScreenColumns) {
            break;
        }
        screen.At(row, column++) = {static_cast<std::uint8_t>(character), attribute};
    }
}

void ClearKeysRow(ScreenBuffer& screen) {
    for (int column = KeysFirstColumn; column <= korvelin::ScreenColumns; ++column) {
        screen.At(KeysRow, column) = {' ', 0x1F};
    }
    screen.cursorRow = KeysRow;
    screen.cursorColumn = KeysFirstColumn;
}

ScreenBuffer DemoScreen() {
    ScreenBuffer screen;
    for (auto& cell : screen.cells) {
        cell = {' ', 0x1F};
    }
    Put(screen, 1, 1, "KORVELIN WINDOW TEST: BRIGHT WHITE ON BLUE", 0x1F);
    for (int colour = 0; colour < 16; ++colour) {
        // Foreground colour on black (black itself on light grey).
        const auto attribute = static_cast<std::uint8_t>(colour == 0 ? 0x70 : colour);
        Put(screen, 3, 1 + 3 * colour, std::string{'F', "0123456789ABCDEF"[colour]}, attribute);
    }
    for (int colour = 0; colour < 8; ++colour) {
        const auto attribute = static_cast<std::uint8_t>(colour << 4 | 0x0F);
        Put(screen, 4, 1 + 3 * colour, std::string("B").append(std::to_string(colour)), attribute);
    }
    for (int code = 0; code < 256; ++code) {
        screen.At(6 + code / 32, 1 + 2 * (code % 32)) = {static_cast<std::uint8_t>(code), 0x1E};
    }
    Put(screen, KeysRow, 1, "KEYS:", 0x1F);
    Put(screen, 25, 1, "CLOSE THE WINDOW TO END", 0x70);
    ClearKeysRow(screen);
    screen.cursorVisible = true;
    return screen;
}

void ShowKey(ScreenBuffer& screen, korvelin::KeyPress key) {
    char digits[4] = {};
    const auto end = std::to_chars(digits, digits + sizeof digits, key.code).ptr;
    // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict inside
    // std::string's operator+ with a literal on the left.
    const std::string text = std::string(key.extended ? "x" : "").append(digits, end).append(" ");
    if (screen.cursorColumn + static_cast<int>(text.size()) > korvelin::ScreenColumns) {
        ClearKeysRow(screen);
    }
    Put(screen, KeysRow, screen.cursorColumn, text, 0x1F);
    screen.cursorColumn += static_cast<int>(text.size());
}

}  // namespace

int main() {
    korvelin::SdlPlatformOpening opening = korvelin::OpenSdlPlatform();
    if (!opening.platform) {
        return opening.exitStatus;
    }
    korvelin::Platform& platform = *opening.platform;
    ScreenBuffer screen = DemoScreen();
    for (;;) {
        if (const auto key = platform.WaitForKey(korvelin::NoTimeout, screen)) {
            ShowKey(screen, *key);
            if (!key->extended && key->code == 7) {
                platform.StartBeep();
            }
        }
    }
}
