// SPDX-License-Identifier: GPL-3.0-or-later
// The packed page on every screen of SCREENS in the engine ENGINE names (chromium, firefox
// or webkit, see engines.mjs): a lesson's view beside or below the lattice with the menu
// closed, and the bar's words inside their buttons.
//     TRASSOLA_PAGE=build/web/trassola.html ENGINE=firefox node --test web/tests/screens.test.mjs
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launch, named, openDrawn, SCREENS } from "./engines.mjs";

const address = pathToFileURL(process.env.TRASSOLA_PAGE).href;
let engine;

before(async () => {
    engine = await launch(process.env.ENGINE);
});

after(async () => {
    await engine?.close();
});

// What is wrong with the page as it is now: each element of selectors outside the viewport
// or under another element at its middle, the lattice under another at any of nine points,
// the menu's panel open.
function unseen(page, selectors) {
    return page.evaluate((selectors) => {
        const wrong = [];
        const top = (x, y) => document.elementFromPoint(x, y);
        for (const selector of ["#lattice", ...selectors]) {
            const box = document.querySelector(selector).getBoundingClientRect();
            if (box.width === 0 || box.left < 0 || box.top < 0 || box.right > innerWidth + 0.5 || box.bottom > innerHeight + 0.5) {
                wrong.push(`${selector} at ${Math.round(box.left)}, ${Math.round(box.top)} to ${Math.round(box.right)}, ${Math.round(box.bottom)}`);
                continue;
            }
            const points = selector === "#lattice"
                ? [0.2, 0.5, 0.8].flatMap((i) => [0.2, 0.5, 0.8].map((j) => [i, j])) : [[0.5, 0.5]];
            for (const [i, j] of points) {
                const hit = top(box.left + i * box.width, box.top + j * box.height);
                if (!hit || !hit.closest(selector)) {
                    wrong.push(`${selector} under ${hit ? hit.id || hit.className || hit.tagName : "nothing"} at ${i}, ${j}`);
                }
            }
        }
        if (document.getElementById("menu").getAttribute("aria-expanded") === "true") {
            wrong.push("the menu's panel open");
        }
        return wrong;
    }, selectors);
}

// Where every element of the page but the picture's own is: its box (an output's place
// only, whose text grows as the steps go on).
function boxes(page) {
    return page.evaluate(() => [...document.body.querySelectorAll("*")].filter((e) => !e.closest("#lattice > *"))
        .map((e) => {
            const box = e.getBoundingClientRect();
            const size = e.matches("output") ? "" : ` ${box.width} × ${box.height}`;
            return `${e.id || e.tagName} ${box.left}, ${box.top}${size}`;
        }));
}

// (Brought into view in its panel first, as a user does.)
async function tapMiddle(page, selector) {
    const at = await page.evaluate((selector) => {
        const element = document.querySelector(selector);
        element.scrollIntoView({ block: "nearest" });
        const box = element.getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    }, selector);
    await page.tap(at.x, at.y);
}

// A view switched on, the menu left closed. Step by step: its sum, its Weiter and the
// lattice on the first screen, none under another element; a tap on Weiter takes the next
// step and moves nothing of the page. The distribution: a bar and the lattice on the first
// screen; the bar tapped draws its path, and nothing of the page moves.
const VIEWS = [
    { name: "step by step", suffix: "steps=1", seen: ["#stepSum", "#stepNext"], tap: "#stepNext",
        done: (page) => page.evaluate(() => document.getElementById("stepPosition").textContent.includes("2")) },
    { name: "the distribution", suffix: "distribution=1", seen: ["#splitBars li:nth-child(2) button"],
        tap: "#splitBars li:nth-child(2) button",
        done: (page) => page.evaluate(() => document.querySelectorAll("#lattice polyline.path").length === 1) },
];

