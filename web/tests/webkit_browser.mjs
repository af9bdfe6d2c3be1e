// WebKit for the browser tests: WebKitGTK's MiniBrowser driven through
// WebKit's own WebDriver (WebKitWebDriver) by selenium-webdriver, behind the
// page and browser that every engine's tests use (browser.mjs describes
// them; puppeteer_browser.mjs gives the same for Chromium and Firefox), so
// that a test file is one text for every engine. MiniBrowser has no
// headless mode: it runs in a private Xvfb server when there is no DISPLAY.
//
// Differences the tests see: each page is a browser of its own (a fresh
// ephemeral session: nothing stored carries over from page to page); a
// tap is a click (no touch events); a viewport is its width and height
// alone; scripts given to evaluateOnNewDocument, and the collector of page
// errors, are put into the page's HTML by the test server
// (test_server.mjs), so they run only in pages it serves; WebDriver gives
// no page-error events. What WebDriver cannot do (the DevTools protocol,
// printing, media emulation, the accessibility tree, permissions) throws.
import { execFile, spawn } from "node:child_process";
import { mkdtemp, rm, stat } from "node:fs/promises";
import net from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { Builder, Key } from "selenium-webdriver";

import { RegisterBeforeLoad } from "./before_load.mjs";

const runFile = promisify(execFile);
const MiniBrowser = process.env.MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// Collects errors thrown in the page and rejections nobody handled.
function CollectPageErrors() {
  window.pageErrorsSeen = [];
  addEventListener("error", (event) => window.pageErrorsSeen.push(String(event.error ?? event.message)));
  addEventListener("unhandledrejection", (event) => window.pageErrorsSeen.push(String(event.reason)));
}

const KeyNames = {
  Enter: Key.ENTER,
  Backspace: Key.BACK_SPACE,
  Tab: Key.TAB,
  Escape: Key.ESCAPE,
  Delete: Key.DELETE,
  Insert: Key.INSERT,
  Home: Key.HOME,
  End: Key.END,
  PageUp: Key.PAGE_UP,
  PageDown: Key.PAGE_DOWN,
  ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN,
  ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT,
  Shift: Key.SHIFT,
  Control: Key.CONTROL,
  Alt: Key.ALT,
  Meta: Key.META,
  " ": Key.SPACE,
  ...Object.fromEntries(Array.from({ length: 12 }, (_, i) => [`F${i + 1}`, Key[`F${i + 1}`]])),
};
const WebDriverKey = (name) => KeyNames[name] ?? name;

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

function FreePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Resolves once something listens on 127.0.0.1:port (up to 30 s).
async function WaitForPort(port) {
  const deadline = Date.now() + 30000;
  for (;;) {
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, "127.0.0.1", () => {
        socket.end();
        resolve(true);
      });
      socket.once("error", () => resolve(false));
    });
    if (open) {
      return;
    }
    if (Date.now() > deadline) {
      throw new Error(`WebKitWebDriver does not listen on port ${port}`);
    }
    await sleep(100);
  }
}

// A private X server (Xvfb -displayfd): resolves with { display, close() }.
function StartXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1920x1080x24", "-noreset", "-nolisten", "tcp"], {
      stdio: ["ignore", "ignore", "ignore", "pipe"],
    });
    let text = "";
    xvfb.once("error", reject);
    xvfb.once("exit", (code) => reject(new Error(`Xvfb ended (${code})`)));
    xvfb.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) {
        resolve({ display: `:${text.trim()}`, close: () => xvfb.kill() });
      }
    });
  });
}

// What a page script given as a function or a text runs as.
const ScriptText = (script, args) =>
  typeof script === "function" ? `(${script})(...${JSON.stringify(args)})` : script;

class Keyboard {
  constructor(page) {
    this.page = page;
  }
  async down(key) {
    await this.page.driver.actions().keyDown(WebDriverKey(key)).perform();
  }
  async up(key) {
    await this.page.driver.actions().keyUp(WebDriverKey(key)).perform();
  }
  // WebKitWebDriver now and then answers a key action with an "unknown
  // error" that has no message (seen in about one test file's run in 30).
  // Such a press is tried once more, after the keys are let go; a key that
  // did arrive the first time shows up twice, which the test then sees.
  async press(key, { delay = 0 } = {}) {
    const perform = () => {
      const actions = this.page.driver.actions().keyDown(WebDriverKey(key));
      if (delay) {
        actions.pause(delay);
      }
      return actions.keyUp(WebDriverKey(key)).perform();
    };
    try {
      await perform();
    } catch (error) {
      if (error.name !== "WebDriverError" || error.message !== "") {
        throw error;
      }
      console.warn(`WebKitWebDriver failed the key ${JSON.stringify(key)} without a message; pressing it again`);
      await this.page.driver.actions().clear();
      await perform();
    }
  }
  async type(text, { delay = 0 } = {}) {
    for (const character of text) {
      await this.press(character);
      if (delay) {
        await sleep(delay);
      }
    }
  }
  // Text as an on-screen keyboard gives it: an input event for each
  // character, no keydown.
  async sendCharacter(text) {
    for (const character of text) {
      await this.page.evaluate((inserted) => document.execCommand("insertText", false, inserted), character);
    }
  }
}

