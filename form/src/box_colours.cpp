/*
 * Turns layout colours into Qt colours and writes them into one role of a box's palette: Base for
 * the background, Text for the text. Both setters go through SetRole, which compares before it
 * writes.
 */
#include "box_colours.hpp"

#include <form_layout.hpp>

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace tessaly {

QColor DesktopColour(std::uint32_t colour) {
    if (IsDesktopColour(colour)) {
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
    }
    const Rgb rgb = RgbOf(colour);
    return {rgb.red, rgb.green, rgb.blue};
}

namespace {

void SetRole(QWidget* box, QPalette::ColorRole role, const QColor& colour) {
    // A copy: the new colour takes effect only once setPalette hands it back.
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
