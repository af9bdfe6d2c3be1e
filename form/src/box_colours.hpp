// Background and text colours of the form's text boxes.
#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

namespace tessaly {

// A colour of the layout table (0x00BBGGRR, or with the top bit set a
// desktop colour by index) as Qt's colour. The only desktop colour the form
// uses, an active window's border, has no role in Qt; the active window's
// own background is the nearest and shares its shade on the classic desktops.
[[nodiscard]] QColor DesktopColour(std::uint32_t colour);

void SetBackground(QWidget* box, const QColor& colour);
void SetTextColour(QWidget* box, const QColor& colour);

}  // namespace tessaly
