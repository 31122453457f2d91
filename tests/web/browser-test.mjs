// The web build in a real browser: Debian's Chromium, headless, as a phone held sideways
// (844 x 390 CSS pixels, device pixel ratio 3, touch). Loads the game from a local server,
// waits for the title (a player past the guide's hints), switches the language and taps Start
// by touch, drags the camera with one finger and zooms it with two, opens the settings,
// reloads and checks the save kept the language, turns the phone upright, quits to the thanks
// page, and fails on any error in the browser's console. Then the browser's HTTP client runs
// under Node against a local server (FetchHttpClientTest.cpp). Screenshots go to the output
// folder; the figures (download sizes, start-up times, frame time, memory) are printed.
//
//   node tests/web/browser-test.mjs SITE_DIR OUT_DIR [--desktop BINARY]
// With --desktop, the desktop binary renders the same scene under Xvfb for the frame-time
// comparison.
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { changedShare, decodePng, regionStats, shareNear } from "./png.mjs";
import { runFetchTest } from "./fetch-test.mjs";
import { startServer } from "./serve.mjs";

const args = process.argv.slice(2);
const site = args[0];
const out = args[1] || "build/web-test";
const desktopAt = args.indexOf("--desktop");
const desktop = desktopAt >= 0 ? args[desktopAt + 1] : null;
if (!site) {
  console.error("usage: node browser-test.mjs SITE_DIR OUT_DIR [--desktop BINARY]");
  process.exit(2);
}
mkdirSync(out, { recursive: true });

const results = [];
function check(name, ok, detail = "") {
  results.push({ name, ok });
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
  return ok;
}
const figures = [];
const figure = (name, value) => { figures.push([name, value]); };

// --- download sizes -------------------------------------------------------------------------
let rawTotal = 0, gzipTotal = 0;
for (const file of readdirSync(site).sort()) {
  const bytes = readFileSync(join(site, file));
  const zipped = gzipSync(bytes).length;
  rawTotal += bytes.length;
  gzipTotal += zipped;
  figure(`download ${file}`, `${(bytes.length / 1e6).toFixed(2)} MB raw, ${(zipped / 1e6).toFixed(2)} MB gzip`);
}
figure("download total", `${(rawTotal / 1e6).toFixed(2)} MB raw, ${(gzipTotal / 1e6).toFixed(2)} MB gzip (target: at most 20 MB gzip)`);

const server = await startServer(site, 0);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.SPANNER_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  // Software WebGL2 (SwiftShader) on machines without a GPU; root needs --no-sandbox.
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
         "--ignore-gpu-blocklist", "--autoplay-policy=user-gesture-required"],
});
const context = await browser.newContext({
  viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  locale: "en-GB",
});
// The player has seen the guide's hints (played through in the desktop tests): its first
// message and pointers would stand over the workshop this test taps and drags in. The save
// starts with only the tutorial's record; the game adds the rest at its first commit.
const tutorialSteps = JSON.parse(
  readFileSync(new URL("../../assets/Tutorial.json", import.meta.url), "utf8")).steps.map((s) => s.name);
await context.addInitScript((steps) => {
  if (localStorage.getItem("SpannerStreet.save") === null)
    localStorage.setItem("SpannerStreet.save", JSON.stringify({ Tutorial: JSON.stringify({ tutorialSteps: steps }) }));
}, tutorialSteps);
const page = await context.newPage();
const consoleErrors = [];
page.on("console", (m) => {
  if (m.type() === "error") consoleErrors.push(m.text());
  if (process.env.SPANNER_WEB_VERBOSE) console.log(`  console.${m.type()}: ${m.text()}`);
});
page.on("pageerror", (e) => consoleErrors.push("page error: " + e.message));
const cdp = await context.newCDPSession(page);

async function touch(type, points) {
  await cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}
async function tapAt(x, y) {
  await touch("touchStart", [[x, y]]);
  await page.waitForTimeout(60);
  await touch("touchEnd", []);
}
async function box(name) {
  return page.evaluate((n) => Module.spanner.nodeBox(n), name);
}
async function tap(name) {
  const b = await box(name);
  if (!b) throw new Error(`no widget ${name} on the screen`);
  await tapAt(b.x + b.width / 2, b.y + b.height / 2);
}
async function dragBy(x, y, dx, dy, steps = 12) {
  await touch("touchStart", [[x, y]]);
  for (let i = 1; i <= steps; ++i) {
    await touch("touchMove", [[x + (dx * i) / steps, y + (dy * i) / steps]]);
    await page.waitForTimeout(30);
  }
  await touch("touchEnd", []);
}
async function frames(n) {
  const start = await page.evaluate(() => Module.spanner.stats.frames);
  await page.waitForFunction((s) => Module.spanner.stats.frames >= s, start + n, { timeout: 30000 });
}
async function shot(name) {
  const bytes = await page.screenshot({ path: join(out, name) });
  return decodePng(bytes);
}
async function waitTitle() {
  await page.waitForFunction(
    () => window.Module && Module.spanner && Module.spanner.stats.scene === 1 &&
          Module.spanner.nodeBox && Module.spanner.nodeBox("StartButton") !== null,
    null, { timeout: 60000 });
  await frames(3);
}
// A region in CSS pixels checked in the picture's device pixels.
const dpr = 3;
const region = (image, b) => regionStats(image, b.x * dpr, b.y * dpr, b.width * dpr, b.height * dpr);

