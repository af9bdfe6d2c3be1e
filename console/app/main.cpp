// Korvelin: reads the command line, opens the SDL window and sound (or, with
// --terminal, the terminal it was started from), then runs the dialogue on
// them. Ends with status 0 when the user leaves or closes the window; 2 for a
// wrong command line; 111, 222 or 1 when sound or window can't be set up, 1
// when --terminal finds no terminal, saying why in one line on standard error.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "korvelin/command_line.hpp"
#include "korvelin/dialogue.hpp"
#include "korvelin/sdl/sdl_platform.hpp"
#include "korvelin/sdl/sdl_tone_output.hpp"
#include "korvelin/terminal/terminal_platform.hpp"

namespace {

// Without a sound device the terminal's bell stands in for the tone.
[[noreturn]] void RunInTerminal() {
    korvelin::TerminalPlatformOpening opening =
        korvelin::OpenTerminalPlatform([]() -> std::unique_ptr<korvelin::ToneOutput> {
            std::string whyNoSound;  // the bell says enough
            return korvelin::SdlToneOutput::Open(whyNoSound);
        });
    if (!opening.platform) {
        std::fprintf(stderr, "korvelin: %s\n", opening.message.c_str());
        std::exit(EXIT_FAILURE);
    }
    korvelin::RunDialogue(*opening.platform);
}

// When the window can't be made, someone at a terminal is told what to run.
const char* TerminalSuggestion() {
    return ::isatty(STDIN_FILENO) != 0 ? "; in this terminal: korvelin --terminal" : "";
}

}  // namespace

int main(int argc, char* argv[]) {
    const korvelin::CommandLine commandLine =
        korvelin::ParseCommandLine(argc, argv, std::getenv("KORVELIN_SCALE"));
    switch (commandLine.action) {
        case korvelin::CommandLineAction::ShowHelp:
            std::fputs(korvelin::HelpText().c_str(), stdout);
            return EXIT_SUCCESS;
        case korvelin::CommandLineAction::ShowVersion:
            std::fputs(korvelin::VersionText().c_str(), stdout);
            return EXIT_SUCCESS;
        case korvelin::CommandLineAction::UsageError:
            std::fprintf(stderr, "korvelin: %s\n%sTry 'korvelin --help' for more information.\n",
                         commandLine.error.c_str(), korvelin::UsageText().c_str());
            return korvelin::ExitUsageError;
        case korvelin::CommandLineAction::Run:
            break;
    }
    if (commandLine.options.terminal) {
        RunInTerminal();
    }

    const korvelin::ScaleChoice scale = commandLine.options.scale;
    korvelin::SdlPlatformOpening opening =
        korvelin::OpenSdlPlatform({.automatic = scale.automatic, .factor = scale.factor});
    if (!opening.platform) {
        std::fprintf(stderr, "korvelin: %s%s\n", opening.message.c_str(),
                     opening.exitStatus == korvelin::ExitNoWindow ? TerminalSuggestion() : "");
        return opening.exitStatus;
    }
    korvelin::RunDialogue(*opening.platform);
}
