#include "box_colours.hpp"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace tessaly {

QColor ReadOutGrey() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
}

namespace {

void SetRole(QWidget* box, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = box->palette();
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
