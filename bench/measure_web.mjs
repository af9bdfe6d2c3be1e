// The measurements of bench/measure-web (Korvelin's and Tessaly's pages):
// node bench/measure_web.mjs BUILD_DIR RUNS
// BUILD_DIR is the web preset's build folder (site/ and bench/ in it), served
// on 127.0.0.1 by one server for both pages.
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { gzipSync } from "node:zlib";

import { startStaticServer } from "../web/serve.mjs";
import { LaunchChromium } from "../web/tests/puppeteer_browser.mjs";

const [buildDir, runsText = "7"] = process.argv.slice(2);
const runs = Number(runsText);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
};
const range = (values) => `${Math.min(...values).toFixed(0)}–${Math.max(...values).toFixed(0)} ms`;
const kb = (bytes) => (bytes / 1024).toFixed(1);

async function GzipSize(files) {
  let total = 0;
  for (const file of files) {
    total += gzipSync(await readFile(path.join(buildDir, file)), { level: 9 }).length;
  }
  return total;
}

// The items of `list` in a random order (Fisher–Yates).
function Shuffled(list) {
  const items = [...list];
  for (let i = items.length - 1; i > 0; --i) {
    const j = Math.floor(Math.random() * (i + 1));
    [items[i], items[j]] = [items[j], items[i]];
  }
  return items;
}

// Marks "shown" at the end of the browser's work on the frame that shows
// the page's "first-frame" mark: the task after that frame's
// animation-frame callbacks, style, layout and paint. Work a page puts off
// until after its mark but still does in that frame counts here. The canvas
// pages mark at their first draw, the next frame shows it; the form pages
// mark at the start of the frame that shows the form.
function MarkFrameShown(markedInFrame) {
  const mark = performance.mark.bind(performance);
  performance.mark = (name, ...rest) => {
    const entry = mark(name, ...rest);
    if (name === "first-frame") {
      const afterFrame = () => setTimeout(() => mark("shown"));
      if (markedInFrame) {
        afterFrame();
      } else {
        requestAnimationFrame(afterFrame);
      }
    }
    return entry;
  };
}

// Navigation start to the page's "first-frame" mark and to the end of the
// frame that shows it (MarkFrameShown), in a fresh profile (nothing cached,
// no service worker).
async function FirstFrame(browser, { url, markedInFrame }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(MarkFrameShown, markedInFrame);
  await page.goto(url, { waitUntil: "load" });
  const times = await page.evaluate(
    () =>
      new Promise((resolve) => {
        const find = () => {
          const [mark] = performance.getEntriesByName("first-frame");
          const [shown] = performance.getEntriesByName("shown");
          if (mark && shown) {
            resolve({ mark: mark.startTime, shown: shown.startTime });
          } else {
            setTimeout(find, 5);
          }
        };
        find();
      }),
  );
  await context.close();
  return times;
}

// Records each key press (its event time) and each canvas draw.
function RecordKeysAndDraws() {
  window.keyTimes = [];
  window.drawTimes = [];
  window.addEventListener("keydown", (event) => window.keyTimes.push(event.timeStamp), true);
  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const result = putImageData.apply(this, args);
    window.drawTimes.push(performance.now());
    return result;
  };
}

async function KeyToEcho(browser, url, presses) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(RecordKeysAndDraws);
  await page.goto(url, { waitUntil: "load" });
  await pause(500);
  await page.keyboard.press("Enter"); // on to the Gm prompt
  await pause(300);
  const echoes = [];
  for (let i = 0; i < presses; ++i) {
    await page.evaluate(() => {
      window.keyTimes = [];
      window.drawTimes = [];
    });
    // A digit, then Backspace (a take-back, which redraws the entry).
    await page.keyboard.press(i % 2 === 0 ? "5" : "Backspace");
    await pause(40);
    const [keyTime, drawTime] = await page.evaluate(() => [window.keyTimes[0], window.drawTimes[0]]);
    if (keyTime === undefined || drawTime === undefined) {
      throw new Error(`press ${i}: no echo drawn`);
    }
    echoes.push(drawTime - keyTime);
  }
  await page.close();
  return echoes;
}

