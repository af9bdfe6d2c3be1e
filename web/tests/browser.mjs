// What the browser tests share: the built site served on 127.0.0.1, Debian's
// Chromium started headless by puppeteer-core, and pages opened in it.
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

import { startStaticServer } from "../serve.mjs";

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// The built site: WEB_SITE_DIR (set by CTest), else the web preset's folder.
export const siteDir = process.env.WEB_SITE_DIR ?? path.join(repository, "build/web/site");

// Serves the site; resolves with { url, close() }.
export function serveSite() {
  return startStaticServer(siteDir);
}

// Headless Chromium without its sandbox (the tests run as root in CI) and
// without anything that reaches for the network or the user's profile.
export function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--disable-dev-shm-usage",
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--autoplay-policy=user-gesture-required",
    ],
  });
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
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  page.pageErrors = errors;
  await page.goto(url, { waitUntil: "load" });
  return page;
}
