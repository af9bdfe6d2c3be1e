// The page around the console program: it shows the frames the program
// draws, collects keys from the keyboard (and text from an on-screen
// keyboard), wakes the program when one arrives, plays the beep, keeps
// screen readers told, and offers to start the program again when it ends.
// The program calls `page`'s methods (web_platform.cpp).
"use strict";

const KorvelinPage = (() => {
  const FrameWidth = 640;
  const FrameHeight = 400;
  const BeepHertz = 783.99;
  const BeepSeconds = 0.2;
  const TextChunk = 60; // characters of typed text handed over at a time

  const main = document.querySelector("main");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const entry = document.getElementById("entry");
  const lines = document.getElementById("lines");
  const ended = document.getElementById("ended");

  // What the program has not taken yet: { kind: 1 key name | 2 typed text,
  // text, control, fed }. The program moves it into its type-ahead buffer
  // of 15: a key press that finds the buffer full is lost, as on a
  // keyboard; keys that are `fed` (text from an on-screen keyboard or a
  // paste) wait there until the program has taken what is before them.
  let inbox = [];
  let wakeProgram = null;
  let running = false;
  let firstFrameDrawn = false;

  function Deliver(kind, text, { control = false, fed = false } = {}) {
    if (!running) {
      return;
    }
    if (kind === 1) {
      inbox.push({ kind, text, control, fed });
    } else {
      // Whole characters at a time, never half of a surrogate pair.
      const characters = Array.from(text);
      for (let at = 0; at < characters.length; at += TextChunk) {
        inbox.push({ kind, text: characters.slice(at, at + TextChunk).join(""), control, fed });
      }
    }
    if (wakeProgram) {
      wakeProgram();
    }
  }

  // Text that arrives as a whole (a paste): Enter for each line end and
  // Tab for each tab, fed to the program key by key.
  function DeliverText(text) {
    for (const part of text.split(/(\r\n|\r|\n|\t)/)) {
      if (part === "\t") {
        Deliver(1, "Tab", { fed: true });
      } else if (part === "\r\n" || part === "\r" || part === "\n") {
        Deliver(1, "Enter", { fed: true });
      } else if (part) {
        Deliver(2, part, { fed: true });
      }
    }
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
  // A triangle of 783.99 Hz at full amplitude for 0.2 s, cut to whole
  // periods so that it stops where the wave crosses zero going up. Without
  // sound the screen flashes once instead.
  function Beep() {
    if (audio && audio.state === "running") {
      const tone = audio.createOscillator();
      tone.type = "triangle";
      tone.frequency.value = BeepHertz;
      tone.connect(audio.destination);
      const start = audio.currentTime;
      tone.start(start);
      tone.stop(start + Math.floor(BeepSeconds * BeepHertz) / BeepHertz);
      return;
    }
    canvas.classList.add("flash");
    setTimeout(() => canvas.classList.remove("flash"), 120);
  }

  // Screen readers: at each prompt, the lines that are new since the last
  // prompt (found past any scrolling) and the prompt go into the live
  // region; while the user types, the entry is the input's value.
  let announced = [];
  let prompt = null; // { row, column } where the entry starts
  function NewLinesFrom(rows) {
    let best = 0;
    for (let shift = 0; shift < announced.length; ++shift) {
      let same = 0;
      while (same + shift < announced.length && rows[same] === announced[same + shift]) {
        ++same;
      }
      best = Math.max(best, same);
    }
    return best;
  }
  function ShowText(text, cursorRow, cursorColumn, reading) {
    const rows = text.split("\n").slice(0, 25).map((row) => row.padEnd(80));
    // A new read: the cursor left the prompt's row, or the text before the
    // entry changed (the screen was cleared or scrolled).
    const promptGone =
      !prompt || cursorRow !== prompt.row || rows[prompt.row - 1].slice(0, prompt.column - 1) !== prompt.text;
    if (reading && promptGone) {
      prompt = { row: cursorRow, column: cursorColumn, text: rows[cursorRow - 1].slice(0, cursorColumn - 1) };
      const fresh = rows.slice(NewLinesFrom(rows), cursorRow).filter((row) => row.trim() !== "");
      lines.replaceChildren(
        ...fresh.map((row) => {
          const line = document.createElement("p");
          line.textContent = row.trimEnd();
          return line;
        }),
      );
      announced = rows;
    } else if (!reading) {
      prompt = null;
    }
    if (!prompt) {
      shownEntry = "";
    } else if (cursorRow === prompt.row) {
      shownEntry = rows[cursorRow - 1].slice(prompt.column - 1, cursorColumn - 1);
    }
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
      Deliver(1, "Backspace", { fed: true });
    }
    if (same < after.length) {
      Deliver(2, after.slice(same).join(""), { fed: true });
    }
    given = entry.value;
  }

  const page = {
    // Pixel rows `top` to `top` + `height` of the frame, as RGBA bytes in
    // the program's memory: the canvas copies them from there.
    draw(bytes, top, height) {
      const rows = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
      context.putImageData(new ImageData(rows, FrameWidth, height), 0, top);
      if (!firstFrameDrawn) {
        firstFrameDrawn = true;
        performance.mark("first-frame"); // for bench/measure-web
      }
    },
    showText: ShowText,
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
    takeInput(write) {
      const item = inbox.shift();
      if (!item) {
        return 0;
      }
      write(item.text);
      return item.kind | (item.control ? 4 : 0) | (item.fed ? 8 : 0);
    },
    beep: Beep,
    ended() {
      running = false;
      wakeProgram = null;
      lines.replaceChildren();
      WebShell.ShowEnded(ended, Run);
    },
  };

  // Keys the browser keeps for itself: reload, full screen, its tools.
  const BrowserKeys = new Set(["F5", "F11", "F12"]);
  // Keys that paste: the text comes as a paste event.
  function IsPasteKey(event) {
    return (event.ctrlKey && event.key.toLowerCase() === "v") || (event.shiftKey && event.key === "Insert");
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
      Deliver(1, key);
      if (!BrowserKeys.has(key)) {
        event.preventDefault();
      }
    } else if (event.ctrlKey) {
      Deliver(1, key, { control: true });
      event.preventDefault();
    } else {
      Deliver(2, key);
      event.preventDefault(); // no input event for the same character
    }
  }

  function OnBeforeInput(event) {
    // Enter as text (some on-screen keyboards): the key, not a line break.
    if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") {
      event.preventDefault();
      Deliver(1, "Enter", { fed: true });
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
      DeliverText(text);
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

  // The canvas in whole steps of 640 x 400 where they fit, smoothly smaller
  // below that, centred in the seen part of the page.
  function FitScreen() {
    const area = VisibleArea();
    const room = Math.min(area.width / FrameWidth, area.height / FrameHeight);
    const scale = room >= 1 ? Math.floor(room) : room;
    canvas.style.width = `${FrameWidth * scale}px`;
    canvas.style.height = `${FrameHeight * scale}px`;
    main.style.top = `${area.top}px`;
    main.style.height = `${area.height}px`;
  }

  function Run() {
    inbox = [];
    announced = [];
    prompt = null;
    shownEntry = "";
    MirrorEntry();
    running = true;
    entry.focus({ preventScroll: true });
    createKorvelin(WebShell.ProgramOptions({ page }));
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
    canvas.addEventListener("click", () => entry.focus({ preventScroll: true }));
    Run();
  }

  return { Start };
})();
