// Korvelin's page as a phone or a tablet uses it: on-screen keyboards that
// compose and correct words, an upright screen and its rotation, pasted
// text, a key held into the ended notice, fewer motions, and a printout.
// What the program has taken is read from the page's live region (the lines
// a screen reader is given) and from the input, which shows the entry on
// the screen.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";

import { engine, openPage } from "./browser.mjs";
import { browser, site } from "./site_and_browser.mjs";
import { PromptOf } from "./korvelin_screen.mjs";

const needsCdp = (what) => ({ skip: engine !== "chromium" && `needs CDP (${what})` });
const composing = needsCdp("Input.imeSetComposition");

const pageUrl = () => `${site.url}korvelin/`;
const Phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

// The prompts of the expected screens, as the live region gives them.
const ContinuePrompt = (await PromptOf("introduction.txt")).trimEnd();
const GmPrompt = await PromptOf("gm_prompt.txt");
const MenuPrompt = (await PromptOf("results_5000.txt")).trimEnd();

// Waits until the live region's lines include every one of `texts`.
async function WaitForLines(page, ...texts) {
  try {
    await page.waitForFunction(
      (wanted) => {
        const lines = Array.from(document.querySelectorAll("#lines p"), (line) => line.textContent);
        return wanted.every((text) => lines.includes(text));
      },
      { timeout: 15000 },
      texts,
    );
  } catch (error) {
    const shown = await page.$eval("#lines", (lines) => lines.innerText);
    throw new Error(`the live region never held ${JSON.stringify(texts)}; it holds:\n${shown}`, { cause: error });
  }
}

// The input shows the entry as the screen has it once the program took it.
async function WaitForEntry(page, text) {
  try {
    await page.waitForFunction((wanted) => document.getElementById("entry").value === wanted, { timeout: 15000 }, text);
  } catch (error) {
    const value = await page.$eval("#entry", (entry) => entry.value);
    throw new Error(`the entry never became ${JSON.stringify(text)}; it is ${JSON.stringify(value)}`, { cause: error });
  }
}

async function OpenAtGmPrompt(options) {
  const page = await openPage(browser, pageUrl(), options);
  await WaitForLines(page, ContinuePrompt);
  await page.keyboard.press("Enter");
  await WaitForLines(page, GmPrompt.trimEnd());
  return page;
}

// An on-screen keyboard composing: keydown 229 for each key, the growing
// word shown in the input, then the word committed.
async function Compose(devTools, steps, commit) {
  for (const { text, replace } of steps) {
    await devTools.send("Input.dispatchKeyEvent", {
      type: "rawKeyDown",
      key: "Unidentified",
      windowsVirtualKeyCode: 229,
    });
    await devTools.send("Input.imeSetComposition", {
      text,
      selectionStart: text.length,
      selectionEnd: text.length,
      ...(replace && { replacementStart: replace[0], replacementEnd: replace[1] }),
    });
    await devTools.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Unidentified", windowsVirtualKeyCode: 229 });
  }
  await devTools.send("Input.insertText", { text: commit });
}

