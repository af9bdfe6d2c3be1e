// The browser tests' server: a folder served as web/serve.mjs serves it,
// with what only tests need on top, the same in every engine:
// - scripts put at the top of a page's HTML, for a browser whose driver
//   cannot add them before the page's own (WebKit; see before_load.mjs);
// - answers held back until the test lets them go, as a slow network would;
// - a record of every request answered, so that a test sees which files
//   were asked for and which were not there, whichever engine asked.
import { readFile } from "node:fs/promises";
import path from "node:path";

import { answerFromFolder, fileHeaders, listen, locateFile } from "../serve.mjs";
import { BeforeLoadElement } from "./before_load.mjs";

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Serves the folder `root` on 127.0.0.1 (`headers` added to every file's
// answer, as serve.mjs takes them). Resolves with
// { url, port, close(), holdBack(pattern), answered, quiet(milliseconds) }:
// - holdBack makes the answers to requests whose path matches `pattern`
//   wait until the function it returns is called;
// - answered lists every request answered so far, in the order the answers
//   ended, as { url, status } (the path and query asked for);
// - quiet(milliseconds) resolves once no request has been open for that long
//   (rejects after a minute of requests).
export async function startTestServer(root, { headers = {} } = {}) {
  const answerFile = answerFromFolder(root, headers);
  const holds = new Set();
  const answered = [];
  let open = 0;
  let lastChange = Date.now();

  const answer = async (request, response) => {
    ++open;
    lastChange = Date.now();
    response.once("close", () => {
      --open;
      lastChange = Date.now();
      answered.push({ url: request.url, status: response.statusCode });
    });
    const { pathname } = new URL(request.url, "http://127.0.0.1");
    await Promise.all([...holds].filter((hold) => hold.pattern.test(pathname)).map((hold) => hold.released));
    const head = BeforeLoadElement(request.url);
    const found = head ? await locateFile(root, request.url) : {};
    if (found.file && path.extname(found.file) === ".html") {
      const page = (await readFile(found.file, "utf8")).replace(/<head>/i, (tag) => tag + head);
      response.writeHead(200, fileHeaders(found.file, headers));
      response.end(request.method === "HEAD" ? undefined : page);
      return;
    }
    await answerFile(request, response);
  };

  const server = await listen(answer);
  return {
    ...server,
    answered,
    holdBack(pattern) {
      let release;
      const hold = { pattern, released: new Promise((resolve) => (release = resolve)) };
      holds.add(hold);
      return () => {
        holds.delete(hold);
        release();
      };
    },
    async quiet(milliseconds, timeout = 60000) {
      const deadline = Date.now() + timeout;
      while (open > 0 || Date.now() - lastChange < milliseconds) {
        if (Date.now() > deadline) {
          throw new Error(`the server had requests all the time for ${timeout} ms (${open} open)`);
        }
        await sleep(50);
      }
    },
  };
}
