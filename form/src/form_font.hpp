// The one font of the main form and all its controls, as the layout table
// gives it (FormFontFaces and after).
#pragma once

#include <QFont>

namespace tessaly {

// Bold, 13 pixels: the layout table's first face where it is installed,
// otherwise the system's sans-serif font, narrowed to about the first face's
// width.
[[nodiscard]] QFont FormFont();

}  // namespace tessaly
