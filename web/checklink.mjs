// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the page opens a link's fragment, asked of the page's own module (the same reader
// the page and the window use), for tools that pack a lesson without a browser:
//     node web/checklink.mjs trassola.wasm 'grid=6x5&family=delannoy&blocks=2.2'
// Exits 0 where the module opens it; else prints the module's refusal (its name, and the
// byte it stopped at) and exits 1.
import { readFileSync } from "node:fs";

const [modulePath, fragment] = process.argv.slice(2);
const compiled = new WebAssembly.Module(readFileSync(modulePath));
// The module asks its host for nothing it needs here: every call answers "not supported".
const wasi = Object.fromEntries(WebAssembly.Module.imports(compiled).map(({ name }) => [name, () => 52]));
const module = new WebAssembly.Instance(compiled, { wasi_snapshot_preview1: wasi }).exports;
module._initialize?.();
const bytes = new TextEncoder().encode(fragment ?? "");
// The pointer first: making room may grow the memory, which detaches its old buffer.
const pointer = module.tr_input(bytes.length);
new Uint8Array(module.memory.buffer, pointer, bytes.length).set(bytes);
const answer = module.tr_open_link(1);
const opened = JSON.parse(new TextDecoder().decode(new Uint8Array(module.memory.buffer, answer, module.tr_text_length())));
if (opened.refusal !== undefined) {
    console.error(`${opened.refusal} at byte ${opened.at}`);
    process.exit(1);
}
