#include "korvelin/sdl/key_mapping.hpp"

#include "korvelin/sdl/code_page_437.hpp"
#include "korvelin/sdl/utf8.hpp"

namespace korvelin {

namespace {

constexpr KeyPress Plain(std::uint8_t code) {
    return KeyPress{code, false};
}
constexpr KeyPress Extended(std::uint8_t code) {
    return KeyPress{code, true};
}

}  // namespace

std::optional<KeyPress> KeyFromKeyDown(SDL_Keycode key, std::uint16_t modifiers) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Plain(13);
        case SDLK_BACKSPACE:
            return Plain(8);
        case SDLK_TAB:
            return Plain(9);
        case SDLK_ESCAPE:
            return Plain(27);
        // Two-byte keys: the second byte of the PC keyboard's code.
        case SDLK_UP:
            return Extended(72);
        case SDLK_DOWN:
            return Extended(80);
        case SDLK_LEFT:
            return Extended(75);
        case SDLK_RIGHT:
            return Extended(77);
        case SDLK_HOME:
            return Extended(71);
        case SDLK_END:
            return Extended(79);
        case SDLK_INSERT:
            return Extended(82);
        case SDLK_DELETE:
            return Extended(83);
        case SDLK_PAGEUP:
            return Extended(73);
        case SDLK_PAGEDOWN:
            return Extended(81);
        case SDLK_F11:
            return Extended(133);
        case SDLK_F12:
            return Extended(134);
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        return Extended(static_cast<std::uint8_t>(59 + (key - SDLK_F1)));
    }
    // Ctrl with a letter gives the letter's control code (Ctrl+A 1 ... Ctrl+Z
    // 26); SDL sends no text for it.
    if ((modifiers & KMOD_CTRL) != 0 && key >= SDLK_a && key <= SDLK_z) {
        return Plain(static_cast<std::uint8_t>(1 + (key - SDLK_a)));
    }
    return std::nullopt;
}

std::vector<KeyPress> KeysFromTextInput(std::string_view utf8Text) {
    std::vector<KeyPress> keys;
    for (const char32_t character : DecodeUtf8(utf8Text)) {
        if (const auto code = CodePage437FromTypedCharacter(character)) {
            keys.push_back(Plain(*code));
        }
    }
    return keys;
}

}  // namespace korvelin