test("a composed entry arrives once", composing, async (t) => {
  await t.test("the word growing 5, 50, 500, 5000 and committed enters 5000", async () => {
    const page = await OpenAtGmPrompt({ viewport: Phone });
    const devTools = await page.createCDPSession();
    await Compose(
      devTools,
      ["5", "50", "500", "5000"].map((text) => ({ text })),
      "5000",
    );
    await WaitForEntry(page, "5000");
    await page.keyboard.press("Enter");
    await WaitForLines(page, `${GmPrompt}5000`, "**FACTORY-FRESH TUBE Gm =  5000", MenuPrompt);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  await t.test("a composed x and Enter at the introduction end the program", async () => {
    const page = await openPage(browser, pageUrl(), { viewport: Phone });
    await WaitForLines(page, ContinuePrompt);
    const devTools = await page.createCDPSession();
    await Compose(devTools, [{ text: "x" }], "x");
    await WaitForEntry(page, "x");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#ended:not([hidden])", { timeout: 15000 });
    await page.close();
  });
});

test("a word the keyboard corrects is replaced, not added to", composing, async (t) => {
  // Typed key by key, then the keyboard takes the typed word back into a
  // composition and commits its suggestion in its place.
  const cases = [
    { typed: "50", suggestion: "5000" },
    { typed: "4800", suggestion: "375" },
    { typed: "3000", suggestion: "3000" },
  ];
  for (const { typed, suggestion } of cases) {
    await t.test(`${typed} corrected to ${suggestion}`, async () => {
      const page = await OpenAtGmPrompt({ viewport: Phone });
      for (const character of typed) {
        await page.keyboard.sendCharacter(character); // text without key events
      }
      await WaitForEntry(page, typed);
      const devTools = await page.createCDPSession();
      await Compose(devTools, [{ text: typed, replace: [0, typed.length] }], suggestion);
      await WaitForEntry(page, suggestion);
      await page.keyboard.press("Enter");
      await WaitForLines(page, `**FACTORY-FRESH TUBE Gm =  ${suggestion}`, MenuPrompt);
      await page.close();
    });
  }
});

test("upright, sideways and turned again, the whole screen is seen", needsCdp("touch emulation"), async (t) => {
  const phones = [
    { width: 390, height: 844 },
    { width: 360, height: 640 },
  ];
  for (const { width, height } of phones) {
    await t.test(`${width} x ${height}`, async () => {
      const upright = { ...Phone, width, height };
      const sideways = { ...upright, width: height, height: width, isLandscape: true };
      const page = await openPage(browser, pageUrl(), { viewport: upright });
      await WaitForLines(page, ContinuePrompt);
      // The typing focus on the page: a tap on the screen focuses the input.
      await page.tap("#screen");
      assert.equal(await page.evaluate(() => document.activeElement.id), "entry");
      for (const viewport of [upright, sideways, upright]) {
        await page.setViewport(viewport);
        const seen = await page.evaluate(
          () =>
            new Promise((resolve) =>
              requestAnimationFrame(() =>
                resolve({
                  box: document.getElementById("screen").getBoundingClientRect().toJSON(),
                  scroll: [window.scrollX, window.scrollY, visualViewport.offsetLeft, visualViewport.offsetTop],
                  scale: visualViewport.scale,
                }),
              ),
            ),
        );
        const { box } = seen;
        const where = `${viewport.width} x ${viewport.height}: ${JSON.stringify(seen)}`;
        assert.ok(box.left >= 0 && box.top >= 0 && box.right <= viewport.width + 0.5, where);
        assert.ok(box.bottom <= viewport.height + 0.5, where);
        assert.ok(Math.abs(box.width / box.height - 640 / 400) < 0.01, where);
        // As large as the narrower side allows.
        assert.ok(box.width >= viewport.width - 1 || box.height >= viewport.height - 1, where);
        assert.deepEqual(seen.scroll, [0, 0, 0, 0], where);
        assert.equal(seen.scale, 1, where);
      }
      await page.close();
    });
  }
});

test("pasted text goes in as typed keys, all of it", needsCdp("clipboard permissions"), async (t) => {
  const paste = async (page, keys, text) => {
    await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
    const [modifier, key] = keys;
    await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    await page.keyboard.up(modifier);
  };
  const forBeeps = () => {
    delete window.AudioContext; // no sound: each beep flashes the screen
    delete window.webkitAudioContext;
    window.flashes = 0;
    new MutationObserver(() => {
      window.flashes += document.getElementById("screen").classList.contains("flash") ? 1 : 0;
    }).observe(document, { subtree: true, attributeFilter: ["class"] });
  };
  const open = async () => {
    const page = await openPage(browser, pageUrl(), { beforeLoad: forBeeps });
    const clipboard = ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"];
    await browser.overridePermissions(new URL(site.url).origin, clipboard);
    await WaitForLines(page, ContinuePrompt);
    return page;
  };

  await t.test("200 characters by Ctrl+V", async () => {
    // Into the introduction and a Gm entry whose letter and tab line input
    // refuses, then many overrides, the last ones setting X Select 8 and
    // SIG 1. A key lost or doubled on the way is a refused reply: a beep.
    const rounds = Array.from({ length: 46 }, (_, i) => (i % 2 === 0 ? "1\n5\n" : "2\n4\n")).join("");
    const text = `\n50a0\t0\n${rounds}1\n8\n2\n1\n`;
    assert.equal(text.length, 200);
    const page = await open();
    await paste(page, ["Control", "KeyV"], text);
    await WaitForLines(
      page,
      "**FACTORY-FRESH TUBE Gm =  5000",
      "**X SELECT SWITCH SETTING =  8",
      "**SIG SWITCH SETTING =  1",
      "**PROPORTIONAL uMHO MULTIPLIER =  0.125",
      MenuPrompt,
    );
    assert.equal(await page.evaluate(() => window.flashes), 0, "no reply was refused");
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  await t.test("Shift+Insert, and Ctrl+V types no character of its own", async () => {
    const page = await open();
    await paste(page, ["Shift", "Insert"], "x");
    await WaitForEntry(page, "x");
    await paste(page, ["Control", "KeyV"], "X");
    await WaitForEntry(page, "xX");
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Backspace");
    await paste(page, ["Control", "KeyV"], "x\r\n");
    await page.waitForSelector("#ended:not([hidden])", { timeout: 15000 });
    await page.close();
  });
});

test("Enter held into the ended notice does not start the program again", async (t) => {
  const endings = [
    { name: "X at the introduction", before: [], reply: "x" },
    { name: "menu choice 4", before: ["", "5000"], reply: "4" },
  ];
  for (const ending of endings) {
    await t.test(ending.name, async () => {
      const page = await openPage(browser, pageUrl());
      await WaitForLines(page, ContinuePrompt);
      for (const line of ending.before) {
        await page.keyboard.type(line);
        await page.keyboard.press("Enter");
      }
      if (ending.before.length > 0) {
        await WaitForLines(page, MenuPrompt);
      }
      await page.keyboard.type(ending.reply);
      await page.keyboard.down("Enter");
      await page.waitForSelector("#ended:not([hidden])", { timeout: 15000 });
      for (let i = 0; i < 5; ++i) {
        await page.keyboard.down("Enter"); // the key's repeats
      }
      await page.keyboard.up("Enter");
      assert.equal(await page.$eval("#ended", (notice) => notice.hidden), false, "the notice stays");
      await page.keyboard.press("Enter"); // a new press starts again
      await page.waitForSelector("#ended", { hidden: true, timeout: 15000 });
      await WaitForLines(page, ContinuePrompt);
      await page.close();
    });
  }
});

test("one heading and all content in main; with less motion the beep frames the screen", async (t) => {
  const page = await openPage(browser, pageUrl(), {
    beforeLoad: () => {
      delete window.AudioContext;
      delete window.webkitAudioContext;
      window.flashStyles = [];
      new MutationObserver(() => {
        const screen = document.getElementById("screen");
        if (screen.classList.contains("flash")) {
          const style = getComputedStyle(screen);
          window.flashStyles.push({ filter: style.filter, outline: style.outlineStyle });
        }
      }).observe(document, { subtree: true, attributeFilter: ["class"] });
    },
  });
  try {
    await t.test("one heading, and all content in main", async () => {
      const structure = await page.evaluate(() => ({
        headings: Array.from(document.querySelectorAll("h1"), (h) => h.textContent),
        outsideMain: Array.from(document.body.children)
          .filter((element) => element.tagName !== "MAIN" && element.tagName !== "SCRIPT")
          .map((element) => element.outerHTML),
        endedInMain: document.querySelector("main #ended") !== null,
      }));
      assert.deepEqual(structure, { headings: ["Korvelin"], outsideMain: [], endedInMain: true });
    });

    await t.test("with less motion the beep frames the screen", needsCdp("media feature emulation"), async () => {
      await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
      await WaitForLines(page, ContinuePrompt);
      await page.keyboard.press("Enter");
      await WaitForLines(page, GmPrompt.trimEnd());
      await page.keyboard.type("374");
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => window.flashStyles.length > 0, { timeout: 15000 });
      assert.deepEqual(await page.evaluate(() => window.flashStyles), [{ filter: "none", outline: "solid" }]);
    });
  } finally {
    await page.close();
  }
});

test("printed, the screen is whole on one sheet", async (t) => {
  const page = await openPage(browser, pageUrl(), { viewport: { width: 1400, height: 900 } });
  await WaitForLines(page, ContinuePrompt);
  try {
    await t.test(
      "the PDF has one sheet",
      { skip: engine === "webkit" && "the sheets printed need a Print command, which WebKit's WebDriver lacks" },
      async () => {
        const margin = { top: "1cm", bottom: "1cm", left: "1cm", right: "1cm" };
        const pdf = await page.pdf({ format: "A4", margin });
        // pdfinfo reads the page tree, which Firefox's PDF keeps in compressed streams.
        const sheets = execFileSync("pdfinfo", ["-"], { input: pdf, encoding: "utf8" }).match(/^Pages:\s+(\d+)/m)?.[1];
        assert.equal(sheets, "1");
      },
    );

    await t.test(
      "the printed layout has the whole screen within the sheet's width, on no background",
      needsCdp("media type emulation"),
      async () => {
        await page.emulateMediaType("print");
        const printed = await page.evaluate(() => ({
          box: document.getElementById("screen").getBoundingClientRect().toJSON(),
          width: document.documentElement.clientWidth,
          background: getComputedStyle(document.body).backgroundColor,
        }));
        assert.ok(printed.box.left >= 0 && printed.box.right <= printed.width + 0.5, JSON.stringify(printed));
        assert.ok(Math.abs(printed.box.width / printed.box.height - 640 / 400) < 0.01, JSON.stringify(printed));
        assert.equal(printed.background, "rgba(0, 0, 0, 0)", "no page background");
      },
    );
  } finally {
    await page.close();
  }
});
