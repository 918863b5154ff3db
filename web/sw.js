// The page's service worker: after the first visit the game starts and plays with the network
// off. Every file of the build is cached under the build's version; a new build (a new version
// in this file, so the browser installs it) fetches its files on the next visit with the
// network on and drops the old cache. The save stays in localStorage, untouched.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'escape-' + VERSION;
const FILES = ['./', 'index.html', `escape.${VERSION}.js`, `escape.${VERSION}.wasm`, `escape.${VERSION}.data`,
               'manifest.webmanifest',
               'icon-192.png', 'icon-512.png', 'hints.html'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Fresh copies, not the browser's HTTP cache of an older build: the others are asked again
    // (answered "not modified" when the page has just loaded them); the program's files carry
    // the build's version in their names, so the copies the page has just loaded will do.
    await cache.addAll(FILES.map((f) => new Request(f, {cache: f.includes(VERSION) ? 'default' : 'no-cache'})));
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
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(req, {ignoreSearch: true});
    if (hit) return hit;
    return fetch(req);
  })());
});
