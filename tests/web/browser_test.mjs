// Browser test of the web page: loads web/dist in Debian's Chromium (playwright-core, no
// browser download) on a phone-sized landscape viewport with touch, waits out the splash, taps
// Play and Next where play_btn and next_btn show on screen (their stage bounds from
// window.escape.command, mapped through the stretch of the stage over the viewport), checks
// that scene "main" shows, that hiding the page saves the game in localStorage, that a
// reload offers Continue, and that an unreadable save or a refused one is told in one line.
//
//   node tests/web/browser_test.mjs            (after make -C web)
//   ESCAPE_WEB_DIST=DIR  the built page (default web/dist)
//   ESCAPE_SHOTS=DIR     where screenshots go (default build-web/screens)
//   CHROMIUM=PATH        the browser (default: chromium on PATH)
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { readFile, mkdir, writeFile, mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { execFileSync } from 'node:child_process';
import { extname, join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const dist = resolve(process.env.ESCAPE_WEB_DIST || join(root, 'web', 'dist'));
const shots = resolve(process.env.ESCAPE_SHOTS || join(root, 'build-web', 'screens'));
const STAGE_W = 800, STAGE_H = 480;
const VIEW = { width: 844, height: 390 };  // a phone held sideways: the stretch is not uniform

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };

function serve() {
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = join(dist, path === '/' ? 'index.html' : path);
    if (!file.startsWith(dist)) { res.writeHead(403).end(); return; }
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end('not found');
    }
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok(server)));
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('which', [name]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  if (ok) { passed++; console.log(`ok   ${what}`); }
  else { failed++; console.log(`FAIL ${what}${detail ? ': ' + detail : ''}`); }
  return ok;
}

async function command(page, line) {
  const text = await page.evaluate((l) => window.escape.command(l), line);
  return JSON.parse(text);
}

