// Korvelin: reads the command line, opens the SDL window and sound (or, with
// --terminal, the terminal it was started from), then runs the dialogue on
// them. Ends with status 0 when the user leaves or closes the window; 2 for a
// wrong command line; 111, 222 or 1 when sound or window can't be set up, 1
// when --terminal finds no terminal or the help or version can't be written,
// saying why in one line on standard error.
// Everything SDL is in a module loaded only when the window or the sound is
// needed: a terminal start maps none of SDL's libraries.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "korvelin/command_line.hpp"
#include "korvelin/dialogue.hpp"
#include "korvelin/sdl_module_loading.hpp"
#include "korvelin/terminal/terminal_platform.hpp"

namespace {

// Without a sound device (or the module that plays on it) the terminal's
// bell stands in for the tone.
[[noreturn]] void RunInTerminal() {
    korvelin::TerminalPlatformOpening opening =
        korvelin::OpenTerminalPlatform([]() -> std::unique_ptr<korvelin::ToneOutput> {
            std::string whyNoSound;  // the bell says enough
            const korvelin::SdlModule* sdl = korvelin::LoadSdlModule(whyNoSound);
            return sdl != nullptr ? sdl->openTone() : nullptr;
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

// The help or the version on standard output; one that can't be written
// whole (a full disk) is a failure, said on standard error.
int PrintAnswer(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "korvelin: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char* argv[]) {
    const korvelin::CommandLine commandLine =
        korvelin::ParseCommandLine(argc, argv, std::getenv("KORVELIN_SCALE"));
    switch (commandLine.action) {
        case korvelin::CommandLineAction::ShowHelp:
            return PrintAnswer(korvelin::HelpText());
        case korvelin::CommandLineAction::ShowVersion:
            return PrintAnswer(korvelin::VersionText());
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

    std::string whyNoModule;
    const korvelin::SdlModule* sdl = korvelin::LoadSdlModule(whyNoModule);
    korvelin::WindowOpening opening =
        sdl != nullptr ? sdl->openWindow(commandLine.options.scale)
                       : korvelin::WindowOpening{nullptr, korvelin::ExitNoWindow,
                                                 "cannot open the window: " + whyNoModule};
    if (!opening.platform) {
        std::fprintf(stderr, "korvelin: %s%s\n", opening.message.c_str(),
                     opening.exitStatus == korvelin::ExitNoWindow ? TerminalSuggestion() : "");
        return opening.exitStatus;
    }
    korvelin::RunDialogue(*opening.platform);
}
