// Tessaly's form as plain state: it takes the user's actions and gives back
// one record of everything the form shows. A view (the Qt window, the
// browser page) sends each widget event here as an action and shows the
// record; it reads no number and decides no message itself.
#pragma once

#include "number_symbols.hpp"

#include <calc/tube_setup.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// The text boxes, in tab order.
enum class Box : std::uint8_t {
    txt_FfTubeGm,
    txt_MtrFsGm,
    txt_FsMtrFfTube,
    txt_XSwSet,
    txt_Retma65,
    txt_MtrRejVal,
    txt_MtrUMhoMult,
    txt_SigSwSet,
    txt_PropUMhos,
    txt_TrueGm,
};
inline constexpr std::size_t BoxCount = 10;

// The push buttons, in tab order.
enum class Button : std::uint8_t { btn_GmCalc, btn_Start, btn_Clear, btn_Quit };
inline constexpr std::size_t ButtonCount = 4;

// The control's name in the layout table (form_layout.hpp).
[[nodiscard]] std::string_view ControlName(Box box);
[[nodiscard]] std::string_view ControlName(Button button);

enum class Background : std::uint8_t {
    Entry,  // the toolkit's own background of an editable box
    Grey,   // ReadOutGrey: a read-out at rest
    White,  // ResultBackground
};

struct BoxState {
    std::string text;  // UTF-8
    Background background = Background::Grey;
    bool redText = false;  // ResultTextColour instead of the toolkit's text colour
    bool readOnly = true;

    // Red on white: showing a result of the current tube.
    [[nodiscard]] bool Armed() const { return redText && background == Background::White; }

    friend bool operator==(const BoxState&, const BoxState&) = default;
};

// Everything the form shows after an action.
struct FormRecord {
    std::array<BoxState, BoxCount> boxes{};
    std::array<bool, ButtonCount> enabled{};
    Button defaultButton = Button::btn_Start;  // clicked by Enter in a box
    // Where this action sends the focus; empty: it stays where it is.
    std::optional<Box> focus;
    // The message of this action (exact text), empty for none. The view shows
    // it in a modal box first and shows the rest of the record after OK.
    std::string message;
    // The X Select stepper's value after this action: it returns to rest.
    int stepperValue = 0;
    bool ends = false;  // QUIT: the program ends

    [[nodiscard]] const BoxState& operator[](Box box) const {
        return boxes[static_cast<std::size_t>(box)];
    }
    [[nodiscard]] bool Enabled(Button button) const {
        return enabled[static_cast<std::size_t>(button)];
    }

    friend bool operator==(const FormRecord&, const FormRecord&) = default;
};

// What a key pressed in the meter-reading entry is, as the view tells it
// from its toolkit's key event; the model decides what the key does.
enum class KeyKind : std::uint8_t {
    Character,   // yields a character of its own: a digit, a letter, a sign, a blank
    Editing,     // changes the text without one: Backspace, Delete, a chord with Ctrl or Meta
    Navigation,  // moves or acts elsewhere: Enter, Tab, Esc, the arrows, Home, End
};

class FormModel {
public:
    // The form as created, before the user's first action: every box empty,
    // the read-outs and the meter-reading entry grey and locked, START
    // enabled and default, TRUE GM CALC and CLEAR disabled, the focus in the
    // factory-fresh Gm entry. It needs no number symbols, so a view can show
    // it before it knows the user's locale.
    [[nodiscard]] static FormRecord StartUpRecord();

    // The form in its start-up record; numbers are read and written with the
    // given locale's symbols.
    explicit FormModel(NumberSymbols symbols = {});

    [[nodiscard]] const FormRecord& Record() const { return record_; }
    [[nodiscard]] const NumberSymbols& Symbols() const { return symbols_; }

    // The user's actions; each returns the record after it.

    // The text of the factory-fresh Gm entry, or of the meter-reading entry,
    // after the user changed it (typing, pasting, deleting).
    const FormRecord& EditGmEntry(std::string_view text);
    const FormRecord& EditReading(std::string_view text);
    // A key pressed in the meter-reading entry, before it reaches the text.
    const FormRecord& PressReadingKey(KeyKind key);
    const FormRecord& Start();
    // One click on the stepper's upper (lower) arrow from rest.
    const FormRecord& XSelectUp();
    const FormRecord& XSelectDown();
    // The stepper moved from rest to any value, as by its thumb: -1 is a
    // step up, 1 a step down, any other value steps nothing.
    const FormRecord& MoveXSelect(int stepperValue);
    const FormRecord& GmCalc();  // TRUE GM CALC
    const FormRecord& Clear();
    const FormRecord& Quit();

    // The form's own state, for those who check it.
    [[nodiscard]] const calc::TubeSetup& Setup() const { return setup_; }
    // The form's flag StartFlg: set by a successful START, cleared by a
    // successful TRUE GM CALC and by CLEAR. While it is set, a positive
    // meter reading holds START and the arrows.
    [[nodiscard]] bool AwaitingTrueGmCalc() const { return awaitingTrueGmCalc_; }

private:
    BoxState& At(Box box) { return record_.boxes[static_cast<std::size_t>(box)]; }
    void SetEnabled(Button button, bool enabled) {
        record_.enabled[static_cast<std::size_t>(button)] = enabled;
    }
    void BeginAction();
    [[nodiscard]] bool ReadingPending() const;
    [[nodiscard]] bool RefusedAsNotNumeric(std::string_view entry) const;
    void ShowSetup();
    void ArmForm();
    void ShowRecomputedFigures();
    void EmptyTrueGm();
    [[nodiscard]] std::string Whole(float value) const;

    NumberSymbols symbols_;
    FormRecord record_;
    calc::TubeSetup setup_{};
    bool awaitingTrueGmCalc_ = false;  // StartFlg
    // The figures the switch read-outs show, exactly as displayed; empty
    // before the first START and after CLEAR.
    std::optional<float> shownSigSwSet_;
    std::optional<float> shownXSwSet_;
    // The multiplier as its read-out shows it, four decimals.
    std::optional<double> shownMultiplier_;
};

}  // namespace tessaly
