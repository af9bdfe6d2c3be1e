/*
 * Holds the main form's controls as one constant table and answers questions about it. Small
 * constexpr builders, one for each kind of row, fill the table at compile time. FormControls hands
 * the table out as it stands, ReadingOrder returns pointers into it sorted for a screen reader,
 * and AccessibleName follows a text box's link to its label to make a spoken name. The rows refer
 * to each other by name only, so a control renamed in one place must be renamed wherever it is
 * named.
 */
#include "form_layout.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace tessaly {

namespace {

using enum ControlKind;

// Shared by the entry box, its heading Label1 and the note Label17 below it, so that all three
// show the same tip.
constexpr std::string_view FfTubeGmTip = "Enter published Gm value (from tube manual).";
constexpr std::string_view ReferenceTip = "For reference only.";
// For the label only, which takes no keys; the box has the longer text below.
constexpr std::string_view XSelectTip = "Set TT-1B X-Select switch to this value.";
// The box itself also tells how to step the setting from the keyboard.
constexpr std::string_view XSelectBoxTip =
    "Set TT-1B X-Select switch to this value. The Up and Down arrow keys step it.";
constexpr std::string_view RetmaTip = "RETMA Gm reject value is 65% of published factory-fresh Gm.";
constexpr std::string_view SignalTip = "Set TT-1B Signal switch to this value.";
// The range repeats the limits GmCalc tests, MinPropUMhos and MaxPropUMhos in the form model, and
// the guide's step 5 states it too. A change of the limits has to reach all of these texts.
constexpr std::string_view PropUMhosTip = "TT-1B Gm meter indication (1-3000).";
constexpr std::string_view TrueGmTip =
    "Calculated tube Gm (based on entered Proportional uMhos value).";

// Builders for each kind of row; every field left out keeps its default.
constexpr ControlRow Control(ControlKind kind, std::string_view name, int tabIndex,
                             TwipRect twips) {
    ControlRow control;
    control.kind = kind;
    control.name = name;
    control.tabIndex = tabIndex;
    control.twips = twips;
    return control;
}

// `captionLabel` must be the exact name of another row, as "Label4" is for txt_XSwSet:
// AccessibleName looks it up by text, and a name that matches no row leaves the box without a
// spoken name. The box's own name must also equal its entry in the form model's BoxNames, since
// the key table finds the focused control by that text.
constexpr ControlRow TextField(std::string_view name, int tabIndex, TwipRect twips,
                               std::string_view toolTip, std::string_view captionLabel) {
    ControlRow control = Control(TextBox, name, tabIndex, twips);
    control.toolTip = toolTip;
    control.captionLabel = captionLabel;
    return control;
}

constexpr ControlRow Caption(std::string_view name, int tabIndex, TwipRect twips,
                             std::string_view caption, std::string_view toolTip) {
    ControlRow control = Control(Label, name, tabIndex, twips);
    control.caption = caption;
    control.toolTip = toolTip;
    return control;
}

// The left and top of a guide line count from the frame's corner, not the form's: Label11 at 120,
// 480 belongs to a frame that itself starts at 9840, 240.
constexpr ControlRow GuideLine(std::string_view name, int tabIndex, TwipRect twips,
                               std::string_view caption, std::string_view toolTip = {}) {
    ControlRow control = Caption(name, tabIndex, twips, caption, toolTip);
    // Marks the frame as the parent, and makes ReadingOrder sort the line by position instead of
    // tab index.
    control.inFrame = true;
    return control;
}

// The kind set here is what lets the key table recognise a focused button, so that Enter clicks
// that button and not the default one.
constexpr ControlRow Button(std::string_view name, int tabIndex, TwipRect twips,
                            std::string_view caption, std::string_view toolTip) {
    ControlRow control = Control(PushButton, name, tabIndex, twips);
    control.caption = caption;
    control.toolTip = toolTip;
    return control;
}

// The frame is not marked inFrame itself: ReadingOrder must meet it among the outer controls to
// know where its lines go.
constexpr ControlRow GroupFrame(std::string_view name, int tabIndex, TwipRect twips,
                                std::string_view caption) {
    ControlRow control = Control(Frame, name, tabIndex, twips);
    control.caption = caption;
    return control;
}

// clang-format off
constexpr std::array Controls{
    TextField("txt_FfTubeGm", 0, {360, 600, 2415, 375}, FfTubeGmTip, "Label1"),
    TextField("txt_MtrFsGm", 1, {360, 2160, 2415, 375}, ReferenceTip, "Label2"),
    TextField("txt_FsMtrFfTube", 2, {360, 3720, 2415, 375},
              "75-90% if possible; otherwise 50-100%.", "Label3"),
    TextField("txt_XSwSet", 3, {360, 5280, 2415, 375}, XSelectBoxTip, "Label4"),
    TextField("txt_Retma65", 4, {3600, 600, 2415, 375}, RetmaTip, "Label5"),
    TextField("txt_MtrRejVal", 5, {3600, 2160, 2415, 375}, ReferenceTip, "Label6"),
    TextField("txt_MtrUMhoMult", 6, {3600, 3720, 2415, 375}, ReferenceTip, "Label7"),
    TextField("txt_SigSwSet", 7, {3600, 5280, 2415, 375}, SignalTip, "Label8"),
    TextField("txt_PropUMhos", 8, {6840, 600, 2415, 375}, PropUMhosTip, "Label9"),
    TextField("txt_TrueGm", 9, {6840, 2160, 2415, 375}, TrueGmTip, "Label10"),
    Button("btn_GmCalc", 10, {6960, 2760, 2175, 495}, "TRUE GM CALC",
           "Click this button after entering Proportional uMhos."),
    Button("btn_Start", 11, {6960, 3600, 2175, 495}, "START",
           "Click this button to begin calculations after entering Factory-Fresh Tube Gm."),
    Button("btn_Clear", 12, {6960, 4440, 2175, 495}, "CLEAR",
           "Clear all text boxes and return to start-up screen."),
    Button("btn_Quit", 13, {6960, 5160, 2175, 495}, "QUIT", "Close program."),
    Caption("Label1", 14, {360, 240, 2535, 375}, "Factory-Fresh Tube Gm", FfTubeGmTip),
    Caption("Label2", 15, {480, 1800, 2295, 255}, "Meter Full-Scale Gm", ReferenceTip),
    Caption("Label3", 16, {240, 3120, 2775, 495},
            "% FS uMho Meter Reading    for Factory-Fresh Tube",
            "75-90% if possible; otherwise 50-100%"),
    Caption("Label4", 17, {360, 4680, 2535, 495},
            " X-Select Switch Setting     (0.5/1/2/3/4/5/6/7/8 )", XSelectTip),
    Caption("Label5", 18, {3600, 240, 2535, 255}, "RETMA 65% Reject Gm", RetmaTip),
    Caption("Label6", 19, {3840, 1560, 2295, 495}, "Meter Proportional uMho Reject Value",
            ReferenceTip),
    Caption("Label7", 20, {3840, 3120, 2295, 495},
            " Meter Proportional          uMho Multiplier", "For reference only"),
    Caption("Label8", 21, {3720, 4680, 2295, 495},
            "Signal Switch Setting              (1/2/4/8)", SignalTip),
    Caption("Label9", 22, {7080, 240, 2175, 255}, "Proportional uMhos", PropUMhosTip),
    Caption("Label10", 23, {7560, 1800, 1215, 255}, "True Gm", TrueGmTip),
    GroupFrame(GuideFrameName, 24, {9840, 240, 6015, 5415}, "Program Operating Guide"),
    GuideLine("Label11", 25, {120, 480, 5655, 495},
              "1. Enter \"Factory-Fresh Tube Gm\" value (uMhos; from tube manual) then click "
              "\"START\" to begin calculations.",
              "Also note that Factory-Fresh Tube Gm depends upon tube electrode voltages, so "
              "check these carefully."),
    GuideLine("Label12", 26, {120, 1080, 5655, 975},
              "2. Confirm that \"% FS Meter Reading for Factory-Fresh Tube\" is 75-90% (i.e., "
              "close to full-scale). If outside this range, change \"X-Select Switch Setting\"  "
              "(clicking  the Up/Dn arrows) as required for improved result.",
              "Best TT-1B accuracy is achieved when its Proportional uMho meter reading is near "
              "full-scale."),
    GuideLine("Label13", 27, {120, 2160, 5655, 975},
              "3. If 75-90% full-scale reading cannot be obtained,      click the \"X-Select "
              "Switch\" Up/Dn arrows to a value that yields a full-scale reading for highest "
              "obtainable value between 50-100%.",
              "In some cases, this full-scale reading will be as low as 50% and as high as "
              "100%. Even so, good results will still be obtained."),
    GuideLine("Label14", 28, {120, 4080, 5775, 495},
              "5. Enter Proportional uMhos (1-3,000; from TT-1B Gm meter) in \"Proportional "
              "uMhos\" text box."),
    GuideLine("Label16", 29, {120, 5040, 5535, 255},
              "7. Also see ToolTip text for helpful information."),
    Control(Stepper, StepperName, 30, {2880, 5160, 255, 615}),
    GuideLine("Label15", 32, {120, 4680, 5655, 375},
              "6. Click \"TRUE GM CALC\" to compute \"True Gm\"."),
    Caption("Label17", 33, {480, 1080, 2415, 255}, " (From Tube Manual)", FfTubeGmTip),
    Caption("Label18", 34, {7080, 1080, 2175, 255}, "(From TT-1B Meter)", PropUMhosTip),
    GuideLine("Label19", 41, {120, 3240, 5655, 735},
              "4. Set the TT-1B X-Select and Signal switches to the calculated values and "
              "conduct the Proportional uMho measurement."),
};
// clang-format on

}  // namespace

