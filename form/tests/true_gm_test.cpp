// The meter reading: the reading key, TRUE GM CALC and CLEAR.
#include "box_colours.hpp"
#include "form_fixture.hpp"

#include <QApplication>

namespace tessaly::test {

namespace {

const QString NotNumeric = QStringLiteral("Proportional uMhos input must be numeric only.");
const QString OutOfRange = QStringLiteral("*Proportional uMHos input must be 1-3,000).");

// The boxes that CLEAR must leave empty, grey and read-only. The reading box belongs to them, as
// it takes input only while a tube is set up; the entry box does not.
const char* const ReadOuts[] = {"txt_Retma65",  "txt_MtrFsGm",     "txt_FsMtrFfTube",
                                "txt_XSwSet",   "txt_MtrUMhoMult", "txt_MtrRejVal",
                                "txt_SigSwSet", "txt_PropUMhos",   "txt_TrueGm"};

}  // namespace

class TrueGmTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseEnglishNumbers(); }

    // Keys that type or edit the reading disable START; keys that leave its
    // text alone do not.
    void aTypedKeyDisablesStart_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("disables");
        QTest::newRow("digit") << int(Qt::Key_1) << int(Qt::NoModifier) << true;
        QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << true;
        // START leaves the box empty, so Backspace, Delete and Ctrl+A change no text here and
        // still disable START: the key itself counts, not a change of the text.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << true;
        QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << true;
        QTest::newRow("control key") << int(Qt::Key_A) << int(Qt::ControlModifier) << true;
        QTest::newRow("esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
    }

    void aTypedKeyDisablesStart() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, disables);
        FormFixture f;
        f.Start("5000");
        QTest::keyClick(f.Box("txt_PropUMhos"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.Button("btn_Start")->isEnabled(), !disables);
        // TRUE GM CALC has to stay enabled, as converting the reading is the way to get START back
        // without losing the tube.
        QVERIFY(f.Button("btn_GmCalc")->isEnabled());
    }

    void aReadingPutInWithoutKeysLeavesStartEnabled() {
        FormFixture f;
        f.Start("5000");
        // setText sends no key event, so START is not disabled; it then relies on its own check
        // for a pending reading.
        f.Box("txt_PropUMhos")->setText("1500");
        QVERIFY(f.Button("btn_Start")->isEnabled());
    }

    // The reading box waits for START: keys typed there before it change
    // nothing, so START cannot be lost before the first tube.
    void theReadingBoxIsReadOnlyUntilStart() {
        FormFixture f;
        f.Type("txt_PropUMhos", "12");
        QCOMPARE(f.Text("txt_PropUMhos"), QString());
        QVERIFY(f.Button("btn_Start")->isEnabled());
        f.Start("5000");
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("4"));
        f.Type("txt_PropUMhos", "12");
        QCOMPARE(f.Text("txt_PropUMhos"), QStringLiteral("12"));

        f.Click("btn_Clear");
        // CLEAR has to restore the read-only state along with the texts, or the 7 typed next would
        // disable START with no tube to convert it for.
        QVERIFY(f.Box("txt_PropUMhos")->isReadOnly());
        f.Type("txt_PropUMhos", "7");
        QCOMPARE(f.Text("txt_PropUMhos"), QString());
        QVERIFY(f.Button("btn_Start")->isEnabled());
    }

    // The view shows the model's answer to a reading: one row for each way
    // a reading ends (the model's tests hold the whole table).
    void readings_data() {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("message");  // empty: converted
        QTest::addColumn<QString>("readingAfter");
        QTest::addColumn<QString>("trueGm");
        QTest::newRow("converted") << "1500"
                                   << ""
                                   << "1500"
                                   << "3,000";
        // One above the limit of 3,000. The text stays in the box, whereas one that is not numeric
        // is emptied.
        QTest::newRow("out of range, left") << "3001" << OutOfRange << "3001"
                                            << "";
        QTest::newRow("empty") << "" << OutOfRange << ""
                               << "";
        // A fraction counts as not numeric, although 1500.5 lies between 1 and 3,000.
        QTest::newRow("not numeric, emptied") << "1500.5" << NotNumeric << ""
                                              << "";
    }

    void readings() {
        QFETCH(QString, reading);
        QFETCH(QString, message);
        QFETCH(QString, readingAfter);
        QFETCH(QString, trueGm);
        FormFixture f;
        f.Start("5000");  // multiplier 2.0000
        // A true Gm on the form: a refused reading must not stay beside it.
        f.Type("txt_PropUMhos", "1000");
        f.Click("btn_GmCalc");
        QCOMPARE(f.Text("txt_TrueGm"), QStringLiteral("2,000"));
        // Typing disables START, and a refusal does not enable it again. The row with the empty
        // reading types no key, so START is still enabled from the conversion of 1000 before it,
        // which is why that refused row expects it enabled.
        f.Type("txt_PropUMhos", reading);
        f.Click("btn_GmCalc");
        const bool converted = message.isEmpty();
        QCOMPARE(f.TakeMessages(), converted ? QStringList() : QStringList{message});
        QCOMPARE(f.Text("txt_PropUMhos"), readingAfter);
        QCOMPARE(f.Text("txt_TrueGm"), trueGm);
        QCOMPARE(f.Box("txt_TrueGm")->palette().color(QPalette::Base),
                 converted ? DesktopColour(ResultBackground) : DesktopColour(ReadOutGrey));
        // A refused reading keeps the form waiting for it.
        QCOMPARE(f.Button("btn_Start")->isEnabled(), converted || reading.isEmpty());
        QVERIFY(f.Button("btn_GmCalc")->isDefault());
    }

    void theMultiplierIsTakenAsShown_data() {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("trueGm");
        // 1669 x 0.1429 = 238.5001; the exact 1/7 would give 238.
        QTest::newRow("1669") << "1669"
                              << "239";
        // 3 x 0.1429 rounds to 0: the box stays empty, though white.
        QTest::newRow("3") << "3"
                           << "";
    }

    void theMultiplierIsTakenAsShown() {
        QFETCH(QString, reading);
        QFETCH(QString, trueGm);
        FormFixture f;
        f.Start("400");
        // Both rows depend on this figure: the multiplier for 400 is 1/7, shown rounded to four
        // decimals. With the exact value, 1669 would give 238.43 and so 238.
        QCOMPARE(f.Text("txt_MtrUMhoMult"), QStringLiteral("0.1429"));
        f.Type("txt_PropUMhos", reading);
        f.Click("btn_GmCalc");
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(f.Text("txt_TrueGm"), trueGm);
        // The colour, not the text, tells that the conversion took place: a refused reading would
        // leave this box empty as well, but grey.
        QCOMPARE(f.Box("txt_TrueGm")->palette().color(QPalette::Base),
                 DesktopColour(ResultBackground));
        QCOMPARE(f.Box("txt_TrueGm")->palette().color(QPalette::Text),
                 DesktopColour(ResultTextColour));
    }

    void aConvertedReadingReadiesTheNextTube() {
        FormFixture f;
        // Without an active window focusWidget() is null, and the focus check below would fail for
        // no fault of the form.
        QVERIFY(f.active);
        f.Start("5000");
        f.Type("txt_PropUMhos", "1500");
        QVERIFY(!f.Button("btn_Start")->isEnabled());
        QTest::keyClick(f.Box("txt_PropUMhos"), Qt::Key_Return);  // the default button
        QCOMPARE(f.Text("txt_TrueGm"), QStringLiteral("3,000"));
        QVERIFY(f.Button("btn_Start")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.Box("txt_FfTubeGm"));
        // Still the default: Enter converts the reading again.
        QVERIFY(f.Button("btn_GmCalc")->isDefault());
        // Put in without keys, so START stays enabled. Return in the entry box still converts,
        // 1000 x 2.0000 = 2,000, and does not set up a tube.
        f.Box("txt_PropUMhos")->setText("1000");
        QTest::keyClick(f.Box("txt_FfTubeGm"), Qt::Key_Return);
        QCOMPARE(f.Text("txt_TrueGm"), QStringLiteral("2,000"));
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("4"));
        // The arrows go on although the reading is still there.
        f.Stepper()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // The 1000 was converted too, so it is not pending: the guard lets the step pass, and the
        // step replaces it by 0.
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("5"));
        QCOMPARE(f.Text("txt_PropUMhos"), QStringLiteral("0"));
        QCOMPARE(f.Text("txt_TrueGm"), QString());
        QCOMPARE(f.Box("txt_TrueGm")->palette().color(QPalette::Base), DesktopColour(ReadOutGrey));
    }

    // Typed in the locale's own digits, a reading counts as in ASCII digits:
    // it is converted, and while pending it holds the arrows.
    void aReadingInTheLocaleDigitsIsConverted() {
        // Has to come before the form is built, since widgets and QLocale objects take the default
        // locale as they are constructed. The inner block destroys the form before English is put
        // back.
        QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
        {
            FormFixture f;
            f.Box("txt_FfTubeGm")->setText(QStringLiteral("\u0665\u0660\u0660\u0660"));  // 5000
            f.Click("btn_Start");
            QCOMPARE(f.Text("txt_MtrUMhoMult"),
                     QStringLiteral("\u0662\u066B\u0660\u0660\u0660\u0660"));
            // Keys that yield the digits, as an Arabic keyboard sends them.
            QLineEdit* reading = f.Box("txt_PropUMhos");
            reading->setFocus();
            for (const QChar digit : QStringLiteral("\u0661\u0665\u0660\u0660")) {  // 1500
                // The digit travels only in the event's text; a check for the key codes of 0 to 9
                // would miss it and leave START enabled.
                QTest::sendKeyEvent(QTest::Click, reading, Qt::Key_unknown, QString(digit),
                                    Qt::NoModifier);
            }
            QVERIFY(!f.Button("btn_Start")->isEnabled());
            // Shows that the guard reads these digits as a number. Were they taken for letters,
            // the step would pass and write 0 over the reading.
            f.Stepper()->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(f.TakeMessages(), QStringList{QStringLiteral("*Must Click TRUE GM CALC.")});
            QCOMPARE(f.Stepper()->value(), 0);
            f.Click("btn_GmCalc");
            QCOMPARE(f.TakeMessages(), QStringList());
            // 1500 x 2.0000 = 3000, with U+066C as the group sign.
            QCOMPARE(f.Text("txt_TrueGm"), QStringLiteral("\u0663\u066C\u0660\u0660\u0660"));
        }
        UseEnglishNumbers();
    }

    void afterAnArrowStepTheReadingMustBeTypedAgain() {
        FormFixture f;
        f.Start("5000");
        f.Stepper()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        f.Click("btn_GmCalc");
        // The step left 0 in the reading box. For the guard that is no reading, but for TRUE GM
        // CALC it is a number below the smallest allowed, 1, so it is refused and stays in the box
        // as 3001 does.
        QCOMPARE(f.TakeMessages(), QStringList{OutOfRange});
        QCOMPARE(f.Text("txt_PropUMhos"), QStringLiteral("0"));
    }

    void clearReturnsToTheStartUpState() {
        FormFixture f;
        // Taken from the untouched form, as the reference for the entry box after CLEAR.
        const QColor entryBackground = f.Box("txt_FfTubeGm")->palette().color(QPalette::Base);
        f.Start("5000");
        f.Type("txt_PropUMhos", "1500");
        // Converts first, so that CLEAR meets a filled true Gm box, and the focus and default
        // button as a conversion leaves them.
        f.Click("btn_GmCalc");
        f.Click("btn_Clear");
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(f.Text("txt_FfTubeGm"), QString());
        QCOMPARE(f.Box("txt_FfTubeGm")->palette().color(QPalette::Base), entryBackground);
        for (const char* name : ReadOuts) {
            QCOMPARE(f.Text(name), QString());
            QCOMPARE(f.Box(name)->palette().color(QPalette::Base), DesktopColour(ReadOutGrey));
            QVERIFY2(f.Box(name)->isReadOnly(), name);
        }
        QVERIFY(!f.Button("btn_GmCalc")->isEnabled());
        QVERIFY(!f.Button("btn_Clear")->isEnabled());
        QVERIFY(f.Button("btn_Start")->isEnabled());
        QVERIFY(f.Button("btn_Start")->isDefault());
        QVERIFY(!f.Button("btn_GmCalc")->isDefault());
        QCOMPARE(QApplication::focusWidget(), f.Box("txt_FfTubeGm"));
        QCOMPARE(f.Stepper()->value(), 0);

        // Then the form works as after program start; Enter clicks START.
        f.Type("txt_FfTubeGm", "1000");
        QTest::keyClick(f.Box("txt_FfTubeGm"), Qt::Key_Return);
        QCOMPARE(ReadOutTexts(f), (QStringList{"5", "2", "1,200", "83", "650", "1,625", "0.4000"}));
        f.Type("txt_PropUMhos", "1000");
        f.Click("btn_GmCalc");
        // 1000 x 0.4000, the new tube's multiplier of 1,200 / 3,000; the old 2.0000 would give
        // 2,000.
        QCOMPARE(f.Text("txt_TrueGm"), QStringLiteral("400"));
    }

    void clearForgetsTheTube() {
        FormFixture f;
        f.Start("5000");
        f.Type("txt_PropUMhos", "1500");
        f.Click("btn_Clear");  // no guard: CLEAR always works
        QCOMPARE(f.TakeMessages(), QStringList());
        // No message follows: the pending 1500 went with the tube, so START's guard has nothing to
        // hold. X Select 5 belongs to 1000; 5000 gave 4.
        f.Start("1000");
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("5"));
    }
};

}  // namespace tessaly::test

QTEST_MAIN(tessaly::test::TrueGmTest)
#include "true_gm_test.moc"
