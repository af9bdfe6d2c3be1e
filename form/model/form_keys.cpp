#include "form_keys.hpp"

#include "form_layout.hpp"
#include "form_model.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace tessaly {

namespace {

// The modifiers a row of the key table takes.
enum class Held : std::uint8_t {
    Nothing,    // the key alone
    ShiftOnly,  // Shift, and no other modifier
    Anything,   // any modifiers or none
};

struct KeyRow {
    FormKey key = FormKey::Enter;
    Held held = Held::Nothing;
    std::string_view control;         // the focused control's name; empty: any control
    std::optional<ControlKind> kind;  // the focused control's kind; empty: any kind
    KeyAction action = KeyAction::ControlsOwn;
};

// The first row that matches a key decides what it does.
const std::array<KeyRow, 7>& KeyTable() {
    using enum FormKey;
    static const std::array<KeyRow, 7> table{{
        // The stepper is no tab stop: from the X Select box, Up and Down work
        // its arrows, so that the setting can be stepped without a mouse.
        {Up, Held::Nothing, ControlName(Box::txt_XSwSet), std::nullopt, KeyAction::StepUp},
        {Down, Held::Nothing, ControlName(Box::txt_XSwSet), std::nullopt, KeyAction::StepDown},
        // A button with the focus stands in for the default button.
        {Enter, Held::Nothing, {}, ControlKind::PushButton, KeyAction::ClickFocused},
        {Enter, Held::Nothing, {}, std::nullopt, KeyAction::ClickDefault},
        // The form has no cancel button: Esc must not close it.
        {Escape, Held::Anything, {}, std::nullopt, KeyAction::Nothing},
        {Tab, Held::Nothing, {}, std::nullopt, KeyAction::FocusNext},
        {Tab, Held::ShiftOnly, {}, std::nullopt, KeyAction::FocusPrevious},
    }};
    return table;
}

bool Takes(Held held, const KeyPress& press) {
    const bool others = press.ctrl || press.alt || press.meta;
    switch (held) {
        case Held::Nothing:
            return !press.shift && !others;
        case Held::ShiftOnly:
            return press.shift && !others;
        case Held::Anything:
            return true;
    }
    return false;
}

std::optional<ControlKind> KindOf(std::string_view name) {
    const auto controls = FormControls();
    const auto row =
        std::find_if(controls.begin(), controls.end(),
                     [name](const ControlRow& control) { return control.name == name; });
    return row == controls.end() ? std::nullopt : std::optional(row->kind);
}

}  // namespace

KeyAction KeyActionFor(KeyPress press, std::string_view focused) {
    const std::optional<ControlKind> kind = KindOf(focused);
    for (const KeyRow& row : KeyTable()) {
        if (row.key == press.key && Takes(row.held, press) &&
            (row.control.empty() || row.control == focused) && (!row.kind || row.kind == kind)) {
            return row.action;
        }
    }
    return KeyAction::ControlsOwn;
}

}  // namespace tessaly