// The span views the constant table, which lives as long as the program, so callers may keep it
// and the text views in its rows.
std::span<const ControlRow> FormControls() {
    return Controls;
}

// Splits the rows into those outside the frame and the guide's lines, sorts each group by its own
// rule and joins them at the frame. The pointers lead into the constant table and stay valid.
std::vector<const ControlRow*> ReadingOrder() {
    std::vector<const ControlRow*> outside;
    std::vector<const ControlRow*> lines;
    for (const ControlRow& row : Controls) {
        (row.inFrame ? lines : outside).push_back(&row);
    }
    // The iterator forms: the libc++ of older Emscripten releases has no
    // ranges algorithms.
    std::stable_sort(outside.begin(), outside.end(), [](const ControlRow* a, const ControlRow* b) {
        return a->tabIndex < b->tabIndex;
    });
    std::stable_sort(lines.begin(), lines.end(), [](const ControlRow* a, const ControlRow* b) {
        // Compares the top first, and the left only where two tops are equal. Tab order would not
        // do here: step 4 (Label19) has tab index 41, after step 7 (Label16) with 29, while their
        // tops, 3240 and 5040, put them in the order of the steps.
        return std::pair(a->twips.top, a->twips.left) < std::pair(b->twips.top, b->twips.left);
    });
    std::vector<const ControlRow*> order;
    for (const ControlRow* row : outside) {
        order.push_back(row);
        if (row->kind == Frame) {
            // All the lines go in here, so the table must hold exactly one frame: with none the
            // lines would be lost, with two they would be read twice. After them the outer
            // controls go on with the stepper, tab index 30.
            order.insert(order.end(), lines.begin(), lines.end());
        }
    }
    return order;
}

std::string AccessibleName(const ControlRow& control) {
    if (control.kind == Stepper) {
        return std::string(StepperAccessibleName);
    }
    // Labels, buttons and the frame give an empty name, as their caption already serves.
    if (control.kind != TextBox) {
        return {};
    }
    // A linear search by name; the first row that matches wins.
    const auto label = std::find_if(Controls.begin(), Controls.end(), [&control](const auto& row) {
        return row.name == control.captionLabel;
    });
    if (label == Controls.end()) {
        return {};
    }
    // Copies the caption and keeps a blank only after a character that is not one. This drops
    // leading blanks and closes the runs that lay out the caption on the form: " X-Select Switch
    // Setting     (0.5/1/2/3/4/5/6/7/8 )" becomes "X-Select Switch Setting (0.5/1/2/3/4/5/6/7/8
    // )", where the single blank before the bracket stays.
    std::string name;
    for (const char c : label->caption) {
        if (c != ' ') {
            name += c;
        } else if (!name.empty() && name.back() != ' ') {
            name += ' ';
        }
    }
    // The loop never leaves two blanks together, so removing one is enough to trim the end.
    if (name.ends_with(' ')) {
        name.pop_back();
    }
    return name;
}

}  // namespace tessaly
