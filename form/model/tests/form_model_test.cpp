/*
 * Drives a FormModel through the calls the form would make and compares the record it hands back:
 * box texts and colours, enabled buttons, default button, focus and message. The usual path is a
 * tube Gm entry, START, a typed meter reading and TRUE GM CALC, with X Select steps, refusals and
 * Clear branching off it. Worked examples and refusals come from shared tables; the other cases
 * are listed in place. Each test builds its own model, so nothing carries over between tests.
 */
#include "form_model.hpp"

#include "test_locales.hpp"
#include "test_tables.hpp"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace tessaly {
namespace {

constexpr const char* MustClick = "*Must Click TRUE GM CALC.";
constexpr const char* ReadingOutOfRange = "*Proportional uMHos input must be 1-3,000).";

constexpr std::array ResultReadOuts{Box::txt_MtrFsGm, Box::txt_FsMtrFfTube, Box::txt_XSwSet,
                                    Box::txt_Retma65, Box::txt_MtrRejVal,   Box::txt_MtrUMhoMult,
                                    Box::txt_SigSwSet};

// The texts of the seven read-outs in the order of the worked examples:
// X Select, Signal, full-scale Gm, % FS, RETMA 65 %, reject value, multiplier.
std::vector<std::string> ReadOutTexts(const FormRecord& r) {
    // The order must match fields two to eight of a worked_examples.tsv row and the lists written
    // out in the tests below, since whole vectors are compared.
    return {r[Box::txt_XSwSet].text,      r[Box::txt_SigSwSet].text, r[Box::txt_MtrFsGm].text,
            r[Box::txt_FsMtrFfTube].text, r[Box::txt_Retma65].text,  r[Box::txt_MtrRejVal].text,
            r[Box::txt_MtrUMhoMult].text};
}

}  // namespace

// Readable failure messages.
void PrintTo(const BoxState& box, std::ostream* out) {
    *out << test::Escaped(box.text) << " background " << static_cast<int>(box.background)
         << (box.redText ? " red" : "") << (box.readOnly ? " read-only" : "");
}

namespace {

// Replaces the whole entry text, then presses START. The reference comes straight from the model,
// so a test that compares before with after must copy the earlier record.
const FormRecord& Start(FormModel& form, std::string_view entry) {
    form.EditGmEntry(entry);
    return form.Start();
}

// A meter reading typed from the keyboard: each key, then the new text.
const FormRecord& TypeReading(FormModel& form, std::string_view reading) {
    // The key comes first because it is what disables START; EditReading then supplies the
    // complete text, not just the character added.
    form.PressReadingKey(KeyKind::Character);
    return form.EditReading(reading);
}

TEST(FormModel, StartsWithOnlyTheEntryOpenAndStartAsDefault) {
    const FormRecord r = FormModel::StartUpRecord();
    // The start-up record is made without any locale, so a model with Arabic-Indic digits must
    // begin with the same one.
    EXPECT_EQ(FormModel(test::Egyptian()).Record(), r);
    for (std::size_t i = 0; i < BoxCount; ++i) {
        const bool entry = static_cast<Box>(i) == Box::txt_FfTubeGm;
        EXPECT_EQ(r.boxes[i],
                  (BoxState{"", entry ? Background::Entry : Background::Grey, false, !entry}))
            << ControlName(static_cast<Box>(i));
    }
    EXPECT_EQ(r.enabled, (std::array{false, true, false, true}));  // GmCalc, Start, Clear, Quit
    EXPECT_EQ(r.defaultButton, Button::btn_Start);
    EXPECT_EQ(r.focus, Box::txt_FfTubeGm);
    EXPECT_EQ(r.message, "");
    EXPECT_FALSE(r.ends);
}

struct ExampleCase {
    std::string entry;
    std::vector<std::string> readOuts;
};

void PrintTo(const ExampleCase& c, std::ostream* out) {
    *out << test::Escaped(c.entry);
}

std::vector<ExampleCase> WorkedExamples() {
    std::vector<ExampleCase> cases;
    for (const test::TableRow& row : test::ReadTable("worked_examples.tsv", 8)) {
        // ReadTable brings every row to eight fields, so the first is the entry and the rest
        // always make seven read-outs, empty ones included.
        cases.push_back({row[0], {row.begin() + 1, row.end()}});
    }
    return cases;
}

class WorkedExample : public testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExample, ShowsTheSettingsAndFigures) {
    FormModel form;
    const FormRecord& r = Start(form, GetParam().entry);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(ReadOutTexts(r), GetParam().readOuts);
}