// Processor time of the page's main thread over `seconds`, as a share of
// one core (Chromium's TaskDuration, which covers script, layout and
// painting).
async function IdleCpu(browser, url, seconds, atPrompt, content) {
  const page = await browser.newPage();
  if (content) {
    await page.setContent(content);
  } else {
    await page.goto(url, { waitUntil: "load" });
  }
  await pause(1000);
  if (atPrompt) {
    await page.keyboard.press("Enter");
    await pause(500);
  }
  const before = (await page.metrics()).TaskDuration;
  await pause(seconds * 1000);
  const after = (await page.metrics()).TaskDuration;
  await page.close();
  return ((after - before) / seconds) * 100;
}

// What the cursor's blink alone costs: a page that redraws one 8 x 16 cell
// of a 640 x 400 canvas at the blink's pace (every 8 of 30 redraws a second)
// and does nothing else.
const blinkOnlyPage = `<canvas id="c" width="640" height="400"></canvas><script>
const context = c.getContext("2d", { alpha: false });
const frame = context.createImageData(640, 400);
let shown = false;
setInterval(() => {
  shown = !shown;
  for (let y = 0; y < 16; ++y) for (let x = 0; x < 8; ++x) frame.data.fill(shown ? 255 : 0, ((y + 96) * 640 + x) * 4, ((y + 96) * 640 + x) * 4 + 4);
  context.putImageData(frame, 0, 0, 0, 96, 640, 16);
}, 8000 / 30);
</script>`;

// What a click costs a page that does nothing but write one box: the
// browser's own click-to-paint time, beside Tessaly's START.
const clickOnlyPage = `<input id="box" value="0"><button id="go" type="button">Go</button><script>
go.addEventListener("click", () => { box.value = String(Number(box.value) + 1); });
</script>`;

// Clicks `button` `clicks` times, each after a random pause (so that the
// clicks fall anywhere in a frame, as a user's do), and times each one from
// the click event's time stamp (when the browser took the click):
//   handled: to the end of the click's handlers (the DOM holds the result);
//   painted: to the end of the first frame after the handlers, the frame
//            that paints the result (its animation-frame callbacks, then
//            style, layout and paint, then the next task), which includes
//            the wait for that frame to begin (0 to one frame interval);
//   frameWait: of `painted`, the part from the end of the handlers to the
//            start of that frame (the frame's own time stamp).
async function TimeClicks(page, button, clicks) {
  await page.evaluate((selector) => {
    window.clickTimes = { handled: [], painted: [], frameWait: [] };
    // Before the page's own handler (capture on the target comes first): the
    // first frame requested from here paints what the handler does.
    document.querySelector(selector).addEventListener(
      "click",
      (event) => {
        const clicked = event.timeStamp;
        requestAnimationFrame((frameTime) => {
          window.clickTimes.frameWait.push(frameTime - window.lastHandled);
          setTimeout(() => window.clickTimes.painted.push(performance.now() - clicked));
        });
      },
      { capture: true },
    );
    // After it, as the click bubbles up to the window.
    window.addEventListener("click", (event) => {
      window.lastHandled = performance.now();
      window.clickTimes.handled.push(window.lastHandled - event.timeStamp);
    });
  }, button);
  for (let click = 0; click < clicks; ++click) {
    await pause(Math.random() * 50);
    await page.click(button);
    await page.waitForFunction((count) => window.clickTimes.painted.length === count, { polling: 2 }, click + 1);
  }
  return page.evaluate(() => window.clickTimes);
}

// Tessaly: START clicked with "5000" in the entry, timed as TimeClicks says,
// and the page's own work for one START clicked from a script (model, boxes
// and layout).
async function StartClicks(browser, url, clicks) {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => document.activeElement?.id === "txt_FfTubeGm");
  await page.evaluate(() => TessalyPage.ready);
  await page.keyboard.type("5000");
  const times = await TimeClicks(page, "#btn_Start", clicks);
  const work = await page.evaluate((count) => {
    const start = document.getElementById("btn_Start");
    const box = document.getElementById("txt_MtrFsGm");
    const times = [];
    for (let click = 0; click < count; ++click) {
      const before = performance.now();
      start.click();
      box.getBoundingClientRect();
      times.push(performance.now() - before);
    }
    return times;
  }, clicks);
  const shown = await page.$eval("#txt_MtrFsGm", (box) => box.value);
  if (shown !== "6,000") {
    throw new Error(`START showed "${shown}", not "6,000"`);
  }
  await page.close();
  return { ...times, work };
}

