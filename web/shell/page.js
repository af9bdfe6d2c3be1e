// What every page shares: keeping the site for offline use, and the notice
// with which a page says that its program has ended (a page cannot close
// its own tab) and offers to start it again.
"use strict";

/* exported WebShell */
const WebShell = {
  // The hosted page's program files, NAME.<hash>.js and .wasm, as the
  // assembled page names them; the single file has its program inline and
  // names none.
  programFiles: null,

  // Loads the page's program: starts fetching and compiling its wasm, then
  // adds its script, which defines the program's factory (createNAME). The
  // promise resolves once that script has run. A page calls this when it
  // wants its program: at once when the program draws the first screen;
  // after the first frame when the page shows that screen itself, so that
  // the browser shows it before it runs the program's script or compiles
  // its wasm.
  LoadProgram() {
    this.programLoaded ??= new Promise((resolve, reject) => {
      const files = this.programFiles;
      if (!files) {
        resolve();
        return;
      }
      this.CompileEarly(files.wasm);
      const script = document.createElement("script");
      script.src = files.script;
      script.onload = () => resolve();
      script.onerror = () => reject(new Error(`the program's script ${files.script} could not be loaded`));
      document.body.append(script);
    });
    return this.programLoaded;
  },

  // Fetches and compiles the wasm while the program's script is still
  // loading; the program then only instantiates the compiled module (and
  // again at each new start).
  CompileEarly(wasmUrl) {
    const fetchWasm = () => fetch(wasmUrl, { credentials: "same-origin" });
    // A server that does not say application/wasm defeats the streaming
    // compile: then the bytes are compiled as a whole.
    this.programModule = WebAssembly.compileStreaming(fetchWasm()).catch(() =>
      fetchWasm()
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.compile(bytes)),
    );
  },

  // The options for a program's factory (createNAME): `options`, and, when
  // the page compiled the wasm early, the hook that instantiates it. The
  // single-file page has its wasm inside the program and compiles nothing
  // early.
  ProgramOptions(options) {
    const compiled = this.programModule;
    if (!compiled) {
      return options;
    }
    return {
      ...options,
      instantiateWasm(imports, receiveInstance) {
        compiled
          .then((module) =>
            WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)),
          )
          .catch((error) => console.error("The program could not be started:", error));
        return {}; // its exports come through receiveInstance
      },
    };
  },

  // The service worker keeps every file of the site for offline use. It
  // needs http(s); a page opened from disk (file://) runs without it. It is
  // registered once the page has loaded and the browser is idle, so that
  // storing the site does not slow the program's start. A new build is
  // stored in the background and opens at the next visit: the page that is
  // open keeps running undisturbed. The browser looks for a new worker at
  // each visit, past its HTTP cache.
  KeepForOffline(serviceWorkerUrl) {
    if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) {
      return;
    }
    const register = () =>
      navigator.serviceWorker.register(serviceWorkerUrl, { updateViaCache: "none" }).catch(() => {});
    const whenIdle = () => (window.requestIdleCallback ?? setTimeout)(register, { timeout: 2000 });
    if (document.readyState === "complete") {
      whenIdle();
    } else {
      window.addEventListener("load", whenIdle, { once: true });
    }
  },

  // Shows the element `notice` (with its button) and calls `restart` when
  // the button is pressed; the button takes the focus so that Enter or a
  // tap starts the program again. A key that was already down when the
  // notice appeared (the Enter that ended the program, held) neither
  // repeats into the button nor activates it when let go.
  ShowEnded(notice, restart) {
    const button = notice.querySelector("button");
    const heldBefore = new Set(this.keysDown);
    const ignoreHeld = (event) => {
      if (event.repeat || heldBefore.has(event.code)) {
        event.preventDefault();
      }
      if (event.type === "keyup") {
        heldBefore.delete(event.code);
      }
    };
    notice.onkeydown = ignoreHeld;
    notice.onkeyup = ignoreHeld;
    notice.hidden = false;
    button.onclick = () => {
      notice.hidden = true;
      restart();
    };
    button.focus();
  },

  // The keys held down now, by KeyboardEvent.code.
  keysDown: new Set(),
};

document.addEventListener("keydown", (event) => WebShell.keysDown.add(event.code), true);
document.addEventListener("keyup", (event) => WebShell.keysDown.delete(event.code), true);
window.addEventListener("blur", () => WebShell.keysDown.clear());
