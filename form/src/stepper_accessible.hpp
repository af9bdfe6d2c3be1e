// The X Select stepper as assistive technology sees it. A scroll bar's own
// accessible side offers its raw value (-32000 to 32000, always 0 at rest)
// and the actions Increase and Decrease, which on this bar do the opposite
// of what their names say to the X Select setting. The stepper instead
// offers the actions Up and Down, which act as clicks on its arrows.
#pragma once

namespace tessaly {

// Installs the accessible side for every StepperBar made from now on.
void InstallStepperAccessibility();

}  // namespace tessaly
