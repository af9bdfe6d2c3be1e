// Tessaly's one window, a view of the form model: it builds the controls
// from the layout table, turns each widget event into a model action and
// shows the record the model gives back.
#pragma once

#include <form_model.hpp>

#include <QDialog>
#include <QLocale>

#include <array>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace tessaly {

class StepperBar;

class MainForm : public QDialog {
    Q_OBJECT

public:
    // Receives each message for the user; the form waits until it returns.
    using MessageHandler = std::function<void(const QString& message)>;

    // Builds every control and shows the form model's start-up record,
    // reading and writing numbers in the default locale. Messages go to a
    // modal message box.
    explicit MainForm(QWidget* parent = nullptr);

    // Replaces the message box, for example to record messages in tests.
    void setMessageHandler(MessageHandler handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectActions();
    void XSelectMoved(int stepperValue);
    // Does what the model's key table says the key does with the focus
    // where it is; false for a key that the focused control handles itself.
    bool PerformFormKey(const QKeyEvent& key);

    // Shows the record of the last action: its message first, then every
    // box, button, the default button, the focus and the stepper.
    void Show(const FormRecord& record);

    QLineEdit* BoxWidget(Box box) const { return boxes_[static_cast<std::size_t>(box)]; }
    QPushButton* ButtonWidget(Button button) const {
        return buttons_[static_cast<std::size_t>(button)];
    }

    FormModel model_;
    MessageHandler showMessage_;
    std::array<QLineEdit*, BoxCount> boxes_{};
    std::array<QPushButton*, ButtonCount> buttons_{};
    StepperBar* stepper_ = nullptr;  // the X Select stepper
    std::optional<Button> shownDefault_;
    bool showing_ = false;  // the record is being shown: its texts are no edits
};

}  // namespace tessaly
