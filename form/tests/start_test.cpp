// START: validation of the factory-fresh Gm, the figures shown, the arming of
// the form and the pending-reading guard.
#include "box_colours.hpp"
#include "form_fixture.hpp"

#include <QApplication>

namespace tessaly::test {

namespace {
const QString NotNumeric = QStringLiteral("Factory Fresh Tube Gm input must be numeric only.");
const QString OutOfRange = QStringLiteral("*Factory-Fresh Tube Gm input must be 375-48,000.");
const QString MustClick = QStringLiteral("*Must Click TRUE GM CALC.");
}  // namespace

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseEnglishNumbers(); }

    // The view shows the model's answer to an entry: one row for each way
    // an entry ends (the model's tests hold the whole table).
    void entries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::addColumn<QString>("entryAfter");
        QTest::addColumn<QString>("xSelectAfter");

        QTest::newRow("accepted") << " 5000 "
                                  << ""
                                  << " 5000 "
                                  << "4";
        QTest::newRow("out of range, emptied") << "374" << OutOfRange << ""
                                               << "";
        QTest::newRow("empty, left") << "" << OutOfRange << ""
                                     << "";
        QTest::newRow("not numeric, emptied") << "5,000" << NotNumeric << ""
                                              << "";
    }

    void entries() {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QFETCH(QString, entryAfter);
        QFETCH(QString, xSelectAfter);
        FormFixture f;
        f.Start(entry);
        QCOMPARE(f.TakeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f.Text("txt_FfTubeGm"), entryAfter);
        QCOMPARE(f.Text("txt_XSwSet"), xSelectAfter);
        // A refused entry leaves the form as it was: not armed.
        QCOMPARE(f.Button("btn_GmCalc")->isEnabled(), message.isEmpty());
        QCOMPARE(f.Button("btn_Start")->isDefault(), !message.isEmpty());
    }

    void startArmsTheFormForTheMeterReading() {
        FormFixture f;
        QVERIFY(f.active);
        f.Start("5000");
        for (const char* name : {"txt_Retma65", "txt_MtrFsGm", "txt_FsMtrFfTube", "txt_XSwSet",
                                 "txt_MtrUMhoMult", "txt_MtrRejVal", "txt_SigSwSet"}) {
            QCOMPARE(f.Box(name)->palette().color(QPalette::Text), DesktopColour(ResultTextColour));
            QCOMPARE(f.Box(name)->palette().color(QPalette::Base), DesktopColour(ResultBackground));
            QVERIFY(f.Box(name)->isReadOnly());
        }
        QLineEdit* reading = f.Box("txt_PropUMhos");
        QVERIFY(!reading->isReadOnly());
        QCOMPARE(reading->palette().color(QPalette::Base), DesktopColour(ResultBackground));
        QCOMPARE(reading->text(), QString());
        QCOMPARE(QApplication::focusWidget(), reading);
        QCOMPARE(f.Text("txt_TrueGm"), QString());
        QCOMPARE(f.Box("txt_TrueGm")->palette().color(QPalette::Base), DesktopColour(ReadOutGrey));
        QVERIFY(f.Button("btn_GmCalc")->isEnabled());
        QVERIFY(f.Button("btn_Clear")->isEnabled());
        QVERIFY(f.Button("btn_Start")->isEnabled());
        QVERIFY(f.Button("btn_GmCalc")->isDefault());
        QVERIFY(!f.Button("btn_Start")->isDefault());
        // START shows the full-scale figure without the arrows' trailing space.
        QCOMPARE(f.Text("txt_MtrFsGm"), QStringLiteral("6,000"));
    }

    void aNewStartReplacesTheTube() {
        FormFixture f;
        f.Start("5000");
        f.Start("1000");
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(ReadOutTexts(f), (QStringList{"5", "2", "1,200", "83", "650", "1,625", "0.4000"}));
    }

    // A reading that reached the box without the keyboard (pasted with the
    // mouse) leaves START enabled; the guard still stops it.
    void guardStopsStartWhileAReadingIsPending_data() {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("refused");
        QTest::newRow("reading") << "1500" << true;
        QTest::newRow("letters") << "abc" << false;
    }

    void guardStopsStartWhileAReadingIsPending() {
        QFETCH(QString, reading);
        QFETCH(bool, refused);
        FormFixture f;
        f.Start("5000");
        f.Box("txt_PropUMhos")->setText(reading);
        f.Start("1000");
        QCOMPARE(f.TakeMessages(), refused ? QStringList{MustClick} : QStringList());
        QCOMPARE(f.Text("txt_XSwSet"), refused ? QStringLiteral("4") : QStringLiteral("5"));
        QCOMPARE(f.Text("txt_FfTubeGm"), QStringLiteral("1000"));
        QCOMPARE(f.Text("txt_PropUMhos"), refused ? reading : QString());
    }

    void guardIsOffBeforeStart() {
        FormFixture f;
        f.Box("txt_PropUMhos")->setText("1500");
        f.Start("5000");
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("4"));
    }

    // A refused Gm is not kept: an arrow step afterwards computes from the
    // tube last accepted, beside that tube's RETMA figure.
    void refusedGmLeavesTheLastAcceptedTube() {
        FormFixture f;
        f.Start("5000");
        f.Start("374");
        QCOMPARE(f.TakeMessages(), QStringList{OutOfRange});
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("4"));  // read-outs keep the tube
        f.Stepper()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(ReadOutTexts(f),
                 (QStringList{"5", "8", "4,800 ", "104", "3,250", "2,031", "1.6000"}));
    }

    void figuresFollowTheUsersLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        {
            FormFixture f;
            f.Start("48000");
            QCOMPARE(ReadOutTexts(f),
                     (QStringList{"0,5", "8", "48.000", "100", "31.200", "1.950", "16,0000"}));
            f.Type("txt_PropUMhos", "1500");
            f.Click("btn_GmCalc");
            QCOMPARE(f.TakeMessages(), QStringList());
            QCOMPARE(f.Text("txt_TrueGm"), QStringLiteral("24.000"));
        }
        UseEnglishNumbers();
    }
};

}  // namespace tessaly::test

QTEST_MAIN(tessaly::test::StartTest)
#include "start_test.moc"
