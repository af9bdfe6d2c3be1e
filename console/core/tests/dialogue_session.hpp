// One run of the whole dialogue on scripted keys, for tests that look at the
// screens it leaves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "korvelin/dialogue.hpp"
#include "scripted_platform.hpp"

namespace korvelin::test_support {

// Runs the dialogue on the keys until it ends (by its own exit, or because
// the keys ran out while it waited for another).
struct DialogueSession {
    explicit DialogueSession(std::string_view keys) {
        platform.QueueKeys(keys);
        try {
            RunDialogue(platform);
        } catch (const ProgramEnded& ended) {
            exitedByProgram = ended.byExitProgram;
        }
    }
    const ScreenBuffer& Screen() const { return platform.LastScreen(); }
    std::string Row(int row) const { return RowText(Screen(), row); }
    std::size_t Beeps() const { return platform.Beeps().size(); }

    ScriptedPlatform platform;
    bool exitedByProgram = false;
};

}  // namespace korvelin::test_support
