'use strict';
// The site kept for playing without a network. The build writes the
// version (a digest of every file of the site), so that a changed site is a
// changed worker, and the list of files.
const kVersion = '@KESTRA_SITE_VERSION@';
const kFiles = [@KESTRA_SITE_FILES@];
const kCache = `kestra-${kVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // Past the browser's own cache: the files of this version, not of an older one.
    await cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('kestra-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The site's files from the cache (the address's query aside); anything else,
// a record file next to the site among them, from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const kept = await cache.match(event.request, { ignoreSearch: event.request.mode === 'navigate' });
    return kept || fetch(event.request);
  })());
});
