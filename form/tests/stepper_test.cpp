// The X Select stepper, worked by its arrows and by the Up and Down keys in
// the X Select read-out: one step per click despite the change event that
// the handler raises itself, the ends of the switch, the pending-reading
// guard and the bar's return to rest.
#include "box_colours.hpp"
#include "form_fixture.hpp"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace tessaly::test {

namespace {

const QString MustClick = QStringLiteral("*Must Click TRUE GM CALC.");

// Asks the style where a part of the bar lies, since that differs between styles and with the
// bar's range and position. The option has to be filled by hand because the bar's own
// initStyleOption is protected.
QRect PartOf(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

enum class Arrow { Up, Down };

void ClickArrow(FormFixture& f, Arrow arrow, int times = 1) {
    QScrollBar* bar = f.Stepper();
    // Up is the line-subtract arrow: the bar's value falls while X Select rises, as from 4 to 5.
    const auto part =
        arrow == Arrow::Up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
    for (int i = 0; i < times; ++i) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, part).center());
    }
}

// The two ways to step: a mouse click on an arrow, or the arrow key while
// the X Select read-out has the focus, which stays there.
enum class Way { Mouse, Keys };

void Step(FormFixture& f, Way way, Arrow arrow, int times = 1) {
    if (way == Way::Mouse) {
        ClickArrow(f, arrow, times);
        return;
    }
    QLineEdit* box = f.Box("txt_XSwSet");
    box->setFocus();
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(box, arrow == Arrow::Up ? Qt::Key_Up : Qt::Key_Down);
    }
    // Stepping must not move the focus, or the user's next key would go elsewhere. A failure here
    // leaves only this helper; the calling test is marked failed but runs on.
    QCOMPARE(QApplication::focusWidget(), box);
}

// Adds the column "way" and names rows after it; `rows` adds the rows of one
// way, with the name prefix given.
template <typename AddRows>
void ForBothWays(AddRows rows) {
    // Comes after the test's own columns, so every row has to stream int(way) last. The enums
    // travel as int, which needs no metatype declaration.
    QTest::addColumn<int>("way");
    rows(Way::Mouse, "by mouse: ");
    rows(Way::Keys, "by keys: ");
}

// X Select, full-scale Gm, % FS, reject value, multiplier, RETMA 65 %.
QStringList SteppedFigures(FormFixture& f) {
    // The full-scale figure keeps the trailing space that a step writes and START does not, which
    // lets the tests tell a recomputation from figures left by START.
    return {f.Text("txt_XSwSet"),    f.Text("txt_MtrFsGm"),     f.Text("txt_FsMtrFfTube"),
            f.Text("txt_MtrRejVal"), f.Text("txt_MtrUMhoMult"), f.Text("txt_Retma65")};
}

}  // namespace

