// Browser test of the web page: loads web/dist in Debian's Chromium (playwright-core, no
// browser download) on a phone-sized landscape viewport with touch, checks that the loading
// screen's bar fills and the menu comes, goes through the splash, taps Play and Next where
// play_btn and next_btn show on screen (their stage bounds from window.escape.command, mapped
// through the stretch of the stage over the viewport), checks that scene "main" shows, that
// hiding the page saves the game in localStorage, that with the network cut off after that
// first visit the page still loads, offers Continue and the saved game continues, that an
// unreadable save or a refused one is told in one line (a refused one on the screen too), that
// an unreadable one is kept aside once, whole, in at most three copies, that a failed download says so, that
// a phone held upright shows the picture asking to turn it, that on a 3x screen the canvas has
// three pixels per stage unit, and that the music is rendered in the page; that
// `visibilitychange` and `pagehide` each save by themselves, and that a network cut during a game
// shows the pop-up and stops the clocks until the network is back; that a still screen (the sound
// panel open, the pop-up) asks for no animation frame while the game's timers go on, that a room
// whose clock ticks draws in every frame it asks for, and that a touch wakes a still page. The
// game's clock runs 8 times as fast (?speed=8) and the independent visits run side by side, so
// that the timed splash is not waited out in real time.
//
//   node tests/web/browser_test.mjs            (after the page is built: cmake --preset web && cmake --build --preset web)
//   ESCAPE_WEB_DIST=DIR  the built page (default web/dist)
//   ESCAPE_SHOTS=DIR     where screenshots go (default build-web/screens)
//   CHROMIUM=PATH        the browser (default: chromium on PATH)
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { readFile, mkdir, writeFile, mkdtemp, cp, rm, readdir, rename } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { execFileSync } from 'node:child_process';
import { extname, join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromiumPath, servePage } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const dist = resolve(process.env.ESCAPE_WEB_DIST || join(root, 'web', 'dist'));
const shots = resolve(process.env.ESCAPE_SHOTS || join(root, 'build-web', 'screens'));
const STAGE_W = 800, STAGE_H = 480;
const VIEW = { width: 844, height: 390 };  // a phone held sideways: the stretch is not uniform

const PORTRAIT = { width: 390, height: 844 };
const SPEED = 8;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };

// Serves a built page as it is, no compression; `folder` says from where at each request (a
// test may swap builds). The other visits go through the page's own server (servePage).
function serve(folder = () => dist) {
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const from = folder();
    const file = join(from, path === '/' ? 'index.html' : path);
    if (!file.startsWith(from)) { res.writeHead(403).end(); return; }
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

// Like waitFor, but a timeout is a failed check of `what` (false) instead of an exception.
async function waitCheck(page, what, fn, timeoutMs = 60000) {
  try {
    await waitFor(page, what, fn, timeoutMs);
    return check(what, true);
  } catch (e) {
    return check(what, false, e.message);
  }
}

async function reachesLabel(page, what, label) {
  return waitCheck(page, what, async () => {
    const s = await command(page, 'screen');
    return { done: s.ok && s.label === label && !s.lock, s };
  });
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

// A new page of the context at the game's url, once the game runs (past the loading screen).
async function open(context, url, errors, lines = null) {
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    if (lines) lines.push(m.text());
    else errors.push(m.text());
  });
  await page.goto(url);
  await page.waitForFunction(() => window.escape && window.escape.ready, null, { timeout: 60000 });
  return page;
}

async function closeAd(page) {
  const ad = '^overlay/SimInterstitial/closeBtn';
  if ((await command(page, `clip ${ad}`)).ok) {
    await tapClip(page, ad, 'click');
    await waitFor(page, 'the ad to close', async () => ({ done: !(await command(page, `clip ${ad}`)).ok }));
  }
}

async function hide(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    window.dispatchEvent(new Event('pagehide'));
  });
}

