// The page's service worker: after the first visit the game starts and plays with the network
// off. With the network on, every file is asked of the server first (the page, the manifest and
// the icons revalidated), so a visit after a new build is served runs that build at once, and
// the copy kept for offline visits is brought up to date as it goes. With the network off, the
// kept copies answer. The program's files carry the build's version in their names
// (escape.VERSION.wasm): a name never holds another build, so the browser's HTTP cache answers
// them without asking, and offline only a copy of that same build answers them: a page of one
// build never runs another build's program. A new build (a new version in this file) is
// installed by the browser and drops the old build's cache. The save stays in localStorage,
// untouched. The page is kept once, under its folder's address: index.html is the same file and
// is answered from that copy.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'escape-' + VERSION;
const PAGE = './';
const PAGE_FILES = ['manifest.webmanifest', 'hints.html'];
const ICONS = ['icon-192.png', 'icon-512.png'];
const BUILD_FILES = [`escape.${VERSION}.js`, `escape.${VERSION}.wasm`, `escape.${VERSION}.data`];
const VERSIONED = /\/escape\.[0-9a-z]+\.(js|wasm|data)$/;

// The name a file is kept under: its path, the page's under its folder's.
const keptName = (url) => url.origin + url.pathname.replace(/\/index\.html$/, '/');

// This build's page: as the browser has just loaded it when that copy is of this build (it
// names the build's version), so that a first visit asks for it once; else anew.
async function thisBuildsPage() {
  const had = await fetch(new Request(PAGE, {cache: 'force-cache'}));
  if (had.ok && (await had.clone().text()).includes(`'${VERSION}'`)) return had;
  const fresh = await fetch(new Request(PAGE, {cache: 'no-cache'}));
  if (!fresh.ok) throw new Error(`the page answered ${fresh.status}`);
  return fresh;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Fresh copies of the manifest and the hints, not the browser's HTTP cache of an older
    // build; the icons as the browser has them, if it has (an older one would show only until
    // the next visit with the network, which brings it up to date); the program's files, named
    // by this build, as the page has just loaded them.
    await cache.put(PAGE, await thisBuildsPage());
    await cache.addAll(PAGE_FILES.map((f) => new Request(f, {cache: 'no-cache'}))
                                 .concat(ICONS.map((f) => new Request(f, {cache: 'force-cache'})))
                                 .concat(BUILD_FILES.map((f) => new Request(f))));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith('escape-') && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  const url = new URL(req.url);
  if (req.method !== 'GET' || url.origin !== self.location.origin) return;
  const versioned = VERSIONED.test(url.pathname);
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const res = await fetch(req, versioned ? {} : {cache: 'no-cache'});
      if (res.ok) {
        // Kept for a visit without network under the file's name without the query (the
        // page's address carries settings); the program's names carry their build.
        event.waitUntil(cache.put(keptName(url), res.clone()).catch(() => {}));
      }
      return res;
    } catch (e) {
      const kept = await cache.match(keptName(url));
      if (kept) return kept;
      throw e;
    }
  })());
});