class WebKitPage {
  constructor(browser, driver, driverProcess) {
    this.driver = driver;
    this.driverProcess = driverProcess;
    this.browser = browser;
    this.keyboard = new Keyboard(this);
    this.pageErrors = [];
    this.newDocumentScripts = [ScriptText(CollectPageErrors, [])];
  }

  async evaluateOnNewDocument(script, ...args) {
    this.newDocumentScripts.push(ScriptText(script, args));
  }

  // Runs `script` (a function, called with `args`, or an expression) in
  // the page and returns its result as JSON carries it; picks up the
  // page's errors on the way.
  async evaluate(script, ...args) {
    const source = typeof script === "function" ? script.toString() : `() => (${script})`;
    const [outcome, errors] = await this.driver.executeScript(
      `const run = async () => (${source}).apply(null, arguments[0]);
       const errors = () => window.pageErrorsSeen ?? [];
       return run().then((value) => [JSON.stringify({ value }), errors()],
                         (error) => [JSON.stringify({ error: String(error?.stack ?? error) }), errors()]);`,
      args,
    );
    if (errors.length > this.pageErrors.length) {
      this.pageErrors.splice(0, this.pageErrors.length, ...errors);
    }
    const { value, error } = JSON.parse(outcome);
    if (error !== undefined) {
      throw new Error(`Evaluation failed: ${error}`);
    }
    return value;
  }

  async $eval(selector, script, ...args) {
    return this.evaluate(
      (wanted, source, values) => {
        const element = document.querySelector(wanted);
        if (!element) {
          throw new Error(`no element matches ${wanted}`);
        }
        return (0, eval)(`(${source})`)(element, ...values);
      },
      selector,
      script.toString(),
      args,
    );
  }

  async $$eval(selector, script, ...args) {
    return this.evaluate(
      (wanted, source, values) => (0, eval)(`(${source})`)(Array.from(document.querySelectorAll(wanted)), ...values),
      selector,
      script.toString(),
      args,
    );
  }

  // A script element with the text `content` put into the page.
  async addScriptTag({ content }) {
    await this.evaluate((text) => {
      const script = document.createElement("script");
      script.textContent = text;
      document.head.append(script);
    }, content);
  }

  async waitForFunction(script, { timeout = this.defaultTimeout ?? 30000, polling = 50 } = {}, ...args) {
    const deadline = Date.now() + timeout;
    for (;;) {
      if (await this.evaluate(script, ...args)) {
        return;
      }
      if (Date.now() > deadline) {
        throw new Error(`Waiting failed: ${timeout} ms exceeded for ${script}`);
      }
      await sleep(typeof polling === "number" ? polling : 50);
    }
  }

  async waitForSelector(selector, { hidden = false, visible = false, timeout = this.defaultTimeout ?? 30000 } = {}) {
    await this.waitForFunction(
      (wanted, hiddenWanted, visibleWanted) => {
        const element = document.querySelector(wanted);
        const shown = () => {
          const style = element && getComputedStyle(element);
          const box = element?.getBoundingClientRect();
          return Boolean(style && style.visibility !== "hidden" && style.display !== "none" && box.width && box.height);
        };
        if (hiddenWanted) {
          return !element || !shown();
        }
        return Boolean(element) && (!visibleWanted || shown());
      },
      { timeout },
      selector,
      hidden,
      visible,
    );
  }

  async click(selector, { count = 1 } = {}) {
    const element = await this.driver.findElement({ css: selector });
    if (count === 1) {
      await element.click();
      return;
    }
    const actions = this.driver.actions().move({ origin: element });
    for (let click = 0; click < count; ++click) {
      actions.press().release();
    }
    await actions.perform();
  }

  // A picture of the element, as PNG.
  async screenshot(selector) {
    const element = await this.driver.findElement({ css: selector });
    return Buffer.from(await element.takeScreenshot(), "base64");
  }

