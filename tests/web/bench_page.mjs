// Measures the web page for ./test --bench, served by ./play --web's server (tools/serve_web.py)
// to Debian's Chromium on a phone: 844 x 390 CSS pixels, 3 device pixels a CSS pixel, touch.
// Prints one line of JSON; each list holds one value per repetition (ms unless named):
//   startFirstFrameMs   files in (the page has the program's three files) to the first frame
//                       drawn, over fresh visits (a trace of the page's main thread)
//   startLongestTaskMs  the longest main-thread task between those two points
//   introFrameMs        each frame of the introduction that drew (its work: advance, draw,
//                       present to the canvas)
//   closeUpOpenMs       the largest frame of each opening of the Hall's door close-up
//   resizeRedrawMs      the frame after the viewport comes back to the phone's size from a
//                       smaller one (the picture changes size and is drawn whole)
//   pickupFrameMs       each frame of the Hall's two loose pickups flying to the bar
//   firstVisitBytes     bytes on the wire for a first visit (headers and bodies, from the
//                       server's answers, the service worker's included), and by file
//   drawsPerSecond, framesPerSecond   on a still screen (the menu), at normal speed, from a
//                       second after it settles
//   panelDrawsPerSecond, panelFramesPerSecond, panelWakesPerSecond   the same with the sound
//                       panel open in a room: the clocks stand, their two timers fire every
//                       second (wakes: steps run from the page's timeouts, no animation frame)
//   roomDrawsPerSecond, roomFramesPerSecond   a room left alone: its clock and break countdown
//                       tick every second
//
//   node tests/web/bench_page.mjs    (after the page is built: cmake --preset web && cmake --build --preset web)
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { servePage } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const dist = resolve(process.env.ESCAPE_WEB_DIST || join(here, '..', '..', 'web', 'dist'));
const VIEW = { width: 844, height: 390 };
const SMALL = { width: 560, height: 260 };  // two canvas pixels a stage unit there
const phone = { viewport: VIEW, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const STILL_SECONDS = 5;
const SETTLE_MS = 1000;  // a still screen is measured from this long after it settles
const STARTS = 5, OPENINGS = 5, RESIZES = 5;

const server = await servePage(dist);
const base = `http://127.0.0.1:${server.port}/`;
const exe = process.env.CHROMIUM || execFileSync('which', ['chromium']).toString().trim();
const browser = await chromium.launch({ executablePath: exe, args: ['--no-sandbox', '--disable-gpu'] });

const cmd = async (page, line) => JSON.parse(await page.evaluate((x) => window.escape.command(x), line));
async function until(page, what, fn, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error(`bench_page: timed out waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}
async function ready(page) {
  await page.waitForFunction(() => window.escape && window.escape.ready, null, { timeout: 60000 });
}
async function settled(page) {
  await until(page, 'the screen to settle', async () => !(await cmd(page, 'screen')).lock);
}
// Taps the middle of a clip where it shows, once it takes a touch.
async function tap(page, path) {
  const c = await until(page, `${path} armed`, async () => {
    const r = await cmd(page, `clip ${path}`);
    return r.ok && r.visible && r.armed.length > 0 ? r : null;
  });
  const [x, y, w, h] = c.bounds;
  const view = page.viewportSize();
  await page.touchscreen.tap((x + w / 2) * view.width / 800, (y + h / 2) * view.height / 480);
}
async function frameTimes(page) { return page.evaluate(() => window.escape.frameTimes()); }
// Draws, animation frames and timeout wake-ups a second over `seconds` from now on.
async function perSecond(page, seconds) {
  const a = await page.evaluate(() => window.escape.stats());
  await page.waitForTimeout(seconds * 1000);
  const b = await page.evaluate(() => window.escape.stats());
  return { draws: (b.draws - a.draws) / seconds, frames: (b.frames - a.frames) / seconds,
           wakes: (b.wakes - a.wakes) / seconds };
}
// The frames that drew while `act` ran and the page then stood still for `quietMs`.
async function framesOf(page, act, quietMs = 800) {
  await frameTimes(page);
  await act();
  let draws = -1;
  for (;;) {
    await page.waitForTimeout(quietMs);
    const d = (await page.evaluate(() => window.escape.stats())).draws;
    if (d === draws) break;
    draws = d;
  }
  return frameTimes(page);
}

const out = { startFirstFrameMs: [], startLongestTaskMs: [], introFrameMs: [], closeUpOpenMs: [],
              resizeRedrawMs: [], pickupFrameMs: [] };
try {
  // ---- start-up, over fresh visits, from a trace of the main thread
  for (let i = 0; i < STARTS; ++i) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline',
                                                    'blink.user_timing', 'toplevel'] });
    await page.goto(`${base}?speed=1`);
    await ready(page);
    await page.waitForFunction(() => performance.getEntriesByName('escape-first-frame').length > 0);
    const trace = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
    const mark = (name) => trace.find((e) => e.name === name && e.cat.includes('blink.user_timing'));
    const a = mark('escape-files-in'), b = mark('escape-first-frame');
    if (!a || !b) throw new Error('bench_page: the start-up marks are not in the trace');
    const tasks = trace.filter((e) => e.name === 'RunTask' && e.ph === 'X' && e.pid === a.pid && e.tid === a.tid &&
                               e.ts + e.dur > a.ts && e.ts < b.ts);
    out.startFirstFrameMs.push((b.ts - a.ts) / 1000);
    out.startLongestTaskMs.push(tasks.reduce((m, e) => Math.max(m, e.dur / 1000), 0));
    await context.close();
  }

  // ---- first visit's bytes on the wire (the service worker fetches its copies too)
  {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const before = server.answers.length;
    await page.goto(base);
    await ready(page);
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
    await page.waitForTimeout(1000);
    const answers = server.answers.slice(before);
    out.firstVisitBytes = answers.reduce((n, a) => n + a.bytes, 0);
    out.firstVisitFiles = answers.map((a) => `${a.path} ${a.encoding} ${a.bytes}`);
    await context.close();
  }

  // ---- frames at 3x, in one game played as a player would
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(`${base}?speed=1`);
  await ready(page);
  const k = await page.evaluate(() => window.escape.stats().width / 800);
  if (k !== 3) throw new Error(`bench_page: the canvas has ${k} pixels a stage unit, not 3`);
  await until(page, 'the menu', async () => (await cmd(page, 'screen')).label === 'playpage', 60000);
  if ((await cmd(page, 'clip ^overlay/SimInterstitial/closeBtn')).ok) await tap(page, '^overlay/SimInterstitial/closeBtn');
  await settled(page);

  // The still menu: draws and animation frames a second.
  await page.waitForTimeout(SETTLE_MS);
  const menu = await perSecond(page, STILL_SECONDS);
  out.drawsPerSecond = menu.draws;
  out.framesPerSecond = menu.frames;

  out.introFrameMs = await framesOf(page, async () => {
    await tap(page, 'play_btn');
    await until(page, 'the introduction', async () => (await cmd(page, 'screen')).label !== 'playpage');
  });
  await tap(page, 'next_btn');
  await until(page, 'scene "main"', async () => (await cmd(page, 'screen')).label === 'main');
  await settled(page);
  await page.waitForTimeout(500);

  for (const pickup of ['dorBox/dor/stick/pt1', 'dorBox/dor/sti4/pt1'])
    out.pickupFrameMs.push(...await framesOf(page, () => tap(page, pickup)));

  for (let i = 0; i < OPENINGS; ++i) {
    const f = await framesOf(page, () => tap(page, 'dorBox/dor/d1'));
    out.closeUpOpenMs.push(Math.max(...f));
    await framesOf(page, () => tap(page, 'dorBox/Down_btn'));
  }

  for (let i = 0; i < RESIZES; ++i) {
    await framesOf(page, () => page.setViewportSize(SMALL), 300);
    const f = await framesOf(page, () => page.setViewportSize(VIEW), 300);
    out.resizeRedrawMs.push(Math.max(...f));
  }

  // The room left alone, then with the sound panel open (the clocks stand, their timers fire).
  await page.waitForTimeout(SETTLE_MS);
  const room = await perSecond(page, STILL_SECONDS);
  out.roomDrawsPerSecond = room.draws;
  out.roomFramesPerSecond = room.frames;
  await tap(page, 'mute_btn');
  await until(page, 'the sound panel', async () => (await cmd(page, 'clip mute_bg')).y === 0);
  await settled(page);
  await page.waitForTimeout(SETTLE_MS);
  const panel = await perSecond(page, STILL_SECONDS);
  out.panelDrawsPerSecond = panel.draws;
  out.panelFramesPerSecond = panel.frames;
  out.panelWakesPerSecond = panel.wakes;
  await context.close();
  console.log(JSON.stringify(out));
} finally {
  await browser.close();
  await server.close();
}
