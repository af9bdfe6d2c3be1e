// The main form as a window: its controls, start-up state, font, icon, the
// keys Tab, Enter and Esc, the close box and QUIT, and the real message box.
#include "app_icon.hpp"
#include "box_colours.hpp"
#include "form_fixture.hpp"
#include "form_font.hpp"
#include "program.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace tessaly::test {

namespace {

// With no widget in focus the result is "(none)", so a lost focus shows in a failed comparison as
// text instead of a null access.
QString Name(const QWidget* widget) {
    return widget == nullptr ? QStringLiteral("(none)") : widget->objectName();
}

// Presses Tab (or Shift+Tab) and records where the focus goes.
QStringList TabStops(int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QStringList stops;
    for (int i = 0; i < presses; ++i) {
        // The key goes to whatever has the focus now, so each press starts where the last one
        // ended. The form must be the active window, or focusWidget() would be null; the tests
        // that call this check f.active first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        stops << Name(QApplication::focusWidget());
    }
    return stops;
}

// Runs the program as main does and, once its form is up, does `act` on it.
// A run still going after five seconds ends with status 99.
int RunProgramAndThen(const std::function<void(MainForm&)>& act) {
    // No message box is announced to this watchdog, so a modal window during the run fails the
    // test and is closed instead of holding up the event loop.
    const ModalWatchdog watchdog;
    // The zero timer cannot fire until RunProgram enters the event loop, when the form is already
    // shown. The form is looked up among the top-level windows because RunProgram hands back only
    // a status.
    QTimer::singleShot(0, qApp, [act] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<MainForm*>(window);
                form != nullptr && form->isVisible()) {
                act(*form);
                return;
            }
        }
    });
    QTimer::singleShot(5000, qApp, [] { QApplication::exit(99); });
    return RunProgram(*qApp);
}

}  // namespace