const phone = { viewport: VIEW, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

// First visit: the loading bar fills, the menu comes, a game is started and saved; then, with
// the network cut off, a second visit loads from the service worker's cache and continues it.
async function playAndContinueOffline(browser, url, errors) {
  const context = await browser.newContext(phone);
  const page = await open(context, url, errors);
  const load = await page.evaluate(() => ({ ...window.escapeLoad,
    fill: document.getElementById('fill').style.width,
    shown: getComputedStyle(document.getElementById('loading')).display }));
  check('the loading bar reaches the total and the loading screen goes', load.started && load.total > 0 &&
        load.loaded === load.total && load.fill === '100%' && load.shown === 'none', JSON.stringify(load));
  // Served compressed, the bar counts the bytes on the wire: those the server said it sends.
  const sent = await page.evaluate(() => performance.getEntriesByType('resource')
    .filter((e) => /\/escape\.[0-9a-f]{12}\.(js|wasm|data)$/.test(new URL(e.name).pathname))
    .map((e) => ({ name: e.name, body: e.encodedBodySize, size: e.decodedBodySize })));
  const wire = sent.reduce((n, e) => n + e.body, 0), raw = sent.reduce((n, e) => n + e.size, 0);
  check('the loading bar counts the compressed bytes on the wire', sent.length === 3 && load.total === wire &&
        wire < raw / 2, JSON.stringify({ total: load.total, wire, raw }));

  const size = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { w: r.width, h: r.height };
  });
  check('the canvas fills the viewport', size.w === VIEW.width && size.h === VIEW.height, JSON.stringify(size));
  // A player may zoom the page; the canvas keeps every touch for the game (this visit plays by
  // touch from here on).
  const zoom = await page.evaluate(() => ({ meta: document.querySelector('meta[name=viewport]').content,
                                            touch: getComputedStyle(document.getElementById('canvas')).touchAction }));
  const most = /maximum-scale\s*=\s*([\d.]+)/.exec(zoom.meta);
  check('the page may be zoomed, and the canvas keeps its touches', !/user-scalable\s*=\s*(no|0)/.test(zoom.meta) &&
        (!most || Number(most[1]) >= 5) && zoom.touch === 'none', JSON.stringify(zoom));

  await reachesLabel(page, 'the splash leads to the menu', 'playpage');
  await page.screenshot({ path: join(shots, 'web-menu.png') });
  // The splash ends on an interstitial ad over the menu; a player closes it.
  await closeAd(page);
  // A still menu draws nothing and asks for no animation frame (once the ad's closing has played
  // out); the splash's timed hold above woke it, a touch wakes it below.
  await page.waitForTimeout(500);
  const before = await page.evaluate(() => window.escape.stats());
  await page.waitForTimeout(1000);
  const after = await page.evaluate(() => window.escape.stats());
  check('a still screen is not drawn again', after.draws === before.draws, JSON.stringify({ before, after }));
  check('a settled page runs no animation-frame callbacks for a second', after.frames === before.frames,
        JSON.stringify({ before, after }));

  // The music and the escape's chord are rendered in the page from their scores, in slices
  // after start-up: a loop of 45 s or more, and a moment of a few seconds.
  const music = await page.waitForFunction(() => {
    const A = window.Module && window.Module.escapeAudio;
    const m = A && A.buffers.bgSound, e = A && A.buffers.escape;
    return m && e ? { music: m.duration, escape: e.duration, rate: m.sampleRate } : null;
  }, null, { timeout: 30000 }).then((h) => h.jsonValue()).catch(() => null);
  check('the music and the escape chord are rendered in the page',
        music !== null && music.music >= 45 && music.escape >= 1 && music.escape < 6, JSON.stringify(music));

  await tapClip(page, 'play_btn', 'press');
  await reachesLabel(page, 'Play leads to the introduction', 'inst');

  await tapClip(page, 'next_btn', 'press');
  const s = (await waitForLabel(page, 'main')).s;
  check('Next shows scene "main" (frame 4)', s.frame === 4, JSON.stringify(s));
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(shots, 'web-main.png') });

  // Leaving the page saves the game in localStorage.
  await hide(page);
  const saved = await page.evaluate(() => window.localStorage.getItem('escape.quovelt'));
  let lastFrame = null;
  try { lastFrame = JSON.parse(saved).lastFrame; } catch { /* checked below */ }
  check('hiding the page saves the game in localStorage', lastFrame === 4, String(saved).slice(0, 200));

  // The service worker has every file of the build cached once the first visit runs.
  const cached = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const keys = await caches.keys();
    const names = [];
    for (const k of keys) for (const r of await (await caches.open(k)).keys()) names.push(new URL(r.url).pathname);
    return { keys, names };
  });
  check('the service worker caches the build', cached.keys.length === 1 &&
        ['js', 'wasm', 'data'].every((k) => cached.names.some((n) => new RegExp(`^/escape\\.[0-9a-f]{12}\\.${k}$`).test(n))) &&
        cached.names.includes('/') && !cached.names.includes('/index.html'),
        JSON.stringify(cached));

  // A new visit with the network off loads, offers Continue, and the saved game continues.
  await context.setOffline(true);
  const again = await open(context, url, errors);
  await reachesLabel(again, 'with the network off after one visit the page still loads to the menu', 'playpage');
  await closeAd(again);
  const cont = await command(again, 'clip loadbtn');
  check('a new visit offers Continue', cont.ok && cont.armed.includes('click'), JSON.stringify(cont));
  // Each visit is a launch, and the rating prompt counts it beside the save.
  const rating = await again.evaluate(() => window.localStorage.getItem('escape.rating-prompt'));
  let launches = null;
  try { launches = JSON.parse(rating).launches; } catch { /* checked below */ }
  check('the rating prompt counts every visit as a launch', launches === 2, String(rating));
  check('read-only commands only', (await command(again, 'tap play_btn')).ok === false);
  // The page is kept once; offline, its other name is answered from that copy.
  const byName = await again.evaluate(async () => {
    const [a, b] = await Promise.all([fetch('index.html'), fetch('./')]);
    const [ta, tb] = await Promise.all([a.text(), b.text()]);
    return { status: a.status, same: ta === tb, page: /var VERSION = '[0-9a-f]+'/.test(ta) };
  });
  check('offline, index.html is answered from the one copy of the page', byName.status === 200 && byName.same &&
        byName.page, JSON.stringify(byName));
  await tapClip(again, 'loadbtn', 'click');
  const resumed = (await waitForLabel(again, 'main')).s;
  check('offline, the saved game continues in scene "main"', resumed.frame === 4, JSON.stringify(resumed));
  await context.close();
}

