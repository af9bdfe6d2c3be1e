// The program's icon, drawn at run time.
#pragma once

#include <QIcon>
#include <QImage>

namespace tessaly {

// What the small window of an icon shows: the form's white client area, or
// the console program's blue character screen with lines of white text.
enum class IconFace { Form, Console };

// One image of the icon, size x size pixels: a small window seen in
// perspective, with a white client area, a cyan title strip, a black outline
// and a grey drop shadow at the lower right.
[[nodiscard]] QImage DrawIconImage(int size, IconFace face = IconFace::Form);

// The icon with its 16 x 16 and 32 x 32 images.
[[nodiscard]] QIcon AppIcon();

}  // namespace tessaly
