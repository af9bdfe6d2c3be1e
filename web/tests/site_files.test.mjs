// The site's pages over http ask for no file the site lacks: neither the
// page itself, nor the browser on its own (the page's icon), nor the page's
// service worker, which stores every file of the site. The test server
// answers every request, whichever engine made it, and tells which it
// could not answer.
import assert from "node:assert/strict";
import { test } from "node:test";

import { browser, site } from "./site_and_browser.mjs";

// Waits until `page` has registered its service worker (the server has
// answered /sw.js since the `from`th answer) and the worker has finished
// storing the site: it has taken over, or it failed, which removes its
// registration. Then waits for the last answers.
async function WorkerDone(page, from) {
  const deadline = Date.now() + 60000;
  while (!site.answered.slice(from).some(({ url }) => url === "/sw.js")) {
    if (Date.now() > deadline) {
      throw new Error("the page never asked for its service worker");
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await page.waitForFunction(
    async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !registration || (registration.active?.state === "activated" && !registration.installing);
    },
    { timeout: 60000, polling: 100 },
  );
  await site.quiet(500);
}

test("the index page and each program's pages ask for no missing file", async () => {
  const missing = [];
  for (const address of ["", "korvelin/", "tessaly/", "korvelin.html", "tessaly.html"]) {
    // A context of its own: the browser remembers no icon from another
    // page, and the page's worker stores the site afresh.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const from = site.answered.length;
    await page.goto(`${site.url}${address}`);
    await WorkerDone(page, from);
    for (const { url, status } of site.answered.slice(from)) {
      if (status >= 400) {
        missing.push(`${address || "index"}: ${status} ${url}`);
      }
    }
    await context.close();
  }
  assert.deepEqual(missing, []);
});