INSTANTIATE_TEST_SUITE_P(Entries, WorkedExample, testing::ValuesIn(WorkedExamples()));

// A row of refusals.tsv.
struct RefusalCase {
    std::string text;
    std::string message;
    std::string textAfter;
    std::string locale;
    NumberSymbols symbols;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.locale << " " << test::Escaped(c.text);
}

// The rows of refusals.tsv for the box `box`.
std::vector<RefusalCase> Refusals(Box box) {
    std::vector<RefusalCase> cases;
    for (const test::TableRow& row : test::ReadTable("refusals.tsv", 5)) {
        if (row[0] == ControlName(box)) {
            // The fields come as box, locale, text, message and text after, and are reordered here
            // to fit the struct. A row without its last field expects an empty box, and a locale
            // name unknown to SymbolsOf throws.
            cases.push_back({row[2], row[3], row[4], row[1], test::SymbolsOf(row[1])});
        }
    }
    return cases;
}

class RefusedEntry : public testing::TestWithParam<RefusalCase> {};

// A refused entry changes nothing but the entry: the last tube stays.
TEST_P(RefusedEntry, TellsWhyAndLeavesTheLastTube) {
    FormModel form(GetParam().symbols);
    // A copy, because the second START works on the same model. The test counts on 5000 in ASCII
    // digits being accepted whatever the row's locale.
    const FormRecord before = Start(form, "5000");
    const FormRecord& r = Start(form, GetParam().text);
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_EQ(r[Box::txt_FfTubeGm].text, GetParam().textAfter);
    EXPECT_EQ(ReadOutTexts(r), ReadOutTexts(before));
    EXPECT_EQ(r.enabled, before.enabled);
    EXPECT_EQ(r.defaultButton, before.defaultButton);
    // The accepted START asked for the reading box; a refusal asks for no move of the focus.
    EXPECT_EQ(r.focus, std::nullopt);
    // Later steps compute from this value and not from the entry box, so a refused Gm must not
    // reach it.
    EXPECT_EQ(form.Setup().FfTubeGm, 5000);
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusedEntry, testing::ValuesIn(Refusals(Box::txt_FfTubeGm)));

TEST(FormModel, StartArmsTheFormForTheMeterReading) {
    FormModel form;
    TypeReading(form, "");  // before START the reading box is locked: no effect
    const FormRecord& r = Start(form, "5000");
    for (const Box box : ResultReadOuts) {
        EXPECT_TRUE(r[box].Armed()) << ControlName(box);
        EXPECT_TRUE(r[box].readOnly) << ControlName(box);
    }
    EXPECT_EQ(r[Box::txt_PropUMhos], (BoxState{"", Background::White, false, false}));
    // START arms the seven read-outs but not the result box, which turns white when TRUE GM CALC
    // accepts a reading.
    EXPECT_EQ(r[Box::txt_TrueGm], (BoxState{"", Background::Grey, false, true}));
    EXPECT_EQ(r.enabled, (std::array{true, true, true, true}));
    EXPECT_EQ(r.defaultButton, Button::btn_GmCalc);
    EXPECT_EQ(r.focus, Box::txt_PropUMhos);
    EXPECT_TRUE(form.AwaitingTrueGmCalc());
}

// START and the arrows wait for TRUE GM CALC while the reading box starts
// with a positive number, in ASCII digits or the locale's own.
struct GuardCase {
    const char* locale;
    NumberSymbols symbols;
    const char* reading;
    bool refused;
};

void PrintTo(const GuardCase& c, std::ostream* out) {
    *out << c.locale << " " << test::Escaped(c.reading);
}

class PendingReading : public testing::TestWithParam<GuardCase> {};

TEST_P(PendingReading, HoldsStartAndTheArrows) {
    const GuardCase& c = GetParam();
    FormModel form(c.symbols);
    const FormRecord started = Start(form, "5000");
    TypeReading(form, c.reading);
    const FormRecord& stepped = form.XSelectUp();
    EXPECT_EQ(stepped.message, c.refused ? MustClick : "");
    // The comparison yields a bool: the text is unchanged exactly when the step was refused. An
    // accepted step moves X Select from 4 to 5.
    EXPECT_EQ(stepped[Box::txt_XSwSet].text == started[Box::txt_XSwSet].text, c.refused);
    // Back at 0 whether or not the step was taken, so that the next click again arrives as -1 or
    // 1.
    EXPECT_EQ(stepped.stepperValue, 0);
    // A refused step leaves the reading in place, so it stops START too; an accepted one has reset
    // the reading to zero.
    const FormRecord& restarted = Start(form, "1000");
    EXPECT_EQ(restarted.message, c.refused ? MustClick : "");
    EXPECT_EQ(form.Setup().FfTubeGm, c.refused ? 5000 : 1000);
}

