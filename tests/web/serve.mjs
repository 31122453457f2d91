// A small static server for the web build's folder (build/web/site): the right content types
// for the module, gzip for browsers that take it, no caching between builds.
//   node tests/web/serve.mjs DIR [PORT] [HOST]   (PORT 8321, HOST 127.0.0.1 by default)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".json": "application/json",
};

export function startServer(root, port = 8321, host = "127.0.0.1") {
  const base = resolve(root);
  const zipped = new Map(); // path -> { mtime, body }
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, "http://localhost");
      let path = normalize(join(base, decodeURIComponent(url.pathname)));
      if (path !== base && !path.startsWith(base + sep)) {
        res.writeHead(403).end();
        return;
      }
      let info = await stat(path).catch(() => null);
      if (info && info.isDirectory()) {
        path = join(path, "index.html");
        info = await stat(path).catch(() => null);
      }
      if (!info || !info.isFile()) {
        res.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
        return;
      }
      const headers = {
        "Content-Type": TYPES[extname(path)] || "application/octet-stream",
        "Cache-Control": "no-cache",
      };
      let body;
      if (/\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        const cached = zipped.get(path);
        if (cached && cached.mtime === info.mtimeMs) body = cached.body;
        else {
          body = gzipSync(await readFile(path));
          zipped.set(path, { mtime: info.mtimeMs, body });
        }
        headers["Content-Encoding"] = "gzip";
      } else {
        body = await readFile(path);
      }
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : body);
    } catch (e) {
      res.writeHead(500, { "Content-Type": "text/plain" }).end(String(e));
    }
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => ok(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port = "8321", host = "127.0.0.1"] = process.argv.slice(2);
  if (!dir) {
    console.error("usage: node serve.mjs DIR [PORT] [HOST]");
    process.exit(2);
  }
  startServer(dir, Number(port), host).then(
    (server) => {
      const { port: p } = server.address();
      console.log(`Spanner Street is served at http://${host}:${p}/  (Ctrl+C stops it)`);
    },
    (e) => {
      console.error(`cannot serve on ${host}:${port}: ${e.message}`);
      process.exit(1);
    });
}
