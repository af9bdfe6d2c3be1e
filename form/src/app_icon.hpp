// The program's icon on its windows.
#pragma once

#include <QIcon>

namespace tessaly {

// The icon's images at 16, 32 and 48 pixels, rendered from the icon's one
// drawing (icons/tessaly.svg) when building and kept in the resources.
[[nodiscard]] QIcon AppIcon();

}  // namespace tessaly
