// SPDX-License-Identifier: GPL-3.0-or-later
// Both editions as locked-down servers and frames deliver them, in the engine ENGINE names
// (engines.mjs): the folder edition counting under the strict Content-Security-Policy
// a server sends, and the text each edition shows, before any script runs, where a policy
// or a sandbox keeps it from starting.
//     TRASSOLA_PAGE=build/web/trassola.html TRASSOLA_FOLDER=build/web/folder ENGINE=firefox \
//         node --test web/tests/platforms.test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";

import { launch } from "./engines.mjs";
import { crossingPoint } from "./lattice.mjs";
import { serve } from "./server.mjs";

const folder = process.env.TRASSOLA_FOLDER;
const single = readFileSync(process.env.TRASSOLA_PAGE);
const STRICT = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const DESK = { width: 1024, height: 768 };
let engine;
let server;

before(async () => {
    server = await serve();
    engine = await launch(process.env.ENGINE);
});

after(async () => {
    await engine?.close();
    await server?.close();
});

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The texts of the page's "cannot start" notes a reader sees, in a document (the page's
// own, or that of the frame #page of a host page).
function notesShown(page, framed) {
    return page.evaluate((inFrame) => {
        const doc = inFrame ? document.getElementById("page").contentDocument : document;
        return [...doc.querySelectorAll(".cannot-start")].filter((note) => {
            const box = note.getBoundingClientRect();
            return box.width > 0 && box.height > 0 && doc.defaultView.getComputedStyle(note).visibility === "visible";
        }).map((note) => note.textContent.replace(/\s+/g, " ").trim());
    }, framed);
}

// Until the page's module has drawn the picture (in the page itself, or in the frame #page
// of a host page).
function untilDrawn(page, framed) {
    return page.evaluate((inFrame) => new Promise((resolve, reject) => {
        const until = Date.now() + 5000;
        const doc = () => (inFrame ? document.getElementById("page").contentDocument : document);
        const wait = () => doc().querySelector("#lattice > g") ? resolve()
            : Date.now() > until ? reject(new Error("no picture")) : setTimeout(wait, 20);
        wait();
    }), framed);
}

// The policy's refusals the browser reported for a mount, once it has had time to post them.
async function refusals(base, expected) {
    for (const until = Date.now() + 3000; server.reports(base).length < expected && Date.now() < until;) {
        await pause(50);
    }
    return server.reports(base).map((report) => report["csp-report"]["violated-directive"]
        ?? report["csp-report"]["effective-directive"]);
}

test("the folder edition counts under the strict policy, in either language, and the policy refuses nothing", async (t) => {
    const base = server.mount({ folder, policy: STRICT });
    for (const [suffix, label] of [["index.html#grid=4x4&family=delannoy&distribution=1", "Mögliche Wege"],
        ["index.html?lang=en#grid=4x4&family=delannoy&distribution=1", "Possible paths"]]) {
        const page = await engine.open(base + suffix, DESK);
        t.after(() => page.close());
        await untilDrawn(page, false);
        assert.equal(await page.evaluate(() => document.getElementById("count").textContent), "321");
        assert.equal(await page.evaluate(() => document.getElementById("countLabel").textContent), label);
        const centre = await crossingPoint(page, 2, 2);
        await page.tap(centre.x, centre.y);
        assert.equal(await page.evaluate(() => document.getElementById("count").textContent), "152");
        // Each of the distribution's bars as wide as its count's share of the largest (and 2
        // px at the least for a count above 0): their widths are set through the style
        // object, which the policy's style-src allows, as it refuses style attributes.
        const bars = await page.evaluate(() => [...document.querySelectorAll("#splitBars button")].map((button) => {
            const [, track, figure] = button.children;
            return [Number(figure.textContent.replace(/\D/g, "")), track.firstChild.getBoundingClientRect().width,
                track.getBoundingClientRect().width];
        }));
        const most = Math.max(...bars.map(([paths]) => paths));
        assert.ok(bars.length > 2 && most > 0, `bars ${bars}`);
        for (const [paths, width, track] of bars) {
            assert.ok(paths === 0 ? width === 0 : Math.abs(width - Math.max(2, track * paths / most)) < 1,
                `a bar for ${paths} of ${most} paths ${width} of ${track} px wide`);
        }
        await pause(1000); // longer than the note about a script that did not run waits
        assert.deepEqual(await notesShown(page, false), [], "no note once the page has started");
        assert.deepEqual(await page.errors(), [], "errors of the page's script");
        await page.close();
    }
    assert.deepEqual(await refusals(base, 0), [], "the policy's refusals");
});

