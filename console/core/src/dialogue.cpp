/*
 * Runs the conversation from the introduction to the exit: read a Gm, compute the switch settings
 * and figures, show them, then loop on the menu. One calc::TubeSetup holds the current tube; reads
 * write into it, calc recomputes it and the results block prints from it. Choice 3 returns to the
 * outer loop for a new tube. The program ends only through ExitProgram, called here or by the
 * platform during a wait.
 */
#include "korvelin/dialogue.hpp"

#include <calc/tube_setup.hpp>
#include <string>
#include <string_view>

#include "korvelin/line_input.hpp"
#include "korvelin/text_screen.hpp"

namespace korvelin {
inline namespace suspendable_in_a_wait {  // see text_screen.hpp
namespace {

// Each introduction paragraph is laid out for 80 columns: the runs of blanks
// inside it make it wrap exactly between words.
constexpr std::string_view Banner =
    "TT-1B SETUP AND Gm COMPUTATION PROGRAM                    KORVELIN";
// In the first paragraph "switch" ends in column 76, so the four blanks after it bring "settings"
// to column 1 of the next row. A change of wording needs the blanks counted again.
constexpr std::string_view IntroductionParagraphs[] = {
    "This program allows the user to compute proper TT-1B X Select and SIG switch    settings "
    "for most tubes.  The user is first prompted to enter the tube factory- fresh Gm value.  "
    "The program then computes recommended X Select and SIG switch",
    "settings.  It also computes the tube RETMA 65% reject point (R.P.) Gm, meter    full-scale "
    "Gm, tube reject point meter indication, meter full-scale Gm, factory-fresh tube Gm as a "
    "percentage of meter full-scale, and the Proportional Micro-",
    "mho multiplier that converts the meter reading to actual Gm.  An action menu is then "
    "presented that allows the user to specify different X Select or SIG switch values if "
    "desired.",
};

constexpr std::string_view ContinuePrompt =
    "*PRESS <RET> TO CONTINUE OR ENTER <X> TO EXIT TO WINDOWS  ";
// The range here is only text; RunOneTube checks against calc::MinFfTubeGm and calc::MaxFfTubeGm,
// so the two must be kept in step.
constexpr std::string_view GmPrompt = "*ENTER FACTORY-FRESH TUBE Gm (375-48,000 uMHOs)  ";
constexpr std::string_view MenuLines[] = {
    "*** ACTION MENU ***",
    " 1) ENTER NEW X SELECT SETTING (0.5/1/2/3/4/5/6/7/8)",
    " 2) ENTER NEW SIG SWITCH SETTING (1/2/4/8)",
    " 3) DO ANOTHER RUN (different tube type)",
    " 4) EXIT TO WINDOWS",
};
constexpr std::string_view MenuPrompt = "*ENTER <1-4> FROM ABOVE  ";
constexpr std::string_view XSelectPrompt = "*ENTER NEW X SELECT SETTING (0.5/1/2/3/4/5/6/7/8) ";
constexpr std::string_view SigPrompt = "*ENTER NEW SIG SWITCH SETTING (1/2/4/8) ";

constexpr std::string_view MultiplierFormat = "##.###";

constexpr unsigned BrightWhite = 15;
constexpr unsigned Blue = 1;
constexpr calc::EvalPrecision Precision = calc::EvalPrecision::SingleEval;

class Dialogue {
public:
    explicit Dialogue(Platform& platform) : screen_(platform), input_(screen_) {}

    [[noreturn]] void Run() {
        // The colours come before the clear because blanked cells take the current ones: 15 on 1
        // gives attribute 0x1F.
        screen_.SetColors(BrightWhite, Blue);
        screen_.ClearScreen();
        ShowIntroduction();

        const std::string reply = input_.ReadText(ContinuePrompt);
        // Blanks are kept as typed, so only a lone X leaves; any other reply, an empty one
        // included, goes on.
        if (reply == "X" || reply == "x") {
            screen_.ExitProgram();
        }
        screen_.ClearScreen();

        for (;;) {
            RunOneTube();  // returns when the user asks for another run
            screen_.ClearScreen();
        }
    }

private:
    void PrintLine(std::string_view text) {
        screen_.PrintText(text);
        screen_.EndLine();
    }

    void ShowIntroduction() {
        PrintLine(Banner);
        screen_.EndLine();
        for (const std::string_view paragraph : IntroductionParagraphs) {
            PrintLine(paragraph);
        }
        screen_.EndLine();
    }

    // The number brings its own sign position, so 5000 after a label ending in "= " shows two
    // blanks before the digits.
    void PrintResult(std::string_view label, float value) {
        screen_.PrintText(label);
        screen_.PrintNumber(value);
        screen_.EndLine();
    }

    // Rounding happens only on the way to the screen; nothing is written back, so later
    // recomputation starts from the unrounded figures.
    void PrintResultsBlock() {
        PrintResult("**FACTORY-FRESH TUBE Gm = ", setup_.FfTubeGm);
        PrintResult("**65% RETMA TUBE REJECT POINT Gm = ", calc::RoundHalfUp(setup_.Retma65));
        PrintResult("**X SELECT SWITCH SETTING = ", setup_.XXSwSet);
        PrintResult("**SIG SWITCH SETTING = ", setup_.SigSwSet);
        PrintResult("**METER FULL-SCALE Gm = ", calc::RoundHalfUp(setup_.MtrFsGm));
        PrintResult("**TUBE REJECT POINT METER INDICATION = ", calc::RoundHalfUp(setup_.MtrRejVal));
        PrintResult("**FACTORY-FRESH TUBE Gm % FULL-SCALE METER INDICATION = ",
                    calc::RoundHalfUp(setup_.FsMtrFfTube));
        screen_.PrintText("**PROPORTIONAL uMHO MULTIPLIER = ");
        // PrintFormatted ends the line itself, so no EndLine follows. The format has room for two
        // digits before the point; 100 would show as "%100.000".
        screen_.PrintFormatted(MultiplierFormat, setup_.MtrUMhoMult);
    }

    void ShowMenu() {
        for (const std::string_view line : MenuLines) {
            PrintLine(line);
        }
    }

    // One tube: Gm prompt, results and the menu until choice 3.
    void RunOneTube() {
        for (;;) {
            setup_.FfTubeGm = input_.ReadNumber(GmPrompt);
            // Line input guarantees a number but not its range, and an empty entry arrives here as
            // 0.
            if (setup_.FfTubeGm >= calc::MinFfTubeGm && setup_.FfTubeGm <= calc::MaxFfTubeGm) {
                break;
            }
            screen_.SoundBeep();
        }
        screen_.EndLine();
        // Replaces the whole setup from the Gm alone, so switch positions chosen for the previous
        // tube do not carry over.
        setup_ = calc::ComputeSetup(setup_.FfTubeGm, Precision, false);
        PrintResultsBlock();
        screen_.EndLine();

        for (;;) {
            ShowMenu();
            const std::string reply = ReadMenuChoice();
            if (reply == "3") {
                return;
            }
            if (reply == "4") {
                screen_.ExitProgram();
            }
            // The results are shown again above the switch prompt, still with the old figures, and
            // once more after the override with the new ones.
            screen_.ClearScreen();
            PrintResultsBlock();
            // ReadMenuChoice returns only "1" to "4", and 3 and 4 are dealt with above, so the
            // else branch is choice 2.
            if (reply == "1") {
                OverrideSwitch(XSelectPrompt, &calc::TubeSetup::XXSwSet, calc::IsXSelectPosition);
            } else {
                OverrideSwitch(SigPrompt, &calc::TubeSetup::SigSwSet, calc::IsSigPosition);
            }
            screen_.ClearScreen();
            PrintResultsBlock();
            screen_.EndLine();
        }
    }

    // Asks for a menu choice until the reply is exactly one of "1" to "4"
    // (a beep and the prompt again otherwise).
    std::string ReadMenuChoice() {
        for (;;) {
            std::string reply = input_.ReadText(MenuPrompt);
            if (reply == "1" || reply == "2" || reply == "3" || reply == "4") {
                return reply;
            }
            screen_.SoundBeep();
        }
    }

    // Asks for a switch position until the reply is one (a beep and the
    // prompt again after a blank line otherwise), then recomputes the figures
    // with the other switch where it was.
    void OverrideSwitch(std::string_view prompt, float calc::TubeSetup::*position,
                        bool (*isPosition)(float)) {
        // Each reply is stored through the member pointer before it is checked. A refused value is
        // overwritten by the next read, so ComputeDerived runs only once the position is valid.
        for (;;) {
            screen_.EndLine();
            setup_.*position = input_.ReadNumber(prompt);
            if (isPosition(setup_.*position)) {
                break;
            }
            screen_.SoundBeep();
        }
        setup_ = calc::ComputeDerived(setup_, Precision);
    }

    // input_ keeps a reference to screen_, so screen_ must be declared first to be constructed
    // before it and destroyed after it.
    TextScreen screen_;
    LineInput input_;
    calc::TubeSetup setup_{};
};

}  // namespace

void RunDialogue(Platform& platform) {
    Dialogue dialogue(platform);
    dialogue.Run();
}

}  // namespace suspendable_in_a_wait
}  // namespace korvelin
