// The X Select stepper: a vertical scroll bar whose arrows step a setting.
#pragma once

#include <QScrollBar>
#include <QWheelEvent>

namespace tessaly {

class StepperBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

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
