// Tessaly's page beyond a desktop screen: a phone held upright, the page's
// landmarks as accessibility checkers see them, forced colours, and print.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { engine, openPage } from "./browser.mjs";
import { browser, site } from "./site_and_browser.mjs";
import { readOutFor } from "./tessaly_tables.mjs";

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const upright = { width: 390, height: 844, isMobile: true, hasTouch: true };
const sideways = { width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true };

// The form is ready when the focus is in the factory-fresh Gm entry and the
// program behind it is there.
async function openForm(options = {}) {
  const page = await openPage(browser, new URL("tessaly/", site.url).href, options);
  await page.waitForFunction(() => document.activeElement?.id === "txt_FfTubeGm");
  await page.evaluate(() => TessalyPage.ready);
  return page;
}

// How large the form is drawn in the page's CSS pixels, where it lies, and
// whether the page says how to see all of it.
function measure(page) {
  return page.evaluate(() => {
    const label = document.getElementById("Label1");
    const scale = label.getBoundingClientRect().height / label.offsetHeight;
    const arrows = [...document.querySelectorAll("#VScroll1 button")].map((arrow) => arrow.getBoundingClientRect());
    const form = document.getElementById("window").getBoundingClientRect();
    const root = document.documentElement;
    return {
      textPixels: parseFloat(getComputedStyle(label).fontSize) * scale,
      arrowPixels: Math.min(...arrows.flatMap((arrow) => [arrow.width, arrow.height])),
      onScreen:
        form.left >= 0 &&
        form.top >= 0 &&
        form.right <= root.clientWidth + 0.5 &&
        form.bottom <= root.clientHeight + 0.5,
      noteShown: document.getElementById("turn-note").checkVisibility(),
    };
  });
}

// Scrolls a control's edge into view, as a finger would; returns that edge's
// place against the screen's width.
function scrollTo(page, selector, edge) {
  return page.$eval(
    selector,
    (element, edge) => {
      element.scrollIntoView({ block: "nearest", inline: edge });
      const box = element.getBoundingClientRect();
      return {
        x: edge === "start" ? box.left : box.right,
        bottom: box.bottom,
        screen: [document.documentElement.clientWidth, document.documentElement.clientHeight],
      };
    },
    edge,
  );
}

const readOut = (page, name) => page.$eval(`#${name}`, (box) => box.value);

test("upright on a phone the form is readable, scrolls into reach and works by taps", async () => {
  const page = await openForm({ viewport: upright });
  const drawn = await measure(page);
  assert.ok(drawn.textPixels >= 12, `text ${drawn.textPixels} px`);
  assert.ok(drawn.arrowPixels >= 16, `X Select arrows ${drawn.arrowPixels} px`);
  assert.ok(drawn.noteShown, "the page says how to see the whole form");

  // The guide's right edge and the form's left edge each come on screen.
  for (const [selector, edge] of [
    ["#Frame1", "end"],
    ["#Label3", "start"],
  ]) {
    const at = await scrollTo(page, selector, edge);
    assert.ok(
      at.x >= 0 && at.x <= at.screen[0] + 0.5 && at.bottom <= at.screen[1] + 0.5,
      `${selector} ${edge}: ${JSON.stringify(at)}`,
    );
  }

  await page.tap("#txt_FfTubeGm");
  await page.keyboard.sendCharacter("5000");
  await page.tap("#btn_Start");
  assert.equal(await readOut(page, "txt_MtrFsGm"), readOutFor("5000", "txt_MtrFsGm"));
  const setting = await readOut(page, "txt_XSwSet");
  await page.tap("#VScroll1 .down");
  assert.notEqual(await readOut(page, "txt_XSwSet"), setting, "a tap on an arrow steps X Select");

  // Turned sideways, the whole form is on the screen and the note goes.
  await page.setViewport(sideways);
  await page.waitForFunction(() => !document.getElementById("turn-note").checkVisibility());
  assert.ok((await measure(page)).onScreen, "the whole form is on the screen");
});

