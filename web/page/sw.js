// SPDX-License-Identifier: GPL-3.0-or-later
// The folder edition's service worker. It keeps the edition's own files, so that the page,
// once opened over https, opens and counts offline too. web/pack.py fills in their list
// and the name of their version, which changes with any of them: a new edition on the
// server replaces the one kept at the next visit.
"use strict";

const VERSION = "TRASSOLA_VERSION";
const FILES = ["TRASSOLA_FILES"];
// One cache per place the edition lies (several may share a server), one version each.
const CACHE = `${self.registration.scope} ${VERSION}`;

// The folder's own address ("./") is kept where the server answers it with the page; a
// server without a folder's index answers 404 there, which must not keep the rest.
self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(FILES).then(() => cache.add("./").catch(() => undefined)))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith(`${self.registration.scope} `) && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The edition's own files from the cache (whatever the address's query: the language),
// anything else from the network.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") {
        return;
    }
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((kept) => kept || fetch(event.request)));
});
