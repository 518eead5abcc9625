// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start, the last of its scripts. index.html says, before any script runs,
// what keeps the page from starting; the first thing the script does is take that away.
// Then: whether WebAssembly may run here, the module and the texts (packed into the single
// file, fetched by the folder edition from beside its index.html), the learning platform
// the page may be launched from, and the folder edition's service worker.
"use strict";

// The smallest WebAssembly module there is: its magic number and its version.
const EMPTY_MODULE = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);

// Whether this page may run WebAssembly: a Content-Security-Policy without
// 'wasm-unsafe-eval' refuses it, as does a browser that has none. The empty module is
// instantiated, not only compiled: WebKit refuses only the instance.
function webAssemblyAllowed() {
    try {
        return typeof WebAssembly === "object" &&
            new WebAssembly.Instance(new WebAssembly.Module(EMPTY_MODULE), {}) instanceof WebAssembly.Instance;
    } catch (error) {
        return false;
    }
}

const packed = typeof TRASSOLA_MODULE === "string";

// The module's bytes; the folder edition's English texts on the way.
function moduleBytes() {
    if (packed) {
        return Promise.resolve(Uint8Array.from(atob(TRASSOLA_MODULE), (c) => c.charCodeAt(0)));
    }
    // A fetch the browser refuses outright (a policy without connect-src 'self', a sandbox
    // without allow-same-origin reading the server's files as another origin) is told from
    // a server's answer that the file is not there.
    const fetched = (name) => fetch(name).catch((error) => {
        error.refused = true;
        throw error;
    }).then((response) => {
        if (!response.ok) {
            throw new Error(`${name}: HTTP ${response.status}`);
        }
        return response;
    });
    return Promise.all([fetched("trassola.wasm").then((r) => r.arrayBuffer()), fetched("texts.json").then((r) => r.json())])
        .then(([bytes, texts]) => {
            Texts.table = texts;
            return bytes;
        });
}

// The folder edition keeps its files for use offline where the browser allows a service
// worker: served over https (from file:// nothing changes), outside a learning platform,
// which shows the activity as it has it.
function keepOffline(platform) {
    if (!packed && !platform.api && location.protocol === "https:" && "serviceWorker" in navigator) {
        navigator.serviceWorker.register("sw.js").catch(() => {
            // No worker (a private window, a policy without worker-src 'self'): the page
            // works as before, online.
        });
    }
}

function main() {
    document.getElementById("cannotStart").remove();
    if (!webAssemblyAllowed()) {
        document.getElementById("noWasm").hidden = false;
        return;
    }
    const platform = LearningPlatform.find(window);
    moduleBytes().then(Module.load).then((module) => {
        const page = new Page(module, platform);
        platform.start();
        page.start();
        keepOffline(platform);
    }, (error) => {
        if (!packed && location.protocol === "file:") {
            // The browser fetches no file beside a page opened from the disk.
            document.getElementById("needsServer").hidden = false;
        } else if (!packed && error.refused) {
            document.getElementById("noFiles").hidden = false;
        } else {
            document.getElementById("message").textContent = qsTranslate("Web", "Das Rechenmodul lässt sich nicht laden.");
        }
        throw error;
    });
}

main();