// Qt Test runs the private slots as tests, once per row where a slot of the same name with the
// ending _data fills a table. Every test builds its own form, so nothing typed or stepped carries
// over.
class StepperTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseEnglishNumbers(); }

    void eachClickStepsOnceAndRecomputes_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QStringList>("figures");
        // For 5000, START sets X Select 4 with 6,000 full scale. One step up gives 24,000 / 5 =
        // 4,800: 5000 is 104 % of it, the multiplier is 4,800 / 3,000 = 1.6000, and the reject
        // value is 3,250 / 4,800 x 3,000 = 2,031. The RETMA figure stays, being 65 % of the tube's
        // own Gm.
        ForBothWays([](Way way, const QString& prefix) {
            // Above 100 % of full scale is allowed once the user chooses it.
            QTest::newRow(qPrintable(prefix + "5000 up"))
                << "5000" << int(Arrow::Up)
                << QStringList{"5", "4,800 ", "104", "2,031", "1.6000", "3,250"} << int(way);
            QTest::newRow(qPrintable(prefix + "5000 down"))
                << "5000" << int(Arrow::Down)
                << QStringList{"3", "8,000 ", "63", "1,219", "2.6667", "3,250"} << int(way);
            QTest::newRow(qPrintable(prefix + "1 down to 0.5"))
                << "16000" << int(Arrow::Down)
                << QStringList{"0.5", "48,000 ", "33", "650", "16.0000", "10,400"} << int(way);
        });
    }

    // The handler sets the bar back to rest and so runs once more inside
    // itself: the figures show that the click still stepped exactly once.
    void eachClickStepsOnceAndRecomputes() {
        QFETCH(QString, entry);
        QFETCH(int, arrow);
        QFETCH(QStringList, figures);
        QFETCH(int, way);
        FormFixture f;
        f.Start(entry);
        Step(f, Way(way), Arrow(arrow));
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(SteppedFigures(f), figures);
        QCOMPARE(f.Stepper()->value(), 0);
        // A step writes 0 over whatever the reading box held. The guard does not count 0 as
        // pending, so the next step is free.
        QCOMPARE(f.Text("txt_PropUMhos"), QStringLiteral("0"));
        QCOMPARE(f.Text("txt_TrueGm"), QString());
        QCOMPARE(f.Box("txt_TrueGm")->palette().color(QPalette::Base), DesktopColour(ReadOutGrey));
        QCOMPARE(f.Text("txt_SigSwSet"), QStringLiteral("8"));
        QVERIFY(f.Button("btn_GmCalc")->isEnabled());
        QVERIFY(f.Button("btn_GmCalc")->isDefault());
    }

    void arrowKeysStepWhileTheStepperHasTheFocus() {
        FormFixture f;
        f.Start("5000");
        f.Stepper()->setFocus();
        QTest::keyClick(f.Stepper(), Qt::Key_Up);
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("5"));
        QTest::keyClick(f.Stepper(), Qt::Key_Down);
        QTest::keyClick(f.Stepper(), Qt::Key_Down);
        // From 4 up to 5, then down twice to 3: the figures equal those of a single step down, so
        // they do not depend on the path.
        QCOMPARE(SteppedFigures(f), (QStringList{"3", "8,000 ", "63", "1,219", "2.6667", "3,250"}));
        QCOMPARE(f.Stepper()->value(), 0);
    }

    void theEndsOfTheSwitchStayButStillRecompute_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("figures");
        ForBothWays([](Way way, const QString& prefix) {
            // Two clicks up leave the switch at 8, where full scale is 3,000 / 8 = 375. The reject
            // value 1,950 fits the unrounded 65 %, 243.75; the 244 shown would give 1,952.
            QTest::newRow(qPrintable(prefix + "8 up"))
                << "375" << int(Arrow::Up) << 2
                << QStringList{"8", "375 ", "100", "1,950", "0.1250", "244"} << int(way);
            // START already shows 48,000 here; the trailing space is the proof that a step with
            // nowhere to go still recomputed.
            QTest::newRow(qPrintable(prefix + "0.5 down"))
                << "48000" << int(Arrow::Down) << 1
                << QStringList{"0.5", "48,000 ", "100", "1,950", "16.0000", "31,200"} << int(way);
        });
    }

    void theEndsOfTheSwitchStayButStillRecompute() {
        QFETCH(QString, entry);
        QFETCH(int, arrow);
        QFETCH(int, clicks);
        QFETCH(QStringList, figures);
        QFETCH(int, way);
        FormFixture f;
        f.Start(entry);
        Step(f, Way(way), Arrow(arrow), clicks);
        QCOMPARE(SteppedFigures(f), figures);
        QCOMPARE(f.Stepper()->value(), 0);
        QCOMPARE(f.Text("txt_PropUMhos"), QStringLiteral("0"));
        QCOMPARE(f.Text("txt_TrueGm"), QString());
    }

    void guardHoldsTheArrowsWhileAReadingIsPending_data() {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("refused");
        ForBothWays([](Way way, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "reading")) << "1500" << true << int(way);
            QTest::newRow(qPrintable(prefix + "letters")) << "abc" << false << int(way);
            // 0 must not hold the arrows: every step writes it, so the second step in a row would
            // be refused.
            QTest::newRow(qPrintable(prefix + "zero")) << "0" << false << int(way);
        });
    }

    void guardHoldsTheArrowsWhileAReadingIsPending() {
        QFETCH(QString, reading);
        QFETCH(bool, refused);
        QFETCH(int, way);
        FormFixture f;
        f.Start("5000");
        f.Type("txt_PropUMhos", reading);
        Step(f, Way(way), Arrow::Up);
        QCOMPARE(f.TakeMessages(), refused ? QStringList{MustClick} : QStringList());
        QCOMPARE(f.Text("txt_XSwSet"), QString::fromLatin1(refused ? "4" : "5"));
        QCOMPARE(f.Text("txt_PropUMhos"), refused ? reading : QStringLiteral("0"));
        QCOMPARE(f.Stepper()->value(), 0);
    }

    // A refused movement puts the bar back to rest with a single message, so
    // that the first click after TRUE GM CALC steps the way it points.
    void refusedMovementsLeaveTheBarAtRest() {
        FormFixture f;
        f.Start("5000");
        f.Type("txt_PropUMhos", "1500");
        ClickArrow(f, Arrow::Up);
        // Putting the bar back raises another change event while the reading is still pending; it
        // must not bring a second message.
        QCOMPARE(f.TakeMessages(), QStringList{MustClick});
        QCOMPARE(f.Stepper()->value(), 0);
        ClickArrow(f, Arrow::Up);
        QCOMPARE(f.TakeMessages(), QStringList{MustClick});
        QCOMPARE(f.Stepper()->value(), 0);

        f.Click("btn_GmCalc");
        QCOMPARE(f.Text("txt_TrueGm"), QStringLiteral("3,000"));
        // The reading is still in the box but converted, so it is no longer pending. This click
        // goes against the refused ones: a bar left one step off could be brought back to 0 by it,
        // and X Select would stay at 4 instead of reaching 3.
        ClickArrow(f, Arrow::Down);
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("3"));
        QCOMPARE(f.Stepper()->value(), 0);
    }

    void aDragStepsNothingAndReturnsTheBarToRest() {
        FormFixture f;
        f.Start("5000");
        QScrollBar* bar = f.Stepper();
        const QPoint thumb = PartOf(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(bar, thumb + QPoint(0, 3));
        // Checks the premise: the thumb is further from rest than 1, so letting it go is a jump
        // and not the single step of an arrow.
        QVERIFY(qAbs(bar->sliderPosition()) > 1);
        QCOMPARE(bar->value(), 0);  // nothing happens until the thumb is let go
        QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(0, 3));
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(bar->value(), 0);
        // The figures are START's own except for the trailing space: the release recomputed them
        // at X Select 4.
        QCOMPARE(SteppedFigures(f), (QStringList{"4", "6,000 ", "83", "1,625", "2.0000", "3,250"}));
        QCOMPARE(f.Text("txt_PropUMhos"), QStringLiteral("0"));

        ClickArrow(f, Arrow::Up);
        QCOMPARE(f.Text("txt_XSwSet"), QStringLiteral("5"));
    }

    void theWheelDoesNotMoveTheStepper() {
        FormFixture f;
        f.Start("5000");
        f.Type("txt_PropUMhos", "1500");
        // 120 is one notch of a common wheel. The pending reading makes a movement visible: had
        // the bar moved, the guard would have shown its message.
        QWheelEvent wheel(QPointF(8, 20), f.Stepper()->mapToGlobal(QPointF(8, 20)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.Stepper(), &wheel);
        QCOMPARE(f.Stepper()->value(), 0);
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(f.Text("txt_PropUMhos"), QStringLiteral("1500"));
    }

    void withNoTubeSetUpTheArrowsDoNothing() {
        FormFixture f;
        ClickArrow(f, Arrow::Up);
        ClickArrow(f, Arrow::Down);
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(f.Stepper()->value(), 0);
        QCOMPARE(SteppedFigures(f), (QStringList{"", "", "", "", "", ""}));
        // Empty and not 0: without a tube, a click does not even write to the reading box.
        QCOMPARE(f.Text("txt_PropUMhos"), QString());
        QVERIFY(!f.Button("btn_GmCalc")->isEnabled());

        // CLEAR must bring back the same state, not just empty the boxes over a remembered tube.
        f.Start("5000");
        f.Click("btn_Clear");
        ClickArrow(f, Arrow::Up);
        QCOMPARE(f.TakeMessages(), QStringList());
        QCOMPARE(SteppedFigures(f), (QStringList{"", "", "", "", "", ""}));
        QVERIFY(!f.Button("btn_GmCalc")->isEnabled());
    }
};

}  // namespace tessaly::test

QTEST_MAIN(tessaly::test::StepperTest)
#include "stepper_test.moc"