// The sign of the leading number decides: 12abc counts as 12 and holds the form, while abc counts
// as 0 and lets it go, as do 0 and -5. The last two rows are 1500 in Arabic-Indic and Persian
// digits.
INSTANTIATE_TEST_SUITE_P(
    Readings, PendingReading,
    testing::Values(GuardCase{"en_US", test::English(), "1500", true},
                    GuardCase{"en_US", test::English(), "12abc", true},
                    GuardCase{"en_US", test::English(), "abc", false},
                    GuardCase{"en_US", test::English(), "0", false},
                    GuardCase{"en_US", test::English(), "-5", false},
                    GuardCase{"ar_EG", test::Egyptian(), "\u0661\u0665\u0660\u0660", true},
                    GuardCase{"fa_IR", test::Persian(), "\u06F1\u06F5\u06F0\u06F0", true}));

struct KeyCase {
    KeyKind key;
    bool disablesStart;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << static_cast<int>(c.key);
}

class ReadingKey : public testing::TestWithParam<KeyCase> {};

// Keys that type or edit a reading hold START until it is converted; keys
// that leave the text alone (Enter, Tab, Esc, the arrows) do not. Before
// START the box is locked and no key counts.
TEST_P(ReadingKey, DisablesStartWhenItTypesOrEdits) {
    FormModel form;
    EXPECT_TRUE(form.PressReadingKey(GetParam().key).Enabled(Button::btn_Start));
    Start(form, "5000");
    const FormRecord& r = form.PressReadingKey(GetParam().key);
    EXPECT_EQ(r.Enabled(Button::btn_Start), !GetParam().disablesStart);
    EXPECT_TRUE(r.Enabled(Button::btn_GmCalc));
    EXPECT_EQ(r.message, "");
}

INSTANTIATE_TEST_SUITE_P(Keys, ReadingKey,
                         testing::Values(KeyCase{KeyKind::Character, true},
                                         KeyCase{KeyKind::Editing, true},
                                         KeyCase{KeyKind::Navigation, false}));

TEST(FormModel, ATypedReadingDisablesStartUntilConverted) {
    FormModel form;
    Start(form, "5000");
    // The first key disables START, and a further change of the text does not bring it back.
    // GmCalc does, once it accepts the reading; after a refused one START stays off, as
    // RefusedReading checks.
    EXPECT_FALSE(TypeReading(form, "1").Enabled(Button::btn_Start));
    EXPECT_FALSE(form.EditReading("1500").Enabled(Button::btn_Start));
    const FormRecord& r = form.GmCalc();
    EXPECT_TRUE(r.Enabled(Button::btn_Start));
    EXPECT_FALSE(form.AwaitingTrueGmCalc());
}

TEST(FormModel, ArrowsStepOnePositionAndRecompute) {
    FormModel form;
    Start(form, "5000");
    // A text with no number at its start counts as 0, so it does not hold the arrows; 1500 here
    // would.
    TypeReading(form, "abc");
    const FormRecord& up = form.XSelectUp();
    EXPECT_EQ(up.message, "");
    // X Select goes from 4 to 5 and full scale from 6,000 to 4,800. The other figures agree with
    // that: 5000 / 4,800 is 104 %, 65 % of 5000 is 3,250, and 3,250 / 1.6 is 2,031.25, shown as
    // 2,031.
    EXPECT_EQ(ReadOutTexts(up),
              (std::vector<std::string>{"5", "8", "4,800 ", "104", "3,250", "2,031", "1.6000"}));
    EXPECT_EQ(up[Box::txt_PropUMhos].text, "0");
    EXPECT_EQ(up[Box::txt_TrueGm], (BoxState{"", Background::Grey, false, true}));
    EXPECT_TRUE(up[Box::txt_MtrFsGm].Armed());
    EXPECT_EQ(up.focus, std::nullopt);
    EXPECT_EQ(up.defaultButton, Button::btn_GmCalc);
    EXPECT_EQ(form.XSelectDown()[Box::txt_XSwSet].text, "4");
    EXPECT_EQ(form.XSelectDown()[Box::txt_XSwSet].text, "3");
    // The setting the read-out shows, with the tube's Gm and the Signal.
    EXPECT_EQ(form.Setup().XXSwSet, 3);
    EXPECT_EQ(form.Record()[Box::txt_MtrUMhoMult].text, "2.6667");
}