for (const view of VIEWS) {
    test(`on every screen ${view.name} stands beside or below the lattice, the menu closed; a tap there moves nothing`, async (t) => {
        const wrong = [];
        for (const viewport of SCREENS) {
            const page = await openDrawn(engine, t, `${address}#grid=6x5&family=delannoy&blocks=2.2&${view.suffix}`, viewport);
            const faults = await unseen(page, view.seen);
            const before = await boxes(page);
            await tapMiddle(page, view.tap);
            if (!(await view.done(page))) {
                faults.push(`a tap on ${view.tap} did nothing`);
            }
            const now = await boxes(page);
            const moved = now.filter((box, i) => box !== before[i]);
            if (moved.length > 0 || now.length !== before.length) {
                faults.push(`moved by the tap: ${moved.slice(0, 3).join("; ")}`);
            }
            faults.push(...(await unseen(page, view.seen)).map((fault) => `after the tap: ${fault}`));
            if (faults.length > 0) {
                wrong.push(`${named(viewport)}: ${faults.join(", ")}`);
            }
            await page.close();
        }
        assert.deepEqual(wrong, []);
    });
}

// A view switched on from the menu's panel closes it: the view's panel and the lattice
// are on show at once.
test("a view switched on in the menu's panel closes it, its panel and the lattice in view", async (t) => {
    for (const viewport of [{ width: 360, height: 640, touch: true }, { width: 640, height: 360, touch: true }]) {
        for (const [toggle, seen] of [["#stepping", "#stepNext"], ["#distribution", "#splitBars li:nth-child(2) button"]]) {
            const page = await openDrawn(engine, t, `${address}#grid=6x5&family=delannoy`, viewport);
            await tapMiddle(page, "#menu");
            await tapMiddle(page, toggle);
            assert.deepEqual(await unseen(page, [seen]), [], `${named(viewport)}, ${toggle}`);
            await page.close();
        }
    }
});

// The bar at every screen and between the narrow bar and the wide one, upright (the menu
// shown) and on its side, in both languages: no button whose content is wider than it or
// sticks out of its box, no two of the bar's items on one another.
test("on every screen, in German and English, the bar's words and pictures stay inside their buttons", async (t) => {
    const between = [641, 700, 768, 820].flatMap((width) => [{ width, height: 1024, touch: true }, { width, height: 560, touch: true }]);
    const wrong = [];
    for (const viewport of [...SCREENS, ...between]) {
        for (const language of ["", "?lang=en"]) {
            const page = await openDrawn(engine, t, `${address}${language}#grid=6x5&family=delannoy`, viewport);
            const faults = await page.evaluate(() => {
                const out = [];
                const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).clipPath === "none";
                const items = [...document.querySelectorAll(".bar h1, .bar button")].filter(shown);
                for (const button of items.filter((e) => e.matches("button"))) {
                    const box = button.getBoundingClientRect();
                    if (button.scrollWidth > button.clientWidth) {
                        out.push(`${button.id} ${button.scrollWidth} px wide in ${button.clientWidth}`);
                    }
                    for (const child of [...button.querySelectorAll("*")].filter(shown)) {
                        const inner = child.getBoundingClientRect();
                        if (inner.left < box.left - 0.5 || inner.right > box.right + 0.5 || inner.top < box.top - 0.5 || inner.bottom > box.bottom + 0.5) {
                            out.push(`${button.id}'s ${child.tagName} outside it`);
                        }
                    }
                }
                for (const [i, a] of items.entries()) {
                    for (const b of items.slice(i + 1)) {
                        const p = a.getBoundingClientRect();
                        const q = b.getBoundingClientRect();
                        if (p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom) {
                            out.push(`${a.id} on ${b.id}`);
                        }
                    }
                }
                return out;
            });
            if (faults.length > 0) {
                wrong.push(`${named(viewport)}${language}: ${faults.join(", ")}`);
            }
            await page.close();
        }
    }
    assert.deepEqual(wrong, []);
});
