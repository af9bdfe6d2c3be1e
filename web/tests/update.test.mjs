// A new build reaching a returning visitor: the site served with ordinary
// cache headers (and with none that let the browser keep a file), visited,
// then replaced by the next build on the server. Each build's Korvelin page,
// program script and wasm carry the build's mark, so that every visit shows
// which build's files it ran.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";

import { launchBrowser, openPage, serveSite, siteDir } from "./browser.mjs";

const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const Deadline = 90_000; // a new build is stored in the background

let workDir;
let browser;
let buildA;
let buildB;
before(async () => {
  workDir = await mkdtemp(path.join(os.tmpdir(), "site-update-"));
  [buildA, buildB] = [await MakeBuild("A"), await MakeBuild("B")];
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await rm(workDir, { recursive: true, force: true });
});

// A wasm custom section named "build" holding `mark`: engines ignore it,
// and WebAssembly.Module.customSections reads it back.
function WasmWithMark(wasm, mark) {
  const name = Buffer.from("build");
  const body = Buffer.concat([Buffer.from([name.length]), name, Buffer.from(mark)]);
  assert.ok(body.length < 128, "the section's size fits one byte");
  return Buffer.concat([wasm, Buffer.from([0, body.length]), body]);
}

// A file named after its contents (NAME.<hash>.EXT) gets the name of its
// new contents, as the build names it; a file with a plain name keeps it.
function NameFor(oldName, contents) {
  const hashed = oldName.match(/^(.*)\.([0-9a-f]{12})\.(js|wasm)$/);
  if (!hashed) {
    return oldName;
  }
  const hash = createHash("sha256").update(contents).digest("hex").slice(0, 12);
  return `${hashed[1]}.${hash}.${hashed[3]}`;
}

// Copies the built site to a folder of its own and marks Korvelin's page,
// script and wasm with `mark`; then writes the site's service worker as the
// build does.
async function MakeBuild(mark) {
  const dir = path.join(workDir, `build-${mark}`);
  await cp(siteDir, dir, { recursive: true });
  const pageDir = path.join(dir, "korvelin");
  const pageFile = path.join(pageDir, "index.html");
  let html = await readFile(pageFile, "utf8");
  const files = await readdir(pageDir);
  const script = files.find((name) => /^korvelin\.[0-9a-f]{12}\.js$/.test(name));
  const wasm = files.find((name) => name.endsWith(".wasm"));
  assert.ok(html.includes(script) && html.includes(wasm), "the page loads the script and wasm beside it");
  const marked = [
    [
      script,
      Buffer.from(
        `${await readFile(path.join(pageDir, script), "utf8")}\n;window.scriptBuilds = [...(window.scriptBuilds ?? []), "${mark}"];\n`,
      ),
    ],
    [wasm, WasmWithMark(await readFile(path.join(pageDir, wasm)), mark)],
  ];
  for (const [name, contents] of marked) {
    const newName = NameFor(name, contents);
    await rm(path.join(pageDir, name));
    await writeFile(path.join(pageDir, newName), contents);
    html = html.replaceAll(name, newName);
  }
  // The page notes the wasm it runs itself, so that a page from the worker's
  // store does too (the worker stores the page as the site has it, without
  // the scripts that the test server puts into a WebKit page's HTML).
  html = html.replace(
    "<head>",
    `<head>\n<meta name="build" content="${mark}">\n<script>(${NoteWasmBuilds})();</script>`,
  );
  await writeFile(pageFile, html);
  execFileSync("cmake", [
    `-DTEMPLATE=${path.join(webDir, "shell/sw.js.in")}`,
    `-DOUTPUT=${path.join(dir, "sw.js")}`,
    `-DSITE_DIR=${dir}`,
    "-P",
    path.join(webDir, "cmake/service_worker.cmake"),
  ]);
  return dir;
}

// Puts `build` on the server in place of what it had, file by file, as a
// copy to a web server's folder does.
async function Deploy(build, liveDir) {
  await rm(liveDir, { recursive: true, force: true });
  await cp(build, liveDir, { recursive: true });
}

// Runs in the page before its own scripts (each build's page has it): notes
// the build mark of every wasm module the page instantiates.
function NoteWasmBuilds() {
  window.wasmBuilds = [];
  const note = (module) => {
    for (const section of WebAssembly.Module.customSections(module, "build")) {
      window.wasmBuilds.push(new TextDecoder().decode(section));
    }
  };
  const wrap = (name) => {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      return original.apply(this, args).then((result) => {
        note(result.module ?? (args[0] instanceof WebAssembly.Module ? args[0] : null) ?? result);
        return result;
      });
    };
  };
  wrap("instantiate");
  wrap("instantiateStreaming");
}

