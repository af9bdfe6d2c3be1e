// The form's own keys: what each does on which control, and which
// modifiers turn it back into the control's own key.
#include "form_keys.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace tessaly {

// Readable failure messages: the action's place in KeyAction.
void PrintTo(KeyAction action, std::ostream* out) {
    *out << static_cast<int>(action);
}

namespace {

using enum FormKey;
using enum KeyAction;

constexpr KeyPress Plain(FormKey key) {
    return {key};
}
constexpr KeyPress Shift(FormKey key) {
    return {key, true};
}
constexpr KeyPress Ctrl(FormKey key) {
    return {key, false, true};
}
constexpr KeyPress Alt(FormKey key) {
    return {key, false, false, true};
}
constexpr KeyPress Meta(FormKey key) {
    return {key, false, false, false, true};
}

struct KeyCase {
    std::string_view focused;
    KeyPress press;
    KeyAction action;
};

TEST(FormKeys, EachKeyDoesWhatTheFocusedControlCallsFor) {
    const KeyCase cases[] = {
        // Up and Down step X Select from its box, and only from there.
        {"txt_XSwSet", Plain(Up), StepUp},
        {"txt_XSwSet", Plain(Down), StepDown},
        {"txt_XSwSet", Shift(Up), ControlsOwn},
        {"txt_XSwSet", Ctrl(Down), ControlsOwn},
        {"txt_XSwSet", Meta(Up), ControlsOwn},
        {"txt_PropUMhos", Plain(Up), ControlsOwn},
        {"txt_SigSwSet", Plain(Down), ControlsOwn},
        {"VScroll1", Plain(Up), ControlsOwn},  // the stepper's own arrow keys
        // Enter clicks the default button, or the button that has the focus.
        {"txt_FfTubeGm", Plain(Enter), ClickDefault},
        {"txt_TrueGm", Plain(Enter), ClickDefault},
        {"VScroll1", Plain(Enter), ClickDefault},
        {"", Plain(Enter), ClickDefault},
        {"btn_Clear", Plain(Enter), ClickFocused},
        {"btn_Quit", Plain(Enter), ClickFocused},
        {"txt_FfTubeGm", Shift(Enter), ControlsOwn},
        {"txt_FfTubeGm", Alt(Enter), ControlsOwn},
        // Esc does nothing, with any modifiers.
        {"txt_FfTubeGm", Plain(Escape), Nothing},
        {"btn_Start", Shift(Escape), Nothing},
        {"", Ctrl(Escape), Nothing},
        // Tab goes forward, Shift+Tab back; with Ctrl, Alt or Meta they are
        // the toolkit's.
        {"txt_TrueGm", Plain(Tab), FocusNext},
        {"btn_Quit", Plain(Tab), FocusNext},
        {"txt_FfTubeGm", Shift(Tab), FocusPrevious},
        {"txt_FfTubeGm", Ctrl(Tab), ControlsOwn},
        {"txt_FfTubeGm", {Tab, true, false, true}, ControlsOwn},  // Shift+Alt
        {"txt_FfTubeGm", Meta(Tab), ControlsOwn},
    };
    for (const auto& [focused, press, action] : cases) {
        EXPECT_EQ(KeyActionFor(press, focused), action)
            << "key " << static_cast<int>(press.key) << " shift " << press.shift << " ctrl "
            << press.ctrl << " alt " << press.alt << " meta " << press.meta << " on \"" << focused
            << '"';
    }
}

}  // namespace
}  // namespace tessaly
