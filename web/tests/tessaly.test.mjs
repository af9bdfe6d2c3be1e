// Tessaly's page in each browser engine: the whole job by real clicks and keys, checked
// on what the page shows; number symbols from the browser's language; the
// keyboard alone; the accessibility tree; offline and from one file on disk.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { engine, openPage, serveSite, siteDir } from "./browser.mjs";
import { browser, site } from "./site_and_browser.mjs";
import { readOutFor, readOuts, readOutsFor, refusals, workedExamples } from "./tessaly_tables.mjs";

const formUrl = () => new URL("tessaly/", site.url).href;

// The form is ready when the focus is in the factory-fresh Gm entry and the
// program behind it is there (the form itself is in the page's HTML).
async function waitForForm(page) {
  await page.waitForFunction(() => document.activeElement?.id === "txt_FfTubeGm");
  await page.evaluate(() => TessalyPage.ready);
  return page;
}

async function openForm(url = formUrl(), options = {}) {
  return waitForForm(await openPage(browser, url, options));
}

// Everything the form shows: each box's text and looks, the buttons, the
// default button, the focus, and the open message if there is one.
function shown(page) {
  return page.evaluate(() => {
    const boxes = {};
    for (const box of document.querySelectorAll("#client input")) {
      const style = getComputedStyle(box);
      boxes[box.id] = {
        text: box.value,
        armed: style.color === "rgb(255, 0, 0)" && style.backgroundColor === "rgb(255, 255, 255)",
        white: style.backgroundColor === "rgb(255, 255, 255)",
        readOnly: box.readOnly,
      };
    }
    const enabled = {};
    for (const button of document.querySelectorAll("#client .button")) {
      enabled[button.id] = !button.disabled;
    }
    const dialog = document.getElementById("message");
    return {
      boxes,
      enabled,
      defaultButton: document.querySelector("#client .default")?.id,
      focus: document.activeElement?.id,
      message: dialog.open ? document.getElementById("message-text").textContent : null,
    };
  });
}

const texts = (form, names) => names.map((name) => form.boxes[name].text);

// Replaces a box's text by typing, as a user does.
async function typeInto(page, name, text) {
  await page.click(`#${name}`, { count: 3 });
  await page.keyboard.press("Backspace");
  if (text) {
    await page.keyboard.type(text);
  }
}

// Reads the open message and presses its OK button.
async function dismissMessage(page) {
  await page.waitForSelector("#message[open]");
  const form = await shown(page);
  assert.equal(form.focus, "message-ok", "the OK button has the focus");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#message:not([open])");
  return form.message;
}

test("the worked examples fill the seven read-outs, by Enter at start-up and then by START", async () => {
  const page = await openForm();
  for (const [index, { entry, expected }] of workedExamples.entries()) {
    await typeInto(page, "txt_FfTubeGm", entry);
    // Enter clicks START only until START has made TRUE GM CALC the default.
    if (index === 0) {
      await page.keyboard.press("Enter");
    } else {
      await page.click("#btn_Start");
    }
    const form = await shown(page);
    assert.deepEqual(texts(form, readOuts), expected, `"${entry}"`);
    assert.ok(readOuts.every((name) => form.boxes[name].armed && form.boxes[name].readOnly));
    assert.equal(form.focus, "txt_PropUMhos");
    assert.deepEqual(form.boxes.txt_PropUMhos, { text: "", armed: false, white: true, readOnly: false });
    assert.deepEqual(form.boxes.txt_TrueGm, { text: "", armed: false, white: false, readOnly: true });
    assert.equal(form.defaultButton, "btn_GmCalc");
    assert.deepEqual(form.enabled, { btn_GmCalc: true, btn_Start: true, btn_Clear: true, btn_Quit: true });
  }
  assert.deepEqual(page.pageErrors, []);
});

