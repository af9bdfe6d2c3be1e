// Korvelin: reads the command line, opens the SDL window and sound, then runs
// the dialogue on them. Ends with status 0 when the user leaves or closes the
// window; 2 for a wrong command line; 111, 222 or 1 when sound or window can't
// be set up, saying why in one line on standard error.
#include "korvelin/command_line.hpp"
#include "korvelin/dialogue.hpp"
#include "korvelin/sdl/sdl_platform.hpp"

#include <cstdio>
#include <cstdlib>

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
        std::fputs("korvelin: --terminal is not available yet\n", stderr);
        return EXIT_FAILURE;
    }

    const korvelin::ScaleChoice scale = commandLine.options.scale;
    korvelin::SdlPlatformOpening opening =
        korvelin::OpenSdlPlatform({.automatic = scale.automatic, .factor = scale.factor});
    if (!opening.platform) {
        std::fprintf(stderr, "korvelin: %s\n", opening.message.c_str());
        return opening.exitStatus;
    }
    korvelin::RunDialogue(*opening.platform);
}
