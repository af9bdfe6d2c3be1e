#!/usr/bin/env node
// A static file server for the site on this machine's loopback address:
// scripts/start web serves the built site with it. Every answer says
// `Cache-Control: no-cache` unless other headers are given, as a host's own
// caching rules would.
// Run as: node web/serve.mjs SITE_DIR [PORT] [--header "Name: value"]...
//
// As a module it gives its parts, so that a server with more to do (the
// browser tests' own, web/tests/test_server.mjs) is built from them:
// `locateFile` finds what a request asks for, `fileHeaders` are the headers
// of a file's answer, `answerFromFolder` answers requests from a folder and
// `listen` serves any such answering function.
import { createReadStream } from "node:fs";
import { stat } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
};

// What the address `requestUrl` names in the folder `root`: { file, size }
// for a file (a folder's index.html for the folder), { location } for a
// folder named without its final slash, or { status } when there is nothing
// to send (400 for an address that does not decode, 403 outside the folder,
// 404 for what the folder lacks).
export async function locateFile(root, requestUrl) {
  const siteRoot = path.resolve(root);
  let urlPath;
  try {
    urlPath = decodeURIComponent(new URL(requestUrl, "http://127.0.0.1").pathname);
  } catch {
    return { status: 400 };
  }
  let file = path.join(siteRoot, path.normalize(urlPath));
  if (file !== siteRoot && !file.startsWith(siteRoot + path.sep)) {
    return { status: 403 };
  }
  try {
    let info = await stat(file);
    if (info.isDirectory()) {
      if (!urlPath.endsWith("/")) {
        return { location: `${urlPath}/` };
      }
      file = path.join(file, "index.html");
      info = await stat(file);
    }
    return info.isFile() ? { file, size: info.size } : { status: 404 };
  } catch {
    return { status: 404 };
  }
}

// The headers of the answer that sends `file`: its type, no-cache, and
// `headers` in place of those of the same name.
export function fileHeaders(file, headers = {}) {
  return {
    "Content-Type": contentTypes[path.extname(file)] ?? "application/octet-stream",
    "Cache-Control": "no-cache",
    ...headers,
  };
}

// A function that answers a request (GET or HEAD) from the folder `root`,
// with `headers` added to every file's answer; it resolves once the answer
// has been started.
export function answerFromFolder(root, headers = {}) {
  return async (request, response) => {
    const found = await locateFile(root, request.url);
    if (found.location) {
      response.writeHead(301, { Location: found.location }).end();
    } else if (found.status) {
      response.writeHead(found.status, { "Content-Type": "text/plain" }).end(`${http.STATUS_CODES[found.status]}\n`);
    } else {
      response.writeHead(200, { ...fileHeaders(found.file, headers), "Content-Length": found.size });
      if (request.method === "HEAD") {
        response.end();
      } else {
        createReadStream(found.file)
          .once("error", () => response.destroy())
          .pipe(response);
      }
    }
  };
}

// Serves on 127.0.0.1:port (port 0 takes any free one), every request
// answered by `answer(request, response)`. Resolves with
// { url, port, close() } once the server listens; close() ends the open
// connections too.
export function listen(answer, port = 0) {
  const server = http.createServer((request, response) => {
    Promise.resolve(answer(request, response)).catch((error) => {
      if (!response.headersSent) {
        response.writeHead(500, { "Content-Type": "text/plain" });
      }
      response.end();
      console.error(`${request.url}: ${error.stack ?? error}`);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      const { port: actualPort } = server.address();
      resolve({
        url: `http://127.0.0.1:${actualPort}/`,
        port: actualPort,
        close: () =>
          new Promise((done) => {
            server.closeAllConnections();
            server.close(done);
          }),
      });
    });
  });
}

// Serves the folder `root` (see listen); `headers` are added to every
// file's answer, in place of the default ones of the same name.
export function startStaticServer(root, port = 0, { headers = {} } = {}) {
  return listen(answerFromFolder(root, headers), port);
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const { values, positionals } = parseArgs({
    options: { header: { type: "string", multiple: true } },
    allowPositionals: true,
  });
  const [root, port = "8000"] = positionals;
  const headers = (values.header ?? []).map((header) => header.match(/^([^:]+):\s*(.*)$/));
  if (!root || headers.includes(null)) {
    console.error('usage: node web/serve.mjs SITE_DIR [PORT] [--header "Name: value"]...');
    process.exit(2);
  }
  const { url } = await startStaticServer(root, Number(port), {
    headers: Object.fromEntries(headers.map(([, name, value]) => [name, value])),
  });
  console.log(`Serving ${path.resolve(root)} on ${url} (Ctrl+C stops)`);
}
