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

  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const frame = context.createImageData(FrameWidth, FrameHeight);
  const entry = document.getElementById("entry");
  const lines = document.getElementById("lines");
  const ended = document.getElementById("ended");

  // What the program has not taken yet: { kind: 1 key name | 2 text, text,
  // control }. The program moves it into its type-ahead buffer of 15.
  let inbox = [];
  let wakeProgram = null;
  let running = false;
  let firstFrameDrawn = false;

  function Deliver(kind, text, control = false) {
    if (!running) {
      return;
    }
    if (kind === 1) {
      inbox.push({ kind, text, control });
    } else {
      for (let at = 0; at < text.length; at += TextChunk) {
        inbox.push({ kind, text: text.slice(at, at + TextChunk), control });
      }
    }
    if (wakeProgram) {
      wakeProgram();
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
    if (prompt) {
      entry.value = cursorRow === prompt.row ? rows[cursorRow - 1].slice(prompt.column - 1, cursorColumn - 1) : entry.value;
    } else {
      entry.value = "";
    }
  }

  const page = {
    // Pixel rows `top` to `top` + `height` of the frame, as RGBA bytes.
    draw(bytes, top, height) {
      frame.data.set(bytes, top * FrameWidth * 4);
      context.putImageData(frame, 0, 0, 0, top, FrameWidth, height);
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
      return item.kind | (item.control ? 4 : 0);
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

  function OnKeyDown(event) {
    UnlockSound();
    if (!running || event.isComposing || event.metaKey || event.altKey) {
      return;
    }
    const { key } = event;
    if (key === "Unidentified" || key === "Process" || key === "Dead") {
      return; // an on-screen keyboard: the text comes as an input event
    }
    if (key.length > 1) {
      Deliver(1, key);
      if (!BrowserKeys.has(key)) {
        event.preventDefault();
      }
    } else if (event.ctrlKey) {
      Deliver(1, key, true);
      event.preventDefault();
    } else {
      Deliver(2, key);
      event.preventDefault(); // no input event for the same character
    }
  }

  function OnInput(event) {
    if (event.inputType === "deleteContentBackward") {
      Deliver(1, "Backspace");
    } else if (event.inputType === "insertLineBreak") {
      Deliver(1, "Enter");
    } else if (event.data) {
      Deliver(2, event.data);
    }
  }

  // The canvas in whole steps of 640 x 400 where they fit, smoothly smaller
  // below that.
  function FitScreen() {
    const room = Math.min(window.innerWidth / FrameWidth, window.innerHeight / FrameHeight);
    const scale = room >= 1 ? Math.floor(room) : room;
    canvas.style.width = `${FrameWidth * scale}px`;
    canvas.style.height = `${FrameHeight * scale}px`;
  }

  function Run() {
    inbox = [];
    announced = [];
    prompt = null;
    running = true;
    entry.focus({ preventScroll: true });
    createKorvelin(WebShell.ProgramOptions({ page }));
  }

  function Start() {
    FitScreen();
    window.addEventListener("resize", FitScreen);
    document.addEventListener("keydown", OnKeyDown);
    entry.addEventListener("input", OnInput);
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
