// The style classes that the page's stylesheet draws a control's state by:
// the page's markup gives them for the start-up record, its script for each
// record after it.
#pragma once

#include "form_model.hpp"

#include <string>

namespace tessaly {

// "box", with "grey" or "white" for the background ("box" alone: the
// entry's own background) and "red" for red text.
[[nodiscard]] std::string BoxClasses(const BoxState& state);

// "button", with "default" for the default button.
[[nodiscard]] std::string ButtonClasses(bool isDefault);

}  // namespace tessaly
