/*
 * Checks which key press a key and its modifiers give, and which combinations mean paste. Each
 * test walks a table of inputs with the result expected, so a new rule needs only a new row. The
 * expectations are non-fatal and print the key and modifiers, so one run reports every row that
 * fails.
 */
#include "korvelin/sdl/key_mapping.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace korvelin {
namespace {

// Ctrl with a letter gives the letter's place in the alphabet: A is 1, G is 7, Z is 26. Shift held
// as well changes nothing, so Ctrl+Shift+G is still 7, but Ctrl with a digit gives no press.
TEST(KeyMapping, KeysThatTypeNoTextGiveTheirCodes) {
    struct Case {
        SDL_Keycode key;
        // KMOD_ flags; left and right keys have separate bits, so the rows use both sides.
        std::uint16_t modifiers;
        std::optional<KeyPress> press;
    };
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, Plain(13)},
        {SDLK_KP_ENTER, KMOD_NONE, Plain(13)},
        {SDLK_BACKSPACE, KMOD_NONE, Plain(8)},
        {SDLK_TAB, KMOD_NONE, Plain(9)},
        {SDLK_TAB, KMOD_LSHIFT, Plain(9)},
        {SDLK_ESCAPE, KMOD_NONE, Plain(27)},
        {SDLK_a, KMOD_LCTRL, Plain(1)},
        {SDLK_g, KMOD_LCTRL, Plain(7)},
        {SDLK_g, static_cast<std::uint16_t>(KMOD_RCTRL | KMOD_LSHIFT), Plain(7)},
        {SDLK_z, KMOD_RCTRL, Plain(26)},
        {SDLK_UP, KMOD_NONE, Extended(72)},
        {SDLK_DOWN, KMOD_NONE, Extended(80)},
        {SDLK_LEFT, KMOD_NONE, Extended(75)},
        {SDLK_RIGHT, KMOD_NONE, Extended(77)},
        {SDLK_HOME, KMOD_NONE, Extended(71)},
        {SDLK_END, KMOD_NONE, Extended(79)},
        {SDLK_INSERT, KMOD_NONE, Extended(82)},
        {SDLK_DELETE, KMOD_NONE, Extended(83)},
        {SDLK_PAGEUP, KMOD_NONE, Extended(73)},
        {SDLK_PAGEDOWN, KMOD_NONE, Extended(81)},
        {SDLK_F1, KMOD_NONE, Extended(59)},
        {SDLK_F5, KMOD_NONE, Extended(63)},
        {SDLK_F10, KMOD_NONE, Extended(68)},
        {SDLK_F11, KMOD_NONE, Extended(133)},
        {SDLK_F12, KMOD_NONE, Extended(134)},
        // Keys that type text come as text input only, or they would be
        // entered twice; modifiers alone give nothing.
        {SDLK_a, KMOD_NONE, std::nullopt},
        {SDLK_g, KMOD_LSHIFT, std::nullopt},
        {SDLK_SPACE, KMOD_NONE, std::nullopt},
        {SDLK_1, KMOD_LCTRL, std::nullopt},
        {SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
        {SDLK_LCTRL, KMOD_LCTRL, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyFromKeyDown(c.key, c.modifiers), c.press)
            << "key " << c.key << " with modifiers " << c.modifiers;
    }
}

// Shift may join Ctrl+V, but Alt may not, and Ctrl spoils Shift+Insert. Insert alone must not
// paste, since the table above expects it as Extended(82).
TEST(KeyMapping, CtrlVAndShiftInsertPaste) {
    struct Case {
        SDL_Keycode key;
        std::uint16_t modifiers;
        bool pastes;
    };
    const Case cases[] = {
        {SDLK_v, KMOD_LCTRL, true},
        {SDLK_v, static_cast<std::uint16_t>(KMOD_RCTRL | KMOD_LSHIFT), true},
        {SDLK_INSERT, KMOD_LSHIFT, true},
        {SDLK_INSERT, KMOD_RSHIFT, true},
        {SDLK_v, KMOD_NONE, false},
        {SDLK_v, static_cast<std::uint16_t>(KMOD_LCTRL | KMOD_LALT), false},
        {SDLK_INSERT, KMOD_NONE, false},
        {SDLK_INSERT, static_cast<std::uint16_t>(KMOD_LSHIFT | KMOD_LCTRL), false},
        {SDLK_c, KMOD_LCTRL, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPasteKey(c.key, c.modifiers), c.pastes)
            << "key " << c.key << " with modifiers " << c.modifiers;
    }
}

}  // namespace
}  // namespace korvelin