// A save that cannot be read is kept aside under a key of its own, told in one line that
// names the key; a save the browser refuses is one line too.
async function badSaves(browser, url, errors) {
  const broken = '{"lastFrame": 4,';
  const fresh = await browser.newContext(phone);
  const lines = [];
  await fresh.addInitScript((v) => {
    if (!sessionStorage.getItem('seeded')) window.localStorage.setItem('escape.quovelt', v);
  }, broken);
  const third = await open(fresh, url, errors, lines);
  await waitForLabel(third, 'playpage');
  const aside = /^\[escape\] store "quovelt": the saved copy is not a valid save \(.*\); it has been kept aside as localStorage key (escape\.quovelt\.bad-\d+(-\d+)?) and the store starts empty$/;
  const told = lines.length === 1 ? lines[0].match(aside) : null;
  check('an unreadable save is told in one line naming the key it is kept under', !!told, lines.join(' | '));
  const copy = told ? await third.evaluate((k) => window.localStorage.getItem(k), told[1]) : null;
  check('the unreadable save is kept under that key', copy === broken, String(copy));
  check('the unreadable save is taken from its own key',
        (await third.evaluate(() => window.localStorage.getItem('escape.quovelt'))) === null);
  await closeAd(third);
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
  });
  await hide(third);
  await third.waitForTimeout(300);  // console lines reach the test a little later
  const refused = /^\[escape\] store "[^"]+": the save could not be written \(localStorage refused to keep it under key escape\.\S+: QuotaExceededError: the quota is used up\); the copy written before stays as it was$/;
  check('a refused save is told in one line per store', lines.length > 0 && lines.every((l) => refused.test(l)) &&
        new Set(lines).size === lines.length, lines.join(' | '));
  const notice = await command(third, 'text ^overlay/PlatformNotice/message');
  check('a refused save is shown on the screen', notice.ok && notice.text.includes('could not be saved'),
        JSON.stringify(notice));
  await fresh.close();
}

// Visit after visit: a bad value is copied once and whole (a NUL in it included), at most
// three copies are kept, the oldest going first, and the original key is emptied.
async function keptCopies(browser, url, errors) {
  // Up to the NUL it reads as a save; the whole of it does not.
  const badNul = '{"lastFrame": 4}\u0000 and what follows the NUL';
  const keep = await browser.newContext(phone);
  await keep.addInitScript((v) => {
    if (window.sessionStorage.getItem('seeded')) return;
    window.sessionStorage.setItem('seeded', '1');
    window.localStorage.setItem('escape.quovelt', v);
    for (const n of [1, 2, 3]) window.localStorage.setItem('escape.quovelt.bad-' + n, 'older copy ' + n);
  }, badNul);
  const lines = [];
  const page = await open(keep, url, errors, lines);
  const copies = () => page.evaluate(() => {
    const out = {};
    for (let i = 0; i < window.localStorage.length; ++i) {
      const k = window.localStorage.key(i);
      if (k.startsWith('escape.quovelt.bad-')) out[k] = window.localStorage.getItem(k);
    }
    return out;
  });
  const kept = await copies();
  check('at most three copies are kept, the oldest gone', Object.keys(kept).length === 3 &&
        !('escape.quovelt.bad-1' in kept), JSON.stringify(kept));
  check('the bad value is copied whole, past a NUL', Object.values(kept).filter((v) => v === badNul).length === 1,
        JSON.stringify(kept));
  check('the bad value leaves its key', (await page.evaluate(() => window.localStorage.getItem('escape.quovelt'))) === null);
  await page.evaluate((v) => window.localStorage.setItem('escape.quovelt', v), badNul);
  lines.length = 0;
  await page.reload();
  await page.waitForFunction(() => window.escape && window.escape.ready, null, { timeout: 60000 });
  await page.waitForTimeout(300);
  const second = await copies();
  check('the same bad value is not copied again', JSON.stringify(second) === JSON.stringify(kept), JSON.stringify(second));
  check('its line says it was kept on an earlier visit',
        lines.length === 1 && lines[0].includes('kept there on an earlier visit'), lines.join(' | '));
  await keep.close();
}

