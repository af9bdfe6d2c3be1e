// The program's icon, drawn at run time.
#pragma once

#include <QIcon>
#include <QImage>

namespace tessaly {

// One image of the icon, size x size pixels: a small window seen in
// perspective, with a white client area, a cyan title strip, a black outline
// and a grey drop shadow at the lower right.
[[nodiscard]] QImage DrawIconImage(int size);

// The icon with its 16 x 16 and 32 x 32 images.
[[nodiscard]] QIcon AppIcon();

}  // namespace tessaly