async function waitFor(page, what, fn, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    last = await fn();
    if (last.done) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what} (last: ${JSON.stringify(last)})`);
}

async function waitForLabel(page, label) {
  return waitFor(page, `screen ${label}`, async () => {
    const s = await command(page, 'screen');
    return { done: s.ok && s.label === label && !s.lock, s };
  });
}

// Taps the middle of a clip where it shows in the viewport, once it is armed.
async function tapClip(page, path, kind) {
  const r = await waitFor(page, `${path} armed`, async () => {
    const c = await command(page, `clip ${path}`);
    return { done: c.ok && c.visible && c.armed.includes(kind), c };
  });
  const [x, y, w, h] = r.c.bounds;
  const view = await page.evaluate(() => ({ w: window.innerWidth, h: window.innerHeight }));
  const cx = (x + w / 2) * view.w / STAGE_W, cy = (y + h / 2) * view.h / STAGE_H;
  await page.touchscreen.tap(cx, cy);
  return { cx, cy };
}

async function main() {
  await mkdir(shots, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--disable-gpu'],
  });
  const errors = [];
  let ad;
  try {
    const context = await browser.newContext({ viewport: VIEW, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(url);
    await page.waitForFunction(() => window.escape && window.escape.ready, null, { timeout: 60000 });

    const size = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { w: r.width, h: r.height };
    });
    check('the canvas fills the viewport', size.w === VIEW.width && size.h === VIEW.height, JSON.stringify(size));

    await waitForLabel(page, 'playpage');
    check('the splash leads to the menu', true);
    await page.screenshot({ path: join(shots, 'web-menu.png') });
    // The splash ends on an interstitial ad over the menu; a player closes it.
    ad = '^overlay/SimInterstitial/closeBtn';
    if ((await command(page, `clip ${ad}`)).ok) {
      await tapClip(page, ad, 'click');
      await waitFor(page, 'the ad to close', async () => ({ done: !(await command(page, `clip ${ad}`)).ok }));
    }

    await tapClip(page, 'play_btn', 'press');
    await waitForLabel(page, 'inst');
    check('Play leads to the introduction', true);

    await tapClip(page, 'next_btn', 'press');
    const s = (await waitForLabel(page, 'main')).s;
    check('Next shows scene "main" (frame 4)', s.frame === 4, JSON.stringify(s));
    await page.waitForTimeout(500);
    await page.screenshot({ path: join(shots, 'web-main.png') });

    // With a keyboard: the arrow keys walk between the rooms, Tab shows the focus ring.
    await page.keyboard.press('ArrowRight');
    check('the right arrow key walks to "f1"', (await waitForLabel(page, 'f1')).s.frame === 5);
    await page.keyboard.press('ArrowLeft');
    await waitForLabel(page, 'main');
    await page.keyboard.press('Tab');
    await page.waitForTimeout(200);
    await page.screenshot({ path: join(shots, 'web-focus-ring.png') });

    // The hint offer's yes: after the video, the hints page beside the game opens.
    await tapClip(page, 'walk_btn', 'click');
    await tapClip(page, 'watch_vid/@Symbol2copy20_555/vid_Btn', 'click');
    const popup = context.waitForEvent('page', { timeout: 60000 });
    await tapClip(page, '^overlay/SimVideo/closeBtn', 'click');
    const hints = await popup;
    await hints.waitForLoadState();
    check('yes leads to the hints page after the video', new URL(hints.url()).pathname === '/hints.html', hints.url());
    check('the hints page gives the locks\' answers',
          (await hints.locator('[data-lock]').count()) === 7, String(await hints.locator('[data-lock]').count()));
    await hints.close();
    await waitFor(page, 'the hint offer to close', async () => ({ done: !(await command(page, 'clip watch_vid')).visible }));

    // The session so far is a recording of driver commands, touches and keys with their waits.
    const rec = await page.evaluate(() => window.escape.recording());
    check('the page records the session as driver commands',
          /\ndown [\d.]+ [\d.]+\n(wait [\d.e+-]+\n)?up [\d.]+ [\d.]+\n/.test(rec) && /\nevent key 39\n/.test(rec) &&
          /\nwait [\d.]+\n/.test(rec) && rec.trimEnd().endsWith('\nstore'), rec.slice(0, 400));

    // Leaving the page saves the game in localStorage.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      window.dispatchEvent(new Event('pagehide'));
    });
    const saved = await page.evaluate(() => window.localStorage.getItem('escape.quovelt'));
    let lastFrame = null;
    try { lastFrame = JSON.parse(saved).lastFrame; } catch { /* checked below */ }
    check('hiding the page saves the game in localStorage', lastFrame === 4, String(saved).slice(0, 200));

    // The page's recording, played again by the headless driver from the saves it began with,
    // saves the same game (ESCAPE names the driver program; ctest gives it).
    if (process.env.ESCAPE) {
      const file = join(shots, 'web-session.txt');
      await writeFile(file, await page.evaluate(() => window.escape.recording()));
      const storeDir = await mkdtemp(join(tmpdir(), 'escape-replay-'));
      const out = execFileSync('bash', [join(root, 'tools', 'replay_recording.sh'), file, storeDir],
                               { env: process.env, stdio: ['ignore', 'pipe', 'ignore'] }).toString().trim().split('\n');
      const bad = out.filter((l) => !JSON.parse(l).ok);
      const device = JSON.parse(out[out.length - 1]).device || {};
      const kept = JSON.parse(saved);
      const same = ['lastFrame', 'score', 'timerunss', 'timeCnt', 'array', 'MArr1', 'bgf', 'sec', 'min']
        .filter((k) => JSON.stringify(device[k]) !== JSON.stringify(kept[k]).replace(/\bnull\b/g, '""'));
      check('the page\'s recording replays headless to the same saved game', bad.length === 0 && same.length === 0,
            `failed replies: ${bad.slice(0, 2).join(' | ')}; differing keys: ${same.map((k) => `${k} ${JSON.stringify(device[k])} vs ${JSON.stringify(kept[k])}`).join(', ')}`);
    }

    // A new visit offers Continue.
    const again = await context.newPage();
    await again.goto(url);
    await again.waitForFunction(() => window.escape && window.escape.ready, null, { timeout: 60000 });
    await waitForLabel(again, 'playpage');
    if ((await command(again, `clip ${ad}`)).ok) await tapClip(again, ad, 'click');
    const load = await command(again, 'clip loadbtn');
    check('a reload offers Continue', load.ok && load.armed.includes('click'), JSON.stringify(load));
    // Each visit is a launch, and the rating prompt counts it beside the save.
    const rating = await again.evaluate(() => window.localStorage.getItem('escape.rating-prompt'));
    let launches = null;
    try { launches = JSON.parse(rating).launches; } catch { /* checked below */ }
    check('the rating prompt counts every visit as a launch', launches === 2, String(rating));
    check('read-only commands only', (await command(again, 'tap play_btn')).ok === false);

    // A save that cannot be read is kept aside under a key of its own, told in one line that
    // names the key; a save the browser refuses is one line too.
    const broken = '{"lastFrame": 4,';
    const fresh = await browser.newContext({ viewport: VIEW, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
    const third = await fresh.newPage();
    const lines = [];
    third.on('pageerror', (e) => errors.push(String(e)));
    third.on('console', (m) => { if (m.type() === 'error') lines.push(m.text()); });
    await third.addInitScript((v) => window.localStorage.setItem('escape.quovelt', v), broken);
    await third.goto(url);
    await third.waitForFunction(() => window.escape && window.escape.ready, null, { timeout: 60000 });
    await waitForLabel(third, 'playpage');
    const aside = /^\[escape\] store "quovelt": the saved copy is not a valid save \(.*\); it has been kept aside as localStorage key (escape\.quovelt\.bad-\d+(-\d+)?) and the store starts empty$/;
    const told = lines.length === 1 ? lines[0].match(aside) : null;
    check('an unreadable save is told in one line naming the key it is kept under', !!told, lines.join(' | '));
    const copy = told ? await third.evaluate((k) => window.localStorage.getItem(k), told[1]) : null;
    check('the unreadable save is kept under that key', copy === broken, String(copy));
    if ((await command(third, `clip ${ad}`)).ok) {
      await tapClip(third, ad, 'click');
      await waitFor(third, 'the ad to close', async () => ({ done: !(await command(third, `clip ${ad}`)).ok }));
    }
    await tapClip(third, 'play_btn', 'press');
    await waitForLabel(third, 'inst');
    await tapClip(third, 'next_btn', 'press');
    await waitForLabel(third, 'main');
    lines.length = 0;
    await third.evaluate(() => {
      const set = Storage.prototype.setItem;
      Storage.prototype.setItem = function (k, v) {
        if (String(k).startsWith('escape.')) throw new DOMException('the quota is used up', 'QuotaExceededError');
        return set.call(this, k, v);
      };
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      window.dispatchEvent(new Event('pagehide'));
    });
    await third.waitForTimeout(300);  // console lines reach the test a little later
    const refused = /^\[escape\] store "[^"]+": the save could not be written \(localStorage refused to keep it under key escape\.\S+: QuotaExceededError: the quota is used up\)$/;
    check('a refused save is told in one line per store', lines.length > 0 && lines.every((l) => refused.test(l)) &&
          new Set(lines).size === lines.length, lines.join(' | '));
  } catch (e) {
    check('the page plays', false, e.stack || String(e));
  } finally {
    await browser.close();
    server.close();
  }
  check('no errors on the page', errors.length === 0, errors.join(' | '));
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
