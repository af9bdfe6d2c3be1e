/*
 * A vertical scroll bar whose range and steps the constructor leaves at Qt's defaults.
 */
#include "stepper_bar.hpp"

namespace tessaly {

StepperBar::StepperBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

}  // namespace tessaly
