// The web page as a screen reader gets it: the whole game won through its accessibility layer
// alone. Loads web/dist in Debian's Chromium on a phone held sideways, and plays the project's
// route (tests/playthrough/route.txt) from the menu to the ending by the buttons' accessible
// names only: each step is a button found by role and name and clicked as assistive technology
// clicks (a click event on the button, no coordinates, no driver taps), after the buttons of
// the screen have come (they are away while an animation holds the game's input lock), and the
// route's waits are waited. What the game puts in the player's way (the interstitial after a
// break, the rating prompt) is dealt with by name as it comes. The ending's time and score are
// read from the live region, and the score must be seven points a second of that time.
// Before the game starts, the Hall after a new game is checked as a screen reader meets it: its
// places are buttons with their names in the focus ring's order, fingers go through them to the
// canvas, focusing a button moves the focus ring and Tab moves the page's focus with the ring;
// Enter on a focused button taps its place, and the focus that goes with a screen comes to the
// next screen's first button; its accessibility tree (CDP Accessibility.getFullAXTree) is printed.
//
// The route by names comes from the native play-through, which plays route.txt through the
// headless driver and writes each tap as the name of the place it landed on:
//   ESCAPE_PLAYTHROUGH=PATH  the play-through's test program (default build/test_playthrough)
//   ESCAPE_WEB_DIST=DIR      the built page (default web/dist)
//   CHROMIUM=PATH            the browser (default: chromium on PATH)
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromiumPath, servePage } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const dist = resolve(process.env.ESCAPE_WEB_DIST || join(root, 'web', 'dist'));
const playthrough = resolve(process.env.ESCAPE_PLAYTHROUGH || join(root, 'build', 'test_playthrough'));
const SPEED = 20;  // the game's clock against the real one: the page's highest
// A player's moment between two presses (real ms), and at least one of the page's frames after
// it: what moves without holding the input (the bar sliding to a page) comes to rest meanwhile,
// however busy the machine.
const BETWEEN_PRESSES_MS = 15;
// How long a button may take to come: a break screen and its interstitial, at SPEED.
const COME_WITHIN_MS = 30000;

let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  if (ok) { passed++; console.log(`ok   ${what}`); }
  else { failed++; console.log(`FAIL ${what}${detail ? ': ' + detail : ''}`); }
  return ok;
}

// The route by names: lines "press NAME [#K]" and "wait MS".
async function routeByNames(dir) {
  const file = join(dir, 'route-by-names.txt');
  execFileSync(playthrough, ['--gtest_filter=PlayThrough.FromTheMenuToTheEndingScreen'],
               { env: { ...process.env, ESCAPE_NAMES_ROUTE: file }, stdio: ['ignore', 'ignore', 'inherit'] });
  return (await readFile(file, 'utf8')).split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'));
}

function button(page, name, k = 1) {
  return page.getByRole('button', { name, exact: true }).nth(k - 1);
}

// What interrupts play, closed by name as a player closes it.
const CHORES = ['Close the advertisement', 'Later'];

// Presses the K-th button of that name once it has come, as assistive technology does.
async function press(page, name, k, chores) {
  const end = Date.now() + COME_WITHIN_MS;
  const b = button(page, name, k);
  while (Date.now() < end) {
    if (await b.count()) {
      await b.dispatchEvent('click');
      await page.waitForTimeout(BETWEEN_PRESSES_MS);
      const frames = await page.evaluate(() => window.escape.stats().frames);
      // A still screen asks for no frame: then there is nothing to wait for.
      await page.waitForFunction((f) => window.escape.stats().frames > f, frames, { timeout: 500 }).catch(() => {});
      return;
    }
    for (const c of CHORES) {
      const chore = button(page, c);
      if (await chore.count()) {
        await chore.dispatchEvent('click');
        chores[c] = (chores[c] || 0) + 1;
      }
    }
    await page.waitForTimeout(20);
  }
  throw new Error(`no button "${name}"${k > 1 ? ' #' + k : ''} came; the page shows: ${(await names(page)).join(' | ')}`);
}

async function names(page) {
  return page.locator('#a11y button').evaluateAll((bs) => bs.map((b) => b.getAttribute('aria-label')));
}

async function said(page) {
  return page.locator('#said p').evaluateAll((ps) => ps.map((p) => p.textContent));
}