test("the X Select arrows step the setting, recompute, and stay at the ends", async () => {
  const page = await openForm();
  await typeInto(page, "txt_FfTubeGm", "5000");
  await page.keyboard.press("Enter");
  await page.click("#VScroll1 .up");
  let form = await shown(page);
  assert.deepEqual(texts(form, readOuts), ["5", "8", "4,800 ", "104", "3,250", "2,031", "1.6000"]);
  assert.equal(form.boxes.txt_PropUMhos.text, "0");
  assert.equal(form.focus, "txt_PropUMhos", "a click on an arrow leaves the focus where it was");

  for (let click = 0; click < 4; ++click) {
    await page.click("#VScroll1 .up");
  }
  form = await shown(page);
  assert.deepEqual(texts(form, readOuts), ["8", "8", "3,000 ", "167", "3,250", "3,250", "1.0000"]);

  await page.click("#VScroll1 .down");
  assert.equal((await shown(page)).boxes.txt_XSwSet.text, "7");

  await typeInto(page, "txt_FfTubeGm", "48000");
  await page.click("#btn_Start");
  await page.click("#VScroll1 .down");
  form = await shown(page);
  assert.deepEqual(texts(form, readOuts), ["0.5", "8", "48,000 ", "100", "31,200", "1,950", "16.0000"]);
  assert.equal(form.boxes.txt_PropUMhos.text, "0");
});

test("a typed reading holds START and the arrows until TRUE GM CALC converts it", async () => {
  const page = await openForm();
  await typeInto(page, "txt_FfTubeGm", "5000");
  await page.keyboard.press("Enter");
  await page.keyboard.type("1500");
  assert.equal((await shown(page)).enabled.btn_Start, false);

  await page.click("#VScroll1 .up");
  assert.equal(await dismissMessage(page), "*Must Click TRUE GM CALC.");
  let form = await shown(page);
  assert.deepEqual(texts(form, readOuts), readOutsFor("5000"));
  assert.equal(form.boxes.txt_PropUMhos.text, "1500");
  assert.equal(form.focus, "txt_PropUMhos", "the focus comes back from the message");

  await page.keyboard.press("Enter");
  form = await shown(page);
  assert.equal(form.boxes.txt_TrueGm.text, "3,000");
  assert.ok(form.boxes.txt_TrueGm.armed);
  assert.equal(form.enabled.btn_Start, true);
  assert.equal(form.focus, "txt_FfTubeGm");
  assert.equal(form.defaultButton, "btn_GmCalc", "TRUE GM CALC stays the default button");
});

test("refused entries answer with their message, then empty the box or leave it", async () => {
  // In each locale of the table, with the number symbols of the browser's
  // language. The entries go first: a reading typed into its box holds
  // START.
  const locales = [...new Set(refusals.map((refusal) => refusal.locale))];
  for (const locale of locales) {
    const page = await browser.newPage();
    await page.emulateLocale(locale.replace("_", "-"));
    await page.goto(formUrl());
    await waitForForm(page);
    await typeInto(page, "txt_FfTubeGm", "5000");
    await page.keyboard.press("Enter");
    const lastTube = texts(await shown(page), readOuts);
    const cases = refusals
      .filter((refusal) => refusal.locale === locale)
      .sort((a, b) => (a.box === "txt_FfTubeGm" ? 0 : 1) - (b.box === "txt_FfTubeGm" ? 0 : 1));
    for (const { box, text, message, left } of cases) {
      const what = `${locale} ${box} "${text}"`;
      await typeInto(page, box, text);
      await page.click(`#${box === "txt_FfTubeGm" ? "btn_Start" : "btn_GmCalc"}`);
      assert.equal(await dismissMessage(page), message, what);
      const form = await shown(page);
      assert.equal(form.boxes[box].text, left, what);
      assert.deepEqual(texts(form, readOuts), lastTube, what);
      assert.equal(form.boxes.txt_TrueGm.text, "", what);
    }
    await page.close();
  }
});

test("CLEAR returns the form to its start-up state", async () => {
  const page = await openForm();
  const startUp = await shown(page);
  await typeInto(page, "txt_FfTubeGm", "5000");
  await page.keyboard.press("Enter");
  await page.keyboard.type("1500");
  await page.keyboard.press("Enter");
  await page.click("#btn_Clear");
  const form = await shown(page);
  assert.deepEqual(
    Object.values(form.boxes).map((box) => box.text),
    Array(10).fill(""),
  );
  assert.deepEqual(form.enabled, startUp.enabled);
  assert.equal(form.defaultButton, "btn_Start");
  assert.equal(form.focus, "txt_FfTubeGm");
  for (const name of [...readOuts, "txt_TrueGm", "txt_PropUMhos"]) {
    assert.equal(form.boxes[name].white, false, `${name} is grey again`);
  }
});

