// The X Select stepper: a vertical scroll bar whose arrows step a setting.
#pragma once

#include <QScrollBar>
#include <QWheelEvent>

namespace tessaly {

class StepperBar : public QScrollBar {
public:
    // Assistive technology sees the bar as a stepper once
    // InstallStepperAccessibility (stepper_accessible.hpp) has run.
    explicit StepperBar(QWidget* parent = nullptr);

    // What a click on the upper and on the lower arrow does: the upper arrow
    // lowers the bar's value by one, the lower arrow raises it.
    void StepUp() { triggerAction(SliderSingleStepSub); }
    void StepDown() { triggerAction(SliderSingleStepAdd); }

    // Stops the auto-repeat that a press on an arrow starts. A handler that
    // opens a modal box while the mouse button is still down calls this, or
    // the bar would keep stepping behind the box.
    void StopRepeat() { setRepeatAction(SliderNoAction); }

protected:
    // The stepper answers its arrows, its track, its thumb and the arrow
    // keys. A wheel turned over it would move it by several positions at
    // once, which steps nothing but resets the meter reading: it is ignored.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

}  // namespace tessaly
