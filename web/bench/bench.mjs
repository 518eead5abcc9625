// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's benchmarks, each beside its floor in the same run:
// - the module's count at 25 × 25 in every family beside the native core's (the same loop,
//   bench/count_loop.cpp, compiled for both);
// - a tap at 25 × 25 to the new picture rendered, in headless Chromium, beside the same
//   browser rendering a fixed SVG of as many elements;
// - the page's load to its first picture rendered, beside a blank page's load.
//     node web/bench/bench.mjs BUILD_DIR [--rounds N]
// Prints a Markdown table. Nothing here is a test: no time is asserted.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const build = resolve(process.argv[2] || "build");
const roundsAt = process.argv.indexOf("--rounds");
const rounds = roundsAt > 0 ? Number(process.argv[roundsAt + 1]) : 15;
const FAMILIES = ["delannoy", "schroeder", "grid", "dyck"];

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values) => `${Math.min(...values).toFixed(2)} – ${Math.max(...values).toFixed(2)}`;

function moduleCount() {
    const compiled = new WebAssembly.Module(readFileSync(join(build, "web", "count_loop.wasm")));
    const imports = { wasi_snapshot_preview1: {} };
    for (const { name } of WebAssembly.Module.imports(compiled)) {
        imports.wasi_snapshot_preview1[name] = () => 52;
    }
    const module = new WebAssembly.Instance(compiled, imports).exports;
    module._initialize?.();
    const times = 50000; // some 20 ms a round: long beside the machine's jitter
    const wasm = FAMILIES.map(() => []);
    const native = FAMILIES.map(() => []);
    for (const family of FAMILIES.keys()) {
        module.count_loop(family, times); // warm up: the engine's optimizing compiler
    }
    // Round by round and family by family, the two side by side, so that the machine's
    // changing speed falls on all alike.
    for (let r = 0; r < rounds; ++r) {
        for (const [family, name] of FAMILIES.entries()) {
            const [ns, nativeSum] = execFileSync(join(build, "bench", "count_loop"), [String(family), String(times), "1"],
                { encoding: "utf8" }).trim().split(" ");
            native[family].push(Number(ns));
            const start = performance.now();
            const sum = BigInt.asUintN(64, module.count_loop(family, times));
            wasm[family].push(((performance.now() - start) * 1e6) / times);
            if (String(sum) !== nativeSum) {
                throw new Error(`${name}: the module counts ${sum}, the native core ${nativeSum}`);
            }
        }
    }
    const rows = FAMILIES.map((name, family) => {
        const [w, n] = [median(wasm[family]), median(native[family])];
        return [`count 25 × 25, ${name}, 16 blocks (module / native)`, w / n,
            `${(w / 1000).toFixed(2)} µs / ${(n / 1000).toFixed(2)} µs`, "≤ 2"];
    });
    return rows;
}

// Runs action inside an animation frame and answers the milliseconds until that frame has
// been rendered (the task after it), so no wait for the frame is counted.
function inPage() {
    window.renderedAfter = (action) => new Promise((resolve) => {
        requestAnimationFrame(() => {
            const start = performance.now();
            action();
            requestAnimationFrame(() => {}); // keeps the frame loop going
            const channel = new MessageChannel();
            channel.port1.onmessage = () => resolve(performance.now() - start);
            // Posted from the frame's callbacks, delivered after its style, layout and paint.
            setTimeout(() => {}, 0);
            channel.port2.postMessage(0);
        });
    });
}

async function browserRows(puppeteer) {
    const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        args: ["--no-sandbox"] });
    const folder = mkdtempSync(join(tmpdir(), "trassola-bench-"));
    try {
        const address = pathToFileURL(join(build, "web", "trassola.html")).href;
        const page = await browser.newPage();
        await page.setViewport({ width: 1024, height: 768 });
        await page.goto(address + "#grid=25x25&family=delannoy");
        await page.waitForSelector("#lattice > g");
        await page.evaluate(inPage);
        const taps = await page.evaluate(async (taps) => {
            const svg = document.getElementById("lattice");
            const at = (x, y) => {
                const point = svg.createSVGPoint();
                point.x = ((x + 1) * 600) / 27;
                point.y = ((26 - y) * 600) / 27;
                return point.matrixTransform(svg.getScreenCTM());
            };
            const tap = [];
            const fixed = [];
            for (let i = 0; i < taps; ++i) {
                const p = at(1 + (i * 7) % 24, 1 + (i * 11) % 24);
                tap.push(await window.renderedAfter(() => svg.dispatchEvent(
                    new MouseEvent("click", { clientX: p.x, clientY: p.y, bubbles: true }))));
                // The floor: the picture just drawn, as a fixed copy, put in again.
                const copy = svg.firstElementChild.cloneNode(true);
                fixed.push(await window.renderedAfter(() => svg.replaceChildren(copy)));
            }
            return { tap, fixed, elements: svg.querySelectorAll("*").length };
        }, 100);
        const rows = [[`tap to picture rendered, 25 × 25 (${taps.elements} elements; median of 100)`,
            median(taps.tap) / median(taps.fixed),
            `${median(taps.tap).toFixed(2)} ms / ${median(taps.fixed).toFixed(2)} ms (${spread(taps.tap)} ms)`, "≤ 16 ms"]];

        // Load to the first picture rendered, each in a fresh page.
        const blank = join(folder, "blank.html");
        writeFileSync(blank, "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>blank</title></head><body></body></html>");
        const watch = (selector) => {
            const seen = () => document.querySelector(selector);
            const done = () => requestAnimationFrame(() => {
                const channel = new MessageChannel();
                channel.port1.onmessage = () => { window.firstPicture = performance.now(); };
                channel.port2.postMessage(0);
            });
            const observer = new MutationObserver(() => {
                if (seen()) {
                    observer.disconnect();
                    done();
                }
            });
            observer.observe(document, { childList: true, subtree: true });
        };
        const loads = { page: [], blank: [] };
        for (let r = 0; r < rounds; ++r) {
            for (const [kind, url, selector] of [["page", address, "#lattice > g"], ["blank", pathToFileURL(blank).href, "body"]]) {
                const fresh = await browser.newPage();
                await fresh.evaluateOnNewDocument(watch, selector);
                await fresh.goto(url);
                await fresh.waitForFunction(() => window.firstPicture !== undefined);
                loads[kind].push(await fresh.evaluate(() => window.firstPicture));
                await fresh.close();
            }
        }
        rows.push(["load to first picture rendered (page / blank page)", median(loads.page) / median(loads.blank),
            `${median(loads.page).toFixed(1)} ms / ${median(loads.blank).toFixed(1)} ms`, "(shown)"]);
        return rows;
    } finally {
        await browser.close();
        rmSync(folder, { recursive: true, force: true });
    }
}

const rows = moduleCount();
let puppeteer;
try {
    puppeteer = (await import("puppeteer-core")).default;
} catch {
    console.error("web/node_modules has no puppeteer-core (make test installs it): the browser's benchmarks are left out");
}
if (puppeteer) {
    rows.push(...(await browserRows(puppeteer)));
}
console.log("| browser edition | ratio | times | goal |");
console.log("|---|---:|---|---:|");
for (const [what, ratio, times, goal] of rows) {
    console.log(`| ${what} | ${ratio.toFixed(2)} | ${times} | ${goal} |`);
}
