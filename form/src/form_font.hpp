// The one font of the main form and all its controls.
#pragma once

#include <QFont>

namespace tessaly {

inline constexpr int FormFontPixelSize = 13;  // 9.75 points at 96 dots per inch
inline constexpr int FallbackStretch = QFont::SemiCondensed;

// Bold, 13 pixels: "MS Sans Serif" where installed, otherwise the system's
// sans-serif font, narrowed to about the preferred face's width.
[[nodiscard]] QFont FormFont();

}  // namespace tessaly