// The loading screen part way (the data held back a moment), and a download that fails.
async function loadingScreens(browser, url) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  let release;
  const held = new Promise((ok) => { release = ok; });
  await page.route(/escape\.[0-9a-f]+\.data/, async (route) => { await held; await route.continue(); });
  await page.goto(url);
  await page.waitForFunction(() => window.escapeLoad && window.escapeLoad.loaded > 0, null, { timeout: 30000 });
  const part = await page.evaluate(() => ({ ...window.escapeLoad, text: document.getElementById('message').textContent,
    title: document.querySelector('#loading h1').textContent }));
  check('the loading screen counts the bytes loaded of the total', part.loaded > 0 && part.loaded < part.total &&
        /Loading… [0-9.]+ of [0-9.]+ MB/.test(part.text), JSON.stringify(part));
  check('the loading screen bears the game\'s name', part.title === 'Seven Rooms', part.title);
  await page.screenshot({ path: join(shots, 'web-loading.png') });
  release();
  await page.waitForFunction(() => window.escapeLoad.started, null, { timeout: 60000 });
  await context.close();

  // A context of its own: the first page's service worker would answer from its cache.
  const other = await browser.newContext(phone);
  const broken = await other.newPage();
  await broken.route(/escape\.[0-9a-f]+\.data/, (route) => route.fulfill({ status: 404, body: 'not found' }));
  await broken.goto(url);
  await broken.waitForFunction(() => window.escapeLoad && window.escapeLoad.failed, null, { timeout: 30000 });
  const fail = await broken.evaluate(() => ({ text: document.getElementById('message').textContent,
    retry: getComputedStyle(document.getElementById('retry')).display }));
  check('a failed download says which file and offers to try again',
        /could not be loaded \(escape\.data: the server answered 404/.test(fail.text) && fail.retry !== 'none',
        JSON.stringify(fail));
  await other.close();
}

// Held upright, the turn picture covers the squeezed stage; sideways, the game shows. On a 3x
// phone the canvas has three pixels per stage unit.
async function phoneShapes(browser, url, errors) {
  const upright = await browser.newContext({ ...phone, viewport: PORTRAIT });
  const page = await open(upright, url, errors);
  const shown = async (p) => p.evaluate(() => {
    const t = document.getElementById('turn');
    const r = t.getBoundingClientRect();
    return { turn: getComputedStyle(t).display !== 'none', covers: r.width >= innerWidth && r.height >= innerHeight,
             text: t.textContent.replace(/\s+/g, ' ').trim() };
  });
  const up = await shown(page);
  check('held upright, the page asks to turn the phone', up.turn && up.covers && /Turn your phone/.test(up.text),
        JSON.stringify(up));
  await page.screenshot({ path: join(shots, 'web-portrait.png') });
  await page.setViewportSize(VIEW);
  const side = await shown(page);
  check('turned sideways, the game shows', !side.turn, JSON.stringify(side));
  await upright.close();

  const dense = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  const sharp = await open(dense, url, errors);
  await waitForLabel(sharp, 'playpage');
  await closeAd(sharp);
  await sharp.waitForTimeout(500);
  const canvas = await sharp.evaluate(() => window.escape.stats());
  check('on a 3x screen the canvas has three pixels per stage unit', canvas.width === 3 * STAGE_W &&
        canvas.height === 3 * STAGE_H, JSON.stringify(canvas));
  await sharp.screenshot({ path: join(shots, 'web-phone-3x.png') });

  // Made smaller (two canvas pixels a stage unit there), the page shows the same screen as a
  // page that starts at that size, and a tap lands where the player sees the button.
  const SMALL = { width: 560, height: 260 };
  await sharp.setViewportSize(SMALL);
  await waitCheck(sharp, 'the smaller page draws at two pixels a stage unit', async () => {
    const st = await sharp.evaluate(() => window.escape.stats());
    return { done: st.width === 2 * STAGE_W && st.height === 2 * STAGE_H, st };
  });
  await sharp.waitForTimeout(300);
  const fresh = await browser.newContext({ ...phone, viewport: SMALL, deviceScaleFactor: 3 });
  const small = await open(fresh, url, errors);
  await waitForLabel(small, 'playpage');
  await closeAd(small);
  await small.waitForTimeout(500);
  const [shrunk, started] = [await sharp.screenshot(), await small.screenshot()];
  check('a page made smaller shows the screen a page of that size shows', shrunk.equals(started),
        JSON.stringify({ shrunk: shrunk.length, started: started.length }));
  await fresh.close();
  await tapClip(sharp, 'play_btn', 'press');
  await reachesLabel(sharp, 'a tap on the smaller page lands on its button', 'inst');
  await dense.close();
}

