// A main form under test: shown headless, its messages recorded, its
// controls found by their names on the form.
#pragma once

#include "main_form.hpp"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

namespace tessaly::test {

// Figures in the tests are written for "." as decimal and "," as group
// separator; call before the first form is made.
inline void UseEnglishNumbers() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

class FormFixture {
public:
    FormFixture() {
        form.setMessageHandler([this](const QString& message) { messages << message; });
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
