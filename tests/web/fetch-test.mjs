// Runs the web build's HTTP client test (build/web/web_fetch_test.js, under Node) against a
// local server: /body answers, /missing is a 404, /slow never answers; a closed port refuses.
//   node tests/web/fetch-test.mjs build/web/web_fetch_test.js
import { createServer } from "node:net";
import { createServer as createHttp } from "node:http";

export async function runFetchTest(program) {
  const held = [];
  const server = createHttp((req, res) => {
    if (req.url === "/body") res.writeHead(200, { "Content-Type": "text/plain" }).end("hello, garage");
    else if (req.url === "/slow") held.push(res); // answered never; closed at the end
    else res.writeHead(404).end("no");
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  // A port that was free a moment ago: nothing listens there.
  const probe = createServer();
  await new Promise((ok) => probe.listen(0, "127.0.0.1", ok));
  const refused = probe.address().port;
  await new Promise((ok) => probe.close(ok));
  const base = `http://127.0.0.1:${server.address().port}/`;
  const child = await new Promise((ok) => {
    import("node:child_process").then(({ spawn }) => {
      const p = spawn(process.execPath, [program, base, String(refused)], { stdio: ["ignore", "pipe", "pipe"] });
      let out = "";
      p.stdout.on("data", (d) => { out += d; });
      p.stderr.on("data", (d) => { out += d; });
      const timer = setTimeout(() => p.kill(), 60000);
      p.on("close", (code) => { clearTimeout(timer); ok({ code, out }); });
    });
  });
  for (const res of held) res.destroy();
  server.close();
  return child;
}

if (process.argv[1] && process.argv[1].endsWith("fetch-test.mjs")) {
  const { code, out } = await runFetchTest(process.argv[2] || "build/web/web_fetch_test.js");
  process.stdout.write(out);
  process.exit(code === 0 ? 0 : 1);
}
