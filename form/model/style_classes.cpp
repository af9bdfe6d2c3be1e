/*
 * Turns a control's state into a space-separated class list, a fixed word first and its state
 * after it.
 */
#include "style_classes.hpp"

namespace tessaly {

std::string BoxClasses(const BoxState& state) {
    std::string classes = "box";
    switch (state.background) {
        case Background::Grey:
            classes += " grey";
            break;
        case Background::White:
            classes += " white";
            break;
        case Background::Entry:
            break;
    }
    // Comes after the background, so an armed box gives "box white red".
    if (state.redText) {
        classes += " red";
    }
    return classes;
}

std::string ButtonClasses(bool isDefault) {
    return isDefault ? "button default" : "button";
}

}  // namespace tessaly