// With a keyboard the arrow keys walk, Tab shows the focus ring, Tab and Enter open a close-up
// and Escape presses its Back; the hint offer's yes opens the hints page beside the game after
// the video; the session so far is a recording of driver commands, saved as a file by
// Ctrl+Shift+S (or the "rec" link, shown only when asked for), which the headless driver
// (ESCAPE, given by ctest) plays again from the saves it began with to the same saved game.
async function keysHintsAndRecording(browser, url, errors, runDir) {
  const context = await browser.newContext(phone);
  const page = await newGame(context, url, errors);

  const ring = () => page.evaluate(() => getComputedStyle(document.getElementById('focus')).display);
  check('no focus ring before a key is pressed', (await ring()) === 'none');
  await page.keyboard.press('ArrowRight');
  check('the right arrow key walks to "f1"', (await waitForLabel(page, 'f1')).s.frame === 5);
  await page.keyboard.press('ArrowLeft');
  await waitForLabel(page, 'main');
  await page.keyboard.press('Tab');
  await waitCheck(page, 'Tab shows the focus ring', async () => ({ done: (await ring()) === 'block' }));
  await page.screenshot({ path: join(shots, 'web-focus-ring.png') });

  // Tab and Enter alone open the Hall's box, where the ring shows over it; Escape presses the
  // close-up's Back; on the room Escape leaves the page and the game as they are.
  const box = 'dorBox/dor/d4', view = '@Symbol9_91/m4';
  let focus = await command(page, 'focus');
  for (let i = 0; i <= focus.places.length && focus.focus !== box; i++) {
    await page.keyboard.press('Tab');
    focus = await command(page, 'focus');
  }
  check('Tab brings the focus ring to the box', focus.focus === box, JSON.stringify(focus));
  const over = await page.evaluate(async ([b]) => {
    await new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)));
    const r = document.getElementById('focus').getBoundingClientRect();
    const [x, y, w, h] = JSON.parse(window.escape.command(`clip ${b}`)).bounds;
    const cx = (x + w / 2) * innerWidth / 800, cy = (y + h / 2) * innerHeight / 480;
    return r.left < cx && cx < r.right && r.top < cy && cy < r.bottom;
  }, [box]);
  check('the focus ring stands over the box', over);
  await page.keyboard.press('Enter');
  await waitCheck(page, 'Enter opens the box\'s close-up', async () =>
    ({ done: (await command(page, `clip ${view}`)).frame === 2 }), 10000);
  await page.keyboard.press('Escape');
  await waitCheck(page, 'Escape in a close-up presses its Back', async () => {
    const [v, back, right] = await Promise.all([`clip ${view}`, 'clip dorBox/Down_btn', 'clip Right_btn'].map((l) => command(page, l)));
    return { done: v.frame !== 2 && !back.visible && right.visible };
  }, 10000);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  const after = await command(page, 'screen');
  check('Escape on a room leaves the game as it is', after.label === 'main' && !page.isClosed(), JSON.stringify(after));

  await tapClip(page, 'walk_btn', 'click');
  await waitCheck(page, 'a touch hides the focus ring', async () => ({ done: (await ring()) === 'none' }), 5000);
  await tapClip(page, 'watch_vid/@Symbol2copy20_555/vid_Btn', 'click');
  const popup = context.waitForEvent('page', { timeout: 60000 });
  await tapClip(page, '^overlay/SimVideo/closeBtn', 'click');
  const hints = await popup;
  await hints.waitForLoadState();
  check('yes leads to the hints page after the video', new URL(hints.url()).pathname === '/hints.html', hints.url());
  const locks = await hints.locator('[data-lock]').count();
  check('the hints page gives the locks\' answers', locks === 7, String(locks));
  await hints.close();
  await waitFor(page, 'the hint offer to close', async () => ({ done: !(await command(page, 'clip watch_vid')).visible }));

  await hide(page);
  const saved = await page.evaluate(() => window.localStorage.getItem('escape.quovelt'));
  const rec = await page.evaluate(() => window.escape.recording());
  check('the page records the session as driver commands',
        /\ndown [\d.]+ [\d.]+\n(wait [\d.e+-]+\n)?up [\d.]+ [\d.]+\n/.test(rec) && /\nevent key 39\n/.test(rec) &&
        /\nwait [\d.]+\n/.test(rec) && /\nevent deactivate\n/.test(rec) && rec.trimEnd().endsWith('\nstore'),
        rec.slice(0, 400));
  // The "rec" link is not there until asked for: Ctrl+Shift+S saves the recording as a file and
  // shows it; a page opened with ?rec shows it from the start.
  const recShown = (p) => p.evaluate(() => getComputedStyle(document.getElementById('rec')).display !== 'none');
  check('no "rec" link on the page as a player opens it', !(await recShown(page)));
  const download = page.waitForEvent('download', { timeout: 10000 });
  await page.keyboard.press('Control+Shift+S');
  const savedAs = await (await download).path();
  const got = savedAs ? await readFile(savedAs, 'utf8') : '';
  check('Ctrl+Shift+S saves the session as a file of driver commands',
        got.startsWith(rec.slice(0, rec.indexOf('\nstore'))) && got.trimEnd().endsWith('\nstore'), got.slice(0, 200));
  check('after Ctrl+Shift+S the "rec" link shows', await recShown(page));
  const asked = await open(context, url + '&rec', errors);
  check('a page opened with ?rec shows the "rec" link', await recShown(asked));
  const fromLink = asked.waitForEvent('download', { timeout: 10000 });
  await asked.click('#rec');
  check('the "rec" link saves the recording', /\nstore\n?$/.test(await readFile(await (await fromLink).path(), 'utf8')));
  if (process.env.ESCAPE) {
    const file = join(runDir, 'web-session.txt');
    await writeFile(file, rec);
    const storeDir = await mkdtemp(join(runDir, 'replay-'));
    const out = execFileSync('bash', [join(root, 'tools', 'replay_recording.sh'), file, storeDir],
                             { env: process.env, stdio: ['ignore', 'pipe', 'ignore'] }).toString().trim().split('\n');
    const bad = out.filter((l) => !JSON.parse(l).ok);
    const device = JSON.parse(out[out.length - 1]).device || {};
    const kept = JSON.parse(saved);
    // The page keeps the placeholder of a list as null, the driver's reply shows it as "".
    const differ = ['lastFrame', 'score', 'timerunss', 'timeCnt', 'array', 'MArr1', 'bgf', 'sec', 'min']
      .filter((k) => JSON.stringify(device[k]) !== JSON.stringify(kept[k]).replace(/\bnull\b/g, '""'));
    check('the page\'s recording replays headless to the same saved game', bad.length === 0 && differ.length === 0,
          `failed replies: ${bad.slice(0, 2).join(' | ')}; differing keys: ${differ.map((k) => `${k} ${JSON.stringify(device[k])} vs ${JSON.stringify(kept[k])}`).join(', ')}`);
  }
  await context.close();
}