async function ClickOnly(browser, clicks) {
  const page = await browser.newPage();
  await page.setContent(clickOnlyPage);
  const times = await TimeClicks(page, "#go", clicks);
  await page.close();
  return times;
}

const server = await startStaticServer(buildDir);
const browser = await LaunchChromium();
try {
  const korvelinUrl = `${server.url}site/korvelin/`;
  const floorUrl = `${server.url}bench/web_floor/`;

  // A hosted page's files: its html, the program's script and its wasm
  // (named NAME.<hash>.js and .wasm after their contents).
  const programFile = async (name, extension) =>
    `site/${name}/${(await readdir(path.join(buildDir, "site", name))).find((file) => file.endsWith(extension))}`;
  const pageFiles = async (name) => [
    `site/${name}/index.html`,
    await programFile(name, ".js"),
    await programFile(name, ".wasm"),
  ];
  const pageSize = await GzipSize(await pageFiles("korvelin"));
  const wasmSize = await GzipSize([await programFile("korvelin", ".wasm")]);
  const jsSize = await GzipSize([await programFile("korvelin", ".js")]);
  const htmlSize = await GzipSize(["site/korvelin/index.html"]);
  const singleSize = await GzipSize(["site/korvelin.html"]);
  const floorSize = await GzipSize([
    "bench/web_floor/index.html",
    "bench/web_floor/web_floor.js",
    "bench/web_floor/web_floor.wasm",
  ]);

  const tessalyUrl = `${server.url}site/tessaly/`;
  const tessalySize = await GzipSize(await pageFiles("tessaly"));
  const tessalySingleSize = await GzipSize(["site/tessaly.html"]);
  // Tessaly's floor: the same form as static HTML, without its program.
  const formFloorUrl = `${server.url}bench/form_floor/`;
  const formFloorSize = await GzipSize(["bench/form_floor/index.html"]);

  // Alternating runs, so that the pages and their floors meet the same
  // conditions of a busy machine, in a new random order each round, so
  // that each follows every other one as often (the one before is still
  // being torn down while the next starts; a turned order would leave each
  // page always behind the same one).
  const korvelinStart = [];
  const tessalyStart = [];
  const floorStart = [];
  const formFloorStart = [];
  const order = [
    [{ url: floorUrl }, floorStart],
    [{ url: korvelinUrl }, korvelinStart],
    [{ url: formFloorUrl, markedInFrame: true }, formFloorStart],
    [{ url: tessalyUrl, markedInFrame: true }, tessalyStart],
  ];
  await FirstFrame(browser, order[0][0]); // warms the browser itself up
  for (let i = 0; i < runs; ++i) {
    for (const [pageToTime, times] of Shuffled(order)) {
      times.push(await FirstFrame(browser, pageToTime));
    }
  }
  const starts = await StartClicks(browser, tessalyUrl, 300);
  const clickOnly = await ClickOnly(browser, 300);
  const echoes = await KeyToEcho(browser, korvelinUrl, 200);
  const idlePrompt = await IdleCpu(browser, korvelinUrl, 10, true);
  const idleFloor = await IdleCpu(browser, floorUrl, 10, false);
  const idleBlinkOnly = await IdleCpu(browser, "", 10, false, blinkOnlyPage);

  const marks = (starts) => starts.map((times) => times.mark);
  const shownAt = (starts) => starts.map((times) => times.shown);
  const k = median(marks(korvelinStart));
  const f = median(marks(floorStart));
  const kShown = median(shownAt(korvelinStart));
  const fShown = median(shownAt(floorStart));
  console.log(`| measure | Korvelin's page | floor page | target |`);
  console.log(`|---|---|---|---|`);
  console.log(
    `| transfer size, gzip -9 (html + js + wasm) | ${kb(pageSize)} KB (html ${kb(htmlSize)}, js ${kb(jsSize)}, wasm ${kb(wasmSize)}) | ${kb(floorSize)} KB | ≤ 100 KB |`,
  );
  console.log(`| single file korvelin.html, gzip -9 | ${kb(singleSize)} KB | | |`);
  console.log(
    `| navigation → first drawn screen, median of ${runs} (fastest–slowest) | ${k.toFixed(1)} ms (${(k / f).toFixed(2)} ×; ${range(marks(korvelinStart))}) | ${f.toFixed(1)} ms (${range(marks(floorStart))}) | ≤ 1.1 × |`,
  );
  console.log(
    `| navigation → end of the frame that shows it | ${kShown.toFixed(1)} ms (${(kShown / fShown).toFixed(2)} ×; ${range(shownAt(korvelinStart))}) | ${fShown.toFixed(1)} ms (${range(shownAt(floorStart))}) | |`,
  );
  console.log(
    `| key → echo drawn, ${echoes.length} presses: median / p99 / max | ${median(echoes).toFixed(2)} / ${percentile(echoes, 99).toFixed(2)} / ${Math.max(...echoes).toFixed(2)} ms | | p99 ≤ 16 ms |`,
  );
  console.log(
    `| main-thread time idle for 10 s (at the Gm prompt; floor after its frame) | ${idlePrompt.toFixed(2)} % of a core | ${idleFloor.toFixed(2)} % (a page that only blinks one cell: ${idleBlinkOnly.toFixed(2)} %) | only the cursor blink |`,
  );

  const t = median(marks(tessalyStart));
  const ff = median(marks(formFloorStart));
  const tShown = median(shownAt(tessalyStart));
  const ffShown = median(shownAt(formFloorStart));
  const stats = (values) =>
    `${median(values).toFixed(2)} / ${percentile(values, 99).toFixed(2)} / ${Math.max(...values).toFixed(2)} ms`;
  console.log();
  console.log(`| measure | Tessaly's page | floor page (the form as static HTML) | target |`);
  console.log(`|---|---|---|---|`);
  console.log(
    `| transfer size, gzip -9 (html + js + wasm) | ${kb(tessalySize)} KB | ${kb(formFloorSize)} KB | ≤ 150 KB |`,
  );
  console.log(`| single file tessaly.html, gzip -9 | ${kb(tessalySingleSize)} KB | | |`);
  console.log(
    `| navigation → form shown, focus in the Gm box, median of ${runs} (fastest–slowest) | ${t.toFixed(1)} ms (${(t / ff).toFixed(2)} ×; ${range(marks(tessalyStart))}) | ${ff.toFixed(1)} ms (${range(marks(formFloorStart))}) | ≤ 1.1 × |`,
  );
  console.log(
    `| navigation → end of the frame that shows it | ${tShown.toFixed(1)} ms (${(tShown / ffShown).toFixed(2)} ×; ${range(shownAt(tessalyStart))}) | ${ffShown.toFixed(1)} ms (${range(shownAt(formFloorStart))}) | |`,
  );
  console.log(
    `| START click → read-outs painted (end of the first frame after the click's handlers), ${starts.painted.length} clicks: median / p99 / max | ${stats(starts.painted)} | ${stats(clickOnly.painted)} (a click that writes one box) | p99 ≤ 16 ms |`,
  );
  console.log(
    `| of that, the wait for that frame to begin: median / p99 / max | ${stats(starts.frameWait)} | ${stats(clickOnly.frameWait)} | |`,
  );
  console.log(
    `| START click → read-outs in the boxes (end of the click's handlers): median / p99 / max | ${stats(starts.handled)} | ${stats(clickOnly.handled)} | |`,
  );
  console.log(
    `| START's own work (model, boxes, layout), clicked from a script: median / p99 / max | ${stats(starts.work)} | | |`,
  );
} finally {
  await browser.close();
  await server.close();
}
