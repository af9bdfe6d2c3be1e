#include "form_model.hpp"

#include "display_format.hpp"
#include "number_reading.hpp"
#include "x_select_step.hpp"

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

constexpr std::string_view MustClickGmCalc = "*Must Click TRUE GM CALC.";
constexpr std::string_view GmNotNumeric = "Factory Fresh Tube Gm input must be numeric only.";
constexpr std::string_view GmOutOfRange = "*Factory-Fresh Tube Gm input must be 375-48,000.";
constexpr std::string_view ReadingNotNumeric = "Proportional uMhos input must be numeric only.";
constexpr std::string_view ReadingOutOfRange = "*Proportional uMHos input must be 1-3,000).";

constexpr double MinPropUMhos = 1;     // inclusive
constexpr double MaxPropUMhos = 3000;  // inclusive

// The seven read-outs that START fills, in the order it arms them.
constexpr std::array ResultReadOuts{Box::txt_Retma65, Box::txt_MtrFsGm,     Box::txt_FsMtrFfTube,
                                    Box::txt_XSwSet,  Box::txt_MtrUMhoMult, Box::txt_MtrRejVal,
                                    Box::txt_SigSwSet};

constexpr std::array<std::string_view, BoxCount> BoxNames{
    "txt_FfTubeGm",  "txt_MtrFsGm",     "txt_FsMtrFfTube", "txt_XSwSet",    "txt_Retma65",
    "txt_MtrRejVal", "txt_MtrUMhoMult", "txt_SigSwSet",    "txt_PropUMhos", "txt_TrueGm"};
constexpr std::array<std::string_view, ButtonCount> ButtonNames{"btn_GmCalc", "btn_Start",
                                                                "btn_Clear", "btn_Quit"};

// The factory-fresh Gm of an entry that passed the numeric tests, as the
// single it is stored in, when it lies within the accepted range.
std::optional<float> AcceptedFfTubeGm(std::optional<double> value) {
    if (!value || *value < static_cast<double>(calc::MinFfTubeGm) - 1 ||
        *value > static_cast<double>(calc::MaxFfTubeGm) + 1) {
        return std::nullopt;  // far out of range, perhaps beyond any single
    }
    const auto gm = static_cast<float>(*value);
    if (gm < calc::MinFfTubeGm || gm > calc::MaxFfTubeGm) {
        return std::nullopt;
    }
    return gm;
}

}  // namespace

std::string_view ControlName(Box box) {
    return BoxNames[static_cast<std::size_t>(box)];
}

std::string_view ControlName(Button button) {
    return ButtonNames[static_cast<std::size_t>(button)];
}

FormRecord FormModel::StartUpRecord() {
    FormRecord record;  // every box empty, grey and locked; every button disabled
    // The entry is the only box open to typing at start-up. The meter
    // reading stays locked until START has set up a tube: a key typed there
    // earlier would disable START with nothing to enable it.
    BoxState& entry = record.boxes[static_cast<std::size_t>(Box::txt_FfTubeGm)];
    entry.background = Background::Entry;
    entry.readOnly = false;
    record.enabled[static_cast<std::size_t>(Button::btn_Start)] = true;
    record.enabled[static_cast<std::size_t>(Button::btn_Quit)] = true;
    record.defaultButton = Button::btn_Start;
    record.focus = Box::txt_FfTubeGm;
    return record;
}

FormModel::FormModel(NumberSymbols symbols)
    : symbols_(std::move(symbols)), record_(StartUpRecord()) {}

void FormModel::BeginAction() {
    record_.focus.reset();
    record_.message.clear();
    record_.stepperValue = 0;
}

const FormRecord& FormModel::EditGmEntry(std::string_view text) {
    BeginAction();
    At(Box::txt_FfTubeGm).text = text;
    return record_;
}

const FormRecord& FormModel::EditReading(std::string_view text) {
    BeginAction();
    At(Box::txt_PropUMhos).text = text;
    return record_;
}

// A typed meter reading must be converted before the next START: a key
// that types or edits the reading disables START. Keys that leave the text
// alone do not: Enter clicks the default button, Tab moves on, and Esc does
// nothing anywhere on the form. A locked box takes no key at all.
const FormRecord& FormModel::PressReadingKey(KeyKind key) {
    BeginAction();
    const bool edits = key == KeyKind::Character || key == KeyKind::Editing;
    if (edits && !At(Box::txt_PropUMhos).readOnly) {
        SetEnabled(Button::btn_Start, false);
    }
    return record_;
}

