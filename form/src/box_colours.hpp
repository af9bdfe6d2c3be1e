// Background and text colours of the form's text boxes.
#pragma once

#include <QColor>

class QWidget;

namespace tessaly {

inline constexpr QColor ResultTextColour{255, 0, 0};
inline constexpr QColor ResultBackground{255, 255, 255};

// The read-outs' grey: the desktop's colour for the border of an active
// window. Qt has no border role; the active window's own background is the
// nearest, and shares the border's shade on the classic desktops.
[[nodiscard]] QColor ReadOutGrey();

void SetBackground(QWidget* box, const QColor& colour);
void SetTextColour(QWidget* box, const QColor& colour);

}  // namespace tessaly
