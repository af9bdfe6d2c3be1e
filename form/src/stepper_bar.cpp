#include "stepper_bar.hpp"

#include "stepper_accessible.hpp"

namespace tessaly {

StepperBar::StepperBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    // Before anything asks for the bar's accessible side, which is then kept.
    static const bool installed = [] {
        InstallStepperAccessibility();
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace tessaly
