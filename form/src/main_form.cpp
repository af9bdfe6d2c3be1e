#include "main_form.hpp"

#include "box_colours.hpp"
#include "display_format.hpp"
#include "form_font.hpp"
#include "form_layout.hpp"
#include "message_box.hpp"
#include "number_reading.hpp"
#include "stepper_bar.hpp"
#include "x_select_step.hpp"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tessaly {

namespace {

const QString MustClickGmCalc = QStringLiteral("*Must Click TRUE GM CALC.");
const QString GmNotNumeric = QStringLiteral("Factory Fresh Tube Gm input must be numeric only.");
const QString GmOutOfRange = QStringLiteral("*Factory-Fresh Tube Gm input must be 375-48,000.");
const QString ReadingNotNumeric = QStringLiteral("Proportional uMhos input must be numeric only.");
const QString ReadingOutOfRange = QStringLiteral("*Proportional uMHos input must be 1-3,000).");

constexpr double MinPropUMhos = 1;     // inclusive
constexpr double MaxPropUMhos = 3000;  // inclusive

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An entry that must be a whole number written with digits only: anything
// the strict conversion refuses (except the empty text, which goes on to the
// range test), and any text with a comma or a period.
bool IsRefusedAsNotNumeric(const QString& entry, const QLocale& locale) {
    const bool notNumeric = !entry.isEmpty() && !IsNumeric(entry, locale);
    return notNumeric || entry.contains(u',') || entry.contains(u'.');
}

// The factory-fresh Gm of an entry that passed the numeric tests, as the
// single it is stored in, when it lies within the accepted range.
std::optional<float> AcceptedFfTubeGm(const QString& entry, const QLocale& locale) {
    const std::optional<double> value = StrictConversion(entry, locale);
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

// The switch position a read-out shows, when it shows one.
std::optional<float> ShownPosition(const QLineEdit* box, const QLocale& locale,
                                   std::span<const float> positions) {
    const std::optional<double> value = StrictConversion(box->text(), locale);
    if (value) {
        for (const float position : positions) {
            if (static_cast<double>(position) == *value) {
                return position;
            }
        }
    }
    return std::nullopt;
}

template <typename Widget>
Widget* Child(const QObject* form, std::string_view name) {
    auto* widget = form->findChild<Widget*>(Text(name));
    Q_ASSERT(widget != nullptr);
    return widget;
}

}  // namespace

MainForm::MainForm(QWidget* parent)
    : QDialog(parent),
      showMessage_([this](const QString& message) { ShowMessageBox(this, message); }) {
    // A title bar with the icon, the caption and the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(Text(FormCaption));
    setFixedSize(TwipsToPixels(FormClientWidthTwips), TwipsToPixels(FormClientHeightTwips));
    setSizeGripEnabled(false);
    setFont(FormFont());

    BuildControls();
    ConnectHandlers();
    FormCreated();
    c_.txt_FfTubeGm->setFocus();
}

void MainForm::setMessageHandler(MessageHandler handler) {
    showMessage_ = std::move(handler);
}

void MainForm::BuildControls() {
    QGroupBox* frame = nullptr;
    std::vector<std::pair<int, QWidget*>> tabStops;  // tab index, control
    for (const ControlSpec& control : FormControls()) {
        QWidget* parent = control.inFrame ? static_cast<QWidget*>(frame) : this;
        Q_ASSERT(parent != nullptr);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::Label: {
                auto* label = new QLabel(Text(control.caption), parent);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label->setWordWrap(true);
                label->setAutoFillBackground(true);
                widget = label;
                break;
            }
            case ControlKind::TextBox: {
                auto* box = new QLineEdit(parent);
                box->setReadOnly(control.locked);
                if (control.grey) {
                    SetBackground(box, ReadOutGrey());
                }
                widget = box;
                break;
            }
            case ControlKind::PushButton: {
                auto* button = new QPushButton(Text(control.caption), parent);
                button->setAutoDefault(true);
                button->setEnabled(control.enabled);
                button->setDefault(control.isDefault);
                widget = button;
                break;
            }
            case ControlKind::Stepper: {
                auto* bar = new StepperBar(parent);
                bar->setRange(StepperMinimum, StepperMaximum);
                bar->setSingleStep(StepperSmallChange);
                bar->setPageStep(StepperLargeChange);
                bar->setValue(0);
                // The value changes when the thumb is let go, not while it is
                // dragged; a clicked bar takes the focus, Tab never reaches it.
                bar->setTracking(false);
                bar->setFocusPolicy(Qt::ClickFocus);
                bar->setAccessibleName(Text(StepperAccessibleName));
                bar->setAccessibleDescription(Text(StepperAccessibleDescription));
                widget = bar;
                break;
            }
            case ControlKind::Frame:
                frame = new QGroupBox(Text(control.caption), parent);
                widget = frame;
                break;
        }
        widget->setObjectName(Text(control.name));
        widget->setGeometry(TwipsToPixels(control.twips));
        if (!control.toolTip.empty()) {
            widget->setToolTip(Text(control.toolTip));
        }
        if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
            tabStops.emplace_back(control.tabIndex, widget);
        }
    }
    std::ranges::sort(tabStops);
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }
    // Screen readers name each entry and read-out box by its caption.
    for (const ControlSpec& control : FormControls()) {
        if (control.kind == ControlKind::TextBox) {
            const auto* label = Child<QLabel>(this, control.captionLabel);
            Child<QLineEdit>(this, control.name)->setAccessibleName(label->text().simplified());
        }
    }

    c_.txt_FfTubeGm = Child<QLineEdit>(this, "txt_FfTubeGm");
    c_.txt_MtrFsGm = Child<QLineEdit>(this, "txt_MtrFsGm");
    c_.txt_FsMtrFfTube = Child<QLineEdit>(this, "txt_FsMtrFfTube");
    c_.txt_XSwSet = Child<QLineEdit>(this, "txt_XSwSet");
    c_.txt_Retma65 = Child<QLineEdit>(this, "txt_Retma65");
    c_.txt_MtrRejVal = Child<QLineEdit>(this, "txt_MtrRejVal");
    c_.txt_MtrUMhoMult = Child<QLineEdit>(this, "txt_MtrUMhoMult");
    c_.txt_SigSwSet = Child<QLineEdit>(this, "txt_SigSwSet");
    c_.txt_PropUMhos = Child<QLineEdit>(this, "txt_PropUMhos");
    c_.txt_TrueGm = Child<QLineEdit>(this, "txt_TrueGm");
    c_.btn_GmCalc = Child<QPushButton>(this, "btn_GmCalc");
    c_.btn_Start = Child<QPushButton>(this, "btn_Start");
    c_.btn_Clear = Child<QPushButton>(this, "btn_Clear");
    c_.btn_Quit = Child<QPushButton>(this, "btn_Quit");
    c_.VScroll1 = Child<StepperBar>(this, "VScroll1");
}

