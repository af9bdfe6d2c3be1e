"""Tessaly as a screen reader sees it, through AT-SPI.

Run on a session bus with $DISPLAY set (see accessibility_test.sh):
    accessibility_tree.py TESSALY
Starts the program, walks its accessibility tree and compares every
control's role, name and states with the table below; then works the form
through the accessibility interfaces only: types the factory-fresh Gm,
presses START, steps X Select with the stepper's Up and Down actions and
ends with QUIT. Exit status 77 when the accessibility bus cannot start.
"""

import subprocess
import sys
import tempfile
import time

SKIP = 77
TITLE = "TT-1B Setup and Gm Computation Program"
WAIT_SECONDS = 30  # an upper bound only; every wait ends as soon as it can

# The states a screen reader reports that tell how a control can be used,
# in the order the table lists them.
FOCUSABLE, EDITABLE, READ_ONLY, ENABLED, DEFAULT = STATES = (
    "focusable", "editable", "read only", "enabled", "is default")

# (role, name, states) of every control, in the order the tree lists them.
ENTRY = (FOCUSABLE, EDITABLE, ENABLED)
READ_OUT = (FOCUSABLE, EDITABLE, READ_ONLY, ENABLED)
LABEL = (READ_ONLY, ENABLED)
EXPECTED = [
    ("text", "Factory-Fresh Tube Gm", ENTRY),
    ("text", "Meter Full-Scale Gm", READ_OUT),
    ("text", "% FS uMho Meter Reading for Factory-Fresh Tube", READ_OUT),
    ("text", "X-Select Switch Setting (0.5/1/2/3/4/5/6/7/8 )", READ_OUT),
    ("text", "RETMA 65% Reject Gm", READ_OUT),
    ("text", "Meter Proportional uMho Reject Value", READ_OUT),
    ("text", "Meter Proportional uMho Multiplier", READ_OUT),
    ("text", "Signal Switch Setting (1/2/4/8)", READ_OUT),
    ("text", "Proportional uMhos", READ_OUT),
    ("text", "True Gm", READ_OUT),
    ("push button", "TRUE GM CALC", (FOCUSABLE,)),
    ("push button", "START", (FOCUSABLE, ENABLED, DEFAULT)),
    ("push button", "CLEAR", (FOCUSABLE,)),
    ("push button", "QUIT", (FOCUSABLE, ENABLED)),
    ("label", "Factory-Fresh Tube Gm", LABEL),
    ("label", "Meter Full-Scale Gm", LABEL),
    ("label", "% FS uMho Meter Reading    for Factory-Fresh Tube", LABEL),
    ("label", " X-Select Switch Setting     (0.5/1/2/3/4/5/6/7/8 )", LABEL),
    ("label", "RETMA 65% Reject Gm", LABEL),
    ("label", "Meter Proportional uMho Reject Value", LABEL),
    ("label", " Meter Proportional          uMho Multiplier", LABEL),
    ("label", "Signal Switch Setting              (1/2/4/8)", LABEL),
    ("label", "Proportional uMhos", LABEL),
    ("label", "True Gm", LABEL),
    ("panel", "Program Operating Guide", (ENABLED,)),
    ("label", '1. Enter "Factory-Fresh Tube Gm" value (uMhos; from tube manual) then click '
     '"START" to begin calculations.', LABEL),
    ("label", '2. Confirm that "% FS Meter Reading for Factory-Fresh Tube" is 75-90% (i.e., '
     'close to full-scale). If outside this range, change "X-Select Switch Setting"  '
     '(clicking  the Up/Dn arrows) as required for improved result.', LABEL),
    ("label", '3. If 75-90% full-scale reading cannot be obtained,      click the "X-Select '
     'Switch" Up/Dn arrows to a value that yields a full-scale reading for highest '
     'obtainable value between 50-100%.', LABEL),
    ("label", "4. Set the TT-1B X-Select and Signal switches to the calculated values and "
     "conduct the Proportional uMho measurement.", LABEL),
    ("label", '5. Enter Proportional uMhos (1-3,000; from TT-1B Gm meter) in "Proportional '
     'uMhos" text box.', LABEL),
    ("label", '6. Click "TRUE GM CALC" to compute "True Gm".', LABEL),
    ("label", "7. Also see ToolTip text for helpful information.", LABEL),
    ("scroll bar", "X Select Up/Dn arrows", (FOCUSABLE, ENABLED)),
    ("label", " (From Tube Manual)", LABEL),
    ("label", "(From TT-1B Meter)", LABEL),
]


def fail(message):
    print(f"FAIL (accessibility_tree): {message}", file=sys.stderr)
    sys.exit(1)