// Waits until the program runs (its first lines are in the log), then says
// which build's page, script and wasm this visit loaded.
async function BuildsRun(page) {
  await page.waitForFunction(() => document.querySelector("#lines p") && window.wasmBuilds.length > 0, {
    timeout: Deadline,
  });
  return page.evaluate(() => ({
    page: document.querySelector('meta[name="build"]')?.content,
    script: window.scriptBuilds,
    wasm: window.wasmBuilds,
  }));
}

function AssertOneBuild(seen, mark, visit) {
  assert.deepEqual(seen, { page: mark, script: [mark], wasm: [mark] }, `${visit}: every file of build ${mark}`);
}

// Waits until the service worker has stored a build that was not stored
// when `storedBefore` was taken, and has taken over.
async function NewBuildStored(page, storedBefore) {
  await page.waitForFunction(
    async (before) => {
      const registration = await navigator.serviceWorker.getRegistration();
      const stores = await caches.keys();
      return (
        registration?.active?.state === "activated" &&
        !registration.installing &&
        !registration.waiting &&
        stores.some((name) => !before.includes(name))
      );
    },
    { timeout: Deadline, polling: 200 },
    storedBefore,
  );
}

// A host's ordinary caching, and none at all: then only the worker's stores
// keep a page's files.
for (const cacheControl of ["max-age=600", "no-store"]) {
  test(`Cache-Control: ${cacheControl}: a new build reaches a returning visitor at the second visit, never mixed with the last, and runs offline`, async () => {
    const liveDir = path.join(workDir, `live-${cacheControl}`);
    await Deploy(buildA, liveDir);
    // Each server has a port, and so an origin, of its own: a visitor new to the site.
    const server = await serveSite({ root: liveDir, headers: { "Cache-Control": cacheControl } });
    let serverUp = true;
    try {
      const url = `${server.url}korvelin/`;
      const page = await openPage(browser, url);
      page.setDefaultTimeout(Deadline);
      AssertOneBuild(await BuildsRun(page), "A", "first visit");
      const storedA = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return caches.keys();
      });
      await page.goto(url, { waitUntil: "load" });
      AssertOneBuild(await BuildsRun(page), "A", "second visit, from the store");

      await Deploy(buildB, liveDir);
      await page.goto(url, { waitUntil: "load" });
      const firstAfter = await BuildsRun(page);
      assert.ok(
        ["A", "B"].includes(firstAfter.page),
        `first visit after the new build: a page of build A or B, not ${firstAfter.page}`,
      );
      AssertOneBuild(firstAfter, firstAfter.page, "first visit after the new build");
      await page.evaluate(() => {
        window.sameSession = true;
      });
      await NewBuildStored(page, storedA);
      // The open page was left alone, and its own files are still its own
      // build's when it asks for them again after the new build took over.
      const late = await page.evaluate(async () => {
        const MarkOf = async (url, read) => {
          const response = await fetch(url);
          return response.ok ? read(response) : `answered ${response.status}`;
        };
        return {
          sameSession: window.sameSession === true,
          script: await MarkOf(
            WebShell.programFiles.script,
            async (response) => (await response.text()).match(/"(\w)"\];\s*$/)?.[1],
          ),
          wasm: await MarkOf(WebShell.programFiles.wasm, async (response) => {
            const module = await WebAssembly.compile(await response.arrayBuffer());
            return new TextDecoder().decode(WebAssembly.Module.customSections(module, "build")[0]);
          }),
        };
      });
      assert.deepEqual(
        late,
        { sameSession: true, script: firstAfter.page, wasm: firstAfter.page },
        "the open page was not reloaded, and its files are of its own build",
      );

      await page.goto(url, { waitUntil: "load" });
      AssertOneBuild(await BuildsRun(page), "B", "second visit after the new build");

      await server.close();
      serverUp = false;
      await page.goto(url, { waitUntil: "load" });
      AssertOneBuild(await BuildsRun(page), "B", "a visit with the server gone");
      for (const other of ["", "tessaly/", "korvelin.html"]) {
        // Each page is let finish all it loads (its icon, its program) before
        // the next is opened: a load cut short by the next page is reported
        // by Firefox as the worker's error.
        await page.goto(`${server.url}${other}`, { waitUntil: "networkidle0" });
        // The site's icon, which every page of it names and a browser's
        // error page does not, shows that the page itself opened.
        const icon = await page.evaluate(() => document.querySelector('link[rel="icon"]') !== null);
        assert.ok(icon, `${server.url}${other} opens with the server gone`);
      }
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    } finally {
      if (serverUp) {
        await server.close();
      }
    }
  });
}
