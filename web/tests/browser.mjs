// What the browser tests share: the built site served on 127.0.0.1 by the
// tests' server, the browser engine named by BROWSER_ENGINE ("chromium",
// the default, "firefox" or "webkit") started for them, and pages opened
// in it.
//
// Every engine gives the tests one browser and one page, with one meaning
// for each call: Chromium and Firefox through puppeteer-core
// (puppeteer_browser.mjs), WebKit through its WebDriver
// (webkit_browser.mjs). The browser:
//   newPage(), createBrowserContext() (pages with storage of their own:
//   { newPage(), close() }), overridePermissions(origin, permissions),
//   close().
// The page, in puppeteer's words where puppeteer has them:
//   goto(url, { waitUntil: "load" | "networkidle0" }), reload(), close(),
//   setViewport(viewport), setDefaultTimeout(milliseconds),
//   evaluate, evaluateOnNewDocument, $eval, $$eval, addScriptTag({ content }),
//   waitForFunction, waitForSelector (both resolve with nothing),
//   click(selector, { count }), tap(selector) (touch events in Chromium,
//   a click elsewhere), screenshot(selector) (PNG),
//   keyboard.press/down/up/type and keyboard.sendCharacter(text) (text as
//   an on-screen keyboard gives it: input events, no keydown),
//   emulateLocale(locale), and pageErrors (the errors thrown in the page,
//   as text);
// and, only in some engines: createCDPSession() and
// accessibilitySnapshot(selector) (Chromium), emulateMediaFeatures and
// emulateMediaType (Chromium), pdf(options) (Chromium and Firefox). Where
// an engine lacks a call, it throws: a test checks `engine` and skips that
// part there (node's test runner's `skip`), saying why.
import path from "node:path";
import { fileURLToPath } from "node:url";

import { LaunchPuppeteer } from "./puppeteer_browser.mjs";
import { startTestServer } from "./test_server.mjs";
import { LaunchWebKit } from "./webkit_browser.mjs";

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

export const engine = process.env.BROWSER_ENGINE ?? "chromium";
if (!["chromium", "firefox", "webkit"].includes(engine)) {
  throw new Error(`BROWSER_ENGINE is "${engine}": chromium, firefox or webkit`);
}

// The built site: WEB_SITE_DIR (set by CTest), else the web preset's folder.
export const siteDir = process.env.WEB_SITE_DIR ?? path.join(repository, "build/web/site");

// Serves the built site with the tests' server (test_server.mjs), or the
// folder `root` with `headers` added to every file's answer.
export function serveSite({ root = siteDir, headers } = {}) {
  return startTestServer(root, { headers });
}

// Starts the engine, with a fresh profile each time, nothing that reaches
// for the network, and sound only after a user gesture.
export function launchBrowser() {
  return engine === "webkit" ? LaunchWebKit() : LaunchPuppeteer(engine);
}

// Opens `url` in a new tab with a viewport of the given size (640 x 400
// device-independent pixels and more fit the frame at 1x); `beforeLoad`
// runs on the page before any of its own scripts.
export async function openPage(browser, url, { viewport, beforeLoad } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport ?? { width: 1024, height: 768 });
  if (beforeLoad) {
    await page.evaluateOnNewDocument(beforeLoad);
  }
  await page.goto(url, { waitUntil: "load" });
  return page;
}
