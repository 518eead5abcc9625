// SPDX-License-Identifier: GPL-3.0-or-later
// The packed page in the engine ENGINE names (chromium, firefox or webkit, see
// engines.mjs), each test written once for all three.
//     TRASSOLA_PAGE=build/web/trassola.html ENGINE=webkit node --test web/tests/engines.test.mjs
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launch } from "./engines.mjs";
import { crossingPoint } from "./lattice.mjs";

const address = pathToFileURL(process.env.TRASSOLA_PAGE).href;
const PHONE = { width: 360, height: 640, touch: true };
const DESK = { width: 1024, height: 768 };
let engine;

before(async () => {
    engine = await launch(process.env.ENGINE);
});

after(async () => {
    await engine?.close();
});

// The page at the address with a suffix (a fragment), once its module has drawn the
// picture; closed after the test, which fails on an error of the page's script.
async function open(t, suffix, viewport) {
    const page = await engine.open(address + suffix, viewport);
    t.after(async () => {
        await page.close();
        assert.deepEqual(await page.errors(), [], "errors of the page's script");
    });
    await page.evaluate(() => new Promise((resolve, reject) => {
        const until = Date.now() + 5000;
        const wait = () => document.querySelector("#lattice > g") ? resolve()
            : Date.now() > until ? reject(new Error("no picture")) : setTimeout(wait, 20);
        wait();
    }));
    return page;
}

const count = (page) => page.evaluate(() => document.getElementById("count").textContent);

test("the page opens with 321 paths; a tap or click on crossing (2, 2) leaves 152", async (t) => {
    for (const viewport of [PHONE, DESK]) {
        const page = await open(t, "", viewport);
        assert.equal(await count(page), "321");
        await page.evaluate(() => document.getElementById("lattice").scrollIntoView({ block: "center" }));
        const centre = await crossingPoint(page, 2, 2);
        await page.tap(centre.x, centre.y);
        assert.equal(await count(page), "152", `${viewport.width} × ${viewport.height}`);
        await page.close();
    }
});

// From now on, for every pointer that goes down, the crossings its click blocked ("2.3")
// and freed ("-2.3"), read from the red markers of the picture once the page has handled
// the click.
function recordToggles(page) {
    return page.evaluate(() => {
        const blocks = () => {
            const [sizeX, sizeY] = ["sizeX", "sizeY"].map((id) => Number(document.getElementById(id).value));
            const cell = [600 / (sizeX + 2), 600 / (sizeY + 2)];
            return new Set([...document.querySelectorAll("#lattice circle.marker[fill='#ff0000']")].map((c) =>
                `${Math.round(c.getAttribute("cx") / cell[0]) - 1}.${sizeY + 1 - Math.round(c.getAttribute("cy") / cell[1])}`));
        };
        let before = blocks();
        window.toggles = [];
        document.addEventListener("pointerdown", () => window.toggles.push(""), true);
        document.addEventListener("click", () => {
            const now = blocks();
            window.toggles[window.toggles.length - 1] += [...[...now].filter((b) => !before.has(b)),
                ...[...before].filter((b) => !now.has(b)).map((b) => "-" + b)].join(" ");
            before = now;
        });
    });
}

const toggles = (page) => page.evaluate(() => window.toggles);

test("every crossing of a 25 × 25 grid, tapped where it is drawn on a phone, blocks that crossing", async (t) => {
    const page = await open(t, "#grid=25x25&family=delannoy", PHONE);
    await page.evaluate(() => document.getElementById("lattice").scrollIntoView({ block: "center" }));
    await recordToggles(page);
    const aimed = [];
    // Ten taps a second at the most, as a hand taps: each writes the link, and WebKit lets
    // a page replace its address at most 100 times in 10 seconds.
    let due = Date.now();
    for (let y = 25; y >= 0; --y) {
        for (let x = 0; x <= 25; ++x) {
            const at = await crossingPoint(page, x, y);
            await new Promise((resolve) => setTimeout(resolve, due - Date.now()));
            due = Date.now() + 105;
            await page.tap(at.x, at.y);
            aimed.push(`${x}.${y}`);
        }
    }
    const got = await toggles(page);
    const missed = aimed.map((crossing, i) => [crossing, got[i]]).filter(([crossing, toggled]) => toggled !== crossing);
    assert.deepEqual(missed.slice(0, 5), [], `${missed.length} of ${aimed.length} taps (aimed, toggled) toggled another`);
});