test("QUIT ends the program; the page says so and starts it again", async () => {
  const page = await openForm();
  await typeInto(page, "txt_FfTubeGm", "5000");
  await page.click("#btn_Quit");
  const notice = await page.evaluate(() => ({
    form: !document.getElementById("window").hidden,
    text: document.getElementById("ended").hidden ? null : document.querySelector("#ended p").textContent,
    focus: document.activeElement?.id,
  }));
  assert.deepEqual(notice, { form: false, text: "Tessaly has ended.", focus: "restart" });

  await page.keyboard.press("Enter");
  await waitForForm(page);
  assert.equal((await shown(page)).boxes.txt_FfTubeGm.text, "", "a new form");
  await page.keyboard.type("1000");
  await page.keyboard.press("Enter");
  assert.equal((await shown(page)).boxes.txt_XSwSet.text, "5");
});

test("read-outs and entries follow the number symbols of the browser's language", async () => {
  // Language; factory-fresh Gm 5000 and 48000 and the reading 1500 typed in
  // its digits; then what the form shows: full scale 6000, multiplier 8/3,
  // X Select 0.5 (the texts of the model's own locale table) and the true
  // Gm 1500 × 16.
  const locales = [
    ["de-DE", "5000", "48000", "1500", "6.000", "2,6667", "0,5", "24.000"],
    ["ar-EG", "٥٠٠٠", "٤٨٠٠٠", "١٥٠٠", "٦٬٠٠٠", "٢٫٦٦٦٧", "٠٫٥", "٢٤٬٠٠٠"],
  ];
  for (const [locale, gm, highGm, reading, fullScale, multiplier, half, trueGm] of locales) {
    const page = await browser.newPage();
    await page.emulateLocale(locale);
    await page.goto(formUrl());
    await waitForForm(page);
    await page.keyboard.type(gm);
    await page.keyboard.press("Enter");
    assert.equal((await shown(page)).boxes.txt_MtrFsGm.text, fullScale, locale);
    await page.click("#VScroll1 .down");
    assert.equal((await shown(page)).boxes.txt_MtrUMhoMult.text, multiplier, locale);
    await typeInto(page, "txt_FfTubeGm", highGm);
    await page.click("#btn_Start");
    assert.equal((await shown(page)).boxes.txt_XSwSet.text, half, locale);
    // A reading in the locale's digits holds the arrows as one in ASCII does.
    await page.keyboard.type(reading);
    await page.click("#VScroll1 .up");
    assert.equal(await dismissMessage(page), "*Must Click TRUE GM CALC.", locale);
    await page.keyboard.press("Enter");
    assert.equal((await shown(page)).boxes.txt_TrueGm.text, trueGm, locale);
    await page.close();
  }
});

test("the whole job by keyboard alone: Tab order, Enter, and the arrow keys", async () => {
  const page = await openForm();
  const tabCycle = [];
  for (let press = 0; press < 12; ++press) {
    await page.keyboard.press("Tab");
    tabCycle.push((await shown(page)).focus);
  }
  assert.deepEqual(tabCycle, [
    "txt_MtrFsGm",
    "txt_FsMtrFfTube",
    "txt_XSwSet",
    "txt_Retma65",
    "txt_MtrRejVal",
    "txt_MtrUMhoMult",
    "txt_SigSwSet",
    "txt_PropUMhos",
    "txt_TrueGm",
    "btn_Start",
    "btn_Quit",
    "txt_FfTubeGm",
  ]);
  await page.keyboard.press("Escape");
  assert.equal((await shown(page)).focus, "txt_FfTubeGm", "Esc does nothing");

  await page.keyboard.type("5000");
  await page.keyboard.press("Enter");
  for (let press = 0; press < 5; ++press) {
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
  }
  assert.equal((await shown(page)).focus, "txt_XSwSet");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowDown");
  assert.equal((await shown(page)).boxes.txt_XSwSet.text, "5");

  for (let press = 0; press < 5; ++press) {
    await page.keyboard.press("Tab");
  }
  assert.equal((await shown(page)).focus, "txt_PropUMhos");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("1500");
  await page.keyboard.press("Enter");
  let form = await shown(page);
  assert.equal(form.boxes.txt_TrueGm.text, "2,400"); // 1500 × 1.6000
  assert.equal(form.focus, "txt_FfTubeGm");

  // On to CLEAR: past the boxes, TRUE GM CALC and START.
  for (let press = 0; press < 12; ++press) {
    await page.keyboard.press("Tab");
  }
  assert.equal((await shown(page)).focus, "btn_Clear");
  await page.keyboard.press("Enter");
  form = await shown(page);
  assert.equal(form.boxes.txt_XSwSet.text, "");
  assert.equal(form.focus, "txt_FfTubeGm");
});