// A new build served after a visit runs on the very next visit with the network on (not only
// on the visit after that), and the page and its program are of the same build.
async function newBuildOnTheNextVisit(browser, url, errors) {
  const sw = await readFile(join(dist, 'sw.js'), 'utf8');
  const version = /const VERSION = '([^']+)'/.exec(sw)[1];
  const next = version + 'next';
  const buildB = await mkdtemp(join(tmpdir(), 'escape-build-'));
  await cp(dist, buildB, { recursive: true });
  for (const f of ['index.html', 'sw.js']) {
    const text = await readFile(join(buildB, f), 'utf8');
    await writeFile(join(buildB, f), text.split(version).join(next));
  }
  // The program's files are named by the build's version.
  for (const f of await readdir(buildB))
    if (f.startsWith(`escape.${version}.`)) await rename(join(buildB, f), join(buildB, f.split(version).join(next)));
  let current = dist;
  const server = await serve(() => current);
  const at = `http://127.0.0.1:${server.address().port}/?speed=${SPEED}`;
  const context = await browser.newContext(phone);
  try {
    const asked = [];
    context.on('request', (r) => asked.push(new URL(r.url()).pathname + new URL(r.url()).search));
    const first = await open(context, at, errors);
    await first.evaluate(async () => { await navigator.serviceWorker.ready; });
    await waitForLabel(first, 'playpage');
    await first.close();
    current = buildB;
    asked.length = 0;
    const second = await open(context, at, errors);
    const runs = await second.evaluate(() => document.documentElement.outerHTML.match(/var VERSION = '([^']+)'/)[1]);
    await waitForLabel(second, 'playpage');
    const program = asked.filter((p) => p.startsWith('/escape.'));
    check('the first visit after a new build is served runs the new build',
          runs === next && program.length >= 3 && program.every((p) => p.startsWith(`/escape.${next}.`)),
          `page of build ${runs}, program asked as ${program.join(', ')}`);
  } finally {
    await context.close();
    server.close();
  }
}

