// The form model and its layout table as the page's script sees them
// (Embind): the page builds its controls from FormLayout() and sends each user
// action to a TessalyForm, which answers with the record the page shows.
#include "form_layout.hpp"
#include "form_model.hpp"
#include "number_symbols.hpp"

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

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "Label";
        case ControlKind::TextBox:
            return "TextBox";
        case ControlKind::PushButton:
            return "PushButton";
        case ControlKind::Stepper:
            return "Stepper";
        case ControlKind::Frame:
            return "Frame";
    }
    return "";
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

// Every row of the layout table as a plain object; geometry stays in twips.
val FormLayout() {
    val rows = val::array();
    for (const ControlRow& row : FormControls()) {
        val control = val::object();
        control.set("kind", KindName(row.kind));
        control.set("name", Text(row.name));
        control.set("tabIndex", row.tabIndex);
        control.set("left", row.twips.left);
        control.set("top", row.twips.top);
        control.set("width", row.twips.width);
        control.set("height", row.twips.height);
        control.set("caption", Text(row.caption));
        control.set("toolTip", Text(row.toolTip));
        control.set("inFrame", row.inFrame);
        control.set("captionLabel", Text(row.captionLabel));
        // The start-up state, shown before the model is made.
        control.set("locked", row.locked);
        control.set("grey", row.grey);
        control.set("enabled", row.enabled);
        control.set("isDefault", row.isDefault);
        rows.call<void>("push", control);
    }
    return rows;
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
        boxes.call<void>("push", entry);
    }
    val buttons = val::array();
    for (std::size_t index = 0; index < ButtonCount; ++index) {
        const auto button = static_cast<Button>(index);
        val entry = val::object();
        entry.set("name", Text(ControlName(button)));
        entry.set("enabled", record.Enabled(button));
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

    val View() const { return RecordObject(model_.Record()); }
    val EditGm(const std::string& text) { return RecordObject(model_.EditGmEntry(text)); }
    val EditReading(const std::string& text) { return RecordObject(model_.EditReading(text)); }
    val ReadingKey() { return RecordObject(model_.PressReadingKey()); }
    val Start() { return RecordObject(model_.Start()); }
    val StepUp() { return RecordObject(model_.XSelectUp()); }
    val StepDown() { return RecordObject(model_.XSelectDown()); }
    val CalculateTrueGm() { return RecordObject(model_.GmCalc()); }
    val Clear() { return RecordObject(model_.Clear()); }
    val Quit() { return RecordObject(model_.Quit()); }

private:
    FormModel model_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(tessaly_form) {
    using emscripten::class_;
    using emscripten::constant;
    using emscripten::function;

    function("FormLayout", &FormLayout);
    constant("FormCaption", std::string(FormCaption));
    constant("FormClientWidthTwips", FormClientWidthTwips);
    constant("FormClientHeightTwips", FormClientHeightTwips);
    constant("TwipsPerPixel", TwipsPerPixel);
    constant("GuideFrameName", std::string(GuideFrameName));
    constant("ResultTextColour", ResultTextColour);
    constant("ResultBackground", ResultBackground);
    constant("StepperAccessibleName", std::string(StepperAccessibleName));
    constant("StepperAccessibleDescription", std::string(StepperAccessibleDescription));

    class_<TessalyForm>("TessalyForm")
        .constructor<const val&>()
        .function("view", &TessalyForm::View)
        .function("editGm", &TessalyForm::EditGm)
        .function("editReading", &TessalyForm::EditReading)
        .function("readingKey", &TessalyForm::ReadingKey)
        .function("start", &TessalyForm::Start)
        .function("stepUp", &TessalyForm::StepUp)
        .function("stepDown", &TessalyForm::StepDown)
        .function("calculateTrueGm", &TessalyForm::CalculateTrueGm)
        .function("clear", &TessalyForm::Clear)
        .function("quit", &TessalyForm::Quit);
}

}  // namespace tessaly
