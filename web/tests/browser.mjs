// What the browser tests share: the built site served on 127.0.0.1 by the
// tests' server (test_server.mjs), the browser engine named by
// BROWSER_ENGINE ("chromium", the default, "firefox" or "webkit") started
// for them, and pages opened in it.
// Chromium (headless, DevTools protocol) and Firefox (headless, WebDriver
// BiDi) are Debian's, driven by puppeteer-core; WebKit is WebKitGTK's
// MiniBrowser behind a puppeteer-like adapter (webkit_browser.mjs).
// Where an engine lacks what a test uses, the test says so and skips that
// part: see `engine`.
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

import { StartSoundServer } from "./sound_server.mjs";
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

// Gives every page that `owner` (a browser, or a browser context) opens
// what `prepare` adds, in the browser's contexts too.
function PreparePages(owner, prepare) {
  const newPage = owner.newPage.bind(owner);
  owner.newPage = async (...args) => prepare(await newPage(...args));
  if (owner.createBrowserContext) {
    PreparePages(owner.defaultBrowserContext(), prepare);
    const createBrowserContext = owner.createBrowserContext.bind(owner);
    owner.createBrowserContext = async (...args) => PreparePages(await createBrowserContext(...args), prepare);
  }
  return owner;
}

// page.emulateLocale (as newer puppeteer has it): the language, and so the
// number symbols, the page's scripts see. Chromium over its DevTools
// protocol (the session keeps the override while it is open).
function ChromiumPage(page) {
  page.emulateLocale ??= async (locale) => {
    page.localeSession ??= await page.createCDPSession();
    await page.localeSession.send("Emulation.setLocaleOverride", { locale });
  };
  return page;
}

// Firefox over BiDi: `clickCount` does nothing there (`count` does),
// sendCharacter takes one character at a time, touch input fails in
// headless Firefox (a tap is a click), and the language is set with BiDi's
// own emulation command, which this puppeteer does not offer yet.
function FirefoxPage(page) {
  const click = page.click.bind(page);
  page.click = (selector, options = {}) => click(selector, { ...options, count: options.count ?? options.clickCount });
  page.tap = (selector) => click(selector);
  const sendCharacter = page.keyboard.sendCharacter.bind(page.keyboard);
  page.keyboard.sendCharacter = async (text) => {
    for (const character of text) {
      await sendCharacter(character);
    }
  };
  page.emulateLocale ??= async (locale) => {
    const context = page.mainFrame().browsingContext;
    await context.userContext.browser.session.send("emulation.setLocaleOverride", {
      locale,
      contexts: [context.id],
    });
  };
  return page;
}

async function LaunchFirefox() {
  // Without a sound device Firefox keeps every AudioContext suspended.
  const sound = await StartSoundServer();
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
      headless: true,
      env: { ...process.env, PULSE_SERVER: sound.server },
      extraPrefsFirefox: {
        "app.update.enabled": false,
        "browser.shell.checkDefaultBrowser": false,
        "datareporting.policy.dataSubmissionEnabled": false,
        "media.autoplay.default": 1, // sound only after a user gesture, as in Chromium here
        "intl.accept_languages": "en-US",
      },
    });
  } catch (error) {
    await sound.close();
    throw error;
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      await sound.close();
    }
  };
  return PreparePages(browser, FirefoxPage);
}

// Starts the engine, with a fresh profile each time, nothing that reaches
// for the network, and sound only after a user gesture. `environment`
// (WebKit only) goes to its browsers: LANG sets their language.
export async function launchBrowser({ environment } = {}) {
  if (engine === "webkit") {
    return LaunchWebKit({ environment });
  }
  if (engine === "firefox") {
    return LaunchFirefox();
  }
  // Headless Chromium without its sandbox (the tests run as root in CI).
  const browser = await puppeteer.launch({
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
  return PreparePages(browser, ChromiumPage);
}

// Opens `url` in a new tab with a viewport of the given size (640 x 400
// device-independent pixels and more fit the frame at 1x); `beforeLoad`
// runs on the page before any of its own scripts. `page.pageErrors` lists
// the errors thrown in the page.
export async function openPage(browser, url, { viewport, beforeLoad } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport ?? { width: 1024, height: 768 });
  if (beforeLoad) {
    await page.evaluateOnNewDocument(beforeLoad);
  }
  if (!page.pageErrors) {
    const errors = [];
    page.on("pageerror", (error) => errors.push(error));
    page.pageErrors = errors;
  }
  await page.goto(url, { waitUntil: "load" });
  return page;
}