void MainForm::ConnectHandlers() {
    connect(c_.btn_Start, &QPushButton::clicked, this, &MainForm::StartClicked);
    connect(c_.VScroll1, &QScrollBar::valueChanged, this, &MainForm::XSelectChanged);
    connect(c_.btn_GmCalc, &QPushButton::clicked, this, &MainForm::GmCalcClicked);
    connect(c_.btn_Clear, &QPushButton::clicked, this, &MainForm::ClearClicked);
    connect(c_.btn_Quit, &QPushButton::clicked, this, &MainForm::QuitClicked);
    c_.txt_PropUMhos->installEventFilter(this);
    c_.txt_XSwSet->installEventFilter(this);
}

void MainForm::keyPressEvent(QKeyEvent* event) {
    // The form has no cancel button: Esc must not close it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    // The stepper is no Tab stop: from the X Select read-out, Up and Down
    // work its arrows, so the setting can be stepped without a mouse.
    if (watched == c_.txt_XSwSet && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && key->key() == Qt::Key_Up) {
            c_.VScroll1->StepUp();
            return true;
        }
        if (plain && key->key() == Qt::Key_Down) {
            c_.VScroll1->StepDown();
            return true;
        }
    }
    if (watched == c_.txt_PropUMhos && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter clicks the default button and Tab moves on; every other key
        // that yields a character counts, Backspace and control keys too.
        const bool movesOrClicks = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                   key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!movesOrClicks && !key->text().isEmpty() && !c_.txt_PropUMhos->isReadOnly()) {
            ReadingKeyPressed();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MainForm::ShowMessage(const QString& message) {
    showMessage_(message);
}

QString MainForm::Whole(float value) const {
    return WholeNumberText(static_cast<double>(value), locale_);
}

void MainForm::FormCreated() {
    c_.txt_FfTubeGm->setText(QString());
    c_.txt_PropUMhos->setText(QString());
    c_.btn_Start->setDefault(true);
}

// START and the arrows wait while a meter reading typed after START has not
// been converted by TRUE GM CALC.
bool MainForm::ReadingPending() const {
    return StartFlg && LeadingNumberValue(c_.txt_PropUMhos->text()) > 0;
}

void MainForm::StartClicked() {
    if (ReadingPending()) {
        ShowMessage(MustClickGmCalc);
        return;
    }
    const QString entry = c_.txt_FfTubeGm->text();
    if (IsRefusedAsNotNumeric(entry, locale_)) {
        ShowMessage(GmNotNumeric);
        c_.txt_FfTubeGm->clear();
        return;
    }
    if (entry.isEmpty()) {
        ShowMessage(GmOutOfRange);
        return;
    }
    // A refused value is not kept: the arrows go on computing from the tube
    // last accepted, so the read-outs never mix two tubes.
    const std::optional<float> gm = AcceptedFfTubeGm(entry, locale_);
    if (!gm) {
        ShowMessage(GmOutOfRange);
        c_.txt_FfTubeGm->clear();
        return;
    }
    setup_ = calc::ComputeSetup(*gm, calc::EvalPrecision::DoubleEval, true);
    ShowSetup();
    ArmForm();
}

void MainForm::ShowSetup() {
    c_.txt_MtrFsGm->setText(Whole(setup_.MtrFsGm));
    c_.txt_FsMtrFfTube->setText(Whole(setup_.FsMtrFfTube));
    c_.txt_XSwSet->setText(PlainNumberText(setup_.XXSwSet, locale_));
    c_.txt_Retma65->setText(Whole(setup_.Retma65));
    c_.txt_MtrRejVal->setText(Whole(setup_.MtrRejVal));
    c_.txt_MtrUMhoMult->setText(MultiplierText(static_cast<double>(setup_.MtrUMhoMult), locale_));
    c_.txt_SigSwSet->setText(PlainNumberText(setup_.SigSwSet, locale_));
}

void MainForm::ArmForm() {
    for (QLineEdit* readOut : {c_.txt_Retma65, c_.txt_MtrFsGm, c_.txt_FsMtrFfTube, c_.txt_XSwSet,
                               c_.txt_MtrUMhoMult, c_.txt_MtrRejVal, c_.txt_SigSwSet}) {
        SetTextColour(readOut, ResultTextColour);
        SetBackground(readOut, ResultBackground);
    }
    c_.txt_PropUMhos->setReadOnly(false);
    SetBackground(c_.txt_PropUMhos, ResultBackground);
    c_.btn_GmCalc->setEnabled(true);
    c_.btn_Clear->setEnabled(true);
    EmptyTrueGm();
    StartFlg = true;
    c_.btn_GmCalc->setDefault(true);
    // The new tube's reading starts empty: a reading left from the last tube
    // would otherwise hold the arrows at once.
    c_.txt_PropUMhos->clear();
    c_.txt_PropUMhos->setFocus();
}

// Runs on every change of the stepper's value, also the one it makes itself
// when it sets the bar back to rest: that inner run finds the value 0, steps
// nothing and recomputes; the outer run then recomputes once more. The user
// sees one step per click.
void MainForm::XSelectChanged(int stepperValue) {
    if (ReadingPending()) {
        // The box is modal: stop the arrow's auto-repeat behind it, then put
        // the bar back to rest without a second run and a second message.
        c_.VScroll1->StopRepeat();
        ShowMessage(MustClickGmCalc);
        const QSignalBlocker quiet(c_.VScroll1);
        c_.VScroll1->setValue(0);
        return;
    }
    const std::optional<float> signal = ShownPosition(c_.txt_SigSwSet, locale_, calc::SigPositions);
    std::optional<float> xSelect = ShownPosition(c_.txt_XSwSet, locale_, calc::XSelectPositions);
    if (!signal || !xSelect) {
        // No tube set up yet (or since CLEAR): nothing to step or recompute.
        ReturnStepperToRest();
        return;
    }
    const std::optional<float> stepped = SteppedXSelect(*xSelect, stepperValue);
    if (stepped && *stepped != *xSelect) {
        xSelect = stepped;
        c_.txt_XSwSet->setText(PlainNumberText(*xSelect, locale_));
    }
    // Any movement, a step or a drag to elsewhere, ends with the bar at rest,
    // so the next click lands on -1 or 1 again.
    ReturnStepperToRest();

    // The settings are read from the read-outs, and the tube state follows
    // what they show. The RETMA figure of START stays as it is.
    setup_.SigSwSet = *signal;
    setup_.XXSwSet = *xSelect;
    const calc::TubeSetup derived = calc::ComputeDerived(setup_, calc::EvalPrecision::DoubleEval);
    setup_.MtrFsGm = derived.MtrFsGm;
    setup_.MtrRejVal = derived.MtrRejVal;
    setup_.FsMtrFfTube = derived.FsMtrFfTube;
    setup_.MtrUMhoMult = derived.MtrUMhoMult;
    ShowRecomputedFigures();
}

void MainForm::ReturnStepperToRest() {
    c_.VScroll1->setValue(0);  // raises the change event again unless already 0
}

void MainForm::ShowRecomputedFigures() {
    c_.txt_MtrFsGm->setText(WholeNumberTextSpaced(static_cast<double>(setup_.MtrFsGm), locale_));
    c_.txt_MtrRejVal->setText(Whole(setup_.MtrRejVal));
    c_.txt_FsMtrFfTube->setText(Whole(setup_.FsMtrFfTube));
    c_.txt_MtrUMhoMult->setText(MultiplierText(static_cast<double>(setup_.MtrUMhoMult), locale_));
    c_.txt_PropUMhos->setText(QStringLiteral("0"));
    c_.btn_GmCalc->setEnabled(true);
    EmptyTrueGm();
}

// No true Gm stays beside a reading or a setting it was not computed from.
void MainForm::EmptyTrueGm() {
    c_.txt_TrueGm->clear();
    SetBackground(c_.txt_TrueGm, ReadOutGrey());
}

// A typed meter reading must be converted before the next START.
void MainForm::ReadingKeyPressed() {
    c_.btn_Start->setEnabled(false);
}

void MainForm::GmCalcClicked() {
    const QString reading = c_.txt_PropUMhos->text();
    if (IsRefusedAsNotNumeric(reading, locale_)) {
        ShowMessage(ReadingNotNumeric);
        c_.txt_PropUMhos->clear();
        EmptyTrueGm();
        return;
    }
    const double leading = LeadingNumberValue(reading);
    if (leading < MinPropUMhos || leading > MaxPropUMhos) {
        ShowMessage(ReadingOutOfRange);
        EmptyTrueGm();
        return;
    }
    // The multiplier as displayed, four decimals, is what the technician sees.
    const std::optional<double> PropUMhos = StrictConversion(reading, locale_);
    const std::optional<double> multiplier = StrictConversion(c_.txt_MtrUMhoMult->text(), locale_);
    if (!PropUMhos || !multiplier) {
        return;  // no multiplier before START; the button is disabled then
    }
    const double TrueGm = calc::ComputeTrueGm(*PropUMhos, *multiplier);
    c_.txt_TrueGm->setText(WholeNumberText(TrueGm, locale_));
    SetBackground(c_.txt_TrueGm, ResultBackground);
    SetTextColour(c_.txt_TrueGm, ResultTextColour);
    StartFlg = false;
    c_.btn_Start->setEnabled(true);
    c_.txt_FfTubeGm->setFocus();
}

void MainForm::ClearClicked() {
    setup_ = calc::TubeSetup{};
    StartFlg = false;
    for (QLineEdit* box :
         {c_.txt_MtrFsGm, c_.txt_MtrRejVal, c_.txt_FsMtrFfTube, c_.txt_MtrUMhoMult, c_.txt_SigSwSet,
          c_.txt_XSwSet, c_.txt_Retma65, c_.txt_PropUMhos, c_.txt_TrueGm, c_.txt_FfTubeGm}) {
        box->clear();
    }
    for (QLineEdit* box :
         {c_.txt_Retma65, c_.txt_MtrFsGm, c_.txt_FsMtrFfTube, c_.txt_XSwSet, c_.txt_MtrUMhoMult,
          c_.txt_MtrRejVal, c_.txt_SigSwSet, c_.txt_PropUMhos, c_.txt_TrueGm}) {
        SetBackground(box, ReadOutGrey());
    }
    // As at start-up, the meter reading waits for the next START.
    c_.txt_PropUMhos->setReadOnly(true);
    c_.btn_GmCalc->setEnabled(false);
    c_.btn_Clear->setEnabled(false);
    c_.btn_Start->setEnabled(true);
    c_.txt_FfTubeGm->setFocus();
    c_.btn_Start->setDefault(true);
}

// Closing the form ends the program, as its close box does.
void MainForm::QuitClicked() {
    close();
}

}  // namespace tessaly
