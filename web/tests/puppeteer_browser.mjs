// Chromium and Firefox for the browser tests: Debian's browsers driven by
// puppeteer-core (Chromium headless over its DevTools protocol, Firefox
// headless over WebDriver BiDi), behind the page and browser that every
// engine's tests use (browser.mjs describes them; webkit_browser.mjs gives
// the same for WebKit). Where the two engines differ under puppeteer, the
// page here says what each does, so that a call means one thing in both.
import puppeteer from "puppeteer-core";

import { StartSoundServer } from "./sound_server.mjs";

// Headless Chromium with a fresh profile, nothing that reaches for the
// network, sound only after a user gesture, and no sandbox (the tests run
// as root in CI): puppeteer's own Browser. The measurements of
// bench/measure_web.mjs use it as it is.
export function LaunchChromium() {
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

// Headless Firefox with a fresh profile and a PulseAudio null sink of its
// own (without a sound device Firefox keeps every AudioContext suspended):
// resolves with [puppeteer's Browser, the sound server].
async function StartFirefox() {
  const sound = await StartSoundServer();
  try {
    const browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
      headless: true,
      env: { ...process.env, PULSE_SERVER: sound.server },
      extraPrefsFirefox: {
        "app.update.enabled": false,
        "browser.shell.checkDefaultBrowser": false,
        "datareporting.policy.dataSubmissionEnabled": false,
        "media.autoplay.default": 1, // sound only after a user gesture, as LaunchChromium asks
        "intl.accept_languages": "en-US",
      },
    });
    return [browser, sound];
  } catch (error) {
    await sound.close();
    throw error;
  }
}

// Key presses as puppeteer gives them; text as an on-screen keyboard gives
// it, one character at a time (Firefox's BiDi takes no more at once).
class Keyboard {
  constructor(keyboard) {
    this.keyboard = keyboard;
  }
  down(key) {
    return this.keyboard.down(key);
  }
  up(key) {
    return this.keyboard.up(key);
  }
  press(key, { delay } = {}) {
    return this.keyboard.press(key, { delay });
  }
  type(text, { delay } = {}) {
    return this.keyboard.type(text, { delay });
  }
  // An input event for each character, no keydown.
  async sendCharacter(text) {
    for (const character of text) {
      await this.keyboard.sendCharacter(character);
    }
  }
}

class PuppeteerPage {
  constructor(engine, page) {
    this.engine = engine;
    this.page = page;
    this.keyboard = new Keyboard(page.keyboard);
    this.pageErrors = [];
    page.on("pageerror", (error) => this.pageErrors.push(String(error)));
  }

  // Opens `url` and resolves once it has loaded ("load") or once the
  // network has been idle for half a second as well ("networkidle0").
  async goto(url, { waitUntil = "load" } = {}) {
    if (!["load", "networkidle0"].includes(waitUntil)) {
      throw new Error(`goto waits until "load" or "networkidle0", not "${waitUntil}"`);
    }
    await this.page.goto(url, { waitUntil });
  }
  async reload() {
    await this.page.reload({ waitUntil: "load" });
  }
  close() {
    return this.page.close();
  }

  setViewport(viewport) {
    return this.page.setViewport(viewport);
  }
  setDefaultTimeout(milliseconds) {
    this.page.setDefaultTimeout(milliseconds);
  }

  evaluate(script, ...args) {
    return this.page.evaluate(script, ...args);
  }
  evaluateOnNewDocument(script, ...args) {
    return this.page.evaluateOnNewDocument(script, ...args);
  }
  $eval(selector, script, ...args) {
    return this.page.$eval(selector, script, ...args);
  }
  $$eval(selector, script, ...args) {
    return this.page.$$eval(selector, script, ...args);
  }
  async addScriptTag({ content }) {
    await this.page.addScriptTag({ content });
  }
  async waitForFunction(script, options, ...args) {
    await this.page.waitForFunction(script, options, ...args);
  }
  async waitForSelector(selector, options) {
    await this.page.waitForSelector(selector, options);
  }

  // A click on the element's middle, `count` presses of the button.
  click(selector, { count = 1 } = {}) {
    return this.page.click(selector, { count });
  }
  // A touch where the engine has touch input (Chromium, on a viewport
  // with hasTouch); headless Firefox has none and fails it: a click there.
  tap(selector) {
    return this.engine === "chromium" ? this.page.tap(selector) : this.page.click(selector);
  }

  // A picture of the element, as PNG.
  async screenshot(selector) {
    const element = await this.page.$(selector);
    if (!element) {
      throw new Error(`no element matches ${selector}`);
    }
    return Buffer.from(await element.screenshot());
  }

  // The language, and so the number symbols, that the page's scripts see:
  // in Chromium over its DevTools protocol (the session keeps the override
  // while it is open), in Firefox with BiDi's own emulation command, which
  // this puppeteer does not offer yet.
  async emulateLocale(locale) {
    if (this.engine === "chromium") {
      this.localeSession ??= await this.page.createCDPSession();
      await this.localeSession.send("Emulation.setLocaleOverride", { locale });
      return;
    }
    const context = this.page.mainFrame().browsingContext;
    await context.userContext.browser.session.send("emulation.setLocaleOverride", {
      locale,
      contexts: [context.id],
    });
  }

  // What only Chromium's DevTools protocol gives.
  createCDPSession() {
    if (this.engine !== "chromium") {
      throw new Error(`${this.engine} has no DevTools protocol: run this part only where engine is chromium`);
    }
    return this.page.createCDPSession();
  }
  // The accessibility tree, every node in it, from the element `selector`
  // names or from the document.
  async accessibilitySnapshot(selector) {
    const root = selector ? await this.page.$(selector) : undefined;
    if (selector && !root) {
      throw new Error(`no element matches ${selector}`);
    }
    return this.page.accessibility.snapshot({ root, interestingOnly: false });
  }
  emulateMediaFeatures(features) {
    return this.page.emulateMediaFeatures(features);
  }
  emulateMediaType(type) {
    return this.page.emulateMediaType(type);
  }
  // The page printed, as PDF (puppeteer's options).
  async pdf(options) {
    return Buffer.from(await this.page.pdf(options));
  }
}

class PuppeteerBrowser {
  constructor(engine, browser, sound) {
    this.engine = engine;
    this.browser = browser;
    this.sound = sound;
  }

  async newPage() {
    return new PuppeteerPage(this.engine, await this.browser.newPage());
  }

  // Pages with storage of their own (no cookies, stores or service workers
  // shared with other pages); close() closes them.
  async createBrowserContext() {
    const context = await this.browser.createBrowserContext();
    return {
      newPage: async () => new PuppeteerPage(this.engine, await context.newPage()),
      close: () => context.close(),
    };
  }

  // Grants `permissions` (puppeteer's names) to pages of `origin` opened
  // with newPage.
  overridePermissions(origin, permissions) {
    return this.browser.defaultBrowserContext().overridePermissions(origin, permissions);
  }

  async close() {
    try {
      await this.browser.close();
    } finally {
      await this.sound?.close();
    }
  }
}

// Starts the engine ("chromium" or "firefox") behind the tests' browser.
export async function LaunchPuppeteer(engine) {
  if (engine === "firefox") {
    return new PuppeteerBrowser(engine, ...(await StartFirefox()));
  }
  return new PuppeteerBrowser(engine, await LaunchChromium());
}
