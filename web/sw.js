// The page's service worker: after the first visit the game starts and plays with the network
// off. With the network on, every file is asked of the server first (the browser's HTTP cache
// revalidated), so a visit after a new build is served runs that build at once, and the copy
// kept for offline visits is brought up to date as it goes. With the network off, the kept
// copies answer. The program's files are asked for with the build's version (escape.js?v=V):
// offline, only a copy of that same version answers them, so a page of one build never runs
// another build's program. A new build (a new version in this file) is installed by the browser
// and drops the old build's cache. The save stays in localStorage, untouched.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'escape-' + VERSION;
const PAGE_FILES = ['./', 'index.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'hints.html'];
const BUILD_FILES = ['escape.js', 'escape.wasm', 'escape.data'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Fresh copies, not the browser's HTTP cache of an older build; the program's files under
    // the names the page of this build asks for.
    const files = PAGE_FILES.concat(BUILD_FILES.map((f) => f + '?v=' + VERSION));
    await cache.addAll(files.map((f) => new Request(f, {cache: 'reload'})));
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
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const res = await fetch(req, {cache: 'no-cache'});
      if (res.ok) {
        // Kept for a visit without network: the program's files under their versioned name,
        // the page under its name without the query (the page's address carries settings).
        const key = url.searchParams.has('v') ? req : url.origin + url.pathname;
        event.waitUntil(cache.put(key, res.clone()).catch(() => {}));
      }
      return res;
    } catch (e) {
      const kept = url.searchParams.has('v') ? await cache.match(req)
                                             : await cache.match(req, {ignoreSearch: true});
      if (kept) return kept;
      throw e;
    }
  })());
});
