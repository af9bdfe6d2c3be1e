// Loads the SDL module from its place relative to the program's own file, so
// that neither the current directory nor LD_LIBRARY_PATH matters.
#pragma once

#include <string>

#include "korvelin/sdl/sdl_module.hpp"

namespace korvelin {

// The module's functions, or nothing with `whyNot` saying why in one line.
// Loaded once and never unloaded: the objects it makes live until exit.
const SdlModule* LoadSdlModule(std::string& whyNot);

}  // namespace korvelin