// The rules of axe-core that ask for one top-level heading and every piece
// of content inside a landmark, with `main` the page's own.
async function landmarkFaults(page) {
  await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => {
    const result = await axe.run(document, {
      runOnly: ["page-has-heading-one", "landmark-one-main", "region"],
    });
    return result.violations.map((rule) => `${rule.id}: ${rule.nodes.map((node) => node.target.join(" ")).join(", ")}`);
  });
}

test("one top-level heading names the form, and all content is in the main landmark", async () => {
  for (const viewport of [undefined, upright]) {
    const page = await openForm({ viewport });
    const headings = await page.$$eval("h1", (all) => all.map((h1) => h1.textContent));
    assert.deepEqual(headings, ["TT-1B Setup and Gm Computation Program"]);
    assert.deepEqual(await landmarkFaults(page), []);
    await page.keyboard.press("Enter"); // START with the entry empty: a message
    await page.waitForSelector("#message[open]");
    assert.deepEqual(await landmarkFaults(page), [], "with a message open");
    await page.close();
  }
});

// Which way a drawn arrow points: its dark pixels' first row against its
// last, inside the button's rim; a bar points nowhere.
function pointing(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const rim = Math.ceil(image.width / 6);
    const { data, width, height } = context.getImageData(rim, rim, image.width - 2 * rim, image.height - 2 * rim);
    const dark = (x, y) => data[4 * (y * width + x)] + data[4 * (y * width + x) + 1] < 200;
    const widths = [];
    for (let y = 0; y < height; ++y) {
      let count = 0;
      for (let x = 0; x < width; ++x) {
        count += dark(x, y);
      }
      if (count > 0) {
        widths.push(count);
      }
    }
    // The rows of a triangle's tip and base differ by far more than the
    // blurred edges of a bar.
    const [first, last] = [widths[0] ?? 0, widths.at(-1) ?? 0];
    return first * 2 < last ? "up" : first > last * 2 ? "down" : "nowhere";
  }, Buffer.from(png).toString("base64"));
}

test(
  "under forced colours the two X Select arrows keep their directions",
  { skip: engine !== "chromium" && "forced colours are emulated only over CDP" },
  async () => {
    const page = await openForm({ viewport: { width: 1024, height: 768, deviceScaleFactor: 3 } });
    const session = await page.createCDPSession();
    await session.send("Emulation.setEmulatedMedia", {
      features: [{ name: "forced-colors", value: "active" }],
    });
    assert.ok(await page.evaluate(() => matchMedia("(forced-colors: active)").matches));
    const drawn = [];
    for (const arrow of ["up", "down"]) {
      drawn.push(await pointing(page, await page.screenshot(`#VScroll1 .${arrow}`)));
    }
    assert.deepEqual(drawn, ["up", "down"]);
  },
);

test(
  "printing puts the whole form with the guide's right edge on one sheet",
  { skip: engine === "webkit" && "WebKit's WebDriver has no Print command" },
  async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tessaly-print-"));
    try {
      // A wide desktop window draws the form larger than a sheet; an
      // upright phone draws it wider than its screen.
      for (const viewport of [{ width: 1600, height: 900 }, upright]) {
        const page = await openForm({ viewport });
        const lastWords = await page.$$eval("#Frame1 .label", (lines) =>
          lines.map((line) => line.textContent.trim().split(/\s+/).pop()),
        );
        const pdf = path.join(folder, `form-${viewport.width}.pdf`);
        await page.pdf({ path: pdf, margin: { top: "10mm", right: "10mm", bottom: "10mm", left: "10mm" } });
        await page.close();
        const pages = execFileSync("pdfinfo", [pdf], { encoding: "utf8" }).match(/^Pages:\s+(\d+)/m)[1];
        assert.equal(pages, "1", `${viewport.width} px wide: pages`);
        const words = new Set(execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" }).split(/\s+/));
        assert.deepEqual(
          lastWords.filter((word) => !words.has(word)),
          [],
          `${viewport.width} px wide: guide lines cut at the right`,
        );
      }
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  },
);
