// The page around the console program: it shows the frames the program
// draws, collects keys from the keyboard (and text from an on-screen
// keyboard), wakes the program when one arrives, plays the beep, puts what
// the program says a screen reader is to hear into the live region and the
// input, and offers to start the program again when it ends. The program
// calls `page`'s methods (web_platform.cpp), gives the page the frame's
// size, the input codes and the flash's length when it starts, and the
// beep's samples when it beeps.
"use strict";

/* exported KorvelinPage */
const KorvelinPage = (() => {
  const main = document.querySelector("main");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  // The page's own text (the heading, the input and its label, the lines
  // for screen readers) comes once the first screen is shown: the first
  // text on a page has the browser look up its font, and a form control
  // makes it lay the page out as soon as the page is read, both of which
  // would hold that screen back. Until then this block is hidden.
  const pageText = document.getElementById("page-text");
  const entry = document.getElementById("entry");
  const lines = document.getElementById("lines");
  const ended = document.getElementById("ended");

  // What the program gave at its start: { frame: { width, height }, input:
  // the codes of takeInput's result, beep: { flashMilliseconds } }.
  let program = null;

  // What the program has not taken yet: { key: a key name, or text, control,
  // fed }. The program puts it in its key queue: a press from the keyboard
  // may be lost when the program's type-ahead buffer is full, as on a
  // keyboard; what is `fed` (text from an on-screen keyboard or a paste)
  // never is.
  let inbox = [];
  let wakeProgram = null;
  let running = false;
  let firstFrameDrawn = false;
  let linesToAnnounce = null; // lines announced before the page's text is shown

  function Deliver(item) {
    if (!running) {
      return;
    }
    inbox.push(item);
    if (wakeProgram) {
      wakeProgram();
    }
  }
  function DeliverKey(key, { control = false, fed = false } = {}) {
    Deliver({ key, control, fed });
  }
  function DeliverTyped(text, { fed = false } = {}) {
    Deliver({ text, control: false, fed });
  }

  // Sound: an AudioContext can only start from a user gesture.
  let audio = null;
  function UnlockSound() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!audio && Context) {
      audio = new Context();
    }
    if (audio && audio.state === "suspended") {
      audio.resume().catch(() => {});
    }
  }
  // The rate the program makes the beep's samples at: the sound output's,
  // while it plays; 0 without sound.
  function SoundRate() {
    return audio && audio.state === "running" ? Math.round(audio.sampleRate) : 0;
  }
  // Plays the program's samples of the beep (one channel of levels at
  // `rate`, a view into the program's memory that lasts for this call, so
  // they are copied). Without them, or without sound, the screen flashes
  // once instead, for as long as the program says.
  function Beep(samples, rate) {
    if (samples && audio && audio.state === "running") {
      const buffer = audio.createBuffer(1, samples.length, rate);
      buffer.getChannelData(0).set(samples);
      const tone = audio.createBufferSource();
      tone.buffer = buffer;
      tone.connect(audio.destination);
      tone.start();
      return;
    }
    canvas.classList.add("flash");
    setTimeout(() => canvas.classList.remove("flash"), program.beep.flashMilliseconds);
  }

  // Screen readers: at each prompt, the program's new lines (ending with
  // the prompt) go into the live region; while the user types, the entry is
  // the input's value.
  function Announce(text) {
    if (pageText.hidden) {
      linesToAnnounce = text;
      return;
    }
    lines.replaceChildren(
      ...(text ? text.split("\n") : []).map((text) => {
        const line = document.createElement("p");
        line.textContent = text;
        return line;
      }),
    );
  }
  function ShowEntry(text) {
    shownEntry = text;
    MirrorEntry();
  }

  // The input holds the entry that the screen shows, for screen readers
  // and for the on-screen keyboard, which edits it: after each edit the
  // input's old and new values are compared, and the program is given the
  // difference as keys (Backspace back to the first changed character, then
  // the new text), so that each character arrives once whatever the
  // keyboard sends. A composition (an IME, a keyboard with suggestions)
  // shows its growing word in the input; it is taken once, when committed.
  let shownEntry = ""; // the entry on the screen
  let given = ""; // the input's value as far as the program has been given it
  let composing = false;
  function MirrorEntry() {
    if (composing) {
      return; // setting the value would cut the composition short
    }
    if (entry.value !== shownEntry) {
      entry.value = shownEntry;
    }
    given = shownEntry;
  }
  function TakeEdit() {
    const before = Array.from(given);
    const after = Array.from(entry.value);
    let same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) {
      ++same;
    }
    for (let i = same; i < before.length; ++i) {
      DeliverKey("Backspace", { fed: true });
    }
    if (same < after.length) {
      DeliverTyped(after.slice(same).join(""), { fed: true });
    }
    given = entry.value;
  }

  const page = {
    start(given) {
      program = given;
      const { width, height } = program.frame;
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      FitScreen();
    },
    // Pixel rows `top` to `top` + `height` of the frame, as RGBA bytes in
    // the program's memory: the canvas copies them from there.
    draw(bytes, top, height) {
      const rows = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
      context.putImageData(new ImageData(rows, canvas.width, height), 0, top);
      if (!firstFrameDrawn) {
        firstFrameDrawn = true;
        performance.mark("first-frame"); // for bench/measure-web
        requestAnimationFrame(() => setTimeout(ShowPageText)); // once it is shown
      }
    },
    announce: Announce,
    showEntry: ShowEntry,
    waitForInput(milliseconds) {
      if (inbox.length > 0) {
        return Promise.resolve();
      }
      MirrorEntry(); // the program took every key: drop what it refused
      return new Promise((resolve) => {
        const timer = setTimeout(() => {
          wakeProgram = null;
          resolve();
        }, milliseconds);
        wakeProgram = () => {
          wakeProgram = null;
          clearTimeout(timer);
          resolve();
        };
      });
    },
    // Writes the oldest input with `write` and returns its kind and flags;
    // text goes a piece of whole characters at a time (never half of a
    // surrogate pair or of a line end), the rest staying first in line.
    takeInput(write) {
      const { input } = program;
      const item = inbox[0];
      if (!item) {
        return input.nothing;
      }
      const flags = (item.control ? input.control : 0) | (item.fed ? input.fed : 0);
      if (item.key !== undefined) {
        inbox.shift();
        write(item.key);
        return input.keyName | flags;
      }
      const characters = Array.from(item.text);
      let count = Math.min(characters.length, input.textCharacters);
      if (characters[count - 1] === "\r" && characters[count] === "\n" && count > 1) {
        --count; // a line end "\r\n" goes in one piece: it is one Enter
      }
      write(characters.slice(0, count).join(""));
      if (characters.length > count) {
        item.text = characters.slice(count).join("");
      } else {
        inbox.shift();
      }
      return input.typedText | flags;
    },
    soundRate: SoundRate,
    beep: Beep,
    ended() {
      running = false;
      wakeProgram = null;
      Announce("");
      WebShell.ShowEnded(ended, Run);
    },
  };

  // Keys the browser keeps for itself: reload, full screen, its tools.
  const BrowserKeys = new Set(["F5", "F11", "F12"]);
  // Keys that paste, as the program lists them: the browser pastes, and the
  // text comes as a paste event. A modifier a key leaves out may be either.
  function IsPasteKey(event) {
    const held = (wanted, down) => wanted === undefined || wanted === down;
    return (program?.input.pasteKeys ?? []).some(
      ({ key, control, shift }) => key === event.key && held(control, event.ctrlKey) && held(shift, event.shiftKey),
    );
  }

  function OnKeyDown(event) {
    UnlockSound();
    if (!running || event.isComposing || composing || event.metaKey || event.altKey || IsPasteKey(event)) {
      return;
    }
    const { key } = event;
    if (key === "Unidentified" || key === "Process" || key === "Dead") {
      return; // an on-screen keyboard or an IME: the text comes as an input event
    }
    if (key.length > 1) {
      DeliverKey(key);
      if (!BrowserKeys.has(key)) {
        event.preventDefault();
      }
    } else if (event.ctrlKey) {
      DeliverKey(key, { control: true });
      event.preventDefault();
    } else {
      DeliverTyped(key);
      event.preventDefault(); // no input event for the same character
    }
  }

  function OnBeforeInput(event) {
    // Enter as text (some on-screen keyboards): the key, not a line break.
    if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") {
      event.preventDefault();
      DeliverKey("Enter", { fed: true });
    }
  }

  function OnInput(event) {
    if (!composing && !event.isComposing) {
      TakeEdit();
    }
  }

  function OnPaste(event) {
    event.preventDefault();
    const text = event.clipboardData?.getData("text/plain");
    if (running && text) {
      DeliverTyped(text, { fed: true }); // line ends and tabs become keys in the program
    }
  }

  // The part of the page that is seen: the layout viewport (not
  // window.innerWidth, which grows with content wider than a phone), less
  // what an on-screen keyboard covers. Zoomed in by pinching, the user
  // chose to see less: then the screen keeps its place in the page.
  function VisibleArea() {
    const root = document.documentElement;
    const area = { width: root.clientWidth, height: root.clientHeight, top: 0 };
    const viewport = window.visualViewport;
    if (viewport && viewport.scale <= 1.01) {
      area.width = Math.min(area.width, viewport.width);
      area.height = Math.min(area.height, viewport.height);
      area.top = Math.max(0, viewport.offsetTop);
    }
    return area;
  }

  // The canvas in whole steps of the frame's size where they fit, smoothly
  // smaller below that, centred in the seen part of the page; once the
  // program has given the size.
  function FitScreen() {
    if (!program) {
      return;
    }
    const { width, height } = program.frame;
    const area = VisibleArea();
    const room = Math.min(area.width / width, area.height / height);
    const scale = room >= 1 ? Math.floor(room) : room;
    canvas.style.width = `${width * scale}px`;
    canvas.style.height = `${height * scale}px`;
    main.style.top = `${area.top}px`;
    main.style.height = `${area.height}px`;
  }

  // The input has the focus, for screen readers and on-screen keyboards
  // (a keyboard's keys reach the page wherever the focus is). At the page's
  // start it takes the focus once the first screen is shown, with the rest
  // of the page's text.
  function FocusEntry() {
    entry.focus({ preventScroll: true });
  }

  function ShowPageText() {
    pageText.hidden = false;
    if (linesToAnnounce !== null) {
      Announce(linesToAnnounce);
      linesToAnnounce = null;
    }
    FocusEntry();
  }

  function Run() {
    inbox = [];
    shownEntry = "";
    MirrorEntry();
    running = true;
    if (!pageText.hidden) {
      FocusEntry();
    }
    WebShell.LoadProgram()
      .then(() => createKorvelin(WebShell.ProgramOptions({ page })))
      .catch((error) => console.error("Korvelin could not be started:", error));
  }

  function Start() {
    FitScreen();
    window.addEventListener("resize", FitScreen);
    window.visualViewport?.addEventListener("resize", FitScreen);
    window.visualViewport?.addEventListener("scroll", FitScreen);
    document.addEventListener("keydown", OnKeyDown);
    entry.addEventListener("beforeinput", OnBeforeInput);
    entry.addEventListener("input", OnInput);
    entry.addEventListener("compositionstart", () => {
      composing = true;
    });
    entry.addEventListener("compositionend", () => {
      composing = false;
      TakeEdit();
    });
    document.addEventListener("paste", OnPaste);
    for (const gesture of ["pointerup", "click", "touchend"]) {
      document.addEventListener(gesture, UnlockSound);
    }
    // A tap on the screen keeps the focus in the input, which brings up the
    // on-screen keyboard.
    canvas.addEventListener("mousedown", (event) => event.preventDefault());
    canvas.addEventListener("click", FocusEntry);
    Run();
  }

  return { Start };
})();
