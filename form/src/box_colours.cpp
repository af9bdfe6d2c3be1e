#include "box_colours.hpp"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace tessaly {

QColor DesktopColour(std::uint32_t colour) {
    if ((colour & 0x80000000U) != 0) {
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
    }
    return {static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8) & 0xFFU),
            static_cast<int>((colour >> 16) & 0xFFU)};
}

namespace {

void SetRole(QWidget* box, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = box->palette();
    if (palette.color(QPalette::Active, role) == colour &&
        palette.color(QPalette::Inactive, role) == colour) {
        return;  // no repaint for a colour the box already has
    }
    palette.setColor(role, colour);  // every colour group: active or not
    box->setPalette(palette);
}

}  // namespace

void SetBackground(QWidget* box, const QColor& colour) {
    SetRole(box, QPalette::Base, colour);
}

void SetTextColour(QWidget* box, const QColor& colour) {
    SetRole(box, QPalette::Text, colour);
}

}  // namespace tessaly
