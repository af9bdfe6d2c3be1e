// The console program's dialogue: the introduction, the factory-fresh Gm
// prompt, the results block and the action menu with its switch overrides,
// one tube after another.
#pragma once

#include "korvelin/platform.hpp"

namespace korvelin {
inline namespace suspendable_in_a_wait {  // see text_screen.hpp

// Runs the whole dialogue on the platform's screen and keyboard. It never
// returns: the program ends through Platform::ExitProgram when the user
// leaves, or when the window is closed during a wait.
[[noreturn]] void RunDialogue(Platform& platform);

}  // namespace suspendable_in_a_wait
}  // namespace korvelin
