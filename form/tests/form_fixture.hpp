// A main form under test: shown headless, its messages recorded, its
// controls found by their names on the form, and a watchdog on modal windows.
#pragma once

#include "box_colours.hpp"
#include "main_form.hpp"

#include <form_layout.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace tessaly::test {

// What a message box showed, read while it was open.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    bool modal = false;
};

// Watches for modal windows while it lives. A modal window that the test did
// not announce with ExpectMessageBoxes fails the test at once with its text
// and is closed, so the test ends instead of hanging behind it.
class ModalWatchdog : public QObject {
public:
    ModalWatchdog() {
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start(10);
    }

    // From now on, message boxes are expected: each is recorded in `seen`,
    // left open for `keepOpenMs` and then answered with OK. Should a second
    // box open while the mouse is held on `heldWidget`, the button is let go
    // there, so that a box repeated behind the first cannot go on forever.
    void ExpectMessageBoxes(int keepOpenMs = 0, QWidget* heldWidget = nullptr) {
        expecting_ = true;
        keepOpenMs_ = keepOpenMs;
        heldWidget_ = heldWidget;
    }

    QList<SeenBox> seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (modal == nullptr) {
            return;
        }
        if (!expecting_ || box == nullptr) {
            const QString text = box != nullptr ? box->text() : modal->windowTitle();
            QTest::qFail(qPrintable(QStringLiteral("unexpected modal window: \"%1\"").arg(text)),
                         __FILE__, __LINE__);
            modal->close();
            return;
        }
        if (box != current_) {
            current_ = box;
            openFor_.start();
            seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         static_cast<int>(box->buttons().size()), box->isModal()});
            if (seen.size() > 1 && heldWidget_ != nullptr) {
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1),
                                    heldWidget_->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(heldWidget_, &release);
            }
        }
        if (openFor_.elapsed() >= keepOpenMs_) {
            current_ = nullptr;
            box->button(QMessageBox::Ok)->click();
        }
    }

    bool expecting_ = false;
    int keepOpenMs_ = 0;
    QWidget* heldWidget_ = nullptr;
    QTimer poll_;
    QElapsedTimer openFor_;
    QMessageBox* current_ = nullptr;
};

// Figures in the tests are written for "." as decimal and "," as group
// separator; call before the first form is made.
inline void UseEnglishNumbers() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

class FormFixture {
public:
    // Where the form's messages go: recorded in `messages`, or shown in the
    // program's own message box (for the tests of the box itself).
    enum class Messages { Recorded, MessageBox };

    explicit FormFixture(Messages messageTarget = Messages::Recorded) {
        if (messageTarget == Messages::Recorded) {
            form.setMessageHandler([this](const QString& message) { messages << message; });
        }
        form.show();
        active = QTest::qWaitForWindowActive(&form);
    }

    template <typename Widget = QWidget>
    Widget* Find(const char* name) {
        auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no control %s", name);
        }
        return widget;
    }

    QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    QScrollBar* Stepper() { return Find<QScrollBar>("VScroll1"); }
    QString Text(const char* box) { return Box(box)->text(); }

    // Types into a box from the keyboard, as a user would, after emptying it.
    void Type(const char* box, const QString& text) {
        QLineEdit* edit = Box(box);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    // Types the factory-fresh Gm and clicks START.
    void Start(const QString& entry) {
        Type("txt_FfTubeGm", entry);
        Click("btn_Start");
    }

    QStringList TakeMessages() {
        QStringList taken = messages;
        messages.clear();
        return taken;
    }

    ModalWatchdog watchdog;
    MainForm form;
    QStringList messages;
    bool active = false;
};

// The texts of the seven read-outs that START fills, in the order of the
// worked examples: X Select, Signal, full-scale Gm, % FS, RETMA 65 %, reject
// value, multiplier.
inline QStringList ReadOutTexts(FormFixture& f) {
    return {f.Text("txt_XSwSet"),      f.Text("txt_SigSwSet"), f.Text("txt_MtrFsGm"),
            f.Text("txt_FsMtrFfTube"), f.Text("txt_Retma65"),  f.Text("txt_MtrRejVal"),
            f.Text("txt_MtrUMhoMult")};
}

}  // namespace tessaly::test