test(
  "the accessibility tree names every control, marks read-outs read-only, and the message as a modal alert",
  {
    skip: engine !== "chromium" && "only Chromium gives the accessibility tree (over its DevTools protocol)",
  },
  async () => {
    const page = await openForm();
    const node = (selector) => page.accessibilitySnapshot(selector);
    const boxNames = {
      txt_FfTubeGm: "Factory-Fresh Tube Gm",
      txt_MtrFsGm: "Meter Full-Scale Gm",
      txt_FsMtrFfTube: "% FS uMho Meter Reading for Factory-Fresh Tube",
      txt_XSwSet: "X-Select Switch Setting (0.5/1/2/3/4/5/6/7/8 )",
      txt_Retma65: "RETMA 65% Reject Gm",
      txt_MtrRejVal: "Meter Proportional uMho Reject Value",
      txt_MtrUMhoMult: "Meter Proportional uMho Multiplier",
      txt_SigSwSet: "Signal Switch Setting (1/2/4/8)",
      txt_PropUMhos: "Proportional uMhos",
      txt_TrueGm: "True Gm",
    };
    for (const [id, name] of Object.entries(boxNames)) {
      const box = await node(`#${id}`);
      assert.equal(box.role, "textbox", id);
      assert.equal(box.name, name, id);
      assert.equal(Boolean(box.readonly), id !== "txt_FfTubeGm", `${id} read-only`);
    }
    const buttons = { btn_GmCalc: "TRUE GM CALC", btn_Start: "START", btn_Clear: "CLEAR", btn_Quit: "QUIT" };
    for (const [id, name] of Object.entries(buttons)) {
      assert.deepEqual([(await node(`#${id}`)).role, (await node(`#${id}`)).name], ["button", name]);
    }
    const stepper = await node("#VScroll1");
    assert.equal(stepper.name, "X Select Up/Dn arrows");
    assert.deepEqual(
      stepper.children.map((arrow) => [arrow.role, arrow.name]),
      [
        ["button", "Raises X Select one switch position"],
        ["button", "Lowers X Select one switch position"],
      ],
    );
    const guide = await node("#Frame1");
    assert.equal(guide.name, "Program Operating Guide");
    // The guide's lines are read in their order, top to bottom.
    const lineNumbers = [];
    const collect = (item) => {
      const number = /^(\d)\. /.exec(item.role === "StaticText" ? item.name : "");
      if (number) {
        lineNumbers.push(Number(number[1]));
      }
      item.children?.forEach(collect);
    };
    collect(guide);
    assert.deepEqual(lineNumbers, [1, 2, 3, 4, 5, 6, 7]);

    await page.keyboard.press("Enter"); // START with the entry empty
    await page.waitForSelector("#message[open]");
    const dialog = await node("#message");
    assert.deepEqual(
      [dialog.role, dialog.name, dialog.modal, dialog.description],
      ["alertdialog", "Tessaly", true, "*Factory-Fresh Tube Gm input must be 375-48,000."],
    );
    assert.equal(await dismissMessage(page), "*Factory-Fresh Tube Gm input must be 375-48,000.");
    assert.equal((await shown(page)).focus, "txt_FfTubeGm", "the focus comes back");
  },
);

test("a phone in landscape shows the whole form and takes taps and typed text", async () => {
  const page = await openForm(formUrl(), {
    viewport: { width: 740, height: 360, isMobile: true, hasTouch: true, isLandscape: true },
  });
  const fits = await page.evaluate(() => {
    const form = document.getElementById("window").getBoundingClientRect();
    return form.right <= innerWidth + 0.5 && form.bottom <= innerHeight + 0.5 && innerWidth === 740;
  });
  assert.ok(fits, "the form is scaled to the phone's screen");
  await page.tap("#txt_FfTubeGm");
  await page.keyboard.sendCharacter("5000"); // an on-screen keyboard's text
  await page.tap("#btn_Start");
  assert.equal((await shown(page)).boxes.txt_MtrFsGm.text, readOutFor("5000", "txt_MtrFsGm"));
});