// START and the arrows wait while a meter reading typed after START has not
// been converted by TRUE GM CALC.
bool FormModel::ReadingPending() const {
    return awaitingTrueGmCalc_ &&
           LeadingNumberValue(record_[Box::txt_PropUMhos].text, symbols_) > 0;
}

// An entry that must be a whole number written with digits only. Refused:
// anything the strict conversion refuses (except the empty text, which goes
// on to the range test), group signs among them; and any text with a decimal
// sign, a comma, a period or the locale's own (U+066B in Arabic).
bool FormModel::RefusedAsNotNumeric(std::string_view entry) const {
    const bool notNumeric = !entry.empty() && !StrictConversion(entry, symbols_);
    const auto holds = [entry](std::string_view sign) {
        return !sign.empty() && entry.find(sign) != std::string_view::npos;
    };
    return notNumeric || holds(",") || holds(".") || holds(symbols_.decimal);
}

std::string FormModel::Whole(float value) const {
    return WholeNumberText(static_cast<double>(value), symbols_);
}

const FormRecord& FormModel::Start() {
    BeginAction();
    if (ReadingPending()) {
        record_.message = MustClickGmCalc;
        return record_;
    }
    BoxState& entry = At(Box::txt_FfTubeGm);
    if (RefusedAsNotNumeric(entry.text)) {
        record_.message = GmNotNumeric;
        entry.text.clear();
        return record_;
    }
    if (entry.text.empty()) {
        record_.message = GmOutOfRange;
        return record_;
    }
    // A refused value is not kept: the arrows go on computing from the tube
    // last accepted, so the read-outs never mix two tubes.
    const std::optional<float> gm = AcceptedFfTubeGm(StrictConversion(entry.text, symbols_));
    if (!gm) {
        record_.message = GmOutOfRange;
        entry.text.clear();
        return record_;
    }
    setup_ = calc::ComputeSetup(*gm, calc::EvalPrecision::DoubleEval, true);
    ShowSetup();
    ArmForm();
    return record_;
}

void FormModel::ShowSetup() {
    At(Box::txt_MtrFsGm).text = Whole(setup_.MtrFsGm);
    At(Box::txt_FsMtrFfTube).text = Whole(setup_.FsMtrFfTube);
    At(Box::txt_XSwSet).text = PlainNumberText(setup_.XXSwSet, symbols_);
    At(Box::txt_Retma65).text = Whole(setup_.Retma65);
    At(Box::txt_MtrRejVal).text = Whole(setup_.MtrRejVal);
    At(Box::txt_MtrUMhoMult).text =
        MultiplierText(static_cast<double>(setup_.MtrUMhoMult), symbols_);
    At(Box::txt_SigSwSet).text = PlainNumberText(setup_.SigSwSet, symbols_);
    shownXSwSet_ = setup_.XXSwSet;
    shownSigSwSet_ = setup_.SigSwSet;
    shownMultiplier_ = MultiplierAsShown(static_cast<double>(setup_.MtrUMhoMult));
}

void FormModel::ArmForm() {
    for (const Box readOut : ResultReadOuts) {
        At(readOut).redText = true;
        At(readOut).background = Background::White;
    }
    BoxState& reading = At(Box::txt_PropUMhos);
    reading.readOnly = false;
    reading.background = Background::White;
    SetEnabled(Button::btn_GmCalc, true);
    SetEnabled(Button::btn_Clear, true);
    EmptyTrueGm();
    awaitingTrueGmCalc_ = true;
    record_.defaultButton = Button::btn_GmCalc;
    // The new tube's reading starts empty: a reading left from the last tube
    // would otherwise hold the arrows at once.
    reading.text.clear();
    record_.focus = Box::txt_PropUMhos;
}

const FormRecord& FormModel::XSelectUp() {
    return MoveXSelect(StepUpValue);
}

const FormRecord& FormModel::XSelectDown() {
    return MoveXSelect(StepDownValue);
}

