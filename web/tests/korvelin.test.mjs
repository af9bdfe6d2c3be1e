// Korvelin's page in a real browser: the whole dialogue through real key
// events, read back from the canvas and compared with the window's expected
// screens; the beep through Web Audio; the end and a new start; a phone;
// offline use; and what a screen reader is given.
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import path from "node:path";
import { test } from "node:test";

import { engine, launchBrowser, openPage, serveSite, siteDir } from "./browser.mjs";
import { browser, site } from "./site_and_browser.mjs";
import { ExpectScreen, TypeLine, WalkTo } from "./korvelin_screen.mjs";

const pageUrl = () => `${site.url}korvelin/`;

// Records every tone the page starts (its samples, their rate and the
// context's) and every sound context it makes.
function RecordTones() {
  window.tones = [];
  window.soundContexts = [];
  window.AudioContext = class extends window.AudioContext {
    constructor(...options) {
      super(...options);
      window.soundContexts.push(this);
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...when) {
    const { buffer, context } = this;
    window.tones.push({
      state: context.state,
      contextRate: context.sampleRate,
      rate: buffer.sampleRate,
      channels: buffer.numberOfChannels,
      levels: Array.from(buffer.getChannelData(0)),
    });
    return start.apply(this, when);
  };
}

// Where a wave crosses zero going up, between samples by straight-line
// interpolation.
function UpwardCrossings(levels) {
  const crossings = [];
  for (let i = 1; i < levels.length; ++i) {
    if (levels[i - 1] < 0 && levels[i] >= 0) {
      crossings.push(i - 1 + -levels[i - 1] / (levels[i] - levels[i - 1]));
    }
  }
  return crossings;
}

test("a whole session, a refused key, menu 4 and a new start", async () => {
  const page = await openPage(browser, pageUrl());
  await WalkTo(page, "gm_prompt.txt");
  await TypeLine(page, "50a00"); // 5000; the letter is refused
  await ExpectScreen(page, "results_5000.txt");
  await WalkTo(page, "results_48000.txt", "results_5000.txt");

  await TypeLine(page, "4");
  await page.waitForSelector("#ended:not([hidden])", { timeout: 5000 });
  assert.match(await page.$eval("#ended", (e) => e.textContent), /Korvelin has ended/);
  await page.keyboard.press("Enter"); // the focused "Start again"
  await page.waitForSelector("#ended[hidden]", { hidden: true, timeout: 5000 });
  await ExpectScreen(page, "introduction.txt");
  await TypeLine(page, "x");
  await page.waitForSelector("#ended:not([hidden])", { timeout: 5000 });
  assert.deepEqual(page.pageErrors, []);
  await page.close();
});

test("a Gm out of range beeps through Web Audio and asks again on the next row", async () => {
  const page = await openPage(browser, pageUrl(), { beforeLoad: RecordTones });
  await WalkTo(page, "gm_prompt.txt");
  assert.deepEqual(await page.evaluate(() => window.tones), [], "no tone before the beep");
  // The key press unlocked the sound; opening the sound device can take
  // Firefox a few seconds on a loaded machine (the page flashes until then).
  await page.waitForFunction(() => window.soundContexts.some((context) => context.state === "running"), {
    timeout: 30000,
  });
  await TypeLine(page, "374");
  await ExpectScreen(page, "gm_rejected_374.txt");
  const tones = await page.evaluate(() => window.tones);
  assert.equal(tones.length, 1);
  const [{ state, contextRate, rate, channels, levels }] = tones;
  assert.equal(state, "running", "the key presses unlocked the sound");
  // The program's samples, made at the sound output's own rate.
  assert.equal(rate, contextRate);
  assert.equal(channels, 1);
  // The 783.99 Hz triangle at full scale, starting at zero on the way up.
  const period = rate / 783.99;
  const crossings = UpwardCrossings(levels);
  const measured = (rate * (crossings.length - 1)) / (crossings.at(-1) - crossings[0]);
  assert.ok(Math.abs(measured - 783.99) < 0.05, `frequency ${measured}`);
  const step = (4 * 783.99) / rate;
  const peak = Math.max(...levels);
  assert.ok(peak <= 1 && peak >= 1 - step, `peak ${peak}`);
  assert.equal(levels[0], 0);
  assert.ok(levels[1] > 0);
  // Whole periods of 0.2 s at most (156 of them): it ends just before the
  // wave would cross zero going up again.
  assert.ok(levels.length <= 0.2 * rate && levels.length > 0.2 * rate - period, `${levels.length} samples`);
  assert.ok(levels.at(-1) < 0 && levels.at(-1) > -step - 1e-6, `last level ${levels.at(-1)}`);
  await page.close();
});

test("without sound the beep flashes the screen once, as long as the program says, and the dialogue goes on", async () => {
  const page = await openPage(browser, pageUrl(), {
    beforeLoad: () => {
      delete window.AudioContext;
      delete window.webkitAudioContext;
      window.flashes = 0;
      window.flashChanges = []; // when the flash began and ended
      new MutationObserver(() => {
        const flashing = document.getElementById("screen").classList.contains("flash");
        if (flashing) {
          ++window.flashes;
        }
        if (flashing !== window.flashChanges.length % 2 > 0) {
          window.flashChanges.push(performance.now());
        }
      }).observe(document, { subtree: true, attributeFilter: ["class"] });
    },
  });
  await WalkTo(page, "gm_rejected_374.txt");
  assert.equal(await page.evaluate(() => window.flashes), 1);
  // The program's 120 ms: a timer never ends early, however late it may
  // end on a loaded machine; the observer may note the flash's start a few
  // milliseconds after the timer was set, so a little is allowed.
  await page.waitForFunction(() => window.flashChanges.length >= 2, { timeout: 15000 });
  const [began, ended] = await page.evaluate(() => window.flashChanges);
  assert.ok(ended - began >= 100, `the flash lasted ${ended - began} ms`);
  await TypeLine(page, "5000");
  await page.waitForFunction(() => document.getElementById("lines").textContent.includes("ACTION MENU"));
  assert.deepEqual(page.pageErrors, []);
  await page.close();
});

test("a phone in landscape: a tap brings up the keyboard, typed text arrives without key events", async () => {
  const page = await openPage(browser, pageUrl(), {
    viewport: { width: 740, height: 360, isMobile: true, hasTouch: true, isLandscape: true, deviceScaleFactor: 3 },
  });
  await ExpectScreen(page, "introduction.txt");
  await page.$eval("#entry", (input) => input.blur());
  await page.tap("#screen");
  assert.equal(await page.evaluate(() => document.activeElement.id), "entry", "the tap focuses the input");
  // The whole screen is on the phone's screen, scaled down smoothly.
  const box = await page.$eval("#screen", (canvas) => canvas.getBoundingClientRect().toJSON());
  assert.ok(box.left >= 0 && box.top >= 0 && box.right <= 740 && box.bottom <= 360, JSON.stringify(box));
  assert.equal(box.height, 360);

  await page.keyboard.press("Enter");
  await ExpectScreen(page, "gm_prompt.txt");
  for (const character of "5000") {
    await page.keyboard.sendCharacter(character); // text input, no keydown
  }
  await page.keyboard.press("Enter");
  await ExpectScreen(page, "results_5000.txt");
  await page.close();
});

test("the screen scales in whole steps where there is room, and stays crisp", async () => {
  const page = await openPage(browser, pageUrl(), { viewport: { width: 1400, height: 900 } });
  const sizes = await page.$eval("#screen", (canvas) => [
    canvas.getBoundingClientRect().width,
    canvas.getBoundingClientRect().height,
    getComputedStyle(canvas).imageRendering,
  ]);
  assert.deepEqual(sizes, [1280, 800, "pixelated"]);
  await page.close();
});

test("installable, and offline after one visit", async (t) => {
  // A server and a browser of its own: the server is stopped to show that
  // the page runs from the worker's store alone, and the browser's fresh
  // profile (not an incognito one) is one an app can be installed from.
  const ownSite = await serveSite();
  const ownBrowser = await launchBrowser();
  try {
    const page = await openPage(ownBrowser, `${ownSite.url}korvelin/`);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
      }
    });
    await t.test(
      "the page installs as an app",
      { skip: engine !== "chromium" && "only Chromium tells whether a page installs (over its DevTools protocol)" },
      async () => {
        const devTools = await page.createCDPSession();
        const { installabilityErrors } = await devTools.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
      },
    );
    await t.test("the page reloads and runs with the server stopped", async () => {
      await ownSite.close();
      await page.reload();
      await WalkTo(page, "gm_prompt.txt");
    });
  } finally {
    await ownBrowser.close();
    await ownSite.close();
  }
});