try {
  // --- load and title ---------------------------------------------------------------------
  await page.goto(address);
  await waitTitle();
  const stats = await page.evaluate(() => Module.spanner.stats);
  figure("first drawn frame", `${stats.firstFrameMs.toFixed(0)} ms after the page was asked for (target: within 3 s)`);
  figure("title interactive", `${stats.mainSceneMs.toFixed(0)} ms (the main scene with the title drawn)`);
  figure("renderer", `${stats.renderer || "?"}, ${stats.quality || "?"} quality at the start`);
  // Chromium here draws WebGL with SwiftShader; the game must see through WebGL's masked name.
  check("software WebGL is recognised: the automatic quality starts low", stats.quality === "low",
        stats.renderer || "no renderer reported");
  const muted = await page.evaluate(() => !Module.spanner.activated && !(Module.SDL2 && Module.SDL2.audioContext));
  check("sound waits for the first touch (no audio context before it)", muted);

  const title = await shot("web-title.png");
  const startBox = await box("StartButton");
  const room = region(title, { x: 300, y: 150, width: 250, height: 200 });
  check("the 3D room is drawn on the title", room.colours > 40 && room.spread > 8,
        `${room.colours} colours, spread ${room.spread.toFixed(1)}`);
  const button = region(title, startBox);
  check("the Start button is drawn", button.colours > 3 && button.mean[0] > 150,
        `mean ${button.mean.map((v) => v.toFixed(0)).join(",")}`);
  check("the canvas fills the page at the device pixel ratio",
        title.width === 844 * dpr && title.height === 390 * dpr &&
        (await page.evaluate(() => Module.canvas.width === 844 * 3 && Module.canvas.height === 390 * 3)));

  const t0 = await page.evaluate(() => [performance.now(), Module.spanner.stats.frames]);
  await page.waitForTimeout(3000);
  const t1 = await page.evaluate(() => [performance.now(), Module.spanner.stats.frames, Module.spanner.stats.meanFrameMs]);
  const browserFrameMs = (t1[0] - t0[0]) / Math.max(1, t1[1] - t0[1]);
  figure("browser frame (title over the workshop, 2532x1170)",
         `${browserFrameMs.toFixed(1)} ms between animation frames; ${t1[2].toFixed(1)} ms mean work per frame in the game`);

  // --- language: the choice is saved -------------------------------------------------------
  const gameLanguage = () => page.evaluate(() => Module.spanner.gameLanguage || "");
  await page.waitForFunction(() => Module.spanner.gameLanguage, null, { timeout: 20000 });
  const before = await gameLanguage();
  // The title's language button opens the settings on its languages; a row switches.
  await tap("LanguageButton");
  const other = before === "ru" ? "LanguageEnglish" : "LanguageRussian";
  await page.waitForFunction((n) => Module.spanner.nodeBox(n) !== null, other, { timeout: 20000 });
  await page.waitForTimeout(300);
  await tap(other);
  // The game asks first: it restarts in the new language.
  await page.waitForFunction(() => Module.spanner.nodeBox("Yes") !== null, null, { timeout: 20000 });
  await page.waitForTimeout(400);
  await frames(2);
  await shot("web-dialog-language.png");
  await tap("Yes");
  await page.waitForFunction((b) => Module.spanner.gameLanguage && Module.spanner.gameLanguage !== b,
                             before, { timeout: 20000 });
  await waitTitle();
  const chosen = await gameLanguage();
  check("the language button switches the language", chosen !== before, `${before} -> ${chosen}`);
  check("sound is allowed after the first touch", await page.evaluate(() => Module.spanner.activated));

  // --- Start by touch, HUD, drag the camera -------------------------------------------------
  await tap("StartButton");
  await page.waitForFunction(() => Module.spanner.nodeBox("SettingsButton") !== null, null, { timeout: 20000 });
  await page.waitForTimeout(800); // the title fades out
  await frames(3);
  const hud = await shot("web-hud.png");
  const settingsBox = await box("SettingsButton");
  check("the HUD is drawn after Start", region(hud, settingsBox).colours > 3);


  // A tap on a 3D object: the radio on the bench (left of the car) switches the music.
  const music = () => page.evaluate(() => {
    const save = JSON.parse(localStorage.getItem("SpannerStreet.save") || "{}");
    return save.Settings ? JSON.parse(save.Settings).music : true;
  });
  const musicBefore = await music();
  await tap("Stereo");
  await page.waitForTimeout(300);
  await frames(2);
  const musicAfter = await music();
  check("a tap on the radio (a 3D object) switches the music", musicAfter !== musicBefore,
        `music ${musicBefore} -> ${musicAfter}`);

  await dragBy(560, 250, -220, 0);
  await page.waitForTimeout(500);
  await frames(3);
  const dragged = await shot("web-dragged.png");
  const moved = changedShare(hud, dragged);
  check("a one-finger drag turns the camera", moved > 0.1, `${(moved * 100).toFixed(0)}% of the picture changed`);
  // Two fingers spreading apart zoom in.
  const fingers = [[380, 200], [460, 200]];
  await touch("touchStart", fingers);
  for (let i = 1; i <= 12; ++i) {
    await touch("touchMove", [[380 - i * 12, 200], [460 + i * 12, 200]]);
    await page.waitForTimeout(30);
  }
  await touch("touchEnd", []);
  await page.waitForTimeout(500);
  await frames(3);
  const pinched = await shot("web-pinched.png");
  // The pinch reaches the game as zoom steps, and the workshop's camera moves in.
  const zoom = await page.evaluate(() => Module.spanner.stats.zoomSteps);
  const zoomed = changedShare(dragged, pinched);
  check("a two-finger pinch zooms the camera", zoom > 2 && zoomed > 0.05,
        `${zoom.toFixed(1)} steps, ${(zoomed * 100).toFixed(0)}% of the picture changed`);
  const scroll = await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]);
  check("the page neither scrolls nor zooms on drags", scroll[0] === 0 && scroll[1] === 0 && scroll[2] === 1,
        scroll.join(","));

  // --- a dialog ----------------------------------------------------------------------------
  await tap("SettingsButton");
  await page.waitForFunction(() => Module.spanner.nodeBox("Tab2") !== null, null, { timeout: 20000 });
  await page.waitForTimeout(500);
  await frames(3);
  const dialog = await shot("web-dialog.png");
  check("the settings dialog is drawn", changedShare(pinched, dialog) > 0.1);

  // --- reload: the save is still there --------------------------------------------------------
  const saved = await page.evaluate(() => localStorage.getItem("SpannerStreet.save") || "");
  check("the save is in the browser's storage", saved.includes("Settings"), `${saved.length} characters`);
  // From now on the phone has a notch at the side: the browser reports safe-area insets.
  await page.addInitScript(() => document.addEventListener("DOMContentLoaded", () => {
    const style = document.createElement("style");
    style.textContent = "#safe-probe { padding: 0px 44px 21px 44px !important; }";
    document.head.appendChild(style);
  }));
  await page.reload();
  await waitTitle();
  await page.waitForFunction(() => Module.spanner.gameLanguage, null, { timeout: 20000 });
  const after = await gameLanguage();
  check("the language chosen before the reload is still chosen", after === chosen, after);
  await shot("web-title-safe-area.png");

  // --- portrait ------------------------------------------------------------------------------
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(500);
  const portrait = await shot("web-portrait.png");
  const turnShown = await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");
  const turnText = await page.evaluate(() => document.getElementById("turn-text").textContent);
  check("held upright, the page asks to turn the phone", turnShown && turnText.length > 5, turnText);
  const background = shareNear(portrait, [0x1d, 0x23, 0x2b]);
  check("the portrait message covers the screen (no squashed game behind it)", background > 0.9,
        `${(background * 100).toFixed(0)}% page background`);
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(500);
  await frames(3);

  // --- memory ----------------------------------------------------------------------------------
  const processes = descendants(process.pid);
  const rss = (kind) => processes.filter((p) => p.cmd.includes(`--type=${kind}`))
    .reduce((sum, p) => sum + p.rssKb, 0);
  const heap = await page.evaluate(() => (Module.HEAP8 ? Module.HEAP8.length : wasmMemory.buffer.byteLength));
  figure("tab memory", `renderer ${(rss("renderer") / 1024).toFixed(0)} MB, GPU process ${(rss("gpu-process") / 1024).toFixed(0)} MB resident; WebAssembly memory ${(heap / 1048576).toFixed(0)} MB`);

  // --- quit: the thanks page ---------------------------------------------------------------------
  await tap("StartButton");
  await page.waitForFunction(() => Module.spanner.nodeBox("SettingsButton") !== null, null, { timeout: 20000 });
  await page.waitForTimeout(800);
  // The HUD and the workshop's buttons on both sides and at the bottom keep clear of the
  // insets (44 at the sides, 21 at the bottom).
  const inside = (b) => b && b.x >= 44 - 0.5 && b.x + b.width <= 844 - 44 + 0.5 &&
                        b.y + b.height <= 390 - 21 + 0.5;
  const hudSafe = await box("SettingsButton");
  const sides = {};
  for (const name of ["MapButton", "InfoButton", "RepairButton", "WaitButton"]) sides[name] = await box(name);
  const outside = Object.keys(sides).filter((n) => !inside(sides[n]));
  check("the HUD and the workshop's buttons keep inside the browser's safe area",
        inside(hudSafe) && outside.length === 0,
        `settings button right edge ${(settingsBox.x + settingsBox.width).toFixed(0)} -> ${(hudSafe.x + hudSafe.width).toFixed(0)}` +
        (outside.length ? `; outside: ${outside.join(", ")}` : ""));
  await shot("web-hud-safe-area.png");
  await tap("SettingsButton");
  await page.waitForFunction(() => Module.spanner.nodeBox("Quit") !== null, null, { timeout: 20000 });
  await page.waitForTimeout(300);
  await tap("Quit");
  await page.waitForFunction(() => Module.spanner.nodeBox("Yes") !== null, null, { timeout: 20000 });
  await page.waitForTimeout(400);
  await frames(2);
  await shot("web-confirm.png");
  await tap("Yes");
  const thanks = await page.waitForFunction(
    () => getComputedStyle(document.getElementById("thanks")).display !== "none", null, { timeout: 10000 })
    .then(() => true, () => false);
  await shot("web-thanks.png");
  check("quitting shows the thanks page", thanks);
} catch (e) {
  check("the browser session ran to its end", false, e.message.split("\n")[0]);
  await page.screenshot({ path: join(out, "web-failure.png") }).catch(() => {});
}