test("a tap or click toggles the crossing under it as it went down, though the lattice moves before the lift", async (t) => {
    for (const viewport of [PHONE, DESK]) {
        const page = await open(t, "#grid=25x25&family=delannoy", viewport);
        await page.evaluate(() => {
            const lattice = document.getElementById("lattice");
            lattice.scrollIntoView({ block: "center" });
            // 40 px down once the page has seen the pointer go down, as if a line had
            // appeared above the lattice: some three cells on a phone.
            document.addEventListener("pointerdown", () => { lattice.style.marginTop = "40px"; }, { once: true });
        });
        await recordToggles(page);
        const at = await crossingPoint(page, 12, 12);
        await page.tap(at.x, at.y);
        assert.deepEqual(await toggles(page), ["12.12"], `${viewport.width} × ${viewport.height}`);
        await page.close();
    }
});

// Every element's box in the viewport but the picture's items (drawn anew on a change).
function boxes(page) {
    return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(
        [...document.querySelectorAll("body, body *:not(#lattice *)")].map((e) => {
            const box = e.getBoundingClientRect();
            return [e.id || e.tagName.toLowerCase() + (e.className ? "." + e.className : ""),
                box.x, box.y, box.width, box.height].join(" ");
        })))));
}

const figures = (page) => page.evaluate(() => document.getElementById("figures").textContent);

test("nothing on the page moves for a tap, a held finger or a hovering mouse, from the first on", async (t) => {
    const tap = (page, at) => page.tap(at.x, at.y);
    // The goal of a 25 × 25 grid has the longest figures a crossing has.
    const large = ["#grid=25x25&family=delannoy", [[25, 25], [12, 13]]];
    // Whether each toggles the crossing: a held finger does not, a held mouse button does.
    const rows = [
        ["tap", tap, () => true, ...large],
        // Held past the 500 ms after which the page shows the figures instead of toggling.
        ["hold", (page, at) => page.tap(at.x, at.y, { hold: 600 }), (page) => !page.touch, ...large],
        ["hover", (page, at) => page.hover(at.x, at.y), () => false, ...large],
        // The default grid with the message why the link was refused, which the tap clears.
        ["tap after a refused link", tap, () => true, "#grid=30x4&family=delannoy", [[2, 2], [1, 3]]],
    ];
    for (const viewport of [PHONE, DESK]) {
        for (const [name, act, toggling, fragment, crossings] of rows) {
            const page = await open(t, fragment, viewport);
            await page.evaluate(() => document.getElementById("lattice").scrollIntoView({ block: "center" }));
            const where = `${name} on ${viewport.width} × ${viewport.height}`;
            // The first pointer event of the page, then one more at another crossing.
            for (const [x, y] of crossings) {
                const before = await boxes(page);
                const hash = await page.evaluate(() => location.hash);
                await act(page, await crossingPoint(page, x, y));
                const after = await boxes(page);
                const moved = before.map((box, i) => [box, after[i]]).filter(([a, b]) => a !== b);
                assert.deepEqual(moved, [], `${where} at (${x}, ${y}): boxes before and after`);
                assert.match(await figures(page), new RegExp(`^Kreuzung \\(${x}, ${y}\\)`), where);
                assert.equal(hash !== await page.evaluate(() => location.hash), toggling(page), `${where}: toggled`);
            }
            await page.close();
        }
    }
});

test("the longest figures and count fit the room kept for them, in German and in English", async (t) => {
    for (const language of ["", "?lang=en"]) {
        for (const viewport of [PHONE, DESK]) {
            const page = await open(t, `${language}#grid=25x25&family=delannoy`, viewport);
            await page.evaluate(() => document.getElementById("lattice").scrollIntoView({ block: "center" }));
            const goal = await crossingPoint(page, 25, 25);
            await page.hover(goal.x, goal.y);
            // (Firefox rounds two lines of 22.08 px to a scroll height of 45 px.)
            const overflowing = await page.evaluate(() => ["figures", "count"].map((id) => document.getElementById(id))
                .filter((e) => e.closest("p").scrollHeight > e.closest("p").clientHeight + 1).map((e) => e.id));
            assert.match(await figures(page), /\(100[.,]0 %\)$/);
            assert.deepEqual(overflowing, [], `${language || "German"} on ${viewport.width} × ${viewport.height}`);
            await page.close();
        }
    }
});