test("the single file runs opened from disk", async () => {
  const page = await openPage(browser, pathToFileURL(path.join(siteDir, "korvelin.html")).href);
  await WalkTo(page, "results_5000.txt");
  assert.deepEqual(page.pageErrors, []);
  await page.close();
});

test("a screen reader finds the heading, the live region with the new lines and the prompt, and the entry", async () => {
  const page = await openPage(browser, pageUrl());
  // The log's text, the heading and the input, as the accessibility tree
  // gives them where the engine shows its tree (Chromium, over its DevTools
  // protocol); elsewhere as the page's elements give them, those inside a
  // hidden element left out.
  const fromTree = async () => {
    const nodes = [];
    const walk = (node, inLog) => {
      nodes.push({ ...node, inLog });
      node.children?.forEach((child) => walk(child, inLog || node.role === "log"));
    };
    walk(await page.accessibilitySnapshot(), false);
    return {
      heading: nodes.find((node) => node.role === "heading")?.name,
      log: nodes.find((node) => node.role === "log"),
      logText: nodes
        .filter((node) => node.inLog && node.role === "StaticText")
        .map((node) => node.name)
        .join("\n"),
      entry: nodes.find((node) => node.role === "textbox"),
    };
  };
  const fromElements = () =>
    page.evaluate(() => {
      const shown = (element) => (element?.closest("[hidden]") ? undefined : element);
      const log = document.querySelector("[role=log]");
      const entry = shown(document.getElementById("entry"));
      return {
        heading: shown(document.querySelector("h1"))?.textContent,
        log: { name: log.getAttribute("aria-label") },
        logText: [...log.children].map((line) => line.textContent).join("\n"),
        entry: entry && { name: entry.labels[0].textContent, value: entry.value },
      };
    });
  const accessible = engine === "chromium" ? fromTree : fromElements;

  await ExpectScreen(page, "introduction.txt");
  // The entry has the focus once the first screen is up, where a screen
  // reader and an on-screen keyboard look for it; the heading and the
  // introduction's lines are there by then.
  await page.waitForFunction(() => document.activeElement?.id === "entry", { timeout: 5000 });
  let seen = await accessible();
  assert.equal(seen.heading, "Korvelin");
  assert.equal(seen.logText.split("\n").at(-1), "*PRESS <RET> TO CONTINUE OR ENTER <X> TO EXIT TO WINDOWS");
  assert.equal(seen.entry?.name, "Your entry");

  await TypeLine(page, "");
  await ExpectScreen(page, "gm_prompt.txt");
  await page.keyboard.type("50");
  await page.waitForFunction(() => document.getElementById("entry").value === "50", { timeout: 5000 });
  seen = await accessible();
  assert.equal(seen.log?.name, "Korvelin screen");
  assert.equal(seen.logText, "*ENTER FACTORY-FRESH TUBE Gm (375-48,000 uMHOs)");
  assert.equal(seen.entry?.name, "Your entry");
  assert.equal(seen.entry?.value, "50");

  // After the entry: the new lines, the blank ones left out, and the prompt.
  await TypeLine(page, "00");
  await ExpectScreen(page, "results_5000.txt");
  seen = await accessible();
  const lines = seen.logText.split("\n");
  assert.equal(lines[0], "*ENTER FACTORY-FRESH TUBE Gm (375-48,000 uMHOs)  5000");
  assert.equal(lines[1], "**FACTORY-FRESH TUBE Gm =  5000");
  assert.equal(lines.at(-1), "*ENTER <1-4> FROM ABOVE");
  assert.equal(lines.length, 15);
  assert.equal(seen.entry?.value ?? "", "", "the entry is empty (the tree leaves out an empty value)");
  await page.close();
});
