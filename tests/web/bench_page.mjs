// Measures the web page on a still screen for ./bench: loads web/dist in Chromium on a phone
// viewport, goes to the menu (the game's clock fast, ?speed=8), closes the ad, lets it settle,
// then counts drawn frames and animation-frame callbacks over a few seconds at normal speed.
// Prints one line of JSON: {"drawsPerSecond":..,"framesPerSecond":..,"seconds":..}.
//
//   node tests/web/bench_page.mjs    (after the page is built: cmake --preset web && cmake --build --preset web)
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { extname, join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const dist = resolve(process.env.ESCAPE_WEB_DIST || join(here, '..', '..', 'web', 'dist'));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const SECONDS = 5;

const server = createServer(async (req, res) => {
  const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = join(dist, path === '/' ? 'index.html' : path);
  try {
    const body = await readFile(file);
    res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' }).end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const exe = process.env.CHROMIUM || execFileSync('which', ['chromium']).toString().trim();
const browser = await chromium.launch({ executablePath: exe, args: ['--no-sandbox', '--disable-gpu'] });
try {
  const page = await browser.newPage({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
  await page.goto(`http://127.0.0.1:${server.address().port}/?speed=8`);
  await page.waitForFunction(() => window.escape && window.escape.ready, null, { timeout: 60000 });
  const cmd = async (l) => JSON.parse(await page.evaluate((x) => window.escape.command(x), l));
  await page.waitForFunction(() => JSON.parse(window.escape.command('screen')).label === 'playpage', null,
                             { timeout: 60000, polling: 100 });
  const ad = await cmd('clip ^overlay/SimInterstitial/closeBtn');
  if (ad.ok) {
    const [x, y, w, h] = ad.bounds;
    await page.touchscreen.tap((x + w / 2) * 844 / 800, (y + h / 2) * 390 / 480);
  }
  await page.waitForTimeout(1500);
  const a = await page.evaluate(() => window.escape.stats());
  await page.waitForTimeout(SECONDS * 1000);
  const b = await page.evaluate(() => window.escape.stats());
  console.log(JSON.stringify({ drawsPerSecond: (b.draws - a.draws) / SECONDS,
                               framesPerSecond: (b.frames - a.frames) / SECONDS, seconds: SECONDS }));
} finally {
  await browser.close();
  server.close();
}
