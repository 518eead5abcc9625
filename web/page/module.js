// SPDX-License-Identifier: GPL-3.0-or-later
// The module: the program's core compiled to WebAssembly (web/module), which owns the
// lesson, its history and every rule. Requests and answers are JSON with named values.
"use strict";

class Module {
    // Instantiates the module from its bytes, compiled off the main thread (some browsers
    // refuse to compile larger modules synchronously). Its few WASI imports (file calls
    // that only an abort's message could reach) are answered with ENOSYS.
    static load(bytes) {
        return WebAssembly.compile(bytes).then((compiled) => {
            const wasi = {};
            for (const entry of WebAssembly.Module.imports(compiled)) {
                if (entry.module === "wasi_snapshot_preview1" && entry.kind === "function") {
                    wasi[entry.name] = () => 52;
                }
            }
            return WebAssembly.instantiate(compiled, { wasi_snapshot_preview1: wasi });
        }).then((instance) => new Module(instance.exports));
    }

    constructor(exports) {
        this.call = exports;
        // A WASI reactor runs its static constructors here, once.
        if (typeof exports._initialize === "function") {
            exports._initialize();
        }
        this.decoder = new TextDecoder();
        this.encoder = new TextEncoder();
    }

    // A text the module handed out: a pointer, its length from tr_text_length.
    text(pointer) {
        const bytes = new Uint8Array(this.call.memory.buffer, pointer, this.call.tr_text_length());
        return this.decoder.decode(bytes);
    }

    json(pointer) {
        return JSON.parse(this.text(pointer));
    }

    // Writes bytes (or a text) for the next call to read. The pointer first: making room may
    // grow the memory, which detaches its old buffer.
    input(bytes) {
        const data = typeof bytes === "string" ? this.encoder.encode(bytes) : bytes;
        const pointer = this.call.tr_input(data.length);
        new Uint8Array(this.call.memory.buffer, pointer, data.length).set(data);
    }

    // An edit of the lesson ({edit: …}, see PageLesson::Edit): {changed} or {error}.
    edit(request) {
        this.input(JSON.stringify(request));
        return this.json(this.call.tr_edit());
    }

    // A link's fragment, or a grid file's bytes: {opened} or the refusal {refusal, …}.
    openLink(fragment, starting) {
        this.input(fragment);
        return this.json(this.call.tr_open_link(starting ? 1 : 0));
    }

    openFile(bytes) {
        this.input(bytes);
        return this.json(this.call.tr_open_file());
    }

    // Everything the page shows (see PageLesson::View); ring, where given, is drawn.
    view(ring) {
        return ring ? this.json(this.call.tr_view(1, ring.x, ring.y)) : this.json(this.call.tr_view(0, 0, 0));
    }

    crossing(at) {
        return this.json(this.call.tr_crossing(at.x, at.y));
    }

    step() {
        return this.json(this.call.tr_step());
    }

    distribution() {
        return this.json(this.call.tr_distribution());
    }

    // The crossing under a point of the 600 × 600 area, or null.
    hit(point) {
        const at = this.json(this.call.tr_hit(point.x, point.y)).at;
        return at ? { x: at[0], y: at[1] } : null;
    }

    // The drawn street whose middle lies under a point of the area: {from: [x, y], step},
    // or null.
    streetHit(point) {
        return this.json(this.call.tr_street_hit(point.x, point.y)).street;
    }

    // The ring moved by (dx, dy) within the grid, or brought into it.
    ring(at, dx, dy) {
        const moved = this.json(this.call.tr_ring(at.x, at.y, dx, dy)).at;
        return { x: moved[0], y: moved[1] };
    }

    link() {
        return this.text(this.call.tr_link());
    }

    file() {
        return this.text(this.call.tr_file());
    }

    // The lesson's link on the page at address as a QR code (see PageLesson::Qr):
    // {link, side, runs: [[x, y, length], …]} or {link, refusal, bytes, most}.
    qr(address) {
        this.input(address);
        return this.json(this.call.tr_qr());
    }

    setLanguage(english) {
        this.call.tr_language(english ? 1 : 0);
    }
}
