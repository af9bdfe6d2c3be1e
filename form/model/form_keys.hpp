// The keys the form handles itself, as one table that every view reads:
// which key, with which modifiers, pressed on which control, does what. A
// view names its toolkit's key with FormKey, asks KeyActionFor and performs
// the action; a key the table does not name is the focused control's own.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaly {

// The keys the table knows, by the form's names for them.
enum class FormKey : std::uint8_t {
    Up,      // the up arrow
    Down,    // the down arrow
    Enter,   // Return, or Enter on the keypad
    Escape,  // Esc, or the toolkit's other cancel key
    Tab,     // Tab; with Shift it goes backwards
};

// A key as the user pressed it, with the modifiers held. The keypad is no
// modifier: its Enter and arrows are the same keys.
struct KeyPress {
    FormKey key = FormKey::Enter;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

enum class KeyAction : std::uint8_t {
    ControlsOwn,    // not the form's: the focused control does what its toolkit does
    Nothing,        // the key does nothing at all
    StepUp,         // one click on the X Select stepper's upper arrow
    StepDown,       // one click on its lower arrow
    ClickDefault,   // the record's default button is clicked
    ClickFocused,   // the focused button is clicked
    FocusNext,      // the next control in tab order takes the focus, the first after the last
    FocusPrevious,  // the previous one, the last before the first
};

// What `press` does with the focus on the control named `focused` (a name of
// the layout table; empty or unknown: the focus is on none of its controls).
[[nodiscard]] KeyAction KeyActionFor(KeyPress press, std::string_view focused);

}  // namespace tessaly