TEST(FormModel, ArrowsStopAtTheEndsButStillRecompute) {
    FormModel form;
    Start(form, "48000");  // X Select 0.5
    form.EditReading("0");
    const FormRecord& down = form.XSelectDown();
    EXPECT_EQ(down[Box::txt_XSwSet].text, "0.5");
    EXPECT_EQ(down[Box::txt_MtrFsGm].text, "48,000 ");
    EXPECT_EQ(down[Box::txt_PropUMhos].text, "0");
    // Eight steps lead from 0.5 to 8, so the last two press against the upper end and must leave
    // the switch there.
    for (int i = 0; i < 10; ++i) {
        form.XSelectUp();
    }
    EXPECT_EQ(form.Record()[Box::txt_XSwSet].text, "8");
    EXPECT_EQ(form.Record()[Box::txt_FsMtrFfTube].text, "1,600");
}

TEST(FormModel, AStepperMovedElsewhereStepsNothing) {
    FormModel form;
    Start(form, "5000");
    // The arrows send -1 and 1. The values here must leave the X Select of 4 and its full scale
    // alone, yet the stepper still returns to 0.
    for (const int value : {0, -2, 2, 5, -32000}) {
        const FormRecord& r = form.MoveXSelect(value);
        EXPECT_EQ(r[Box::txt_XSwSet].text, "4") << value;
        EXPECT_EQ(r[Box::txt_MtrFsGm].text, "6,000 ") << value;
        EXPECT_EQ(r.stepperValue, 0) << value;
    }
}

TEST(FormModel, ArrowsDoNothingWithoutATube) {
    FormModel form;
    const FormRecord before = form.Record();
    // Before START there is no tube to compute from, so the boxes must not change. Clear drops the
    // tube, so the same holds after it.
    EXPECT_EQ(form.XSelectUp().boxes, before.boxes);
    Start(form, "5000");
    const FormRecord cleared = form.Clear();
    EXPECT_EQ(form.XSelectDown().boxes, cleared.boxes);
}

// A refused Gm is not kept: a later step computes from the tube last
// accepted, beside that tube's RETMA figure.
TEST(FormModel, ARefusedGmLeavesTheArrowsOnTheLastTube) {
    FormModel form;
    Start(form, "5000");
    // 374 is refused. Had it been kept, the RETMA read-out after the step would be 65 % of 374, or
    // 243, and not 3,250.
    Start(form, "374");
    EXPECT_EQ(ReadOutTexts(form.XSelectUp()),
              (std::vector<std::string>{"5", "8", "4,800 ", "104", "3,250", "2,031", "1.6000"}));
}

struct TrueGmCase {
    const char* entry;
    const char* reading;
    const char* trueGm;
};

void PrintTo(const TrueGmCase& c, std::ostream* out) {
    *out << c.entry << " " << c.reading;
}

class TrueGm : public testing::TestWithParam<TrueGmCase> {};

TEST_P(TrueGm, MultipliesByTheMultiplierAsShown) {
    const TrueGmCase& c = GetParam();
    FormModel form;
    Start(form, c.entry);
    TypeReading(form, c.reading);
    const FormRecord& r = form.GmCalc();
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r[Box::txt_TrueGm], (BoxState{c.trueGm, Background::White, true, true}));
    EXPECT_EQ(r[Box::txt_PropUMhos].text, c.reading);
    // The focus returns to the entry for the next tube, while TRUE GM CALC stays the default
    // button.
    EXPECT_EQ(r.focus, Box::txt_FfTubeGm);
    EXPECT_EQ(r.defaultButton, Button::btn_GmCalc);
    EXPECT_TRUE(r.Enabled(Button::btn_Start));
}

// For 5000 the multiplier is 2.0000, so 1500 gives 3,000. The readings 1 and 3000 are the two ends
// of the accepted range. Spaces around a reading do not affect the product and stay in the box as
// typed.
INSTANTIATE_TEST_SUITE_P(Readings, TrueGm,
                         testing::Values(TrueGmCase{"5000", "1500", "3,000"},
                                         // 1669 x 0.1429 = 238.5001; the exact 1/7 would give 238.
                                         TrueGmCase{"400", "1669", "239"},
                                         // 0.4287 rounds to 0: the box stays empty, though white.
                                         TrueGmCase{"400", "3", ""}, TrueGmCase{"5000", "1", "2"},
                                         TrueGmCase{"5000", "3000", "6,000"},
                                         TrueGmCase{"5000", " 1500 ", "3,000"}));

class RefusedReading : public testing::TestWithParam<RefusalCase> {};

