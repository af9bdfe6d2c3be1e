// The console program in a browser page: the dialogue on the web platform.
#include "korvelin/dialogue.hpp"
#include "korvelin/web/web_platform.hpp"

int main() {
    korvelin::WebPlatform platform;
    korvelin::RunDialogue(platform);
}
