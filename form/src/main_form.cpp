#include "main_form.hpp"

#include "box_colours.hpp"
#include "form_font.hpp"
#include "locale_symbols.hpp"
#include "message_box.hpp"
#include "qt_text.hpp"
#include "stepper_accessible.hpp"
#include "stepper_bar.hpp"

#include <form_keys.hpp>
#include <form_layout.hpp>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaly {

namespace {

QRect PixelGeometry(TwipRect twips) {
    const PixelRect pixels = TwipsToPixels(twips);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

QColor BackgroundColour(Background background) {
    switch (background) {
        case Background::Grey:
            return DesktopColour(ReadOutGrey);
        case Background::White:
            return DesktopColour(ResultBackground);
        case Background::Entry:
            break;
    }
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

QColor TextColour(bool redText) {
    return redText ? DesktopColour(ResultTextColour)
                   : QApplication::palette().color(QPalette::Active, QPalette::Text);
}

// What a key pressed in the meter-reading entry is, for the model to decide.
KeyKind KindOf(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            return KeyKind::Navigation;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return KeyKind::Editing;
        default:
            break;
    }
    if (key.text().isEmpty()) {
        return KeyKind::Navigation;  // the arrows, Home, End, a modifier alone
    }
    const bool chord = (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    return chord ? KeyKind::Editing : KeyKind::Character;
}

// The key as the form's key table names it; none for a key the table does
// not know. Qt's cancel key (Esc, and Command+. on macOS) is the form's Esc.
std::optional<KeyPress> FormKeyPress(const QKeyEvent& key) {
    KeyPress press;
    switch (key.key()) {
        case Qt::Key_Up:
            press.key = FormKey::Up;
            break;
        case Qt::Key_Down:
            press.key = FormKey::Down;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            press.key = FormKey::Enter;
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            press.key = FormKey::Tab;
            break;
        case Qt::Key_Escape:
            press.key = FormKey::Escape;
            break;
        default:
            if (!key.matches(QKeySequence::Cancel)) {
                return std::nullopt;
            }
            press.key = FormKey::Escape;
            break;
    }
    const Qt::KeyboardModifiers held = key.modifiers();
    // Backtab is Shift+Tab even where Qt leaves the modifier out.
    press.shift = (held & Qt::ShiftModifier) != 0 || key.key() == Qt::Key_Backtab;
    press.ctrl = (held & Qt::ControlModifier) != 0;
    press.alt = (held & Qt::AltModifier) != 0;
    press.meta = (held & Qt::MetaModifier) != 0;
    return press;
}

// Every control the view uses is in the layout table with its kind (the
// layout test checks it), so the look-up cannot fail.
template <typename Widget>
Widget* Child(const QObject* form, std::string_view name) {
    auto* widget = form->findChild<Widget*>(Text(name));
    Q_ASSERT(widget != nullptr);
    return widget;
}

}  // namespace

MainForm::MainForm(QWidget* parent)
    : QDialog(parent),
      model_(LocaleNumberSymbols(QLocale())),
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
    ConnectActions();
    Show(model_.Record());
}

void MainForm::setMessageHandler(MessageHandler handler) {
    showMessage_ = std::move(handler);
}

void MainForm::BuildControls() {
    QGroupBox* frame = nullptr;
    std::vector<std::pair<int, QWidget*>> tabStops;  // tab index, control
    // Made in reading order: a screen reader reads a widget's children in
    // the order they were made.
    for (const ControlRow* row : ReadingOrder()) {
        const ControlRow& control = *row;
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
            case ControlKind::TextBox:
                widget = new QLineEdit(parent);
                break;
            case ControlKind::PushButton: {
                auto* button = new QPushButton(Text(control.caption), parent);
                button->setAutoDefault(true);
                widget = button;
                break;
            }
            case ControlKind::Stepper: {
                // Before anything asks for the bar's accessible side, which
                // is then kept.
                static const bool accessible = [] {
                    InstallStepperAccessibility();
                    return true;
                }();
                Q_UNUSED(accessible);
                auto* bar = new StepperBar(parent);
                bar->setRange(StepperMinimum, StepperMaximum);
                bar->setSingleStep(StepperSmallChange);
                bar->setPageStep(StepperLargeChange);
                bar->setValue(0);
                // The value changes when the thumb is let go, not while it is
                // dragged; a clicked bar takes the focus, Tab never reaches it.
                bar->setTracking(false);
                bar->setFocusPolicy(Qt::ClickFocus);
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
        widget->setGeometry(PixelGeometry(control.twips));
        if (!control.toolTip.empty()) {
            widget->setToolTip(Text(control.toolTip));
        }
        if (const std::string name = AccessibleName(control); !name.empty()) {
            widget->setAccessibleName(Text(name));
        }
        if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
            tabStops.emplace_back(control.tabIndex, widget);
        }
    }
    std::sort(tabStops.begin(), tabStops.end());
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }
    for (std::size_t i = 0; i < BoxCount; ++i) {
        boxes_[i] = Child<QLineEdit>(this, ControlName(static_cast<Box>(i)));
    }
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        buttons_[i] = Child<QPushButton>(this, ControlName(static_cast<Button>(i)));
    }
    // Looked up as the Qt class it is built on: StepperBar adds no
    // meta-object of its own, and findChild needs one for the class it seeks.
    stepper_ = static_cast<StepperBar*>(Child<QScrollBar>(this, StepperName));
}

