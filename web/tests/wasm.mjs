// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh instance of the module at TRASSOLA_WASM, called as the page calls it: its exports,
// text(pointer) for a text it hands out and input(text) for one it is to read next.
import { readFileSync } from "node:fs";

export function instantiate() {
    const compiled = new WebAssembly.Module(readFileSync(process.env.TRASSOLA_WASM));
    const wasi = {};
    for (const { name } of WebAssembly.Module.imports(compiled)) {
        wasi[name] = () => 52; // ENOSYS
    }
    const exports = new WebAssembly.Instance(compiled, { wasi_snapshot_preview1: wasi }).exports;
    exports._initialize?.();
    const text = (pointer) =>
        new TextDecoder().decode(new Uint8Array(exports.memory.buffer, pointer, exports.tr_text_length()));
    // The pointer first: making room may grow the memory, which detaches its old buffer.
    const input = (value) => {
        const bytes = new TextEncoder().encode(value);
        const pointer = exports.tr_input(bytes.length);
        new Uint8Array(exports.memory.buffer, pointer, bytes.length).set(bytes);
    };
    return { exports, text, input };
}
