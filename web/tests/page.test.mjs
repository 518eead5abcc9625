// SPDX-License-Identifier: GPL-3.0-or-later
// The packed page in Debian's Chromium, driven as a person would: by mouse, keyboard and
// finger, read back through the accessibility tree and the picture's pixels.
//     TRASSOLA_PAGE=build/web/trassola.html CHROMIUM=/usr/bin/chromium \
//         node --test web/tests/page.test.mjs
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";
import { closedForm, countByWalking } from "./paths.mjs";
import { crossingPoint } from "./lattice.mjs";

const address = pathToFileURL(process.env.TRASSOLA_PAGE).href;
const requested = [];
let browser;

before(async () => {
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
});

const DESK = { width: 1024, height: 768 };
const PHONE = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

// A fresh page at the address with suffix (a query, a fragment); each records every
// request it makes and fails the test on an error of its script.
async function open(t, suffix = "", viewport = DESK) {
    const page = await browser.newPage();
    const errors = [];
    let failed;
    const failure = new Promise((resolve, reject) => { failed = reject; });
    failure.catch(() => {}); // raced below while the page opens; later errors fail at close
    page.on("pageerror", (error) => {
        errors.push(error.message);
        failed(new Error(`the page's script: ${error.message}`));
    });
    page.on("request", (request) => requested.push(request.url()));
    t.after(async () => {
        await page.close();
        assert.deepEqual(errors, [], "errors of the page's script");
    });
    await page.setViewport(viewport);
    await page.goto(address + suffix);
    // The module is compiled after the page has loaded; then the picture appears.
    await Promise.race([page.waitForSelector("#lattice > g", { timeout: 5000 }), failure]);
    return page;
}

// The count as the accessibility tree names it: "Mögliche Wege: 321".
async function countName(page) {
    const node = await page.accessibility.snapshot({ root: await page.$("#count"), interestingOnly: false });
    return node.name;
}

// The count named, grouped by threes with the page language's separator, as a number.
async function count(page) {
    const named = (await countName(page)).replace(/^.*: /, "");
    const separator = (await page.evaluate(() => document.documentElement.lang)) === "en" ? "," : ".";
    assert.match(named, new RegExp(`^\\d{1,3}(\\${separator}\\d{3})*$`), `grouped by threes: ${named}`);
    return BigInt(named.split(separator).join(""));
}

