// The site served and the engine's browser started around a test file's
// tests: importing this module registers both, and its `site` and `browser`
// are there from the file's first test on (live bindings).
import { after, before } from "node:test";

import { launchBrowser, serveSite } from "./browser.mjs";

export let site;
export let browser;

before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await site?.close();
});