// The refused reading's true Gm goes: it would stand beside another reading.
TEST_P(RefusedReading, TellsWhyAndEmptiesTheTrueGm) {
    const RefusalCase& c = GetParam();
    FormModel form(c.symbols);
    Start(form, "5000");
    // This reading is converted first, so that there is a true Gm for the refusal to empty.
    TypeReading(form, "1500");
    form.GmCalc();
    TypeReading(form, c.text);
    const FormRecord& r = form.GmCalc();
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r[Box::txt_PropUMhos].text, c.textAfter);
    EXPECT_EQ(r[Box::txt_TrueGm].text, "");
    EXPECT_EQ(r[Box::txt_TrueGm].background, Background::Grey);
    EXPECT_EQ(r.focus, std::nullopt);
    // Typing turned START off, and a refused conversion does not turn it on again.
    EXPECT_FALSE(r.Enabled(Button::btn_Start));
}

INSTANTIATE_TEST_SUITE_P(Readings, RefusedReading, testing::ValuesIn(Refusals(Box::txt_PropUMhos)));

TEST(FormModel, AfterAStepTheReadingIsZeroAndOutOfRange) {
    FormModel form;
    Start(form, "5000");
    // The step writes 0 into the reading box, just below the lowest accepted reading of 1.
    form.XSelectUp();
    EXPECT_EQ(form.GmCalc().message, ReadingOutOfRange);
}

TEST(FormModel, ClearReturnsToTheStartUpStateButKeepsTheRedText) {
    FormModel form;
    const FormRecord startUp = form.Record();
    Start(form, "5000");
    TypeReading(form, "1500");
    form.GmCalc();
    const FormRecord& r = form.Clear();
    for (std::size_t i = 0; i < BoxCount; ++i) {
        BoxState expected = startUp.boxes[i];
        // The colour is copied from the result itself, which leaves it out of this comparison; the
        // check after the loop covers the red text of one box.
        expected.redText = r.boxes[i].redText;
        EXPECT_EQ(r.boxes[i], expected) << ControlName(static_cast<Box>(i));
    }
    EXPECT_TRUE(r[Box::txt_MtrFsGm].redText);
    EXPECT_EQ(r.enabled, startUp.enabled);
    EXPECT_EQ(r.defaultButton, Button::btn_Start);
    EXPECT_EQ(r.focus, Box::txt_FfTubeGm);
    EXPECT_FALSE(form.AwaitingTrueGmCalc());
    EXPECT_EQ(form.Setup(), calc::TubeSetup{});
    // A cleared form takes a new tube as a fresh one would: 1000 / 1,200 is 83 %, 65 % of 1000 is
    // 650, and 650 / 0.4 is 1,625.
    EXPECT_EQ(ReadOutTexts(Start(form, "1000")),
              (std::vector<std::string>{"5", "2", "1,200", "83", "650", "1,625", "0.4000"}));
}

TEST(FormModel, QuitEndsTheProgram) {
    FormModel form;
    EXPECT_TRUE(form.Quit().ends);
}

// Entries, read-outs and readings in a locale with its own digits.
TEST(FormModel, WorksInTheLocaleDigits) {
    FormModel form(test::Egyptian());
    const FormRecord& started = Start(form, "\u0665\u0660\u0660\u0660");  // 5000
    // These read 4, 8, 6,000, 83, 3,250, 1,625 and 2.0000, with U+066C between thousands and
    // U+066B before decimals. The full scale has no trailing space here, unlike the English one
    // for the same tube.
    EXPECT_EQ(ReadOutTexts(started),
              (std::vector<std::string>{"\u0664", "\u0668", "\u0666\u066C\u0660\u0660\u0660",
                                        "\u0668\u0663", "\u0663\u066C\u0662\u0665\u0660",
                                        "\u0661\u066C\u0666\u0662\u0665",
                                        "\u0662\u066B\u0660\u0660\u0660\u0660"}));
    TypeReading(form, "\u0661\u0665\u0660\u0660");  // 1500
    const FormRecord& converted = form.GmCalc();
    EXPECT_EQ(converted.message, "");
    EXPECT_EQ(converted[Box::txt_TrueGm].text, "\u0663\u066C\u0660\u0660\u0660");  // 3,000
    // A step resets the reading to a zero in the same digits.
    EXPECT_EQ(form.XSelectUp()[Box::txt_PropUMhos].text, "\u0660");
    // The zero in Arabic-Indic digits must be read back as 0 and refused like an ASCII one, with
    // the same message.
    EXPECT_EQ(form.GmCalc().message, ReadingOutOfRange);
}

}  // namespace
}  // namespace tessaly