// The lattice scrolled into view first, as a user would: a tall column of controls (the
// steps open) can push it out of the window.
async function clickCrossing(page, x, y) {
    await page.$eval("#lattice", (e) => e.scrollIntoView({ block: "nearest" }));
    const point = await crossingPoint(page, x, y);
    await page.mouse.click(point.x, point.y);
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const hash = (page) => page.evaluate(() => decodeURIComponent(location.hash));

async function withKeys(page, modifiers, key) {
    for (const modifier of modifiers) {
        await page.keyboard.down(modifier);
    }
    await page.keyboard.press(key);
    for (const modifier of modifiers.reverse()) {
        await page.keyboard.up(modifier);
    }
}

describe("the lattice", () => {
    test("hiding the answer shows ? for the count, leaves out the numbers and figures; a click on it reveals", async (t) => {
        const page = await open(t);
        await page.click("#numbers");
        const numbersDrawn = () => page.$$eval("#lattice text", (texts) => texts.length);
        assert.ok(await numbersDrawn() > 0);
        await page.click("#hideAnswer");
        assert.equal(await text(page, "#count"), "?");
        assert.equal(await countName(page), "Mögliche Wege: ?");
        assert.equal(await numbersDrawn(), 0);
        const at = await crossingPoint(page, 2, 2);
        await page.mouse.move(at.x, at.y);
        assert.equal(await text(page, "#figures"), "Kreuzung (2, 2)");
        await page.mouse.click(at.x, at.y); // a block changes the count, which stays hidden
        assert.equal(await text(page, "#count"), "?");
        await page.click("#count");
        assert.equal(await countName(page), "Mögliche Wege: 152");
        assert.ok(await numbersDrawn() > 0);
        assert.equal(await page.$eval("#hideAnswer", (e) => e.checked), false);
    });

    test("a click blocks the centre of the 4 × 4 grid; the families count as walked", async (t) => {
        const page = await open(t);
        assert.equal(await countName(page), "Mögliche Wege: 321");
        assert.equal(await page.$eval("#undo", (b) => b.disabled), true);
        await clickCrossing(page, 2, 2);
        const centre = new Set(["2.2"]);
        assert.equal(await countName(page), "Mögliche Wege: 152");
        assert.equal(await count(page), countByWalking(4, 4, "delannoy", centre));
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&blocks=2.2");
        assert.equal(await page.$eval("#undo", (b) => b.disabled), false);

        await page.click("#boundedLabel");
        assert.equal(await count(page), countByWalking(4, 4, "schroeder", centre));
        assert.equal(await text(page, "#boundedLabel"), "Schröder-Wege");
        await page.click("#diagonalsLabel");
        assert.equal(await count(page), countByWalking(4, 4, "dyck", centre));
        assert.equal(await text(page, "#unboundedLabel"), "Gitterwege");
        assert.equal(await text(page, "#boundedLabel"), "Dyck-Wege");
        await page.click("#unboundedLabel");
        assert.equal(await count(page), countByWalking(4, 4, "grid", centre));
        assert.equal(await hash(page), "#grid=4x4&family=grid&blocks=2.2");
        await page.click("#reset");
        assert.equal(await count(page), closedForm(4, 4, "grid"));
    });

    test("pointing at a crossing shows its figures; blocked, what freeing it adds", async (t) => {
        const page = await open(t);
        const centre = await crossingPoint(page, 2, 2);
        await page.mouse.move(centre.x, centre.y);
        assert.equal(await text(page, "#figures"),
            "Kreuzung (2, 2) · Wege bis hierher: 13 · Wege hindurch: 169 von 321 (52,6 %)");
        await page.mouse.click(centre.x, centre.y);
        assert.equal(await text(page, "#figures"), "Kreuzung (2, 2) · gesperrt · Freigeben: +169 Wege");
        await page.mouse.move(2, 2);
        assert.equal(await text(page, "#figures"), "");
    });

    test("sizes take digits only, clamped to 1..25 on Enter, on leaving and by the arrow keys", async (t) => {
        const page = await open(t);
        await page.click("#sizeX", { clickCount: 3 });
        await page.keyboard.type("7");
        await page.keyboard.press("Enter");
        assert.equal(await count(page), closedForm(7, 4, "delannoy"));
        await page.click("#sizeY", { clickCount: 3 });
        await page.keyboard.type("a9-9");
        assert.equal(await page.$eval("#sizeY", (e) => e.value), "99");
        await page.keyboard.press("Tab");
        assert.equal(await page.$eval("#sizeY", (e) => e.value), "25");
        assert.equal(await count(page), closedForm(7, 25, "delannoy"));
        await page.focus("#sizeX");
        await page.keyboard.press("ArrowDown");
        assert.equal(await page.$eval("#sizeX", (e) => e.getAttribute("aria-valuenow")), "6");
        assert.equal(await count(page), closedForm(6, 25, "delannoy"));
        await page.click("#sizeX", { clickCount: 3 });
        await page.keyboard.type("0");
        await page.keyboard.press("Enter");
        assert.equal(await count(page), closedForm(1, 25, "delannoy"));
    });

    test("by keyboard: Tab to the lattice, arrows move the ring, Space blocks, Ctrl+Z undoes", async (t) => {
        const page = await open(t);
        for (let i = 0; i < 40 && (await page.evaluate(() => document.activeElement.id)) !== "lattice"; ++i) {
            await page.keyboard.press("Tab");
        }
        assert.equal(await page.evaluate(() => document.activeElement.id), "lattice");
        const name = await page.accessibility.snapshot({ root: await page.$("#lattice") });
        assert.equal(name.name, "Gitter");
        assert.equal(await page.$$eval("#lattice .ring", (rings) => rings.length), 1);
        for (const key of ["ArrowRight", "ArrowRight", "ArrowUp", "ArrowUp"]) {
            await page.keyboard.press(key);
        }
        assert.match(await text(page, "#latticeDescription"), /^4 × 4 Quadrate, Delannoy-Wege; Auswahl \(2, 2\)$/);
        await page.keyboard.press("Space");
        assert.equal(await count(page), 152n);
        assert.match(await text(page, "#latticeDescription"), /Auswahl \(2, 2\), gesperrt$/);
        await page.keyboard.press("ArrowLeft");
        await page.keyboard.press("Enter");
        assert.equal(await count(page), countByWalking(4, 4, "delannoy", new Set(["2.2", "1.2"])));

        await withKeys(page, ["Control"], "z");
        assert.equal(await count(page), 152n);
        await withKeys(page, ["Control"], "z");
        assert.equal(await count(page), 321n);
        await withKeys(page, ["Control", "Shift"], "z");
        assert.equal(await count(page), 152n);
        await withKeys(page, ["Control"], "y");
        assert.equal(await count(page), countByWalking(4, 4, "delannoy", new Set(["2.2", "1.2"])));
        assert.equal(await page.$eval("#redo", (b) => b.disabled), true);
        await page.click("#undo");
        assert.equal(await count(page), 152n);
        assert.equal(await page.$$eval("#lattice .ring", (rings) => rings.length), 0, "no ring without focus");
    });

    test("Shift+click closes the street under it, Ctrl+click marks a waypoint, Shift+arrow and Ctrl+Space by the ring", async (t) => {
        const page = await open(t);
        const middle = async (a, b) => {
            const [p, q] = [await crossingPoint(page, ...a), await crossingPoint(page, ...b)];
            return { x: (p.x + q.x) / 2, y: (p.y + q.y) / 2 };
        };
        const clickWith = async (modifier, point) => {
            await page.keyboard.down(modifier);
            await page.mouse.click(point.x, point.y);
            await page.keyboard.up(modifier);
        };
        // The street (1, 0)–(2, 0) and the diagonal (2, 1)–(3, 2), each by its middle.
        await clickWith("Shift", await middle([1, 0], [2, 0]));
        await clickWith("Shift", await middle([2, 1], [3, 2]));
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&closed=1.0E,2.1D");
        assert.equal(await page.$$eval("#lattice .bar", (all) => all.length), 2);
        // A waypoint by Ctrl+click; the start is refused, every path passes it already.
        await clickWith("Control", await crossingPoint(page, 2, 2));
        await clickWith("Control", await crossingPoint(page, 0, 0));
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&closed=1.0E,2.1D&waypoints=2.2");
        assert.equal(await page.$eval("#lattice text.waypointLetter", (e) => e.textContent), "A");
        assert.equal(await count(page),
            countByWalking(4, 4, "delannoy", new Set(), { closed: ["1.0E", "2.1D"], waypoints: ["2.2"] }));
        // Shift+click again opens the street, with Alt too (Alt changes nothing, as in the
        // window); no crossing was blocked on the way.
        await page.keyboard.down("Alt");
        await clickWith("Shift", await middle([1, 0], [2, 0]));
        await page.keyboard.up("Alt");
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&closed=2.1D&waypoints=2.2");

        // By keyboard: the ring went to the waypoint (2, 2); Shift+→ closes (2, 2)–(3, 2),
        // Shift+Page Down the diagonal (1, 1)–(2, 2), Ctrl+Space unmarks the waypoint.
        await page.evaluate(() => document.getElementById("lattice").focus());
        await withKeys(page, ["Shift"], "ArrowRight");
        await withKeys(page, ["Shift"], "PageDown");
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&closed=1.1D,2.1D,2.2E&waypoints=2.2");
        await withKeys(page, ["Control"], "Space");
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&closed=1.1D,2.1D,2.2E");
        assert.equal(await count(page),
            countByWalking(4, 4, "delannoy", new Set(), { closed: ["1.1D", "2.1D", "2.2E"] }));
        await withKeys(page, ["Control"], "z");
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&closed=1.1D,2.1D,2.2E&waypoints=2.2");
    });

    test("for a finger, the chooser above the lattice makes a plain click or tap close streets or mark waypoints", async (t) => {
        const page = await open(t, "", PHONE);
        assert.deepEqual(await page.$$eval("#tool label", (all) => all.map((l) => l.textContent.trim())),
            ["Kreuzung sperren", "Straße sperren", "Wegpunkt setzen"]);
        assert.equal(await page.$eval("#toolCrossing", (e) => e.checked), true);
        const tap = async (a, b = a) => {
            const [p, q] = [await crossingPoint(page, ...a), await crossingPoint(page, ...b)];
            await page.touchscreen.tap((p.x + q.x) / 2, (p.y + q.y) / 2);
        };
        // On a phone the chooser is in the panel the bar's menu opens over the lattice.
        const choose = async (label) => {
            await page.click("#menu");
            await page.click(label);
            await page.click("#menu");
        };
        await choose("#toolStreetLabel");
        await tap([0, 3], [0, 4]);
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&closed=0.3N");
        // Near a crossing no street is hit, and nothing changes.
        await tap([1, 1]);
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&closed=0.3N");
        await choose("#toolWaypointLabel");
        await tap([1, 1]);
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&closed=0.3N&waypoints=1.1");
        assert.equal(await count(page),
            countByWalking(4, 4, "delannoy", new Set(), { closed: ["0.3N"], waypoints: ["1.1"] }));
        await choose("#toolCrossingLabel");
        await tap([3, 2]);
        assert.equal(await hash(page), "#grid=4x4&family=delannoy&blocks=3.2&closed=0.3N&waypoints=1.1");
        await page.click("#english");
        assert.deepEqual(await page.$$eval("#tool label", (all) => all.map((l) => l.textContent.trim())),
            ["Block a crossing", "Close a street", "Set a waypoint"]);
        assert.equal(await text(page, "#toolLegend"), "Click or tap");
    });

    test("a random path from the start, and the numbers with the answer in bold", async (t) => {
        const page = await open(t);
        await page.click("#random");
        const first = await page.$eval("#lattice polyline.path", (p) => p.getAttribute("points").split(" ")[0]);
        assert.equal(first, "100,500");
        await page.click("#numbers");
        const numbers = await page.$$eval("#lattice text.number", (all) =>
            all.map((n) => [n.textContent, n.getAttribute("font-weight")]));
        assert.equal(numbers.length, 25);
        assert.deepEqual(numbers.filter(([, weight]) => weight === "bold"), [["321", "bold"]]);
    });

    // Delannoy paths to (4, 3) with k diagonal steps: (7 − k)! / (k! (4 − k)! (3 − k)!).
    test("the distribution: a bar for each k adding up to the count; pointing at one draws a path with k", async (t) => {
        const page = await open(t, "#grid=4x3&family=delannoy");
        await page.click("#distribution");
        assert.equal(await page.$eval("#distribution", (e) => e.getAttribute("aria-expanded")), "true");
        // The bars as the accessibility tree names them, from their own text.
        const bars = async () => {
            const names = [];
            const walk = (node) => {
                if (node.role === "button") {
                    names.push(node.name.replace(/\s*:\s*/, ": "));
                }
                (node.children || []).forEach(walk);
            };
            walk(await page.accessibility.snapshot({ root: await page.$("#splitBars"), interestingOnly: false }));
            return names;
        };
        assert.deepEqual(await bars(), ["0: 35", "1: 60", "2: 30", "3: 4"]);
        assert.equal(await text(page, "#splitSum"), "Zusammen: 129 Wege");
        assert.equal(await text(page, "#splitName"), "Diagonalschritte");
        assert.equal(await page.$eval("#splitChoice", (e) => e.hidden), true);
        // The path drawn: its steps read back from the polyline's points.
        const diagonals = () => page.$eval("#lattice polyline.path", (line) => {
            const points = line.getAttribute("points").split(" ").map((p) => p.split(",").map(Number));
            return points.slice(1).filter(([x, y], i) => x !== points[i][0] && y !== points[i][1]).length;
        });
        for (const k of [2, 0, 3]) {
            await page.hover(`#splitBars li:nth-child(${k + 1}) button`);
            assert.equal(await diagonals(), k);
            assert.equal(await page.$eval(`#splitBars li:nth-child(${k + 1}) button`, (b) => b.getAttribute("aria-pressed")), "true");
        }
        // The keys go from bar to bar; a bar of no path takes the path away.
        await page.focus("#splitBars li:nth-child(4) button");
        await page.keyboard.press("ArrowUp");
        assert.equal(await diagonals(), 2);
        await clickCrossing(page, 1, 1);
        assert.equal(await page.$$eval("#lattice polyline.path", (all) => all.length), 0, "a change takes the path away");
        const counted = countByWalking(4, 3, "delannoy", new Set(["1.1"]));
        const labels = await bars();
        assert.equal(labels.reduce((sum, label) => sum + BigInt(label.split(": ")[1]), 0n), counted);
        assert.equal(await text(page, "#splitSum"), `Zusammen: ${counted} Wege`);
        // A link to Dyck paths with the distribution on: split by turns or by peaks (the
        // Narayana numbers 1, 6, 6, 1 at 4 × 4), from 1 on: no Dyck path has no turn or
        // no peak.
        await page.goto(address + "#grid=4x4&family=dyck&distribution=1");
        assert.equal(await page.$eval("#split", (e) => e.hidden), false);
        assert.deepEqual(await bars(), ["1: 1", "2: 0", "3: 6", "4: 0", "5: 6", "6: 0", "7: 1"]);
        assert.equal(await page.$eval("#splitChoice", (e) => e.hidden), false);
        await page.select("#splitChoice", "peaks");
        assert.deepEqual(await bars(), ["1: 1", "2: 6", "3: 6", "4: 1"]);
        assert.equal(await page.$eval("#splitBars", (e) => e.getAttribute("aria-label")), "Wege nach Gipfeln");
        // The first bar, k = 1, draws the path with one peak.
        await page.hover("#splitBars li:nth-child(1) button");
        assert.equal(await page.$$eval("#lattice polyline.path", (all) => all.length), 1);
        assert.equal(await page.$eval("#splitBars li:nth-child(1) button", (b) => b.dataset.k), "1");
        // Hidden, the counts give nothing away.
        await page.click("#hideAnswer");
        assert.deepEqual(await bars(), ["1: ?", "2: ?", "3: ?", "4: ?"]);
        assert.equal(await text(page, "#splitSum"), "Zusammen: ? Wege");
        await page.click("#english");
        assert.equal(await text(page, "#distribution"), "Distribution");
        assert.equal(await text(page, "#splitSum"), "Together: ? paths");
    });

    test("step by step: the sums one crossing at a time, by buttons and keys, played to the end", async (t) => {
        const page = await open(t, "#grid=2x2&family=delannoy");
        await page.click("#stepping");
        assert.equal(await page.$eval("#stepping", (e) => e.getAttribute("aria-expanded")), "true");
        assert.equal(await text(page, "#stepSum"), "(0, 0): Start = 1");
        assert.equal(await text(page, "#stepPosition"), "Schritt 1 von 9");
        await page.click("#stepNext");
        assert.equal(await text(page, "#stepSum"), "(1, 0): 1 = 1");
        await page.keyboard.press("End");
        // Left, below, diagonally below left: D(1, 2) + D(2, 1) + D(1, 1).
        assert.equal(await text(page, "#stepSum"), "(2, 2): 5 + 5 + 3 = 13");
        assert.equal(await page.$$eval("#lattice .highlight", (all) => all.length), 4, "the crossing and its three summands");
        assert.equal(await page.$$eval("#lattice .stroke", (all) => all.length), 3);
        // Hidden, no sum and no number gives anything away: the summands add up to the count.
        await page.click("#hideAnswer");
        assert.equal(await text(page, "#stepSum"), "(2, 2): ? + ? + ? = ?");
        assert.equal(await page.$$eval("#lattice text.number", (all) => all.length), 0);
        assert.equal(await page.$$eval("#lattice .highlight", (all) => all.length), 4, "the summands stay marked");
        await page.click("#count");
        await page.focus("#steps");
        await page.keyboard.press("Home");
        assert.equal(await text(page, "#stepPosition"), "Schritt 1 von 9");
        await page.$eval("#stepSpeed", (e) => { e.value = "100"; });
        await page.keyboard.press("p");
        await page.waitForFunction(() => document.getElementById("stepPosition").textContent === "Schritt 9 von 9");
        await page.waitForFunction(() => document.getElementById("stepPlay").textContent === "Abspielen");
        // A change of the grid starts again; Esc closes.
        await clickCrossing(page, 1, 1);
        assert.equal(await text(page, "#stepPosition"), "Schritt 1 von 9");
        await page.focus("#steps");
        await page.keyboard.press("Escape");
        assert.equal(await page.$eval("#steps", (e) => e.hidden), true);
        assert.equal(await page.$$eval("#lattice .highlight", (all) => all.length), 0);
    });

    // The step's rings are drawn around the numbers they mark, never over one: every field
    // a ring's stroke would cross comes after the ring in the picture (and so covers it),
    // and a ringed crossing's own field stands clear of its ring; at every size from 1 to
    // 25 and in all four families, at the last step (the goal and its summands) and the
    // one before.
    test("step by step: the rings never cover a number", async (t) => {
        const page = await open(t, "#grid=1x1&family=delannoy");
        await page.click("#stepping");
        // The 600 units of the picture hold size + 2 cells each way.
        const problems = (size) => page.$eval("#lattice", (svg, size) => {
            const found = [];
            const cell = 600 / (size + 2);
            const number = (e, name) => Number(e.getAttribute(name));
            const rings = [...svg.querySelectorAll("circle.highlight")];
            if (rings.length === 0) {
                found.push("no ring");
            }
            for (const ring of rings) {
                const [cx, cy, r, w] = ["cx", "cy", "r", "stroke-width"].map((a) => number(ring, a));
                const at = `${Math.round(cx / cell) - 1},${size + 1 - Math.round(cy / cell)}`;
                for (const field of svg.querySelectorAll("rect.field")) {
                    const [x, y, width, height] = ["x", "y", "width", "height"].map((a) => number(field, a));
                    const near = Math.hypot(Math.max(x - cx, 0, cx - x - width), Math.max(y - cy, 0, cy - y - height));
                    const far = Math.hypot(Math.max(Math.abs(x - cx), Math.abs(x + width - cx)),
                        Math.max(Math.abs(y - cy), Math.abs(y + height - cy)));
                    const after = (ring.compareDocumentPosition(field) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;
                    if (near < r + w / 2 && far > r - w / 2 && !after) {
                        found.push(`the ring of ${at} over the field of ${field.dataset.at}`);
                    }
                    if (field.dataset.at === at && near < r + w / 2) {
                        found.push(`the field of ${at} inside its ring`);
                    }
                }
            }
            return found;
        }, size);
        for (const family of ["delannoy", "schroeder", "grid", "dyck"]) {
            for (let size = 1; size <= 25; ++size) {
                // The link keeps the lesson's views: step by step stays on.
                await page.goto(address + `#grid=${size}x${size}&family=${family}&steps=1`);
                await page.click("#stepLast");
                assert.deepEqual(await problems(size), [], `${family} ${size} × ${size}, the last step`);
                await page.click("#stepBack");
                assert.deepEqual(await problems(size), [], `${family} ${size} × ${size}, the step before`);
            }
        }
    });

    // D(25, 25) = 1569245074591690083 from D(24, 25) = D(25, 24) = 647253432721564081 and
    // D(24, 24) = 274738209148561921, written by hand in each language.
    test("the count, the figures and the step sums are grouped in the page's language", async (t) => {
        const page = await open(t, "#grid=25x25&family=delannoy");
        const written = {
            de: {
                count: "1.569.245.074.591.690.083",
                figures: "Kreuzung (25, 25) · Wege bis hierher: 1.569.245.074.591.690.083 · " +
                    "Wege hindurch: 1.569.245.074.591.690.083 von 1.569.245.074.591.690.083 (100,0 %)",
                sum: "(25, 25): 647.253.432.721.564.081 + 647.253.432.721.564.081 + " +
                    "274.738.209.148.561.921 = 1.569.245.074.591.690.083",
            },
            en: {
                count: "1,569,245,074,591,690,083",
                figures: "Crossing (25, 25) · Paths to here: 1,569,245,074,591,690,083 · " +
                    "Paths through: 1,569,245,074,591,690,083 of 1,569,245,074,591,690,083 (100.0 %)",
                sum: "(25, 25): 647,253,432,721,564,081 + 647,253,432,721,564,081 + " +
                    "274,738,209,148,561,921 = 1,569,245,074,591,690,083",
            },
        };
        for (const language of ["de", "en", "de"]) {
            const w = written[language];
            await page.click(language === "en" ? "#english" : "#german");
            assert.equal(await text(page, "#count"), w.count);
            assert.equal(await count(page), 1569245074591690083n);
            const goal = await crossingPoint(page, 25, 25);
            await page.mouse.move(2, 2);
            await page.mouse.move(goal.x, goal.y);
            assert.equal(await text(page, "#figures"), w.figures);
            await page.click("#stepping");
            await page.focus("#steps");
            await page.keyboard.press("End");
            assert.equal(await text(page, "#stepSum"), w.sum);
            await page.keyboard.press("Escape");
        }
    });

    // At 6 × 6 every number fits in full (D(6, 6) = 8989 the largest); at 11 × 11 those from
    // 1000 on do not (D(11, 11) = 45046719) and are written short.
    for (const [query, grouped, shortened] of [
        ["", "8.989", /^\d,\d · 10[⁰¹²³⁴⁵⁶⁷⁸⁹]+$/],
        ["?lang=en", "8,989", /^\d\.\d × 10[⁰¹²³⁴⁵⁶⁷⁸⁹]+$/],
    ]) {
        test(`the numbers at the crossings, grouped and shortened, ${query || "German"}`, async (t) => {
            const page = await open(t, `${query}#grid=6x6&family=delannoy`);
            await page.click("#numbers");
            const numbers = () => page.$$eval("#lattice text.number", (all) => all.map((n) => n.textContent));
            const full = await numbers();
            assert.equal(full.length, 49);
            assert.ok(full.includes(grouped), full.join(" | "));
            assert.ok(full.includes(grouped.replace("8.989", "3.653").replace("8,989", "3,653")), full.join(" | "));
            // The link is the whole lesson: the numbers on too.
            await page.evaluate(() => { location.hash = "grid=11x11&family=delannoy&numbers=1"; });
            await page.waitForFunction(() => document.getElementById("sizeX").value === "11");
            const short = await numbers();
            assert.ok(short.some((n) => shortened.test(n)), short.join(" | "));
            assert.ok(short.every((n) => /^\d{1,3}$/.test(n) || shortened.test(n)), short.join(" | "));
        });
    }

    // Each number stands on a field at its own crossing: the field's centre nearer that
    // crossing than any other, its corner at the crossing (or its edge on the start's or the
    // goal's marker), no two fields meeting; in every family, at a small and a large size.
    for (const family of ["delannoy", "schroeder", "grid", "dyck"]) {
        test(`each number at its own crossing, ${family}`, async (t) => {
            for (const size of [3, 11, 25]) {
                const page = await open(t, `#grid=${size}x${size}&family=${family}`);
                await page.click("#numbers");
                const fields = await page.$$eval("#lattice rect.field", (all) => all.map((r) => ({
                    at: r.dataset.at.split(",").map(Number),
                    x: Number(r.getAttribute("x")), y: Number(r.getAttribute("y")),
                    w: Number(r.getAttribute("width")), h: Number(r.getAttribute("height")),
                })));
                assert.ok(fields.length > 0, `${size}`);
                const cell = 600 / (size + 2);
                const place = ([x, y]) => [(x + 1) * cell, (size + 1 - y) * cell];
                const marker = Math.min(8.5, 0.45 * cell);
                for (const [i, f] of fields.entries()) {
                    const where = `${size} × ${size}, the number of (${f.at})`;
                    const [cx, cy] = [f.x + f.w / 2, f.y + f.h / 2];
                    const [ox, oy] = place(f.at);
                    const mine = Math.hypot(cx - ox, cy - oy);
                    for (let x = 0; x <= size; ++x) {
                        for (let y = 0; y <= size; ++y) {
                            const [px, py] = place([x, y]);
                            assert.ok((x === f.at[0] && y === f.at[1]) || Math.hypot(cx - px, cy - py) > mine, where);
                        }
                    }
                    const dx = Math.max(f.x - ox, 0, ox - (f.x + f.w));
                    const dy = Math.max(f.y - oy, 0, oy - (f.y + f.h));
                    const marked = (f.at[0] === 0 && f.at[1] === 0) || (f.at[0] === size && f.at[1] === size);
                    const touch = Math.hypot(dx, dy);
                    assert.ok(marked ? Math.abs(touch - marker) < 0.6 : touch <= 2, `${where}: ${touch}`);
                    for (const g of fields.slice(i + 1)) {
                        assert.ok(f.x + f.w <= g.x || g.x + g.w <= f.x || f.y + f.h <= g.y || g.y + g.h <= f.y,
                            `${where} meets that of (${g.at})`);
                    }
                }
            }
        });
    }

    for (const [button, type, side] of [["#download", "image/svg+xml", 600], ["#downloadPng", "image/png", 1200]]) {
        test(`the picture saved as ${type} stands alone on white: start yellow, block red, goal green`, async (t) => {
            const page = await open(t, "#grid=4x4&family=delannoy&blocks=2.2");
            await page.evaluate(() => {
                const original = URL.createObjectURL;
                URL.createObjectURL = (blob) => {
                    window.savedPicture = blob;
                    return original(blob);
                };
            });
            await page.click(button);
            await page.waitForFunction(() => window.savedPicture !== undefined);
            const pixels = await page.evaluate(async (side) => {
                const saved = window.savedPicture;
                const image = new Image();
                image.src = saved.type === "image/png" ? URL.createObjectURL(saved)
                    : "data:image/svg+xml;base64," + btoa(unescape(encodeURIComponent(await saved.text())));
                await image.decode();
                const canvas = document.createElement("canvas");
                canvas.width = side;
                canvas.height = side;
                const context = canvas.getContext("2d");
                context.drawImage(image, 0, 0);
                const at = (x, y) => Array.from(context.getImageData(x * side / 600, y * side / 600, 1, 1).data);
                return { size: [image.width, image.height], corner: at(5, 5), start: at(100, 500),
                    block: at(300, 300), goal: at(500, 100), type: saved.type };
            }, side);
            assert.deepEqual(pixels, { size: [side, side], corner: [255, 255, 255, 255], start: [255, 255, 0, 255],
                block: [255, 0, 0, 255], goal: [0, 255, 0, 255], type });
        });
    }
});

// Catches what the page hands to the browser's download: window.saved = { name, blob }.
async function catchDownloads(page) {
    await page.evaluate(() => {
        const original = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
            window.savedBlob = blob;
            return original(blob);
        };
        HTMLAnchorElement.prototype.click = function () {
            window.saved = { name: this.download, blob: window.savedBlob };
        };
    });
}

describe("grid files", () => {
    const folder = mkdtempSync(join(tmpdir(), "trassola-page-"));
    after(() => rmSync(folder, { recursive: true, force: true }));

    // Puts a file of the given content into the page's file choice, as a person picking it.
    async function choose(page, name, content) {
        const path = join(folder, name);
        writeFileSync(path, content);
        const input = await page.$("#gridFile");
        await input.uploadFile(path);
    }

    test("a grid saved by the page opens again as one step that Rückgängig takes back", async (t) => {
        const page = await open(t, "#grid=5x3&family=schroeder&blocks=1.0,3.1");
        await catchDownloads(page);
        await page.click("#saveGrid");
        const saved = await page.evaluate(async () => ({ name: window.saved.name, type: window.saved.blob.type,
            text: await window.saved.blob.text() }));
        assert.equal(saved.name, "Schroeder-Wege_5x3.trassola");
        assert.equal(saved.type, "application/x-trassola-grid");
        const file = JSON.parse(saved.text);
        assert.deepEqual({ ...file, view: undefined }, { format: "trassola-grid", version: 3, size: [5, 3],
            family: "schroeder", blocked: [[1, 0], [3, 1]], view: undefined });
        const savedCount = await count(page);

        await page.evaluate(() => { location.hash = "#grid=2x2&family=grid"; });
        await page.waitForFunction(() => document.getElementById("sizeX").value === "2");
        await choose(page, "lesson.trassola", saved.text);
        await page.waitForFunction(() => document.getElementById("sizeX").value === "5");
        assert.equal(await count(page), savedCount);
        assert.equal(await hash(page), "#grid=5x3&family=schroeder&blocks=1.0,3.1", "the link follows");
        await page.click("#undo");
        assert.equal(await count(page), countByWalking(2, 2, "grid", new Set()));
    });

    test("a grid with closed streets and waypoints is saved as version 4 and opens again", async (t) => {
        const link = "#grid=4x4&family=delannoy&closed=1.0E,3.1N&waypoints=2.1";
        const page = await open(t, link);
        const before = await count(page);
        await catchDownloads(page);
        await page.click("#saveGrid");
        const saved = await page.evaluate(() => window.saved.blob.text());
        const file = JSON.parse(saved);
        assert.deepEqual([file.version, file.closed, file.waypoints], [4, [[1, 0, "E"], [3, 1, "N"]], [[2, 1]]]);
        await page.evaluate(() => { location.hash = "#grid=2x2&family=grid"; });
        await page.waitForFunction(() => document.getElementById("sizeX").value === "2");
        assert.equal(await page.$$eval("#lattice .bar, #lattice .waypoint", (all) => all.length), 0);
        await choose(page, "streets.trassola", saved);
        await page.waitForFunction(() => document.getElementById("sizeX").value === "4");
        assert.equal(await count(page), before);
        assert.equal(await hash(page), link);
        assert.equal(await page.$$eval("#lattice .bar", (all) => all.length), 2);
        assert.equal(await page.$eval("#lattice text.waypointLetter", (e) => e.textContent), "A");
    });

    test("a refused file is named with its reason, and the grid and its history stay", async (t) => {
        const page = await open(t, "#grid=3x3&family=dyck");
        await clickCrossing(page, 2, 1);
        const before = { count: await count(page), hash: await hash(page) };
        const rows = [
            ["later.trassola", '{"format": "trassola-grid", "version": 6}', /^Die Datei „later\.trassola“ lässt sich nicht öffnen\. Die Datei hat Version 6; dieses Programm kennt Version 5\.$/],
            ["streets.trassola", '{"format": "trassola-grid", "version": 4, "size": [4, 4], "family": "grid", "blocked": [], "closed": [[1, 1, "N"], [1, 1, "N"]], "waypoints": [], "view": {}}',
                /„streets\.trassola“.*Die Straße \(1, 1\)–\(1, 2\) ist doppelt aufgeführt\./],
            ["notes.txt", "Einkaufsliste", /„notes\.txt“.*beschädigt oder unvollständig \(bei Zeichen \d+\)/],
            ["big.trassola", " ".repeat(1024 * 1024 + 1), /„big\.trassola“.*größer als 1 MB/],
            ["twice.trassola", '{"format": "trassola-grid", "version": 2, "size": [4, 4], "family": "grid", "blocked": [[1, 1], [1, 1]]}',
                /„twice\.trassola“.*Die Kreuzung \(1, 1\) ist doppelt aufgeführt\./],
        ];
        for (const [name, content, message] of rows) {
            await choose(page, name, content);
            await page.waitForFunction((name) => document.getElementById("message").textContent.includes(name), {}, name);
            assert.match(await text(page, "#message"), message);
            assert.deepEqual({ count: await count(page), hash: await hash(page) }, before, name);
        }
        // The message follows the language; the history is the one from before.
        await page.click("#english");
        assert.equal(await text(page, "#message"), "The file “twice.trassola” cannot be opened. The crossing (1, 1) is listed twice.");
        await page.click("#undo");
        assert.equal(await count(page), closedForm(3, 3, "dyck"));
    });
});

describe("links", () => {
    test("a link's fragment restores its grid, also when it changes on the open page", async (t) => {
        const page = await open(t, "#grid=3x2&family=grid&blocks=1.1");
        assert.equal(await count(page), countByWalking(3, 2, "grid", new Set(["1.1"])));
        assert.deepEqual(await page.$$eval("#sizeX, #sizeY", (f) => f.map((e) => e.value)), ["3", "2"]);
        assert.equal(await page.$eval("#diagonals", (e) => e.checked), false);
        assert.equal(await page.$eval("#unbounded", (e) => e.checked), true);
        await page.evaluate(() => { location.hash = "#family=schroeder&grid=5x5"; });
        await page.waitForFunction(() => document.getElementById("sizeX").value === "5");
        assert.equal(await count(page), closedForm(5, 5, "schroeder"));
        assert.equal(await page.$eval("#bounded", (e) => e.checked), true);
    });

    // The count by walking every path; the picture read back as the saved SVG rendered by
    // the browser: the streets red with a bar across, the waypoint a diamond in its colour
    // with its letter, its number beside the diamond.
    test("a link with closed streets and a waypoint counts them and draws both", async (t) => {
        const page = await open(t, "#grid=4x4&family=delannoy&closed=1.0E,0.1D,3.1N&waypoints=2.1");
        assert.equal(await count(page), countByWalking(4, 4, "delannoy", new Set(),
            { closed: ["1.0E", "0.1D", "3.1N"], waypoints: ["2.1"] }));
        assert.notEqual(await count(page), closedForm(4, 4, "delannoy"));
        const bars = await page.$$eval("#lattice line.bar", (all) => all.map((l) =>
            ["x1", "y1", "x2", "y2"].map((a) => Number(l.getAttribute(a)))));
        // Across the middles of (1, 0)–(2, 0), (0, 1)–(1, 2) and (3, 1)–(3, 2), a quarter of a
        // cell (100) long.
        const middles = bars.map(([x1, y1, x2, y2]) => [(x1 + x2) / 2, (y1 + y2) / 2, Math.hypot(x2 - x1, y2 - y1)]);
        assert.deepEqual(middles.map(([x, y, l]) => [Math.round(x), Math.round(y), Math.round(l)]).sort(),
            [[250, 500, 25], [150, 350, 25], [400, 350, 25]].sort());
        assert.equal(await page.$eval("#lattice text.waypointLetter", (e) => e.textContent), "A");
        await page.click("#numbers");
        const field = await page.$eval('#lattice rect.field[data-at="2,1"]', (r) =>
            ["x", "y"].map((a) => Number(r.getAttribute(a))));
        // The waypoint (2, 1) lies at (300, 400); its number's field beyond the diamond's side.
        assert.ok(field[0] - 300 + field[1] - 400 >= 8.5, `the field at ${field}`);
        await page.click("#numbers");
        await page.evaluate(() => {
            const original = URL.createObjectURL;
            URL.createObjectURL = (blob) => {
                window.savedPicture = blob;
                return original(blob);
            };
        });
        await page.click("#download");
        await page.waitForFunction(() => window.savedPicture !== undefined);
        const pixels = await page.evaluate(async () => {
            const image = new Image();
            image.src = "data:image/svg+xml;base64," + btoa(unescape(encodeURIComponent(await window.savedPicture.text())));
            await image.decode();
            const canvas = document.createElement("canvas");
            canvas.width = canvas.height = 600;
            const context = canvas.getContext("2d");
            context.drawImage(image, 0, 0);
            const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
            return { barAcross: at(250, 508), beside: at(250, 520), street: at(220, 500),
                diamond: at(306, 400), letter: (() => {
                    let white = 0;
                    for (let y = 397; y <= 403; ++y) {
                        for (let x = 297; x <= 303; ++x) {
                            const [r, g, b] = at(x, y);
                            white += r > 200 && g > 200 && b > 200;
                        }
                    }
                    return white;
                })() };
        });
        const near = (got, want) => got.every((v, i) => Math.abs(v - want[i]) <= 60);
        assert.ok(near(pixels.barAcross, [255, 0, 0]), `the bar: ${pixels.barAcross}`);
        assert.ok(near(pixels.beside, [255, 255, 255]), `beside the bar: ${pixels.beside}`);
        // A line one unit wide between two rows of pixels: half red on white.
        const [r, g, b] = pixels.street;
        assert.ok(r > 200 && g < 170 && g === b, `the street: ${pixels.street}`);
        assert.ok(near(pixels.diamond, [0, 114, 178]), `the diamond: ${pixels.diamond}`);
        assert.ok(pixels.letter >= 5, `white of the letter: ${pixels.letter}`);
    });

    test("a refused link names its reason: opening, the default grid shows; on the open page nothing changes", async (t) => {
        const rows = ["grid=4x4", "grid=30x4&family=delannoy", "grid=4x4&family=hilly",
            "grid=4x4&family=delannoy&blocks=1.1,1.1", `grid=4x4&family=grid&blocks=${"1.1,".repeat(1200)}`,
            "grid=4x4&family=delannoy&closed=25.1E", "grid=4x4&family=delannoy&waypoints=1.1,1.1"];
        const messages = new Set();
        for (const fragment of rows) {
            const page = await open(t, "#" + fragment);
            const message = await text(page, "#message");
            assert.match(message, /\. Stattdessen ist das Standardgitter zu sehen\.$/, fragment.slice(0, 40));
            messages.add(message);
            assert.equal(await countName(page), "Mögliche Wege: 321");
        }
        assert.equal(messages.size, rows.length, "each reason its own message");

        // Typed into the address of an open page: the grid, its history and its link stay.
        const page = await open(t, "#grid=3x3&family=dyck");
        await clickCrossing(page, 2, 1);
        const before = { count: await count(page), hash: await hash(page) };
        await page.evaluate(() => { location.hash = "#grid=3x3&family=dyck&blocks=x"; });
        await page.waitForFunction(() => document.getElementById("message").textContent !== "");
        assert.equal(await text(page, "#message"),
            "Eine gesperrte Kreuzung im Link ist ungültig. Das Gitter bleibt, wie es war.");
        assert.deepEqual({ count: await count(page), hash: await hash(page) }, before);
        await page.click("#undo");
        assert.equal(await count(page), closedForm(3, 3, "dyck"), "the history is the one from before");
        assert.equal(await text(page, "#message"), "", "a change clears the message");
    });
});

describe("the hidden answer", () => {
    // Hidden, nothing a student can see or hear holds the count: every view opened, every
    // crossing pointed at, every step and every bar gone through, and then every text of
    // the page, its title, every accessible name and every attribute searched, with the
    // picture it saves. The count is read only at the end, when the answer is revealed.
    test("with the answer hidden no text of the page gives the count", async (t) => {
        const page = await open(t, "#grid=11x9&family=delannoy&blocks=3.3,6.2&closed=4.4N&waypoints=5.3");
        await page.click("#hideAnswer");
        await page.click("#numbers");
        await page.click("#random");
        await page.click("#distribution");
        const seen = [];
        const look = async () => {
            seen.push(await page.evaluate(() => {
                const attributes = [...document.querySelectorAll("*")].flatMap((e) =>
                    [...e.attributes].filter((a) => !["d", "points", "x", "y", "x1", "x2", "y1", "y2", "cx", "cy",
                        "width", "height", "r", "style", "viewBox", "stroke-width", "font-size"].includes(a.name)).map((a) => a.value));
                return [document.title, document.body.innerText, ...attributes].join("\n");
            }));
            const names = [];
            const walk = (node) => {
                names.push(node.name ?? "", node.description ?? "", node.value ?? "");
                (node.children || []).forEach(walk);
            };
            walk(await page.accessibility.snapshot({ interestingOnly: false }));
            seen.push(names.join("\n"));
        };
        for (const bar of await page.$$("#splitBars button")) {
            await bar.hover();
            await look();
        }
        await page.click("#stepping");
        for (let i = 0; !(await page.$eval("#stepNext", (e) => e.disabled)); ++i) {
            await page.click("#stepNext");
            if (i % 8 === 0) {
                await look();
            }
        }
        await look();
        for (let x = 0; x <= 11; ++x) {
            for (let y = 0; y <= 9; ++y) {
                const at = await crossingPoint(page, x, y);
                await page.mouse.move(at.x, at.y);
                seen.push(await text(page, "#figures"));
            }
        }
        await look();
        await catchDownloads(page);
        await page.click("#download");
        seen.push(await page.evaluate(() => window.saved.blob.text()));
        await page.click("#english");
        await look();

        // Revealed: the count, and what would add up to it, the goal's summands in the last
        // step and the distribution's bars.
        await page.click("#count");
        const shown = await count(page);
        assert.ok(shown >= 100000n, `a count of six digits or more: ${shown}`);
        const parts = (await text(page, "#stepSum")).replace(/^\(11, 9\): /, "").split(/ [+=] /)
            .concat(await page.$$eval("#splitBars button > span:last-child", (all) => all.map((e) => e.textContent)))
            .map((part) => BigInt(part.replaceAll(",", ""))).filter((part) => part >= 1000n);
        assert.ok(parts.length >= 4, `summands and bars: ${parts}`);
        const forms = [shown, ...parts].flatMap((value) =>
            [String(value), new Intl.NumberFormat("de").format(value), new Intl.NumberFormat("en").format(value)]);
        const all = seen.join("\n");
        for (const form of forms) {
            assert.ok(!all.includes(form), `${form} while hidden`);
        }
        await look();
        assert.ok(seen.at(-1).includes(forms[2]), "the same search finds it revealed");
    });
});

describe("languages", () => {
    test("?lang=en shows the page in English; the switch changes the language in place", async (t) => {
        const page = await open(t, "?lang=en");
        assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
        assert.equal(await text(page, "#countLabel"), "Possible paths");
        assert.equal(await text(page, "#sizeXLabel"), "Size X =");
        assert.equal(await countName(page), "Possible paths: 321");
        assert.equal(await text(page, "#undo"), "Undo");
        // The texts the page shares with the desktop's panels are English too.
        assert.equal(await text(page, "#stepping"), "Step by step");
        assert.equal(await text(page, "#stepFirst"), "First step");
        assert.equal(await text(page, "#distribution"), "Distribution");
        await clickCrossing(page, 2, 2);
        assert.equal(await text(page, "#figures"), "Crossing (2, 2) · blocked · Freeing it: +169 paths");

        await page.click("#german");
        assert.equal(await countName(page), "Mögliche Wege: 152");
        const centre = await crossingPoint(page, 2, 2);
        await page.mouse.move(centre.x, centre.y);
        assert.equal(await text(page, "#figures"), "Kreuzung (2, 2) · gesperrt · Freigeben: +169 Wege");
        assert.equal(await page.evaluate(() => location.search + location.hash), "#grid=4x4&family=delannoy&blocks=2.2");
        await page.click("#english");
        assert.equal(await page.evaluate(() => location.search), "?lang=en");
        assert.equal(await text(page, "#unboundedLabel"), "Delannoy paths");
    });
});

describe("screens", () => {
    test("at 1024 × 768 the whole lattice is in view beside the controls", async (t) => {
        const page = await open(t);
        const box = (selector) => page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());
        const [lattice, controls] = [await box("#lattice"), await box(".controls")];
        assert.ok(lattice.left >= controls.right, "beside the controls");
        assert.ok(lattice.bottom <= 768 && lattice.right <= 1024, "in view");
        assert.ok(lattice.width >= 500 && Math.abs(lattice.width - lattice.height) < 1, "large and square");
    });

    test("on a 360 × 640 phone: the menu's panel over the lattice, controls 40 px tall at least; a tap blocks, a held finger shows", async (t) => {
        const page = await open(t, "", PHONE);
        await page.click("#menu");
        await page.click("#stepping"); // its controls, beside the lattice, are measured too
        const measure = () => page.evaluate(() => {
            const box = (e) => e.getBoundingClientRect();
            const controls = [...document.querySelectorAll("button, input")].filter((e) => e.checkVisibility()).map((e) =>
                [e.id, box(e.closest("label") || e).height]);
            return { controls, overflow: document.documentElement.scrollWidth,
                lattice: box(document.getElementById("lattice")).toJSON(),
                panel: box(document.querySelector(".controls")).toJSON(),
                count: box(document.querySelector(".count")).toJSON() };
        });
        const stepping = await measure();
        await page.click("#stepClose");
        await page.click("#menu");
        const layout = await measure();
        for (const [id, height] of [...stepping.controls, ...layout.controls]) {
            assert.ok(height >= 40, `${id} is ${height} px tall`);
        }
        assert.ok(layout.overflow <= 360, "nothing wider than the screen");
        assert.ok(layout.panel.top <= layout.lattice.top && layout.panel.bottom >= layout.lattice.bottom, "the panel over the lattice");
        assert.ok(layout.count.top >= layout.panel.bottom && layout.count.bottom <= 640, "the count below it in view");
        assert.ok(layout.lattice.width >= 320 && layout.lattice.right <= 360, "the lattice as wide as the screen");

        await page.click("#menu");
        const centre = await crossingPoint(page, 2, 2);
        await page.touchscreen.tap(centre.x, centre.y);
        assert.equal(await count(page), 152n);
        const near = await crossingPoint(page, 1, 1);
        await page.touchscreen.touchStart(near.x, near.y);
        await new Promise((resolve) => setTimeout(resolve, 800));
        await page.touchscreen.touchEnd();
        assert.match(await text(page, "#figures"), /^Kreuzung \(1, 1\) · Wege bis hierher: 3 · /);
        assert.equal(await count(page), 152n, "a held finger blocks nothing");
    });
});

test("the page asked for nothing but itself: no server, no font, no script from elsewhere", () => {
    const own = address.replace(/[?#].*$/, "");
    const others = requested.filter((url) => url.replace(/[?#].*$/, "") !== own &&
        !url.startsWith("data:") && !url.startsWith("blob:"));
    assert.ok(requested.length >= 10);
    assert.deepEqual(others, []);
});
