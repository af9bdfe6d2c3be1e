/*
 * Offers the SDL window and tone as a table of two functions, reached through one exported
 * function.
 */
#include "korvelin/sdl/sdl_module.hpp"

#include "korvelin/sdl/sdl_platform.hpp"
#include "korvelin/sdl/sdl_tone_output.hpp"

namespace {

korvelin::WindowOpening OpenWindow(korvelin::WindowScale scale) {
    korvelin::SdlPlatformOpening opening = korvelin::OpenSdlPlatform(scale);
    return {std::move(opening.platform), opening.exitStatus, std::move(opening.message)};
}

std::unique_ptr<korvelin::ToneOutput> OpenTone() {
    std::string whyNoSound;  // the terminal's bell says enough
    return korvelin::SdlToneOutput::Open(whyNoSound);
}

constexpr korvelin::SdlModule Module{.openWindow = OpenWindow, .openTone = OpenTone};

}  // namespace

// C linkage keeps the name unmangled, so it can be looked up as written. The table is static:
// callers must not free it.
extern "C" __attribute__((visibility("default"))) const korvelin::SdlModule* korvelin_sdl_module() {
    return &Module;
}
