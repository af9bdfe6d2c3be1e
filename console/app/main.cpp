// Korvelin: opens the SDL window and sound, then runs the dialogue on them.
// It takes no arguments and ends with status 0 when the user leaves or
// closes the window; 111, 222 or 1 when sound or window can't be set up.
#include "korvelin/dialogue.hpp"
#include "korvelin/sdl/sdl_platform.hpp"

int main(int, char**) {
    korvelin::SdlPlatformOpening opening = korvelin::OpenSdlPlatform();
    if (!opening.platform) {
        return opening.exitStatus;
    }
    korvelin::RunDialogue(*opening.platform);
}
