// Tessaly's form as a page: binds to the form that the page's HTML holds
// (printed at build time from the model's layout table and start-up record),
// sends each user action to the form model (C++ compiled to WebAssembly) and
// shows the record the model returns. No rule, text or number of the form
// lives here, and no key's meaning: this file only draws, tells the model
// what the user did, does what the model's key table names and shows
// messages.
"use strict";

/* exported TessalyPage */
const TessalyPage = (() => {
  const windowElement = document.getElementById("window");
  const formArea = document.getElementById("form-area");
  const turnNote = document.getElementById("turn-note");
  const client = document.getElementById("client");
  const ended = document.getElementById("ended");
  const messageBox = document.getElementById("message");
  const messageText = document.getElementById("message-text");

  let tessaly = null; // the compiled module
  let form = null; // the model of the running form
  const control = (name) => document.getElementById(name);
  let defaultButton = ""; // the button Enter clicks, as the last record named it
  let symbols = null; // the number symbols of the browser's language

  // The number symbols of the browser's language, as the model reads and
  // writes numbers with them.
  function NumberSymbols() {
    const grouped = new Intl.NumberFormat(undefined, { minimumFractionDigits: 1 });
    const parts = grouped.formatToParts(-12345.5);
    const part = (type) => parts.find((p) => p.type === type)?.value ?? "";
    const plain = new Intl.NumberFormat(undefined, { useGrouping: false });
    return {
      decimal: part("decimal"),
      group: part("group"),
      minus: part("minusSign"),
      digits: Array.from({ length: 10 }, (_, digit) => plain.format(digit)),
    };
  }

  // The page's HTML holds the form, printed at build time from the layout
  // table in the model's start-up record; this binds the user's actions to
  // it. Bound at once, while the page loads, so that an action taken before
  // the program is ready waits for it (Act).
  function BindControls() {
    control("btn_Start").addEventListener("click", () => Act((model) => model.Start()));
    control("btn_GmCalc").addEventListener("click", () => Act((model) => model.GmCalc()));
    control("btn_Clear").addEventListener("click", () => Act((model) => model.Clear()));
    control("btn_Quit").addEventListener("click", () => Act((model) => model.Quit()));

    for (const [className, action] of [
      ["up", (model) => model.XSelectUp()],
      ["down", (model) => model.XSelectDown()],
    ]) {
      const arrow = client.querySelector(`.stepper .${className}`);
      // A click leaves the focus where it was, so Enter keeps clicking
      // the default button.
      arrow.addEventListener("mousedown", (event) => event.preventDefault());
      arrow.addEventListener("click", () => Act(action));
    }

    const gm = control("txt_FfTubeGm");
    gm.addEventListener("input", () => {
      const text = gm.value;
      Act((model) => model.EditGmEntry(text));
    });

    const reading = control("txt_PropUMhos");
    reading.addEventListener("input", () => {
      const text = reading.value;
      Act((model) => model.EditReading(text));
    });
    // Each key pressed in the reading box goes to the model, which decides
    // what it does. Typed and deleted text arrives as beforeinput, also
    // from on-screen keyboards and input methods, which send no usable
    // keydown; pasting, dropping and cutting are no keys. Chords with
    // Ctrl or Meta and the keys that leave the text alone come as keydown.
    // The kinds are the program's, looked up once it is there.
    const Press = (kind) => Act((model) => model.PressReadingKey(tessaly.KeyKind[kind]));
    reading.addEventListener("beforeinput", (event) => {
      if (!/^insertFrom|^deleteBy/.test(event.inputType)) {
        Press(event.inputType.startsWith("insert") ? "Character" : "Editing");
      }
    });
    // Keys whose text, if any, comes as beforeinput.
    const textKeys = ["Backspace", "Delete", "Process", "Unidentified", "Dead"];
    reading.addEventListener("keydown", (event) => {
      const typed = event.key.length === 1 || textKeys.includes(event.key);
      if ((event.ctrlKey || event.metaKey) && event.key.length === 1) {
        Press("Editing");
      } else if (!typed) {
        Press("Navigation");
      }
    });

    client.addEventListener("keydown", FormKey);
  }

  // The browser's names of the keys that the model's key table knows, with
  // the model's names for them (FormKey).
  const modelKeyNames = new Map([
    ["ArrowUp", "Up"],
    ["ArrowDown", "Down"],
    ["Enter", "Enter"],
    ["Escape", "Escape"],
    ["Tab", "Tab"],
  ]);

  // A key the model's key table knows: the model says what it does with the
  // focus where it is, and this does it. A key pressed before the program
  // is ready waits for it, as every action does, and is done then with the
  // focus where it is by that time (a key the model leaves to the control
  // comes too late for the browser then, and does nothing).
  function FormKey(event) {
    const name = modelKeyNames.get(event.key);
    if (name === undefined) {
      return;
    }
    const press = { name, shift: event.shiftKey, ctrl: event.ctrlKey, alt: event.altKey, meta: event.metaKey };
    if (form === null) {
      event.preventDefault();
      waiting.push(() => DoKey(press));
    } else if (DoKey(press)) {
      event.preventDefault();
    }
  }

  // Does what the model's key table names for the key; false for a key
  // that it leaves to the focused control, which the browser then handles.
  function DoKey({ name, ...held }) {
    const focused = document.activeElement;
    const actions = tessaly.KeyAction;
    switch (tessaly.KeyActionFor({ key: tessaly.FormKey[name], ...held }, focused?.id ?? "")) {
      case actions.ControlsOwn:
        return false;
      case actions.StepUp:
        Act((model) => model.XSelectUp());
        break;
      case actions.StepDown:
        Act((model) => model.XSelectDown());
        break;
      case actions.ClickDefault:
        control(defaultButton)?.click();
        break;
      case actions.ClickFocused:
        focused.click();
        break;
      case actions.FocusNext:
        MoveFocus(focused, 1);
        break;
      case actions.FocusPrevious:
        MoveFocus(focused, -1);
        break;
    }
    return true; // and for Nothing, nothing else
  }

  // The focus to the next (step 1) or previous (-1) control in tab order,
  // round from the last to the first and back: the form's boxes and
  // enabled buttons, which the markup holds in tab order. A box's text is
  // selected, as the browser's own Tab does.
  function MoveFocus(from, step) {
    const stops = [...client.querySelectorAll("input, button")].filter(
      (element) => !element.disabled && element.tabIndex >= 0,
    );
    const at = stops.indexOf(from);
    const next = stops[at < 0 && step < 0 ? stops.length - 1 : (at + step + stops.length) % stops.length];
    next.focus();
    if (next instanceof HTMLInputElement) {
      next.select();
    }
  }

  // One user action, a call of the model, then its record onto the page.
  function Act(action) {
    if (form === null) {
      waiting.push(() => Act(action)); // the program is not ready yet
      return;
    }
    if (messageBox.open) {
      return;
    }
    ShowAfterMessage();
    const view = action(form);
    if (view.message) {
      // The message comes first; what the action changed is shown once
      // the message has been read, as on the desktop.
      afterMessage = view;
      messageText.textContent = view.message;
      messageBox.showModal();
    } else {
      Show(view);
    }
  }

  // The record behind a message, shown as soon as OK closes the message.
  // Esc closes it too; its close event comes a moment later, and an action
  // taken in that moment shows the record first, so that no older record
  // follows a newer one.
  let afterMessage = null;
  function ShowAfterMessage() {
    if (afterMessage !== null) {
      const view = afterMessage;
      afterMessage = null;
      Show(view);
    }
  }
  messageBox.addEventListener("close", ShowAfterMessage);
  document.getElementById("message-ok").addEventListener("click", () => {
    messageBox.close();
    ShowAfterMessage();
  });

  // Only what changed is written: an unchanged control is left untouched,
  // so that the browser restyles and repaints no more than it must.
  function Show(view) {
    for (const box of view.boxes) {
      const element = control(box.name);
      if (element.value !== box.text) {
        element.value = box.text;
      }
      if (element.readOnly !== box.readOnly) {
        element.readOnly = box.readOnly;
      }
      if (element.className !== box.classes) {
        element.className = box.classes;
      }
    }
    for (const button of view.buttons) {
      const element = control(button.name);
      if (element.disabled === button.enabled) {
        element.disabled = !button.enabled;
      }
      if (element.className !== button.classes) {
        element.className = button.classes;
      }
    }
    defaultButton = view.defaultButton;
    if (view.focus) {
      control(view.focus)?.focus();
    }
    if (view.ends) {
      End();
    }
  }

  // QUIT: the program ends; a page cannot close its tab, so it says so and
  // offers to start again.
  function End() {
    form.delete();
    form = null;
    windowElement.hidden = true;
    turnNote.hidden = true;
    WebShell.ShowEnded(ended, () => {
      ShowForm();
      Begin();
    });
  }

  // The form again in the model's start-up record, after the end.
  function ShowForm() {
    windowElement.hidden = false;
    FitToPage();
    Show(tessaly.StartUpRecord());
  }

  // A new model for the form; what the user did before it was made goes to
  // it first. The form shows the model's start-up record already.
  const waiting = []; // what the user did before the program was ready, to do then
  let ready;
  const programReady = new Promise((resolve) => {
    ready = resolve;
  });
  function Begin() {
    symbols ??= NumberSymbols();
    form = new tessaly.TessalyForm(symbols);
    defaultButton = form.Record().defaultButton;
    for (const deferred of waiting.splice(0)) {
      deferred();
    }
    ready();
  }

  // The whole form scales to the page's width (and height, so that a phone
  // in landscape shows all of it). Upright, a phone would show it as a thin
  // strip of unreadable text: there it keeps its own size in a box that
  // scrolls sideways, and a note says that turning the screen shows it
  // whole. The page itself never grows wider than the screen, so that the
  // message box and the end notice stay centred on it.
  function FitToPage() {
    if (windowElement.hidden) {
      return;
    }
    const width = windowElement.offsetWidth;
    const height = windowElement.offsetHeight;
    // The root element's client size: the viewport without scroll bars.
    const viewport = document.documentElement;
    const fit = Math.min(viewport.clientWidth / width, viewport.clientHeight / height);
    const upright = viewport.clientHeight > viewport.clientWidth;
    const scale = upright ? Math.max(fit, 1) : fit;
    const scrolls = width * scale > viewport.clientWidth + 0.5;
    windowElement.style.transform = `scale(${scale})`;
    // The form's area takes the scaled size, as the transform leaves the
    // form's own box at its unscaled size; a scrolling form is unscaled.
    formArea.style.width = scrolls ? "" : `${width * scale}px`;
    formArea.style.height = scrolls ? "" : `${height * scale}px`;
    formArea.classList.toggle("scrolls", scrolls);
    turnNote.hidden = !scrolls;
  }

  // Loads the program once the form is on the screen, then makes the
  // form's model. The browser loads its locale data for the first number
  // format it makes, which takes a while: that too is done after the form's
  // first frame, while the program loads.
  async function Start() {
    try {
      await formShown;
      tessaly = await createTessaly(WebShell.ProgramOptions({}));
    } catch (error) {
      console.error("Tessaly could not be started:", error);
      return;
    }
    Begin();
  }

  document.title = document.getElementById("caption").textContent;
  BindControls();
  window.addEventListener("resize", FitToPage);
  // The form is fitted at the start of its first frame, before that frame's
  // layout: fitting it while the page is still being read would lay the
  // page out once more.
  const formShown = new Promise((resolve) => {
    requestAnimationFrame(() => {
      // The start of the frame that shows the form, as the static form's
      // own mark is: for bench/measure-web.
      performance.mark("first-frame");
      FitToPage();
      setTimeout(() => {
        resolve(WebShell.LoadProgram());
        symbols ??= NumberSymbols();
      });
    });
  });

  // `ready`: resolves once the program is there and has taken the actions
  // that waited for it.
  return { Start, ready: programReady };
})();
