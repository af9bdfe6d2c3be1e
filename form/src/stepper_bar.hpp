// The X Select stepper: a vertical scroll bar whose arrows step a setting.
#pragma once

#include <QScrollBar>

namespace tessaly {

class StepperBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // Stops the auto-repeat that a press on an arrow starts. A handler that
    // opens a modal box while the mouse button is still down calls this, or
    // the bar would keep stepping behind the box.
    void StopRepeat() { setRepeatAction(SliderNoAction); }
};

}  // namespace tessaly
