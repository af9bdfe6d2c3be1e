// The site's pages over http ask for no file the site lacks (an icon the
// browser looks for on its own included).
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launchBrowser, serveSite } from "./browser.mjs";

let server;
let browser;
before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test("the index page and each program's pages ask for no missing file", async () => {
  const missing = [];
  for (const address of ["", "korvelin/", "tessaly/", "korvelin.html", "tessaly.html"]) {
    // A context of its own: the browser remembers no icon from another page.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.on("response", (response) => {
      if (response.status() >= 400) {
        missing.push(`${address || "index"}: ${response.status()} ${response.url()}`);
      }
    });
    await page.goto(`${server.url}${address}`, { waitUntil: "networkidle0" });
    await context.close();
  }
  assert.deepEqual(missing, []);
});
