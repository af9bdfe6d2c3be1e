// The keys that paste the clipboard wherever Korvelin has one (the window,
// the page), as in the desktop's other programs: Ctrl+V, with or without
// Shift, and Shift+Insert. Alt with either pastes nothing.
#pragma once

#include <array>

namespace korvelin {

enum class PasteKeyName { LetterV, Insert };
enum class Held { Yes, No, Either };

struct PasteKey {
    PasteKeyName key;
    Held control;
    Held shift;
};

inline constexpr std::array PasteKeys = {
    PasteKey{PasteKeyName::LetterV, Held::Yes, Held::Either},
    PasteKey{PasteKeyName::Insert, Held::No, Held::Yes},
};

constexpr bool Matches(Held held, bool down) {
    return held == Held::Either || (held == Held::Yes) == down;
}

constexpr bool IsPasteKey(PasteKeyName key, bool control, bool shift, bool alt) {
    if (alt) {
        return false;
    }
    for (const PasteKey& paste : PasteKeys) {
        if (paste.key == key && Matches(paste.control, control) && Matches(paste.shift, shift)) {
            return true;
        }
    }
    return false;
}

}  // namespace korvelin