test("the form is on the screen before its program runs, and what is done meanwhile waits for it", async () => {
  // The program's script is held back by the server until the form has been used
  // (in a profile of its own, which no service worker serves).
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  const releaseProgram = site.holdBack(/\/tessaly\/tessaly\.[0-9a-f]+\.js$/);
  const loaded = page.goto(formUrl());
  await page.waitForFunction(() => document.activeElement?.id === "txt_FfTubeGm");
  assert.equal(await page.evaluate(() => typeof createTessaly), "undefined");
  await page.keyboard.type("5000");
  await page.keyboard.press("Enter");
  assert.equal((await shown(page)).boxes.txt_FfTubeGm.text, "5000");

  releaseProgram();
  await loaded;
  await page.evaluate(() => TessalyPage.ready);
  const form = await shown(page);
  assert.deepEqual(texts(form, readOuts), readOutsFor("5000"));
  assert.equal(form.focus, "txt_PropUMhos");
  await context.close();
});

// Runs one tube and checks the first read-out and the true Gm.
async function runOneTube(page) {
  await page.keyboard.type("5000");
  await page.keyboard.press("Enter");
  await page.keyboard.type("1500");
  await page.keyboard.press("Enter");
  const form = await shown(page);
  assert.deepEqual(
    [form.boxes.txt_MtrFsGm.text, form.boxes.txt_TrueGm.text],
    [readOutFor("5000", "txt_MtrFsGm"), "3,000"],
  );
}

test("after one visit the page works offline, with the server stopped", async () => {
  // A server of its own, stopped to show that the page runs from the
  // worker's store alone.
  const ownServer = await serveSite();
  try {
    const page = await openForm(new URL("tessaly/", ownServer.url).href);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
      }
    });
    await ownServer.close();
    await page.reload({ waitUntil: "load" });
    await waitForForm(page);
    await runOneTube(page);
    await page.close();
  } finally {
    await ownServer.close();
  }
});

test("the single file works opened from disk", async () => {
  const page = await openForm(pathToFileURL(path.join(siteDir, "tessaly.html")).href);
  await runOneTube(page);
  assert.deepEqual(page.pageErrors, []);
});

// What the page shows at start-up is the form model's start-up record, taken
// here from a second instance of the program: each box, each button, the
// default button and where the focus starts.
test("the form starts as the model's start-up record", async () => {
  const page = await openForm();
  const record = await page.evaluate(async () => {
    const program = await createTessaly(WebShell.ProgramOptions({}));
    return program.StartUpRecord();
  });
  const form = await page.evaluate(() => {
    const boxes = {};
    for (const box of document.querySelectorAll("#client input")) {
      const style = getComputedStyle(box);
      boxes[box.id] = {
        text: box.value,
        readOnly: box.readOnly,
        grey: style.backgroundColor !== "rgb(255, 255, 255)",
        red: style.color === "rgb(255, 0, 0)",
      };
    }
    const buttons = {};
    for (const button of document.querySelectorAll("#client .button")) {
      buttons[button.id] = { enabled: !button.disabled, isDefault: button.matches(".default") };
    }
    return { boxes, buttons, focus: document.activeElement?.id };
  });
  assert.equal(record.boxes.length, Object.keys(form.boxes).length);
  for (const box of record.boxes) {
    assert.deepEqual(
      form.boxes[box.name],
      {
        text: box.text,
        readOnly: box.readOnly,
        grey: box.background === "Grey",
        red: box.redText,
      },
      box.name,
    );
  }
  assert.equal(record.buttons.length, Object.keys(form.buttons).length);
  for (const button of record.buttons) {
    assert.deepEqual(
      form.buttons[button.name],
      { enabled: button.enabled, isDefault: button.name === record.defaultButton },
      button.name,
    );
  }
  assert.equal(form.focus, record.focus);
  assert.deepEqual(page.pageErrors, []);
});