  // How long waits wait unless told (puppeteer's default is 30 s).
  setDefaultTimeout(milliseconds) {
    this.defaultTimeout = milliseconds;
  }

  // What WebDriver does not give: a test runs that part where `engine` has
  // it, and skips it elsewhere.
  createCDPSession() {
    throw new Error("WebKit has no DevTools protocol: run this part only where engine is chromium");
  }
  accessibilitySnapshot() {
    throw new Error("WebKit's WebDriver gives no accessibility tree: run this part only where engine is chromium");
  }
  emulateMediaFeatures() {
    throw new Error("WebKit's WebDriver emulates no media features: run this part only where engine is chromium");
  }
  emulateMediaType() {
    throw new Error("WebKit's WebDriver emulates no media type: run this part only where engine is chromium");
  }
  // WebKitGTK's WebDriver answers its Print command as unknown.
  pdf() {
    throw new Error("WebKit's WebDriver cannot print: run this part only where engine is not webkit");
  }

  // No touch events over WebKit's WebDriver: a tap is a click.
  async tap(selector) {
    await this.click(selector);
  }

  // The window is sized so that the page gets `width` x `height` (the
  // browser's own toolbar on top of it); the rest of a puppeteer viewport
  // (touch, phone, pixel ratio) has nothing to map to.
  async setViewport({ width, height }) {
    this.viewportSize = { width, height };
    const deadline = Date.now() + 10000;
    for (;;) {
      const [innerWidth, innerHeight, outerWidth, outerHeight] = await this.driver.executeScript(
        "return [innerWidth, innerHeight, outerWidth, outerHeight]",
      );
      if (innerWidth === width && innerHeight === height) {
        return;
      }
      if (Date.now() > deadline) {
        throw new Error(`the page stays ${innerWidth} x ${innerHeight}, not ${width} x ${height}`);
      }
      await this.driver
        .manage()
        .window()
        .setRect({
          width: width + outerWidth - innerWidth,
          height: height + outerHeight - innerHeight,
        });
      await sleep(100);
    }
  }

  // Pages from the test server get the scripts given to
  // evaluateOnNewDocument put into their HTML (see before_load.mjs).
  async goto(url, { waitUntil = "load" } = {}) {
    if (!["load", "networkidle0"].includes(waitUntil)) {
      throw new Error(`goto waits until "load" or "networkidle0", not "${waitUntil}"`);
    }
    let address = url;
    if (url.startsWith("http")) {
      const withScripts = new URL(url);
      withScripts.searchParams.set("before-load", RegisterBeforeLoad(this.newDocumentScripts));
      address = withScripts.href;
    }
    await this.Navigate(() => this.driver.get(address));
    if (!address.startsWith("http")) {
      await this.evaluate(CollectPageErrors); // from here on, at least
    }
    if (waitUntil === "networkidle0") {
      await this.NetworkIdle();
    }
  }

  async reload() {
    await this.Navigate(() => this.driver.navigate().refresh());
  }

  // WebDriver shows no requests: the page's own list of the files it has
  // loaded (its resource timing) stands for the network, which is idle
  // once that list has not grown for half a second. A request still open
  // then is not seen.
  async NetworkIdle() {
    const deadline = Date.now() + (this.defaultTimeout ?? 30000);
    let count = -1;
    let since = Date.now();
    for (;;) {
      const now = await this.evaluate(() => performance.getEntriesByType("resource").length);
      if (now !== count) {
        [count, since] = [now, Date.now()];
      } else if (Date.now() - since >= 500) {
        return;
      }
      if (Date.now() > deadline) {
        throw new Error(`the page kept loading files for ${this.defaultTimeout ?? 30000} ms`);
      }
      await sleep(50);
    }
  }

  // The driver does not wait for pages to load (so that a page can be used
  // while a file of it is still on its way): `navigate` starts a navigation,
  // and this waits until a new document has loaded. The old document is
  // marked to tell it from the new one; while the browser switches, a
  // script may find no document to run in.
  async Navigate(navigate) {
    await this.driver.executeScript("window.leftBehindByNavigation = true").catch(() => {});
    await navigate();
    const deadline = Date.now() + (this.defaultTimeout ?? 120000);
    for (;;) {
      const loaded = await this.driver
        .executeScript("return !window.leftBehindByNavigation && document.readyState === 'complete'")
        .catch(() => false);
      if (loaded) {
        return;
      }
      if (Date.now() > deadline) {
        throw new Error(`the page did not load: ${await this.driver.getCurrentUrl()}`);
      }
      await sleep(50);
    }
  }