// Each private slot is a test, except initTestCase and the slots ending in _data, which fill the
// table for the test of the same name; that test then runs once per row. A FormFixture is local to
// its test, so its form, messages and watchdog end with it and no state carries over.
class FormWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the tests, so the default locale is in place for figures such
    // as "6,000".
    void initTestCase() { UseEnglishNumbers(); }

    void theWindowIsFixedWithCaptionIconAndCloseBoxOnly() {
        FormFixture f;
        QCOMPARE(f.form.windowTitle(), QStringLiteral("TT-1B Setup and Gm Computation Program"));
        QCOMPARE(f.form.size(), QSize(1082, 400));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(f.form.minimumSize(), QSize(1082, 400));
        QCOMPARE(f.form.maximumSize(), QSize(1082, 400));
        QVERIFY(!f.form.isSizeGripEnabled());
        const Qt::WindowFlags flags = f.form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    }

    void everyControlUsesTheFormsBoldThirteenPixelFont() {
        FormFixture f;
        const QFont font = f.form.font();
        // Where MS Sans Serif is not installed the form takes the family of the system's general
        // font, so the expected family is worked out on the machine that runs the test.
        const QString expectedFamily =
            QFontDatabase::hasFamily("MS Sans Serif")
                ? QStringLiteral("MS Sans Serif")
                : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QCOMPARE(font.family(), expectedFamily);
        QCOMPARE(font.pixelSize(), 13);
        QCOMPARE(font.weight(), QFont::Bold);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        for (const QWidget* child : f.form.findChildren<QWidget*>()) {
            // WA_SetFont marks a widget that was given a font of its own. Comparing fonts alone
            // would miss a child that was set to the same font and so no longer simply inherits
            // the form's.
            QVERIFY2(!child->testAttribute(Qt::WA_SetFont), qPrintable(child->objectName()));
            QCOMPARE(child->font(), font);
        }
    }

    // The client and title strip points grow with the size: (7, 9) becomes (14, 18) at 32 and (21,
    // 27) at 48. The shadow point keeps its proportion between 32 and 48 only; at 16 it lies
    // elsewhere in the picture.
    void theIconIsASmallWindowInPerspective_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPoint>("client");
        QTest::addColumn<QPoint>("titleStrip");
        QTest::addColumn<QPoint>("shadow");
        QTest::newRow("16") << 16 << QPoint(7, 9) << QPoint(5, 4) << QPoint(9, 13);
        QTest::newRow("32") << 32 << QPoint(14, 18) << QPoint(10, 8) << QPoint(28, 22);
        QTest::newRow("48") << 48 << QPoint(21, 27) << QPoint(15, 12) << QPoint(42, 33);
    }

    void theIconIsASmallWindowInPerspective() {
        QFETCH(int, size);
        QFETCH(QPoint, client);
        QFETCH(QPoint, titleStrip);
        QFETCH(QPoint, shadow);
        // Checked first because QIcon can scale a larger picture down: a pixmap of the right size
        // does not prove that the icon holds one.
        QVERIFY(AppIcon().availableSizes().contains(QSize(size, size)));
        const QImage image = AppIcon().pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The colours are compared exactly, so the points must lie inside flat areas, clear of
        // smoothed edges.
        QCOMPARE(image.pixelColor(client), QColor(Qt::white));
        QCOMPARE(image.pixelColor(titleStrip), QColor(Qt::cyan));
        QCOMPARE(image.pixelColor(shadow), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The outline along the window's left edge: a one-pixel black line,
        // smoothed over two pixels where it falls between them.
        int darkest = 255;
        for (int x = 0; x < size / 4; ++x) {
            const QRgb pixel = image.pixel(x, size / 2);
            // The sum is how dark the pixel looks on white. Opaque black gives 0 + 255 - 255 = 0
            // and a fully transparent pixel gives 0 + 255 - 0 = 255. A black line spread evenly
            // over two pixels covers each by half and gives about 128, which is why the limit
            // below is 128.
            darkest = std::min(darkest, qGray(pixel) + 255 - qAlpha(pixel));
        }
        QVERIFY2(darkest <= 128, qPrintable(QString::number(darkest)));
    }

    void theApplicationCarriesNameVersionAndIcon() {
        // A widget without an icon of its own reports the application's, so after this call the
        // form has an icon to report in either case.
        SetUpApplication(*qApp);
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Tessaly"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral(TESSALY_PROJECT_VERSION));
        QVERIFY(!QApplication::windowIcon().isNull());
        FormFixture f;
        QVERIFY(!f.form.windowIcon().isNull());
    }

    // Every control is on the window, visible and inside its parent: the
    // guide lines inside the operating guide's frame, the rest inside the
    // form's client area.
    void everyControlIsShownInsideItsParent() {
        FormFixture f;
        // Label17 and Label18 are left out on purpose of the count: despite their numbers they lie
        // directly on the form.
        const QStringList guideLines{"Label11", "Label12", "Label13", "Label14",
                                     "Label15", "Label16", "Label19"};
        QStringList names{"txt_FfTubeGm",  "txt_MtrFsGm",   "txt_FsMtrFfTube", "txt_XSwSet",
                          "txt_Retma65",   "txt_MtrRejVal", "txt_MtrUMhoMult", "txt_SigSwSet",
                          "txt_PropUMhos", "txt_TrueGm",    "btn_GmCalc",      "btn_Start",
                          "btn_Clear",     "btn_Quit",      "VScroll1",        "Frame1"};
        for (int label = 1; label <= 19; ++label) {
            names << QStringLiteral("Label%1").arg(label);
        }
        for (const QString& name : names) {
            const QWidget* widget = f.Find(qPrintable(name));
            const QWidget* parent = widget->parentWidget();
            QVERIFY2(widget->isVisible(), qPrintable(name));
            QCOMPARE(parent, guideLines.contains(name) ? f.Find("Frame1") : &f.form);
            // A widget's geometry is in its parent's coordinates, so it can be compared with the
            // parent's own rect, which starts at (0, 0).
            QVERIFY2(parent->rect().contains(widget->geometry()), qPrintable(name));
            QVERIFY2(!widget->geometry().isEmpty(), qPrintable(name));
        }
        // The loop sees only the names it was given; the totals catch a control that was added to
        // the form but not to the list, such as a twentieth label.
        QCOMPARE(f.form.findChildren<QLabel*>().size(), 19);
        QCOMPARE(f.form.findChildren<QLineEdit*>().size(), 10);
        QCOMPARE(f.form.findChildren<QPushButton*>().size(), 4);
    }

    // Positions are relative to the parent, so guide lines count from the frame's corner: Label12
    // at (8, 72) inside Frame1 at (656, 16) appears at (664, 88) on the form. Captions and tool
    // tips are compared character by character, including leading blanks, runs of blanks and the
    // full stop that ends the tip of some boxes but not that of their labels.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("gm entry") << "txt_FfTubeGm" << QRect(24, 40, 161, 25) << ""
                                  << "Enter published Gm value (from tube manual).";
        QTest::newRow("label 3") << "Label3" << QRect(16, 208, 185, 33)
                                 << "% FS uMho Meter Reading    for Factory-Fresh Tube"
                                 << "75-90% if possible; otherwise 50-100%";
        QTest::newRow("% FS box") << "txt_FsMtrFfTube" << QRect(24, 248, 161, 25) << ""
                                  << "75-90% if possible; otherwise 50-100%.";
        QTest::newRow("label 4") << "Label4" << QRect(24, 312, 169, 33)
                                 << " X-Select Switch Setting     (0.5/1/2/3/4/5/6/7/8 )"
                                 << "Set TT-1B X-Select switch to this value.";
        QTest::newRow("label 7") << "Label7" << QRect(256, 208, 153, 33)
                                 << " Meter Proportional          uMho Multiplier"
                                 << "For reference only";
        QTest::newRow("multiplier box") << "txt_MtrUMhoMult" << QRect(240, 248, 161, 25) << ""
                                        << "For reference only.";
        QTest::newRow("label 8") << "Label8" << QRect(248, 312, 153, 33)
                                 << "Signal Switch Setting              (1/2/4/8)"
                                 << "Set TT-1B Signal switch to this value.";
        QTest::newRow("label 17") << "Label17" << QRect(32, 72, 161, 17) << " (From Tube Manual)"
                                  << "Enter published Gm value (from tube manual).";
        QTest::newRow("start") << "btn_Start" << QRect(464, 240, 145, 33) << "START"
                               << "Click this button to begin calculations after entering "
                                  "Factory-Fresh Tube Gm.";
        QTest::newRow("quit") << "btn_Quit" << QRect(464, 344, 145, 33) << "QUIT"
                              << "Close program.";
        QTest::newRow("stepper") << "VScroll1" << QRect(192, 344, 17, 41) << ""
                                 << "";
        QTest::newRow("frame") << "Frame1" << QRect(656, 16, 401, 361) << "Program Operating Guide"
                               << "";
        QTest::newRow("guide line 2")
            << "Label12" << QRect(8, 72, 377, 65)
            << "2. Confirm that \"% FS Meter Reading for Factory-Fresh Tube\" is 75-90% (i.e., "
               "close to full-scale). If outside this range, change \"X-Select Switch Setting\"  "
               "(clicking  the Up/Dn arrows) as required for improved result."
            << "Best TT-1B accuracy is achieved when its Proportional uMho meter reading is "
               "near full-scale.";
        QTest::newRow("guide line 4")
            << "Label19" << QRect(8, 216, 377, 49)
            << "4. Set the TT-1B X-Select and Signal switches to the calculated values and "
               "conduct the Proportional uMho measurement."
            << "";
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        FormFixture f;
        const QWidget* widget = f.Find(qPrintable(name));
        QCOMPARE(widget->geometry(), pixels);
        QCOMPARE(widget->toolTip(), toolTip);
        // Stays null for a line edit and for the stepper, which have no caption. QString compares
        // null and empty as equal, so the "" in their rows matches.
        QString shown;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            shown = label->text();
            QVERIFY(label->wordWrap());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            shown = button->text();
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            shown = frame->title();
        }
        QCOMPARE(shown, caption);
    }

    // A line edit has no caption, so its accessible name is taken from the label's text with
    // leading blanks dropped and each run of blanks reduced to one. Label4's " X-Select Switch
    // Setting     (0.5/..." thus loses its first blank and keeps one before the bracket; the
    // single blank before the closing bracket stays.
    void boxesAreNamedByTheirCaptions_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("gm") << "txt_FfTubeGm"
                            << "Factory-Fresh Tube Gm";
        QTest::newRow("% FS") << "txt_FsMtrFfTube"
                              << "% FS uMho Meter Reading for Factory-Fresh Tube";
        QTest::newRow("x select") << "txt_XSwSet"
                                  << "X-Select Switch Setting (0.5/1/2/3/4/5/6/7/8 )";
        QTest::newRow("multiplier") << "txt_MtrUMhoMult"
                                    << "Meter Proportional uMho Multiplier";
        QTest::newRow("reading") << "txt_PropUMhos"
                                 << "Proportional uMhos";
        QTest::newRow("true gm") << "txt_TrueGm"
                                 << "True Gm";
    }

    void boxesAreNamedByTheirCaptions() {
        QFETCH(QString, box);
        QFETCH(QString, accessibleName);
        FormFixture f;
        QCOMPARE(f.Box(qPrintable(box))->accessibleName(), accessibleName);
    }

    // The window shows the model's start-up record: every box, button, the
    // default button and the focus; the stepper rests in the middle.
    void theFormShowsTheStartUpRecord() {
        FormFixture f;
        QVERIFY(f.active);
        const FormRecord startUp = FormModel::StartUpRecord();
        // Walking the enumeration by index includes a box added to the model later, provided its
        // enumerators run from 0 to BoxCount - 1.
        for (std::size_t i = 0; i < BoxCount; ++i) {
            const auto box = static_cast<Box>(i);
            const BoxState& state = startUp[box];
            // Find takes a C string, so the text that ControlName returns must end in a null
            // character.
            const QLineEdit* widget = f.Box(ControlName(box).data());
            QCOMPARE(widget->text(), QString::fromStdString(state.text));
            QCOMPARE(widget->isReadOnly(), state.readOnly);
            // A box that is neither grey nor white is expected in the palette's own base colour,
            // so this follows the desktop's theme instead of a fixed colour.
            const QColor background = state.background == Background::Grey
                                          ? DesktopColour(ReadOutGrey)
                                      : state.background == Background::White
                                          ? DesktopColour(ResultBackground)
                                          : QApplication::palette().color(QPalette::Base);
            QCOMPARE(widget->palette().color(QPalette::Base), background);
            QCOMPARE(widget->palette().color(QPalette::Text),
                     state.redText ? DesktopColour(ResultTextColour)
                                   : QApplication::palette().color(QPalette::Text));
        }
        for (std::size_t i = 0; i < ButtonCount; ++i) {
            const auto button = static_cast<Button>(i);
            const QPushButton* widget = f.Button(ControlName(button).data());
            QCOMPARE(widget->isEnabled(), startUp.Enabled(button));
            QCOMPARE(widget->isDefault(), startUp.defaultButton == button);
            // With autoDefault on, a button that has the focus answers Enter itself, ahead of the
            // form's default button; the Enter test relies on this for CLEAR.
            QVERIFY(widget->autoDefault());
        }
        // QVERIFY leaves the test when it fails, so the next line does not dereference an empty
        // optional.
        QVERIFY(startUp.focus.has_value());
        QCOMPARE(QApplication::focusWidget(), f.Box(ControlName(*startUp.focus).data()));
        QScrollBar* bar = f.Stepper();
        QCOMPARE(bar->orientation(), Qt::Vertical);
        QCOMPARE(bar->minimum(), -32000);
        QCOMPARE(bar->maximum(), 32000);
        QCOMPARE(bar->value(), startUp.stepperValue);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 1);
        QCOMPARE(bar->focusPolicy(), Qt::ClickFocus);  // no tab stop
    }

    void tabVisitsTheEnabledBoxesAndButtons() {
        FormFixture f;
        QVERIFY(f.active);
        // The focus starts in txt_FfTubeGm, so that box comes last: twelve presses make one full
        // lap and cover the step from the last control back to the first. Disabled buttons are
        // absent from the lap.
        const QStringList startUp{"txt_MtrFsGm",  "txt_FsMtrFfTube", "txt_XSwSet",
                                  "txt_Retma65",  "txt_MtrRejVal",   "txt_MtrUMhoMult",
                                  "txt_SigSwSet", "txt_PropUMhos",   "txt_TrueGm",
                                  "btn_Start",    "btn_Quit",        "txt_FfTubeGm"};
        QCOMPARE(TabStops(12), startUp);
        // The lap ended in txt_FfTubeGm, so one step back must wrap round to the last stop.
        QCOMPARE(TabStops(1, Qt::ShiftModifier), QStringList{"btn_Quit"});

        f.Start("5000");
        // Puts the focus back where the first lap began, wherever the click on START left it.
        f.Box("txt_FfTubeGm")->setFocus();
        QStringList armed = startUp;
        // START enables two more buttons, so the lap grows from twelve stops to fourteen. Each is
        // inserted in front of its neighbour, and the second position is looked up after the first
        // insertion has shifted the list.
        armed.insert(armed.indexOf("btn_Start"), "btn_GmCalc");
        armed.insert(armed.indexOf("btn_Quit"), "btn_Clear");
        QCOMPARE(TabStops(14), armed);
    }

    void enterClicksTheCurrentDefaultButton() {
        FormFixture f;
        QVERIFY(f.active);
        f.Type("txt_FfTubeGm", "5000");
        // The entry box does not use up Return, so the key goes on to the dialog, which clicks its
        // default button. That is START here; after a successful START it is TRUE GM CALC, as the
        // next step shows.
        QTest::keyClick(f.Box("txt_FfTubeGm"), Qt::Key_Return);
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("4"));  // START

        f.Type("txt_PropUMhos", "1500");
        // The keypad's Enter is a different key code from Return and must do the same. The reading
        // 1500 comes out as 3,000, twice its value.
        QTest::keyClick(f.Box("txt_PropUMhos"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.Text("txt_TrueGm"), QStringLiteral("3,000"));  // TRUE GM CALC

        // On a clicked stepper too; here TRUE GM CALC finds the reading "0".
        QTest::mouseClick(f.Stepper(), Qt::LeftButton, {}, QPoint(8, 3));
        QCOMPARE(QApplication::focusWidget(), f.Stepper());
        QCOMPARE(f.Text("txt_PropUMhos"), QStringLiteral("0"));
        QTest::keyClick(f.Stepper(), Qt::Key_Return);
        QCOMPARE(f.TakeMessages(),
                 QStringList{QStringLiteral("*Proportional uMHos input must be 1-3,000).")});

        // A button that has the focus is clicked itself.
        f.Button("btn_Clear")->setFocus();
        // TRUE GM CALC is still the default, yet Return must reach CLEAR. The emptied X Select box
        // proves which of the two was clicked, and START is the default again afterwards.
        QTest::keyClick(f.Button("btn_Clear"), Qt::Key_Return);
        QCOMPARE(f.Text("txt_XSwSet"), QString());
        QVERIFY(f.Button("btn_Start")->isDefault());
    }

    void escDoesNothing() {
        FormFixture f;
        QVERIFY(f.active);
        // A QDialog by default rejects itself on Esc, which hides it and emits finished. The spy
        // would record that signal, so the test covers both the window and the dialog's result.
        QSignalSpy finished(&f.form, &QDialog::finished);
        f.Type("txt_FfTubeGm", "5000");
        QTest::keyClick(f.Box("txt_FfTubeGm"), Qt::Key_Escape);
        // Sent to the form directly as well, so the result does not depend on what the line edit
        // does with the key.
        QTest::keyClick(&f.form, Qt::Key_Escape);
        QVERIFY(f.form.isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(f.Text("txt_FfTubeGm"), QStringLiteral("5000"));
        QCOMPARE(f.TakeMessages(), QStringList());
    }

    void aLockedReadOutCanBeCopiedButNotChanged() {
        FormFixture f;
        f.Start("5000");
        QLineEdit* fullScale = f.Box("txt_MtrFsGm");
        // The box is read-only, not disabled: it takes the focus and lets its text be selected,
        // while typing and Backspace leave the 6,000 that START computed from 5000.
        fullScale->setFocus();
        QTest::keyClicks(fullScale, "9");
        QTest::keyClick(fullScale, Qt::Key_Backspace);
        QCOMPARE(fullScale->text(), QStringLiteral("6,000"));
        // Standard key sequences stand for whatever keys the platform uses for them. Copying
        // replaces the current contents of the clipboard.
        QTest::keySequence(fullScale, QKeySequence::SelectAll);
        QTest::keySequence(fullScale, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("6,000"));
    }

    void messagesUseAModalBoxWithOneOkButtonAndNoIcon() {
        // No message handler is set in this mode, so the form opens its own box.
        FormFixture f(FormFixture::Messages::MessageBox);
        QVERIFY(f.active);
        QLineEdit* entry = f.Box("txt_FfTubeGm");
        QTest::keyClicks(entry, "abc");
        // Must come before the click, which does not return while the modal box is open. The
        // watchdog's timer keeps firing in the box's own event loop, records the box there and
        // presses OK.
        f.watchdog.ExpectMessageBoxes();
        f.Click("btn_Start");
        QCOMPARE(f.watchdog.seen.size(), 1);
        // The box itself is closed by now; this is the copy the watchdog took while it was open.
        const SeenBox& box = f.watchdog.seen.front();
        QCOMPARE(box.title, QStringLiteral("Tessaly"));
        QCOMPARE(box.text, QStringLiteral("Factory Fresh Tube Gm input must be numeric only."));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttonCount, 1);
        QVERIFY(box.modal);
        QCOMPARE(entry->text(), QString());  // emptied once OK was pressed
    }

    // The guard's box opens while the mouse is still down on the arrow; the
    // arrow's auto-repeat must not step behind it and open more boxes.
    void aRefusedArrowClickOpensOneBoxHoweverLongItStaysOpen() {
        FormFixture f(FormFixture::Messages::MessageBox);
        QVERIFY(f.active);
        f.Start("5000");
        // A typed reading that has not been used yet makes the form refuse a step until TRUE GM
        // CALC is clicked.
        f.Type("txt_PropUMhos", "1500");
        QScrollBar* bar = f.Stepper();
        f.watchdog.ExpectMessageBoxes(900, bar);  // longer than the auto-repeat's first delay
        // Returns only after the watchdog has answered the box, about 900 ms later, with the mouse
        // button still down as far as the bar knows.
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(8, 3));
        // Gives an auto-repeat that was left running time to fire before the button is let go; it
        // would open a second box and raise the count checked below.
        QTest::qWait(200);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(8, 3));
        QCOMPARE(f.watchdog.seen.size(), 1);
        QCOMPARE(f.watchdog.seen.front().text, QStringLiteral("*Must Click TRUE GM CALC."));
        // The refused step leaves no trace: the bar is back at its resting value and the X Select
        // setting is the one START chose.
        QCOMPARE(bar->value(), 0);
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("4"));
    }

    // The program as main runs it: the form's close box ends the run with
    // status 0, and so does QUIT.
    void theCloseBoxEndsTheProgram() {
        // The status tells the endings apart: 0 means that closing the form ended the event loop,
        // 99 that the five-second limit did.
        QCOMPARE(RunProgramAndThen([](MainForm& form) { form.close(); }), 0);
    }

    void quitEndsTheProgram() {
        // There is no FormFixture here, because the form belongs to RunProgram; its controls are
        // found by name on the form that is passed in. Return clicks START first, so QUIT is tried
        // on a form with results in it and not on an untouched one.
        const int status = RunProgramAndThen([](MainForm& form) {
            QTest::keyClicks(form.findChild<QLineEdit*>("txt_FfTubeGm"), "5000");
            QTest::keyClick(form.findChild<QLineEdit*>("txt_FfTubeGm"), Qt::Key_Return);
            QTest::mouseClick(form.findChild<QPushButton*>("btn_Quit"), Qt::LeftButton);
        });
        QCOMPARE(status, 0);
    }
};

}  // namespace tessaly::test

// Supplies main and the QApplication that qApp refers to. The class uses Q_OBJECT in a source
// file, so the .moc include has to come after its definition.
QTEST_MAIN(tessaly::test::FormWindowTest)
#include "form_window_test.moc"
