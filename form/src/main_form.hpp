// Tessaly's one window: the factory-fresh Gm entry, the read-outs of the
// switch settings and figures, the X Select stepper, the meter-reading entry
// with its true Gm, and the START, TRUE GM CALC, CLEAR and QUIT buttons.
#pragma once

#include <calc/tube_setup.hpp>

#include <QDialog>
#include <QLocale>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tessaly {

class StepperBar;

class MainForm : public QDialog {
    Q_OBJECT

public:
    // Receives each message for the user; the form waits until it returns.
    using MessageHandler = std::function<void(const QString& message)>;

    // Builds every control in its start-up state and runs the form-creation
    // handler. Messages go to a modal message box.
    explicit MainForm(QWidget* parent = nullptr);

    // Replaces the message box, for example to record messages in tests.
    void setMessageHandler(MessageHandler handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls the handlers use, named as on the form.
    struct Controls {
        QLineEdit* txt_FfTubeGm = nullptr;
        QLineEdit* txt_MtrFsGm = nullptr;
        QLineEdit* txt_FsMtrFfTube = nullptr;
        QLineEdit* txt_XSwSet = nullptr;
        QLineEdit* txt_Retma65 = nullptr;
        QLineEdit* txt_MtrRejVal = nullptr;
        QLineEdit* txt_MtrUMhoMult = nullptr;
        QLineEdit* txt_SigSwSet = nullptr;
        QLineEdit* txt_PropUMhos = nullptr;
        QLineEdit* txt_TrueGm = nullptr;
        QPushButton* btn_GmCalc = nullptr;
        QPushButton* btn_Start = nullptr;
        QPushButton* btn_Clear = nullptr;
        QPushButton* btn_Quit = nullptr;
        StepperBar* VScroll1 = nullptr;
    };

    void BuildControls();
    void ConnectHandlers();

    // Handlers.
    void FormCreated();
    bool ReadingPending() const;
    void StartClicked();
    void XSelectChanged(int stepperValue);
    void ReadingKeyPressed();
    void GmCalcClicked();
    void ClearClicked();
    void QuitClicked();

    // Steps of the handlers.
    void ShowSetup();
    void ArmForm();
    void ReturnStepperToRest();
    void ShowRecomputedFigures();
    void EmptyTrueGm();

    void ShowMessage(const QString& message);
    QString Whole(float value) const;

    Controls c_;
    QLocale locale_;
    MessageHandler showMessage_;

    // Form state: one tube's figures and whether a meter reading is awaited.
    calc::TubeSetup setup_{};
    bool StartFlg = false;
};

}  // namespace tessaly