  // WebKit takes its language from LANG: the page's browser starts again
  // with the language asked for (the page is blank then, as a new page).
  async emulateLocale(locale) {
    const environment = await this.browser.LocaleEnvironment(locale);
    await this.driver.quit();
    await this.driverProcess.close();
    [this.driver, this.driverProcess] = await StartSession(environment);
    await this.setViewport(this.viewportSize);
  }

  async close() {
    this.browser.pages.delete(this);
    try {
      await this.driver.quit();
    } finally {
      await this.driverProcess.close();
    }
  }
}

// WebKitWebDriver drives one session at a time: each page has a driver
// (and a browser) of its own.
async function StartDriver(environment) {
  const port = await FreePort();
  const driverProcess = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env: environment });
  const ended = new Promise((resolve) => driverProcess.once("exit", resolve));
  const close = async () => {
    driverProcess.kill();
    await ended;
  };
  try {
    await WaitForPort(port);
  } catch (error) {
    await close();
    throw error;
  }
  return { server: `http://127.0.0.1:${port}`, close };
}

// A driver and a MiniBrowser in it: resolves with [driver, driverProcess].
async function StartSession(environment) {
  const driverProcess = await StartDriver(environment);
  try {
    const driver = await new Builder()
      .usingServer(driverProcess.server)
      .withCapabilities({
        browserName: "MiniBrowser",
        pageLoadStrategy: "none", // the adapter waits for loads itself (Navigate)
        // Full screen: no toolbar, so the window is the page and can be
        // as narrow as a phone (the toolbar holds it at 447 px or more).
        "webkitgtk:browserOptions": { binary: MiniBrowser, args: ["--automation", "--full-screen"] },
      })
      .build();
    await driver.manage().setTimeouts({ script: 300000, pageLoad: 120000 });
    return [driver, driverProcess];
  } catch (error) {
    await driverProcess.close();
    throw error;
  }
}

class WebKitBrowser {
  constructor(environment, xvfb) {
    this.environment = environment;
    this.xvfb = xvfb;
    this.pages = new Set();
  }

  async newPage() {
    const page = new WebKitPage(this, ...(await StartSession(this.environment)));
    this.pages.add(page);
    await page.setViewport({ width: 800, height: 600 });
    return page;
  }

  // The environment for a browser in `locale` ("de-DE"): LANG names it,
  // and glibc must know it, so it is compiled into a folder of our own
  // (LOCPATH) from the locales package's sources.
  async LocaleEnvironment(locale) {
    const name = `${locale.replace("-", "_")}.UTF-8`;
    this.localeFolder ??= await mkdtemp(path.join(tmpdir(), "webkit-locales-"));
    const compiled = path.join(this.localeFolder, name);
    if (!(await stat(compiled).catch(() => null))) {
      const source = name.replace(".UTF-8", "");
      // -c: a locale that glibc accepts with warnings is still written
      await runFile("localedef", ["-c", "-i", source, "-f", "UTF-8", compiled]).catch(() => {});
      if (!(await stat(compiled).catch(() => null))) {
        throw new Error(`localedef could not compile ${name} (Debian's locales package has its sources)`);
      }
    }
    return { ...this.environment, LANG: name, LOCPATH: this.localeFolder };
  }

  // Every page is a browser of its own already: a context's close()
  // closes the pages it opened.
  async createBrowserContext() {
    const pages = new Set();
    return {
      newPage: async () => {
        const page = await this.newPage();
        pages.add(page);
        return page;
      },
      close: async () => {
        for (const page of pages) {
          if (this.pages.has(page)) {
            await page.close();
          }
        }
      },
    };
  }

  overridePermissions() {
    throw new Error("WebKit's WebDriver grants no permissions: run this part only where engine is chromium");
  }

  async close() {
    for (const page of [...this.pages]) {
      await page.close().catch(() => {});
    }
    this.xvfb?.close();
    if (this.localeFolder) {
      await rm(this.localeFolder, { recursive: true, force: true });
    }
  }
}

// Starts an Xvfb server when there is no DISPLAY; each page then starts
// WebKitWebDriver and its browser. `environment` goes to the browsers
// (LANG sets their language; en_US.UTF-8 unless given).
export async function LaunchWebKit({ environment = {} } = {}) {
  const xvfb = process.env.DISPLAY ? null : await StartXvfb();
  return new WebKitBrowser(
    { ...process.env, ...(xvfb ? { DISPLAY: xvfb.display } : {}), LANG: "en_US.UTF-8", ...environment },
    xvfb,
  );
}