// What each edition says, where it is served with a policy or framed in a sandbox: the
// note's words, in German and in English, and the policy's refusal that keeps it from
// starting. Each lies in a frame of a host page of the same origin that reads what shows.
const REFUSALS = [
    { name: "scripts refused by the policy", policy: "default-src 'self'; script-src 'none'",
        says: ["Das Skript der Seite darf hier nicht laufen", "script-src 'self' 'wasm-unsafe-eval'",
            "the page's script may not run here"], refused: "script-src" },
    { name: "WebAssembly refused by the policy", policy: "default-src 'self'",
        singlePolicy: "default-src 'self'; script-src 'unsafe-inline'; style-src 'unsafe-inline'",
        says: ["WebAssembly ist hier nicht erlaubt", "'wasm-unsafe-eval'", "WebAssembly is not allowed here"],
        // WebKit refuses the module's instance without a report; and where a header's policy
        // and the single file's own allow different things it lets WebAssembly run as the
        // page's own allows: the single file starts.
        refused: "script-src", reportedBy: ["chromium", "firefox"], singleStartsIn: ["webkit"] },
    { name: "a sandbox without allow-scripts", sandbox: "allow-same-origin",
        says: ["JavaScript ist ausgeschaltet", "„allow-scripts“", "JavaScript is switched off",
            "“sandbox” but without “allow-scripts”"] },
    // The single file's script stands in the page: a policy that allows the folder's files
    // only refuses it, and its note sends the folder edition.
    { name: "the single file under the folder edition's policy", editions: ["single file"], policy: STRICT,
        says: ["Skripte, die in der Seite selbst stehen", "Ordnerausgabe", "the folder edition there"],
        refused: "script-src" },
    { name: "the files beside the page refused by the policy", editions: ["folder"],
        policy: "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'",
        says: ["„connect-src 'self'“", "cannot be loaded", "“connect-src 'self'”"],
        refused: "connect-src", reportedBy: ["chromium", "firefox"] },
    // A server that lets no other origin read its files (as most do), the sandbox's opaque
    // origin one (set by the policy's sandbox, the page opened alone: no host could read it).
    { name: "a sandbox without allow-same-origin", editions: ["folder"], policy: "sandbox allow-scripts", alone: true,
        says: ["„allow-same-origin“", "trassola.html", "needs “allow-same-origin”"] },
];

for (const refusal of REFUSALS) {
    test(`both editions name what keeps them from starting: ${refusal.name}`, async (t) => {
        for (const [edition, page] of [["folder", "index.html"], ["single file", "trassola.html"]]
            .filter(([edition]) => !refusal.editions || refusal.editions.includes(edition))) {
            const policy = edition === "single file" && refusal.singlePolicy ? refusal.singlePolicy : refusal.policy;
            const base = server.mount({ folder, pages: { "trassola.html": single }, policy });
            const sandbox = refusal.sandbox === undefined ? "" : ` sandbox="${refusal.sandbox}"`;
            const host = server.mount({ pages: { "host.html": `<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body><iframe id="page" src="${base}${page}"${sandbox} width="900" height="600"></iframe></body></html>` } });
            const framed = !refusal.alone;
            const opened = await engine.open(framed ? host + "host.html" : base + page, DESK);
            t.after(() => opened.close());
            if (edition === "single file" && refusal.singleStartsIn?.includes(engine.name)) {
                await untilDrawn(opened, true);
                assert.deepEqual(await notesShown(opened, true), [], `${edition}: started, no note`);
                await opened.close();
                continue;
            }
            // A note as soon as one shows, then again once the one on a script that did not
            // run would show too (after 0.6 s).
            for (const until = Date.now() + 5000; (await notesShown(opened, framed)).length === 0 && Date.now() < until;) {
                await pause(100);
            }
            await pause(800);
            const shown = await notesShown(opened, framed);
            assert.equal(shown.length, 1, `${edition}: one note: ${JSON.stringify(shown)}`);
            for (const words of refusal.says) {
                assert.ok(shown[0].includes(words), `${edition}: "${words}" in ${shown[0]}`);
            }
            if (refusal.refused && (refusal.reportedBy ?? [engine.name]).includes(engine.name)) {
                const refused = await refusals(base, 1);
                // (The single file's inline style is refused too under default-src 'self'.)
                assert.ok(refused.some((directive) => directive.startsWith(refusal.refused)), `${edition}: refused ${refused}`);
            }
            await opened.close();
        }
    });
}