// The Hall after a new game, as a screen reader meets it.
async function theHall(page, cdp) {
  const inHall = await names(page);
  check('the Hall: every place is a named button', inHall.length >= 8 && inHall.every((n) => n && n !== 'Unnamed control'),
        inHall.join(' | '));
  for (const n of ['Chest', 'Painting', 'Go to Library', 'Take Wooden stick', 'Hint', 'Sound'])
    check(`the Hall: a button "${n}"`, inHall.includes(n), inHall.join(' | '));
  check('the live region is polite', (await page.locator('#said').getAttribute('aria-live')) === 'polite');
  check('the live region said the room', (await said(page)).includes('Hall'), (await said(page)).join(' | '));

  // Fingers reach the canvas through the buttons.
  const chest = button(page, 'Chest');
  const box = await chest.boundingBox();
  const under = await page.evaluate(([x, y]) => document.elementFromPoint(x, y)?.id, [box.x + box.width / 2, box.y + box.height / 2]);
  check('a finger on a button lands on the canvas', under === 'canvas', String(under));

  // Focus and ring together: a focused button brings the ring over its place; Tab moves both.
  await chest.focus();
  const ring = async () => page.evaluate(() => {
    const f = document.getElementById('focus');
    return f.style.display === 'block' ? f.getBoundingClientRect().toJSON() : null;
  });
  const near = (r) => r && Math.abs(r.x + r.width / 2 - (box.x + box.width / 2)) < 12 &&
                      Math.abs(r.y + r.height / 2 - (box.y + box.height / 2)) < 12;
  let r = null;
  for (let i = 0; i < 50 && !near(r); ++i) { await page.waitForTimeout(20); r = await ring(); }
  check('focusing a button brings the focus ring over its place', near(r), JSON.stringify(r));
  await page.keyboard.press('Tab');
  let focusedName = null;
  for (let i = 0; i < 50; ++i) {
    await page.waitForTimeout(20);
    focusedName = await page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
    if (focusedName && focusedName !== 'Chest') break;
  }
  check('Tab moves the page\'s focus to the next place in the ring\'s order',
        focusedName === inHall[inHall.indexOf('Chest') + 1], `${focusedName} after Chest in ${inHall.join(' | ')}`);

  // Enter on a focused button taps its place; the focus, gone with the screen, comes to the first
  // button of the close-up that opens. Back closes it again, the game as it was.
  await chest.focus();
  await page.keyboard.press('Enter');
  await button(page, 'Open Chest').waitFor({ state: 'attached', timeout: COME_WITHIN_MS });
  let active = null;
  for (let i = 0; i < 50; ++i) {
    active = await page.evaluate(() => document.getElementById('a11y').contains(document.activeElement) &&
                                       document.activeElement.getAttribute('aria-label'));
    if (active) break;
    await page.waitForTimeout(20);
  }
  check('Enter on a focused button opens its place, and the focus comes to the new screen\'s first button',
        active === (await names(page))[0], `${active} in ${(await names(page)).join(' | ')}`);
  await button(page, 'Back').dispatchEvent('click');
  await button(page, 'Chest').waitFor({ state: 'attached', timeout: COME_WITHIN_MS });
  check('the live region said the close-up\'s title and line as it opened',
        (await said(page)).some((l) => l.startsWith('Chest. ') && l.length > 'Chest. '.length), (await said(page)).join(' | '));

  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const shown = nodes.filter((n) => !n.ignored && n.role && ['button', 'link', 'RootWebArea', 'generic', 'paragraph', 'StaticText']
    .includes(n.role.value) && (n.name?.value || n.role.value === 'RootWebArea'));
  console.log('The Hall after a new game, as a screen reader gets it (role: name):');
  for (const n of shown) console.log(`  ${n.role.value}: ${n.name?.value ?? ''}`);
}

async function main() {
  const dir = await mkdtemp(join(tmpdir(), 'escape-a11y-'));
  const t0 = Date.now();
  const route = await routeByNames(dir);
  const tRoute = Date.now();
  const server = await servePage(dist);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--no-sandbox', '--disable-gpu'] });
  const errors = [];
  try {
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    const cdp = await context.newCDPSession(page);
    await page.goto(`http://127.0.0.1:${server.port}/?speed=${SPEED}`);
    await page.waitForFunction(() => window.escapeLoad && window.escapeLoad.started, null, { timeout: 60000 });

    const chores = {};
    let steps = 0;
    for (const line of route) {
      if (line.startsWith('wait ')) {
        await page.waitForTimeout(Number(line.slice(5)) / SPEED);
        continue;
      }
      const m = /^press (.*?)(?: #(\d+))?$/.exec(line);
      if (!m) throw new Error(`not a step of the route by names: ${line}`);
      await press(page, m[1], m[2] ? Number(m[2]) : 1, chores);
      ++steps;
      // The second step is Next: the Hall has come once its buttons have.
      if (steps === 2) {
        await button(page, 'Chest').waitFor({ state: 'attached', timeout: COME_WITHIN_MS });
        await theHall(page, cdp);
      }
    }
    check(`the route by names played: ${steps} presses`, steps > 300 && steps === route.filter((l) => l.startsWith('press')).length);

    // The ending, as the live region says it.
    let ending = null;
    for (let i = 0; i < 500 && !ending; ++i) {
      ending = (await said(page)).find((l) => l.startsWith('You escaped!'));
      if (!ending) await page.waitForTimeout(20);
    }
    const e = /^You escaped! Your score (\d+)\. Time played (\d+):(\d\d)\.$/.exec(ending || '');
    check('the live region says the ending\'s score and time', !!e, ending || (await said(page)).join(' | '));
    if (e) check('the score is seven points a second of the time played', Number(e[1]) === 7 * (60 * Number(e[2]) + Number(e[3])),
                 ending);
    check('the ending offers Play again by name', (await names(page)).includes('Play again'), (await names(page)).join(' | '));
    console.log(`interrupted on the way: ${JSON.stringify(chores)}`);
    await context.close();
  } catch (err) {
    check('the game is won through the accessibility layer', false, err.stack || String(err));
  } finally {
    await browser.close();
    await server.close();
    await rm(dir, { recursive: true, force: true });
  }
  check('no errors on the page', errors.length === 0, errors.join(' | '));
  console.log(`the route by names in ${tRoute - t0} ms, the page's play in ${Date.now() - tRoute} ms`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