// A first visit asks the server for each file once, the service worker's copies included: the
// page by one name (index.html is the same file), and nothing the page has just loaded again.
async function firstVisitAsksEachFileOnce(browser, url, errors) {
  const server = await servePage(dist);
  const context = await browser.newContext(phone);
  try {
    const page = await open(context, `http://127.0.0.1:${server.port}/`, errors);
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    // The server's lines of its answers come a moment after them.
    await waitFor(page, 'the service worker\'s copies', async () => ({ done: server.answers.some((a) => a.path === '/hints.html') }),
                  10000).catch(() => {});
    const paths = server.answers.map((a) => a.path);
    const twice = paths.filter((p, i) => paths.indexOf(p) !== i);
    check('a first visit asks for each file once, the page by one name',
          twice.length === 0 && paths.includes('/') && !paths.includes('/index.html') &&
          ['js', 'wasm', 'data'].every((k) => paths.some((p) => p.endsWith(`.${k}`))) && paths.includes('/hints.html'),
          JSON.stringify(server.answers.map((a) => `${a.path} ${a.status}`)));
  } finally {
    await context.close();
    await server.close();
  }
}

// A game begun on a fresh page: the menu, Play, Next, scene "main".
async function newGame(context, url, errors) {
  const page = await open(context, url, errors);
  await waitForLabel(page, 'playpage');
  await closeAd(page);
  await tapClip(page, 'play_btn', 'press');
  await waitForLabel(page, 'inst');
  await tapClip(page, 'next_btn', 'press');
  await waitForLabel(page, 'main');
  return page;
}

async function savedLastFrame(page) {
  const saved = await page.evaluate(() => window.localStorage.getItem('escape.quovelt'));
  try { return JSON.parse(saved).lastFrame; } catch { return null; }
}

// The page as the browser reports it: `visibilitychange` with the page hidden or shown again,
// and `pagehide` alone (iOS leaves a page by it, with no visibility change).
async function setVisible(page, visible) {
  await page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { value: v ? 'visible' : 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: !v, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, visible);
}

// Each of the two ways a page is left saves the game by itself: the scene walked to last is
// the one saved.
async function eachPageEventSaves(browser, url, errors) {
  const context = await browser.newContext(phone);
  const page = await newGame(context, url, errors);
  await tapClip(page, 'Right_btn', 'press');
  await waitForLabel(page, 'f1');
  const before = await savedLastFrame(page);
  await setVisible(page, false);
  const hidden = await savedLastFrame(page);
  check('visibilitychange to hidden alone saves the game', before !== 5 && hidden === 5,
        JSON.stringify({ before, hidden }));
  await setVisible(page, true);
  await tapClip(page, 'Left_btn', 'press');
  await waitForLabel(page, 'main');
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  const left = await savedLastFrame(page);
  check('pagehide alone saves the game', left === 4, JSON.stringify({ left }));
  await context.close();
}

// The network goes while a game is played: the pop-up comes and the clocks stand still; with
// the network back the pop-up goes and the clocks count again.
async function networkCutDuringAGame(browser, url, errors) {
  const context = await browser.newContext(phone);
  const page = await newGame(context, url, errors);
  const played = async () => (await command(page, 'get Ads.timerunss')).value;
  const popUp = async () => (await command(page, 'clip popUp')).visible;
  await waitCheck(page, 'the clock counts while online', async () => ({ done: (await played()) > 0 }), 10000);
  check('no pop-up while online', (await popUp()) === false);
  await context.setOffline(true);
  await waitCheck(page, 'a network cut during a game shows the pop-up', async () => ({ done: await popUp() }), 10000);
  await quiet(page, (a, b) => a.frames === b.frames);
  const t = await played(), s0 = await pageStats(page);
  await page.waitForTimeout(2000 / SPEED * 2);  // four seconds of the game's clock
  const still = await played(), s1 = await pageStats(page);
  check('offline, the clocks stand still', still === t, JSON.stringify({ t, still }));
  check('under the pop-up the page asks for no animation frame', s1.frames === s0.frames, JSON.stringify({ s0, s1 }));
  await context.setOffline(false);
  await waitCheck(page, 'the network back takes the pop-up away', async () => ({ done: !(await popUp()) }), 10000);
  await waitCheck(page, 'the network back lets the clock count again', async () => ({ done: (await played()) > still }),
                  10000);
  await context.close();
}

// The page's counts since it started: animation frames, frames that drew, steps run from a
// timeout (window.escape.stats()).
const pageStats = (page) => page.evaluate(() => window.escape.stats());

// Waits until two looks at the counts 300 ms apart find them the `same` (what came before has
// played out), for at most 5 s: a page that never comes to rest fails the check that follows.
async function quiet(page, same) {
  const end = Date.now() + 5000;
  while (Date.now() < end) {
    const a = await pageStats(page);
    await page.waitForTimeout(300);
    if (same(a, await pageStats(page))) return;
  }
}

