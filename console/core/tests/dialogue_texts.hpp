// Texts of the dialogue that several tests expect, and a way to put expected
// lines together.
#pragma once

#include <string>
#include <vector>

namespace korvelin::test_support {

// The action menu's lines, as the screen shows them.
inline const std::vector<std::string> Menu = {
    "*** ACTION MENU ***",
    " 1) ENTER NEW X SELECT SETTING (0.5/1/2/3/4/5/6/7/8)",
    " 2) ENTER NEW SIG SWITCH SETTING (1/2/4/8)",
    " 3) DO ANOTHER RUN (different tube type)",
    " 4) EXIT TO WINDOWS",
};

// The parts' lines one after another.
inline std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}  // namespace korvelin::test_support
