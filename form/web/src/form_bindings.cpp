// The form model as the page's script sees it (Embind): the page's HTML
// holds the controls, printed at build time from the layout table
// (form/web/markup/); the script sends each user action to a TessalyForm,
// which answers with the record the page shows, and shows StartUpRecord()
// when the form starts again after QUIT. The actions carry the model's own
// names. The script asks the model's key table what a key does
// (KeyActionFor) and does it.
#include "form_keys.hpp"
#include "form_model.hpp"
#include "number_symbols.hpp"
#include "style_classes.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace tessaly {

namespace {

using emscripten::val;

val Text(std::string_view text) {
    return val(std::string(text));  // std::string goes to JS as UTF-8
}

const char* BackgroundName(Background background) {
    switch (background) {
        case Background::Entry:
            return "Entry";
        case Background::Grey:
            return "Grey";
        case Background::White:
            return "White";
    }
    return "";
}

// The symbols the page takes from Intl.NumberFormat: decimal, group and minus
// texts and an array of the ten digits, zero first.
NumberSymbols SymbolsFrom(const val& symbols) {
    NumberSymbols result;
    result.decimal = symbols["decimal"].as<std::string>();
    result.group = symbols["group"].as<std::string>();
    result.minus = symbols["minus"].as<std::string>();
    const val digits = symbols["digits"];
    for (std::size_t digit = 0; digit < result.digits.size(); ++digit) {
        result.digits[digit] = digits[digit].as<std::string>();
    }
    return result;
}

val RecordObject(const FormRecord& record) {
    val boxes = val::array();
    for (std::size_t index = 0; index < BoxCount; ++index) {
        const auto box = static_cast<Box>(index);
        const BoxState& state = record[box];
        val entry = val::object();
        entry.set("name", Text(ControlName(box)));
        entry.set("text", Text(state.text));
        entry.set("background", BackgroundName(state.background));
        entry.set("redText", state.redText);
        entry.set("readOnly", state.readOnly);
        entry.set("classes", BoxClasses(state));
        boxes.call<void>("push", entry);
    }
    val buttons = val::array();
    for (std::size_t index = 0; index < ButtonCount; ++index) {
        const auto button = static_cast<Button>(index);
        val entry = val::object();
        entry.set("name", Text(ControlName(button)));
        entry.set("enabled", record.Enabled(button));
        entry.set("classes", ButtonClasses(button == record.defaultButton));
        buttons.call<void>("push", entry);
    }
    val result = val::object();
    result.set("boxes", boxes);
    result.set("buttons", buttons);
    result.set("defaultButton", Text(ControlName(record.defaultButton)));
    result.set("focus", record.focus ? Text(ControlName(*record.focus)) : Text(""));
    result.set("message", Text(record.message));
    result.set("ends", record.ends);
    return result;
}

// One running form: each user action goes to the model, and the record it
// leaves comes back as a plain object.
class TessalyForm {
public:
    explicit TessalyForm(const val& symbols) : model_(SymbolsFrom(symbols)) {}

    val Record() const { return RecordObject(model_.Record()); }
    val EditGmEntry(const std::string& text) { return RecordObject(model_.EditGmEntry(text)); }
    val EditReading(const std::string& text) { return RecordObject(model_.EditReading(text)); }
    val PressReadingKey(KeyKind key) { return RecordObject(model_.PressReadingKey(key)); }
    val Start() { return RecordObject(model_.Start()); }
    val XSelectUp() { return RecordObject(model_.XSelectUp()); }
    val XSelectDown() { return RecordObject(model_.XSelectDown()); }
    val GmCalc() { return RecordObject(model_.GmCalc()); }
    val Clear() { return RecordObject(model_.Clear()); }
    val Quit() { return RecordObject(model_.Quit()); }

private:
    FormModel model_;
};

val StartUpRecord() {
    return RecordObject(FormModel::StartUpRecord());
}

KeyAction KeyActionOf(const KeyPress& press, const std::string& focused) {
    return KeyActionFor(press, focused);
}

}  // namespace

EMSCRIPTEN_BINDINGS(tessaly_form) {
    using emscripten::class_;
    using emscripten::enum_;
    using emscripten::function;
    using emscripten::value_object;

    function("StartUpRecord", &StartUpRecord);

    enum_<FormKey>("FormKey")
        .value("Up", FormKey::Up)
        .value("Down", FormKey::Down)
        .value("Enter", FormKey::Enter)
        .value("Escape", FormKey::Escape)
        .value("Tab", FormKey::Tab);
    value_object<KeyPress>("KeyPress")
        .field("key", &KeyPress::key)
        .field("shift", &KeyPress::shift)
        .field("ctrl", &KeyPress::ctrl)
        .field("alt", &KeyPress::alt)
        .field("meta", &KeyPress::meta);
    enum_<KeyAction>("KeyAction")
        .value("ControlsOwn", KeyAction::ControlsOwn)
        .value("Nothing", KeyAction::Nothing)
        .value("StepUp", KeyAction::StepUp)
        .value("StepDown", KeyAction::StepDown)
        .value("ClickDefault", KeyAction::ClickDefault)
        .value("ClickFocused", KeyAction::ClickFocused)
        .value("FocusNext", KeyAction::FocusNext)
        .value("FocusPrevious", KeyAction::FocusPrevious);
    function("KeyActionFor", &KeyActionOf);

    enum_<KeyKind>("KeyKind")
        .value("Character", KeyKind::Character)
        .value("Editing", KeyKind::Editing)
        .value("Navigation", KeyKind::Navigation);

    class_<TessalyForm>("TessalyForm")
        .constructor<const val&>()
        .function("Record", &TessalyForm::Record)
        .function("EditGmEntry", &TessalyForm::EditGmEntry)
        .function("EditReading", &TessalyForm::EditReading)
        .function("PressReadingKey", &TessalyForm::PressReadingKey)
        .function("Start", &TessalyForm::Start)
        .function("XSelectUp", &TessalyForm::XSelectUp)
        .function("XSelectDown", &TessalyForm::XSelectDown)
        .function("GmCalc", &TessalyForm::GmCalc)
        .function("Clear", &TessalyForm::Clear)
        .function("Quit", &TessalyForm::Quit);
}

}  // namespace tessaly