// Every movement, a step, a refused one or a drag to elsewhere, ends with
// the stepper at rest, so the next click lands on -1 or 1 again.
const FormRecord& FormModel::MoveXSelect(int stepperValue) {
    BeginAction();
    if (ReadingPending()) {
        record_.message = MustClickGmCalc;
        return record_;
    }
    if (!shownSigSwSet_ || !shownXSwSet_) {
        return record_;  // no tube set up yet (or since CLEAR): nothing to step
    }
    const std::optional<float> stepped = SteppedXSelect(*shownXSwSet_, stepperValue);
    if (stepped && *stepped != *shownXSwSet_) {
        shownXSwSet_ = stepped;
        At(Box::txt_XSwSet).text = PlainNumberText(*shownXSwSet_, symbols_);
    }
    // The settings are those the read-outs show, and the tube state follows
    // them. The RETMA figure of START stays as it is.
    setup_.SigSwSet = *shownSigSwSet_;
    setup_.XXSwSet = *shownXSwSet_;
    const calc::TubeSetup derived = calc::ComputeDerived(setup_, calc::EvalPrecision::DoubleEval);
    setup_.MtrFsGm = derived.MtrFsGm;
    setup_.MtrRejVal = derived.MtrRejVal;
    setup_.FsMtrFfTube = derived.FsMtrFfTube;
    setup_.MtrUMhoMult = derived.MtrUMhoMult;
    ShowRecomputedFigures();
    return record_;
}

void FormModel::ShowRecomputedFigures() {
    // The arrows write the full-scale figure as "##,### ": the whole number
    // and one trailing blank, which START's "##,###" has not. Nothing reads
    // the blank back; it is how the form shows a figure the arrows recomputed.
    At(Box::txt_MtrFsGm).text = Whole(setup_.MtrFsGm) + ' ';
    At(Box::txt_MtrRejVal).text = Whole(setup_.MtrRejVal);
    At(Box::txt_FsMtrFfTube).text = Whole(setup_.FsMtrFfTube);
    At(Box::txt_MtrUMhoMult).text =
        MultiplierText(static_cast<double>(setup_.MtrUMhoMult), symbols_);
    shownMultiplier_ = MultiplierAsShown(static_cast<double>(setup_.MtrUMhoMult));
    // The zero in the locale's digits, as every other figure on the form.
    At(Box::txt_PropUMhos).text = symbols_.digits[0];
    SetEnabled(Button::btn_GmCalc, true);
    EmptyTrueGm();
}

// No true Gm stays beside a reading or a setting it was not computed from.
void FormModel::EmptyTrueGm() {
    At(Box::txt_TrueGm).text.clear();
    At(Box::txt_TrueGm).background = Background::Grey;
}

const FormRecord& FormModel::GmCalc() {
    BeginAction();
    BoxState& reading = At(Box::txt_PropUMhos);
    if (RefusedAsNotNumeric(reading.text)) {
        record_.message = ReadingNotNumeric;
        reading.text.clear();
        EmptyTrueGm();
        return record_;
    }
    const double leading = LeadingNumberValue(reading.text, symbols_);
    if (leading < MinPropUMhos || leading > MaxPropUMhos) {
        record_.message = ReadingOutOfRange;
        EmptyTrueGm();
        return record_;
    }
    // The multiplier as displayed, four decimals, is what the technician sees.
    const std::optional<double> propUMhos = StrictConversion(reading.text, symbols_);
    if (!propUMhos || !shownMultiplier_) {
        return record_;  // no multiplier before START; the button is disabled then
    }
    BoxState& trueGmBox = At(Box::txt_TrueGm);
    trueGmBox.text = WholeNumberText(calc::ComputeTrueGm(*propUMhos, *shownMultiplier_), symbols_);
    trueGmBox.background = Background::White;
    trueGmBox.redText = true;
    awaitingTrueGmCalc_ = false;
    SetEnabled(Button::btn_Start, true);
    record_.focus = Box::txt_FfTubeGm;
    return record_;
}

const FormRecord& FormModel::Clear() {
    BeginAction();
    setup_ = calc::TubeSetup{};
    awaitingTrueGmCalc_ = false;
    shownSigSwSet_.reset();
    shownXSwSet_.reset();
    shownMultiplier_.reset();
    for (BoxState& box : record_.boxes) {
        box.text.clear();
    }
    for (std::size_t i = 0; i < BoxCount; ++i) {
        if (static_cast<Box>(i) != Box::txt_FfTubeGm) {
            record_.boxes[i].background = Background::Grey;
        }
    }
    // As at start-up, the meter reading waits for the next START.
    At(Box::txt_PropUMhos).readOnly = true;
    SetEnabled(Button::btn_GmCalc, false);
    SetEnabled(Button::btn_Clear, false);
    SetEnabled(Button::btn_Start, true);
    record_.focus = Box::txt_FfTubeGm;
    record_.defaultButton = Button::btn_Start;
    return record_;
}

// Closing the form ends the program, as its close box does.
const FormRecord& FormModel::Quit() {
    BeginAction();
    record_.ends = true;
    return record_;
}

}  // namespace tessaly