check("no errors in the browser's console", consoleErrors.length === 0, consoleErrors.slice(0, 5).join(" | "));
await browser.close();
server.close();

// --- the desktop build under Xvfb, same pixels, for the frame-time comparison -------------------
if (desktop) {
  try {
    const dir = join(out, "desktop-data");
    mkdirSync(dir, { recursive: true });
    const text = execFileSync("xvfb-run", ["-a", "-s", "-screen 0 2600x1200x24", desktop,
      "--data-dir", dir, "--frames", "300", "--stats", "--mute", "--window", "2532x1170"],
      { encoding: "utf8", timeout: 300000 });
    const line = text.split("\n").find((l) => l.startsWith("stats ")) || "";
    const mean = /mean_frame_ms=([\d.]+)/.exec(line);
    figure("desktop frame under Xvfb (title over the workshop, 2532x1170)", mean ? `${mean[1]} ms mean work per frame (${line})` : line);
  } catch (e) {
    figure("desktop frame under Xvfb", `could not run: ${e.message.split("\n")[0]}`);
  }
}

// --- the browser's HTTP client, under Node against a local server ------------------------------
{
  const { code, out: lines } = await runFetchTest(join(site, "..", "web_fetch_test.js"));
  for (const line of lines.split("\n")) {
    const m = /^(ok  |FAIL) (.*)$/.exec(line);
    if (m) check(`fetch client: ${m[2]}`, m[1] === "ok  ");
  }
  check("fetch client test ran to its end", code === 0, code === 0 ? "" : lines.slice(-300));
}

function descendants(root) {
  const all = [];
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      const status = readFileSync(`/proc/${entry}/status`, "utf8");
      const rssKb = Number((/VmRSS:\s+(\d+)/.exec(status) || [0, 0])[1]);
      const cmd = readFileSync(`/proc/${entry}/cmdline`, "utf8").replace(/\0/g, " ");
      all.push({ pid: Number(entry), ppid, rssKb, cmd });
    } catch { /* the process ended meanwhile */ }
  }
  const found = [];
  const walk = (pid) => { for (const p of all.filter((q) => q.ppid === pid)) { found.push(p); walk(p.pid); } };
  walk(root);
  return found;
}

console.log("\nfigures:");
for (const [name, value] of figures) console.log(`  ${name}: ${value}`);
writeFileSync(join(out, "figures.txt"), figures.map(([n, v]) => `${n}: ${v}`).join("\n") + "\n");
const failed = results.filter((r) => !r.ok).length;
console.log(`\nweb: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
