#!/usr/bin/env node
// A static file server for the site on this machine's loopback address:
// scripts/start web serves the built site with it, and the browser tests
// serve it to the browsers. Every answer says `Cache-Control: no-cache`
// unless other headers are given, as a host's own caching rules would.
// Run as: node web/serve.mjs SITE_DIR [PORT] [--header "Name: value"]...
import { createReadStream } from "node:fs";
import { readFile, stat } from "node:fs/promises";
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

// Resolves with { url, port, close() } once the server listens on
// 127.0.0.1:port (port 0 takes any free one). `headers` are added to every
// file's answer, in place of the default ones of the same name.
// `headOf(requestUrl)`, when given, returns text to put at the top of an HTML
// page (the browser tests use it where the browser's driver cannot add a
// script to a page). `answerWhen(requestUrl)`, when given, may return a
// promise that the answer waits for (the browser tests hold a file back
// with it, in any browser).
export function startStaticServer(root, port = 0, { headers = {}, headOf, answerWhen } = {}) {
  const siteRoot = path.resolve(root);
  const server = http.createServer(async (request, response) => {
    await answerWhen?.(request.url);
    const urlPath = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    let file = path.join(siteRoot, path.normalize(urlPath));
    if (!file.startsWith(siteRoot)) {
      response.writeHead(403).end();
      return;
    }
    try {
      let info = await stat(file);
      if (info.isDirectory()) {
        if (!urlPath.endsWith("/")) {
          response.writeHead(301, { Location: `${urlPath}/` }).end();
          return;
        }
        file = path.join(file, "index.html");
        info = await stat(file);
      }
      const head = path.extname(file) === ".html" && headOf ? headOf(request.url) : "";
      if (head) {
        const page = Buffer.from((await readFile(file, "utf8")).replace(/<head>/i, (tag) => tag + head));
        response.writeHead(200, { "Content-Type": contentTypes[".html"], "Cache-Control": "no-cache", ...headers });
        response.end(request.method === "HEAD" ? undefined : page);
        return;
      }
      response.writeHead(200, {
        "Content-Type": contentTypes[path.extname(file)] ?? "application/octet-stream",
        "Content-Length": info.size,
        "Cache-Control": "no-cache",
        ...headers,
      });
      if (request.method === "HEAD") {
        response.end();
      } else {
        createReadStream(file).pipe(response);
      }
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("Not found\n");
    }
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
