// The page's program (KORVELIN_PROGRAM, its .js beside its .wasm) under
// node, with a stand-in for the page: a wait suspends the program and the
// next input resumes it. A function that can be on the stack in a wait but
// is not instrumented for it makes the program trap or spin at its first
// wait, which no build step notices. The program runs in a worker, so that
// a program spinning without end is stopped at the deadline.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";
import { Worker, isMainThread, parentPort, workerData } from "node:worker_threads";

// In the worker: runs the program; each time it has announced the prompt
// that the script expects next, the keys that follow it there are given to
// it, one after each wait. Tells the test each prompt, each beep (what it
// was given to play, at the page's sound rate of 48 kHz) and the end.
function RunProgram({ program, script }) {
  const createKorvelin = createRequire(import.meta.url)(program);
  const compiled = new WebAssembly.Module(readFileSync(program.replace(/\.js$/, ".wasm")));
  let input = null; // the codes of takeInput's result, from the program's start
  const keys = [];
  let keyDue = false;
  let step = 0;
  const page = {
    start(given) {
      input = given.input;
    },
    draw() {},
    announce(text) {
      const prompt = text.split("\n").at(-1);
      parentPort.postMessage({ prompt });
      if (step < script.length && prompt === script[step].prompt) {
        keys.push(...script[step].keys);
        ++step;
      }
    },
    showEntry() {},
    waitForInput(milliseconds) {
      parentPort.postMessage({ wait: true });
      // A key arrives while the program is suspended, a little later.
      return new Promise((resume) => setTimeout(resume, keys.length > 0 ? 5 : milliseconds)).then(() => {
        keyDue = true;
      });
    },
    takeInput(write) {
      if (keys.length === 0 || !keyDue) {
        return input.nothing;
      }
      keyDue = false;
      const key = keys.shift();
      write(key);
      // A character is typed text; "Enter" a key name.
      return key.length > 1 ? input.keyName : input.typedText;
    },
    soundRate() {
      return 48000;
    },
    beep(samples, rate) {
      // A view into the program's memory: only what the test checks goes
      // to it.
      const levels = Array.from(samples ?? []);
      parentPort.postMessage({
        beep: { rate, frames: levels.length, first: levels.slice(0, 2), peak: Math.max(...levels) },
      });
    },
    ended() {
      parentPort.postMessage({ ended: true });
      process.exit(0);
    },
  };
  createKorvelin({
    page,
    print: () => {},
    printErr: () => {},
    // The asynchronous form of the hook, as the page uses it: the exports
    // arrive through `done` only. Emscripten releases differ in what they
    // make of a value returned after a synchronous `done`.
    instantiateWasm: (imports, done) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled));
      return {};
    },
  });
}

// Runs the program on the script in a worker; resolves with what it showed
// when it ends, rejects when it fails or has not ended by the deadline.
function Run(script) {
  return new Promise((resolve, reject) => {
    const seen = { prompts: [], beeps: [], waits: 0 };
    const worker = new Worker(new URL(import.meta.url), {
      workerData: { program: process.env.KORVELIN_PROGRAM, script },
    });
    const deadline = setTimeout(() => {
      worker.terminate();
      reject(new Error(`no end after the prompts ${JSON.stringify(seen.prompts)} and ${seen.waits} waits`));
    }, 60000);
    worker.on("message", (message) => {
      if (message.prompt !== undefined) {
        seen.prompts.push(message.prompt);
      }
      if (message.beep) {
        seen.beeps.push(message.beep);
      }
      seen.waits += message.wait ? 1 : 0;
      if (message.ended) {
        clearTimeout(deadline);
        resolve(seen);
      }
    });
    worker.on("error", (error) => {
      clearTimeout(deadline);
      reject(error);
    });
  });
}

if (isMainThread) {
  test("the program waits for keys and for the beep and goes on each time; it beeps its own samples", async () => {
    const seen = await Run([
      { prompt: "*PRESS <RET> TO CONTINUE OR ENTER <X> TO EXIT TO WINDOWS", keys: ["Enter"] },
      { prompt: "*ENTER FACTORY-FRESH TUBE Gm (375-48,000 uMHOs)", keys: ["3", "7", "4", "Enter"] },
      // The refused Gm beeps and asks again; then a Gm that is taken.
      { prompt: "*ENTER FACTORY-FRESH TUBE Gm (375-48,000 uMHOs)", keys: ["5", "0", "0", "0", "Enter"] },
      { prompt: "*ENTER <1-4> FROM ABOVE", keys: ["4", "Enter"] },
    ]);
    assert.deepEqual(seen.prompts, [
      "*PRESS <RET> TO CONTINUE OR ENTER <X> TO EXIT TO WINDOWS",
      "*ENTER FACTORY-FRESH TUBE Gm (375-48,000 uMHOs)",
      "*ENTER FACTORY-FRESH TUBE Gm (375-48,000 uMHOs)",
      "*ENTER <1-4> FROM ABOVE",
    ]);
    // One beep, played from the program's samples at the page's rate: whole
    // periods of the 783.99 Hz tone (61.2 samples each) within 0.2 s,
    // starting at zero on the way up to full scale.
    assert.equal(seen.beeps.length, 1);
    const [beep] = seen.beeps;
    assert.equal(beep.rate, 48000);
    assert.ok(beep.frames <= 9600 && beep.frames > 9600 - 48000 / 783.99, `${beep.frames} frames`);
    assert.equal(beep.first[0], 0);
    assert.ok(beep.first[1] > 0);
    assert.ok(beep.peak > 0.99 && beep.peak < 1, `peak ${beep.peak}`);
    assert.ok(seen.waits >= 12, `${seen.waits} waits, one before each key at least`);
  });
} else {
  RunProgram(workerData);
}