void MainForm::ConnectActions() {
    // Every change of an entry's text reaches the model: typed, pasted, or
    // set by assistive technology. The view's own changes are the model's.
    connect(BoxWidget(Box::txt_FfTubeGm), &QLineEdit::textChanged, this,
            [this](const QString& text) {
                if (!showing_) {
                    Show(model_.EditGmEntry(Utf8(text)));
                }
            });
    connect(BoxWidget(Box::txt_PropUMhos), &QLineEdit::textChanged, this,
            [this](const QString& text) {
                if (!showing_) {
                    Show(model_.EditReading(Utf8(text)));
                }
            });
    connect(ButtonWidget(Button::btn_Start), &QPushButton::clicked, this,
            [this] { Show(model_.Start()); });
    connect(ButtonWidget(Button::btn_GmCalc), &QPushButton::clicked, this,
            [this] { Show(model_.GmCalc()); });
    connect(ButtonWidget(Button::btn_Clear), &QPushButton::clicked, this,
            [this] { Show(model_.Clear()); });
    connect(ButtonWidget(Button::btn_Quit), &QPushButton::clicked, this,
            [this] { Show(model_.Quit()); });
    connect(stepper_, &QScrollBar::valueChanged, this, &MainForm::XSelectMoved);
    // Every key pressed on a control that can take the focus comes to the
    // form first (eventFilter).
    for (QLineEdit* box : boxes_) {
        box->installEventFilter(this);
    }
    for (QPushButton* button : buttons_) {
        button->installEventFilter(this);
    }
    stepper_->installEventFilter(this);
}

void MainForm::XSelectMoved(int stepperValue) {
    const FormRecord& record = model_.MoveXSelect(stepperValue);
    if (!record.message.empty()) {
        // The box is modal: stop the arrow's auto-repeat behind it.
        stepper_->StopRepeat();
    }
    Show(record);
}

void MainForm::keyPressEvent(QKeyEvent* event) {
    // A key that reaches the form itself: no control has the focus, or the
    // control left the key to its parent.
    if (PerformFormKey(*event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == BoxWidget(Box::txt_PropUMhos)) {
            Show(model_.PressReadingKey(KindOf(key)));
        }
        // Before the control's own handling, which would take Tab, Enter and
        // the arrows for itself.
        if (PerformFormKey(key)) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool MainForm::PerformFormKey(const QKeyEvent& key) {
    const std::optional<KeyPress> press = FormKeyPress(key);
    if (!press) {
        return false;
    }
    QWidget* focused = focusWidget();
    const std::string focusedName = focused != nullptr ? Utf8(focused->objectName()) : "";
    switch (KeyActionFor(*press, focusedName)) {
        case KeyAction::ControlsOwn:
            return false;
        case KeyAction::Nothing:
            break;
        case KeyAction::StepUp:
            stepper_->StepUp();
            break;
        case KeyAction::StepDown:
            stepper_->StepDown();
            break;
        case KeyAction::ClickDefault:
            ButtonWidget(model_.Record().defaultButton)->click();
            break;
        case KeyAction::ClickFocused:
            if (auto* button = qobject_cast<QAbstractButton*>(focused)) {
                button->click();
            }
            break;
        case KeyAction::FocusNext:
            focusNextPrevChild(true);
            break;
        case KeyAction::FocusPrevious:
            focusNextPrevChild(false);
            break;
    }
    return true;
}

void MainForm::Show(const FormRecord& record) {
    if (!record.message.empty()) {
        showMessage_(Text(record.message));
    }
    const QScopedValueRollback showing(showing_, true);
    for (std::size_t i = 0; i < BoxCount; ++i) {
        const BoxState& state = record.boxes[i];
        QLineEdit* box = boxes_[i];
        // Only a changed text is set: setting it moves the cursor to the end.
        if (const QString text = Text(state.text); box->text() != text) {
            box->setText(text);
        }
        box->setReadOnly(state.readOnly);
        SetBackground(box, BackgroundColour(state.background));
        SetTextColour(box, TextColour(state.redText));
    }
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        buttons_[i]->setEnabled(record.enabled[i]);
    }
    // Set only when it changes: a button that has the focus stands in as
    // the default button meanwhile, as Qt's dialogs do.
    if (shownDefault_ != record.defaultButton) {
        shownDefault_ = record.defaultButton;
        ButtonWidget(record.defaultButton)->setDefault(true);
    }
    if (record.focus) {
        BoxWidget(*record.focus)->setFocus();
    }
    if (stepper_->value() != record.stepperValue) {
        // One step per click: returning to rest is no movement of the user's.
        const QSignalBlocker quiet(stepper_);
        stepper_->setValue(record.stepperValue);
    }
    if (record.ends) {
        close();
    }
}

}  // namespace tessaly