// A still page does nothing. In a room the clocks' ticks are what changes, each drawn in the one
// animation frame that shows it; with the sound panel open the clocks stand, their timers still
// fire (run from the page's timeouts, which ask for no animation frame) and nothing at all is
// drawn or asked of the display; a touch wakes the page at once.
async function stillScreens(browser, url, errors) {
  const context = await browser.newContext(phone);
  const page = await newGame(context, url, errors);
  const stats = () => pageStats(page);
  const played = async () => (await command(page, 'get Ads.timerunss')).value;
  const delta = (a, b) => ({ frames: b.frames - a.frames, draws: b.draws - a.draws, wakes: b.wakes - a.wakes });

  await quiet(page, (a, b) => b.frames - b.draws === a.frames - a.draws);
  const r0 = await stats(), c0 = await played();
  await page.waitForTimeout(1000);  // eight seconds of the game's clock
  const r1 = await stats(), c1 = await played();
  const room = delta(r0, r1);
  check('in a room the clock counts, each tick drawn in the one animation frame that shows it',
        c1 >= c0 + 2 && room.draws >= 2 && room.frames === room.draws, JSON.stringify({ c0, c1, room }));

  await tapClip(page, 'mute_btn', 'press');
  await waitFor(page, 'the sound panel', async () => {
    const c = await command(page, 'clip mute_bg');
    return { done: c.ok && c.y === 0 && !(await command(page, 'screen')).lock, c };
  });
  await quiet(page, (a, b) => a.frames === b.frames);
  const m0 = await stats(), t0 = await played();
  await page.waitForTimeout(2000);
  const m1 = await stats(), t1 = await played();
  const panel = delta(m0, m1);
  check('with the sound panel open the clocks stand while their timers fire, with no animation frame and no draw',
        t1 === t0 && panel.wakes > 0 && panel.frames === 0 && panel.draws === 0, JSON.stringify({ t0, t1, panel }));

  await tapClip(page, 'mute_bg/cls', 'click');
  await waitCheck(page, 'a touch on the still page wakes it: the panel closes and the clock counts again', async () => {
    const s = await stats(), c = await command(page, 'clip mute_bg');
    return { done: s.draws > m1.draws && s.frames > m1.frames && c.y < 0 && (await played()) > t1, s, y: c.y };
  }, 10000);
  await context.close();
}

// A touch on a page that has slept lands at the time it came: what it starts plays from its
// start. Play on the menu fades the menu out (about 150 ms of the game's clock) before the
// introduction shows; a page that had slept a second and ran the game's clock through that
// second only after the touch showed the introduction at once, the fade run through unseen.
async function aTouchAfterASleep(browser, url, errors) {
  const context = await browser.newContext(phone);
  const page = await open(context, url.replace(/speed=[0-9.]+/, 'speed=1'), errors);
  await waitForLabel(page, 'playpage');
  await closeAd(page);
  await waitFor(page, 'the menu to settle', async () => ({ done: !(await command(page, 'screen')).lock }));
  await quiet(page, (a, b) => a.frames === b.frames);
  await page.waitForTimeout(1000);
  // What each animation frame finds, from before the touch to the introduction, read in the
  // page (a look from the test between frames could come late on a busy machine).
  await page.evaluate(() => {
    window.looksAtFrames = [];
    const look = () => {
      const s = JSON.parse(window.escape.command('screen'));
      window.looksAtFrames.push([s.label, s.lock]);
      if (s.label !== 'inst' && window.looksAtFrames.length < 5000) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  await tapClip(page, 'play_btn', 'press');
  await waitForLabel(page, 'inst');
  const looks = await page.evaluate(() => window.looksAtFrames);
  const fading = looks.filter(([label, lock]) => label === 'playpage' && lock).length;
  check('a touch after a sleep starts what it starts then: the menu fades out over frames before the introduction',
        fading >= 2, JSON.stringify({ fading, frames: looks.length }));
  await context.close();
}

async function main() {
  await mkdir(shots, { recursive: true });
  const server = await servePage(dist);
  const url = `http://127.0.0.1:${server.port}/?speed=${SPEED}`;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--disable-gpu'],
  });
  const errors = [];
  // This run's own files (the recorded session, the replay's store): runs side by side that
  // share a build folder keep theirs apart.
  const runDir = await mkdtemp(join(tmpdir(), 'escape-web-test-'));
  try {
    const parts = [playAndContinueOffline, badSaves, keptCopies, loadingScreens, phoneShapes, keysHintsAndRecording,
                   newBuildOnTheNextVisit, eachPageEventSaves, networkCutDuringAGame, stillScreens, firstVisitAsksEachFileOnce, aTouchAfterASleep];
    const results = await Promise.allSettled(parts.map((f) => f(browser, url, errors, runDir)));
    results.forEach((r, i) => {
      if (r.status === 'rejected') check(`${parts[i].name}: the page plays`, false, r.reason && (r.reason.stack || String(r.reason)));
    });
  } finally {
    await browser.close();
    await server.close();
    await rm(runDir, { recursive: true, force: true });
  }
  check('no errors on the page', errors.length === 0, errors.join(' | '));
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