def accessibility_bus_starts():
    """Asks the session bus for the accessibility bus, which starts it."""
    try:
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True, text=True, timeout=WAIT_SECONDS, check=False)
    except (OSError, subprocess.TimeoutExpired) as error:
        return False, str(error)
    return reply.returncode == 0, reply.stderr.strip()


def wait_for(what, probe):
    """Returns probe()'s first true answer; fails after WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            fail(f"waited {WAIT_SECONDS} s for {what}")
        time.sleep(0.05)


def main():
    program = sys.argv[1]
    started, why = accessibility_bus_starts()
    if not started:
        print(f"SKIP: the accessibility bus did not start ({why}); "
              "no screen reader could see the program", file=sys.stderr)
        return SKIP

    import pyatspi  # pylint: disable=import-outside-toplevel

    # Roles by their AT-SPI constants: the names that clients print for them
    # changed between releases (a push button is "button" in newer ones).
    role_names = {pyatspi.ROLE_TEXT: "text", pyatspi.ROLE_PUSH_BUTTON: "push button",
                  pyatspi.ROLE_LABEL: "label", pyatspi.ROLE_PANEL: "panel",
                  pyatspi.ROLE_SCROLL_BAR: "scroll bar"}

    def role_of(accessible):
        role = accessible.getRole()
        return role_names.get(role, accessible.getRoleName())

    def states_of(accessible):
        shown = {pyatspi.stateToString(s) for s in accessible.getState().getStates()}
        return tuple(state for state in STATES if state in shown)

    def descendants(accessible):
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            yield child
            yield from descendants(child)

    def form_window():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is None:
                continue
            for window_index in range(application.childCount):
                window = application.getChildAtIndex(window_index)
                if window is not None and window.name == TITLE:
                    return window
        return None

    log = tempfile.TemporaryFile(mode="w+")
    tessaly = subprocess.Popen([program], stdin=subprocess.DEVNULL, stdout=log,
                               stderr=subprocess.STDOUT)
    try:
        window = wait_for("the form on the accessibility bus", form_window)
        controls = list(descendants(window))
        seen = [(role_of(c), c.name, states_of(c)) for c in controls]
        if seen != EXPECTED:
            lines = [f"  {role!r}, {name!r}, {states}" for role, name, states in seen]
            fail("the accessibility tree differs; it is:\n" + "\n".join(lines))

        def control(role, name):
            return next(c for c in controls if role_of(c) == role and c.name == name)

        def text_of(role, name):
            return control(role, name).queryText().getText(0, -1)

        def act(accessible, name):
            actions = accessible.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            if name not in names:
                fail(f"{accessible.name!r} has no action {name!r}, only {names}")
            actions.doAction(names.index(name))

        stepper = control("scroll bar", "X Select Up/Dn arrows")
        stepper_actions = stepper.queryAction()
        described = {stepper_actions.getName(i): stepper_actions.getDescription(i)
                     for i in range(stepper_actions.nActions)}
        if described.get("Up") != "Raises X Select one switch position" or \
                described.get("Down") != "Lowers X Select one switch position":
            fail(f"the stepper's actions are {described}")
        if not stepper.description:
            fail("the stepper has no description")

        x_select = "X-Select Switch Setting (0.5/1/2/3/4/5/6/7/8 )"
        percent = "% FS uMho Meter Reading for Factory-Fresh Tube"
        control("text", "Factory-Fresh Tube Gm").queryEditableText().setTextContents("5000")
        act(control("push button", "START"), "Press")
        wait_for("START to show X Select 4", lambda: text_of("text", x_select) == "4")
        act(stepper, "Up")
        wait_for("Up to raise X Select to 5", lambda: text_of("text", x_select) == "5")
        if text_of("text", percent) != "104":
            fail(f"after Up, % FS is {text_of('text', percent)!r}, expected '104'")
        act(stepper, "Down")
        act(stepper, "Down")
        wait_for("Down twice to lower X Select to 3", lambda: text_of("text", x_select) == "3")

        act(control("push button", "QUIT"), "Press")
        status = tessaly.wait(timeout=WAIT_SECONDS)
        if status != 0:
            fail(f"QUIT ended the program with status {status}")
    except (Exception, SystemExit):  # show the program's output with any failure
        if tessaly.poll() is None:
            tessaly.kill()
            tessaly.wait()
        log.seek(0)
        print("--- the program's output:\n" + log.read(), file=sys.stderr)
        raise
    print("accessibility_tree: every control named, the stepper's Up and Down step X Select, "
          "QUIT ended the program")
    return 0


if __name__ == "__main__":
    sys.exit(main())
