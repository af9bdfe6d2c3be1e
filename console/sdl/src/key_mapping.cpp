/*
 * Turns SDL's key-down events into the program's key presses and recognises the paste keys. The
 * two functions overlap on Insert and Ctrl+V, so a caller has to ask IsPasteKey first, or a paste
 * would come out as an ordinary key press.
 */
#include "korvelin/sdl/key_mapping.hpp"

#include "korvelin/key_codes.hpp"
#include "korvelin/paste_keys.hpp"

namespace korvelin {

// Gives nothing for keys that type ordinary characters; those arrive as SDL text input, and
// returning them here as well would enter them twice.
std::optional<KeyPress> KeyFromKeyDown(SDL_Keycode key, std::uint16_t modifiers) {
    // The modifiers play no part in this switch: Shift+Tab gives the same press as Tab.
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Plain(keys::Enter);
        case SDLK_BACKSPACE:
            return Plain(keys::Backspace);
        case SDLK_TAB:
            return Plain(keys::Tab);
        case SDLK_ESCAPE:
            return Plain(keys::Escape);
        case SDLK_UP:
            return Extended(keys::Up);
        case SDLK_DOWN:
            return Extended(keys::Down);
        case SDLK_LEFT:
            return Extended(keys::Left);
        case SDLK_RIGHT:
            return Extended(keys::Right);
        case SDLK_HOME:
            return Extended(keys::Home);
        case SDLK_END:
            return Extended(keys::End);
        case SDLK_INSERT:
            return Extended(keys::Insert);
        case SDLK_DELETE:
            return Extended(keys::Delete);
        case SDLK_PAGEUP:
            return Extended(keys::PageUp);
        case SDLK_PAGEDOWN:
            return Extended(keys::PageDown);
        case SDLK_F11:
            return Extended(keys::FunctionKey(11));
        case SDLK_F12:
            return Extended(keys::FunctionKey(12));
        default:
            break;
    }
    // F11 and F12 have returned above. F3 lies 2 after F1, so it gives FunctionKey(3).
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        return Extended(keys::FunctionKey(1 + static_cast<int>(key - SDLK_F1)));
    }
    // Ctrl with a letter gives the letter's control code; SDL sends no text
    // for it.
    if ((modifiers & KMOD_CTRL) != 0 && key >= SDLK_a && key <= SDLK_z) {
        // SDL's letter key codes are the lower-case ASCII characters, with or without Shift, so
        // the cast yields 'a' to 'z'.
        return Plain(keys::ControlWithLetter(static_cast<char>(key)));
    }
    return std::nullopt;
}

bool IsPasteKey(SDL_Keycode key, std::uint16_t modifiers) {
    if (key != SDLK_v && key != SDLK_INSERT) {
        return false;
    }
    // Only V and Insert get this far, so whatever is not V is Insert. Each mask covers the left
    // and the right modifier key.
    return IsPasteKey(key == SDLK_v ? PasteKeyName::LetterV : PasteKeyName::Insert,
                      (modifiers & KMOD_CTRL) != 0, (modifiers & KMOD_SHIFT) != 0,
                      (modifiers & KMOD_ALT) != 0);
}

}  // namespace korvelin
