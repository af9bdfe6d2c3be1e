// The site's pages over http ask for no file the site lacks (an icon the
// browser looks for on its own included).
import assert from "node:assert/strict";
import { test } from "node:test";

import { browser, site } from "./site_and_browser.mjs";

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
    await page.goto(`${site.url}${address}`, { waitUntil: "networkidle0" });
    await context.close();
  }
  assert.deepEqual(missing, []);
});
