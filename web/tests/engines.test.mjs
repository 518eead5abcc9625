// SPDX-License-Identifier: GPL-3.0-or-later
// The packed page in the engine ENGINE names (chromium, firefox or webkit, see
// engines.mjs), each test written once for all three.
//     TRASSOLA_PAGE=build/web/trassola.html ENGINE=webkit node --test web/tests/engines.test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launch, named, openDrawn, SCREENS } from "./engines.mjs";
import { crossingPoint } from "./lattice.mjs";

const address = pathToFileURL(process.env.TRASSOLA_PAGE).href;
const PHONE = { width: 360, height: 640, touch: true };
const DESK = { width: 1024, height: 768 };
// A phone on its side: the readout beside the lattice, the panel opened over it.
const SIDEWAYS = { width: 640, height: 360, touch: true };
let engine;

before(async () => {
    engine = await launch(process.env.ENGINE);
});

after(async () => {
    await engine?.close();
});

// The page at the address with a suffix (a fragment), once its module has drawn the
// picture; closed after the test, which fails on an error of the page's script.
function open(t, suffix, viewport) {
    return openDrawn(engine, t, address + suffix, viewport);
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
    for (const viewport of [PHONE, SIDEWAYS, DESK]) {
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
        for (const viewport of [PHONE, SIDEWAYS, DESK]) {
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

// The middle of an element in the viewport, for a click or tap on it as a user aims.
function middleOf(page, selector) {
    return page.evaluate((selector) => {
        const element = document.querySelector(selector);
        element.scrollIntoView({ block: "nearest" });
        const box = element.getBoundingClientRect();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    }, selector);
}

async function press(page, selector) {
    const at = await middleOf(page, selector);
    await page.click(at.x, at.y);
}

// The panel of controls opened by the bar's menu, where the screen has no room for it
// beside the lattice.
async function openMenu(page) {
    if (await page.evaluate(() => document.getElementById("menu").getClientRects().length > 0)) {
        await press(page, "#menu");
    }
}

const hashOf = (page) => page.evaluate(() => location.hash);
const textOf = (page, selector) => page.evaluate((selector) => document.querySelector(selector).textContent, selector);

test("the default lesson's link shows its grid, and a refused link on the open page changes nothing", async (t) => {
    const page = await open(t, "#grid=4x4&family=delannoy", DESK);
    assert.equal(await count(page), "321");
    await page.evaluate(() => document.getElementById("lattice").scrollIntoView({ block: "center" }));
    const at = await crossingPoint(page, 2, 1);
    await page.click(at.x, at.y);
    const before = { count: await count(page), hash: await hashOf(page) };
    await page.evaluate(() => { location.hash = "#grid=4x4&family=delannoy&blocks=x"; });
    await page.evaluate(() => new Promise((resolve) => {
        const wait = () => (document.getElementById("message").textContent ? resolve() : setTimeout(wait, 20));
        wait();
    }));
    assert.equal(await textOf(page, "#message"), "Eine gesperrte Kreuzung im Link ist ungültig. Das Gitter bleibt, wie es war.");
    assert.deepEqual({ count: await count(page), hash: await hashOf(page) }, before);
    await press(page, "#undo");
    assert.equal(await count(page), "321", "the history is the one from before");
});

test("the step panel keeps the keyboard's focus when its control is disabled", async (t) => {
    const page = await open(t, "#grid=1x1&family=delannoy&steps=1", DESK);
    const focused = () => page.evaluate(() => document.activeElement.id);
    // The page takes the keyboard as a user gives it, by a click (a frame in WebKit keeps
    // focus() from working before).
    await press(page, "#title");
    await page.evaluate(() => document.getElementById("stepNext").focus());
    for (let i = 0; i < 5 && !(await page.evaluate(() => document.getElementById("stepNext").disabled)); ++i) {
        await page.press("Enter");
    }
    assert.equal(await focused(), "stepBack", "the nearest enabled control, the earlier of two");
    await page.press("Tab");
    assert.equal(await focused(), "stepPlay", "Tab goes on in the panel");
});

test("the count is announced once for each change, in the page's language", async (t) => {
    const page = await open(t, "", DESK);
    await page.evaluate(() => {
        window.said = [];
        const region = document.getElementById("countAnnouncement");
        new MutationObserver(() => window.said.push(region.textContent))
            .observe(region, { childList: true, characterData: true, subtree: true });
    });
    const said = () => page.evaluate(() => window.said);
    const click = async (x, y) => {
        const at = await crossingPoint(page, x, y);
        await page.click(at.x, at.y);
    };
    await page.evaluate(() => document.getElementById("lattice").scrollIntoView({ block: "center" }));
    await click(2, 2);
    assert.deepEqual(await said(), ["Mögliche Wege: 152"]);
    await press(page, "#random");
    await press(page, "#english");
    await page.evaluate(() => document.getElementById("lattice").scrollIntoView({ block: "center" }));
    await click(5, 5); // outside the 4 × 4 grid: the count stays
    assert.deepEqual(await said(), ["Mögliche Wege: 152"]);
    await press(page, "#undo");
    await press(page, "#undo");
    assert.deepEqual(await said(), ["Mögliche Wege: 152", "Possible paths: 321"]);
    await press(page, "#hideAnswer");
    await page.evaluate(() => document.getElementById("lattice").scrollIntoView({ block: "center" }));
    await click(1, 1);
    await click(2, 2);
    assert.deepEqual((await said()).slice(2), ["Possible paths: ?"], "hidden, the count is said once as ? and no more");
});

// Hidden, no text of the page holds the count or what adds up to it: every view opened,
// every crossing pointed at, every step gone through; the page's text, its title and every
// attribute searched, with the picture it saves. The count is read only when revealed.
test("with the answer hidden no text of the page gives the count", async (t) => {
    const page = await open(t, "#grid=11x9&family=delannoy&blocks=3.3,6.2&closed=4.4N&waypoints=5.3&hideAnswer=1&numbers=1&distribution=1&steps=1", DESK);
    const look = () => page.evaluate(() => {
        const geometry = ["d", "points", "x", "y", "x1", "x2", "y1", "y2", "cx", "cy", "width", "height", "r", "style",
            "viewBox", "stroke-width", "font-size"];
        const attributes = [...document.querySelectorAll("*")].flatMap((e) =>
            [...e.attributes].filter((a) => !geometry.includes(a.name)).map((a) => a.value));
        return [document.title, document.body.innerText, ...attributes].join("\n");
    });
    const seen = [];
    await press(page, "#random");
    for (const k of await page.evaluate(() => [...document.querySelectorAll("#splitBars button")].map((b) => b.dataset.k))) {
        await press(page, `#splitBars button[data-k="${k}"]`);
        seen.push(await look());
    }
    for (let i = 0; i < 200 && !(await page.evaluate(() => document.getElementById("stepNext").disabled)); ++i) {
        await page.evaluate(() => document.getElementById("stepNext").click());
        if (i % 10 === 0) {
            seen.push(await look());
        }
    }
    seen.push(await look());
    await page.evaluate(() => document.getElementById("lattice").scrollIntoView({ block: "center" }));
    for (let x = 0; x <= 11; ++x) {
        for (let y = 0; y <= 9; ++y) {
            const at = await crossingPoint(page, x, y);
            await page.hover(at.x, at.y);
            seen.push(await figures(page));
        }
    }
    seen.push(await page.evaluate(() => new XMLSerializer().serializeToString(document.getElementById("lattice"))));
    // Revealed: the count and what would add up to it, the goal's summands and the bars.
    await press(page, "#count");
    const shown = BigInt((await count(page)).replace(/\./g, ""));
    assert.ok(shown >= 100000n, `a count of six digits or more: ${shown}`);
    const parts = (await textOf(page, "#stepSum")).replace(/^\(11, 9\): /, "").split(/ [+=] /)
        .concat(await page.evaluate(() => [...document.querySelectorAll("#splitBars button > span:last-child")].map((e) => e.textContent)))
        .map((part) => BigInt(part.replace(/\./g, ""))).filter((part) => part >= 1000n);
    assert.ok(parts.length >= 4, `summands and bars: ${parts}`);
    const all = seen.join("\n");
    for (const value of [shown, ...parts]) {
        for (const form of [String(value), new Intl.NumberFormat("de").format(value), new Intl.NumberFormat("en").format(value)]) {
            assert.ok(!all.includes(form), `${form} while hidden`);
        }
    }
    assert.ok((await look()).includes(new Intl.NumberFormat("de").format(shown)), "the same search finds it revealed");
});

// Each state a class meets, checked by axe-core (from web/package-lock.json, put into the
// page as a script of its own) against WCAG 2.2 AA and its best practices: no violation of
// serious or critical impact.
const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
// What axe-core finds of serious or critical impact on the page as it is.
function violations(page) {
    return page.evaluate((source) => {
        if (!window.axe) {
            const script = document.createElement("script");
            script.textContent = source;
            document.head.append(script);
        }
        return window.axe.run(document, { runOnly: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] })
            .then((result) => result.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
                .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
    }, axe);
}

const STATES = [
    ["the default grid", "", DESK, []],
    ["numbers and a random path", "#grid=4x4&family=delannoy&numbers=1", DESK, ["#random"]],
    ["step by step", "#grid=4x4&family=delannoy&steps=1&step=3", DESK, []],
    ["the distribution", "#grid=4x3&family=delannoy&distribution=1", DESK, ['#splitBars button[data-k="1"]']],
    ["the answer hidden", "#grid=4x4&family=delannoy&hideAnswer=1&distribution=1&steps=1", DESK, []],
    ["English", "?lang=en#grid=4x4&family=delannoy&distribution=1", DESK, []],
    ["a refused link", "#grid=30x4&family=delannoy", DESK, []],
    ["a 360 px phone", "#grid=4x4&family=delannoy&steps=1&distribution=1", PHONE, []],
    ["a 360 px phone, its menu open", "#grid=4x4&family=delannoy&steps=1&distribution=1", PHONE, ["#menu"]],
];
test("axe-core finds nothing serious in each state a class meets", async (t) => {
    for (const [name, suffix, viewport, presses] of STATES) {
        const page = await open(t, suffix, viewport);
        for (const selector of presses) {
            await press(page, selector);
        }
        assert.deepEqual(await violations(page), [], name);
        await page.close();
    }
});

// WCAG 2.5.8: every target at least 24 × 24 CSS px; on a touch screen 44 × 44. A control
// inside a label is the label's size (the label takes its clicks).
test("every target is 24 × 24 CSS px at least, 44 × 44 on a touch screen", async (t) => {
    for (const [viewport, least] of [[DESK, 24], [PHONE, 44]]) {
        if (viewport.touch && !(await (await open(t, "", viewport)).evaluate(() => matchMedia("(pointer: coarse)").matches))) {
            continue; // an engine that does not report a touch screen (WebKit's by mouse)
        }
        const page = await open(t, "#grid=4x3&family=delannoy&steps=1&distribution=1&hideAnswer=1", viewport);
        await openMenu(page);
        const small = await page.evaluate((least) =>
            [...document.querySelectorAll("button, input, select, #count")].filter((e) => e.getClientRects().length > 0 && !e.closest("[hidden]"))
                .map((e) => [e.id || e.textContent, (e.closest("label") || e).getBoundingClientRect()])
                .filter(([, box]) => box.width < least || box.height < least)
                .map(([id, box]) => `${id}: ${box.width} × ${box.height}`), least);
        assert.deepEqual(small, [], `${viewport.width} × ${viewport.height}`);
        await page.close();
    }
});

// The step panel's buttons stay under the finger as the sums grow, to the goal of the
// largest grid, whose sum is the longest.
test("stepping on by Weiter moves no button of the panel", async (t) => {
    for (const viewport of [PHONE, DESK]) {
        const page = await open(t, "#grid=25x25&family=delannoy&steps=1&step=640", viewport);
        await openMenu(page);
        const buttons = () => page.evaluate(() => [...document.querySelectorAll("#steps button")]
            .map((b) => { const box = b.getBoundingClientRect(); return `${b.id} ${box.x + scrollX} ${box.y + scrollY}`; }));
        await middleOf(page, "#stepNext"); // its panel scrolled to it, as a user does
        const before = await buttons();
        for (let i = 0; i < 40 && !(await page.evaluate(() => document.getElementById("stepNext").disabled)); ++i) {
            await press(page, "#stepNext");
            assert.deepEqual(await buttons(), before, `${viewport.width} × ${viewport.height}, step ${i}`);
        }
        assert.match(await textOf(page, "#stepSum"), /^\(25, 25\): /);
        await page.close();
    }
});

// The boxes of the lattice, the count and the bar, the viewport and how far the page
// scrolls; whether the middles of the lattice and the count show them (not a panel).
function screen(page) {
    return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
        const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
        const shows = (selector) => {
            const b = box(selector);
            const top = document.elementFromPoint(b.x + b.width / 2, b.y + b.height / 2);
            return Boolean(top && top.closest(selector));
        };
        resolve({ lattice: box("#lattice"), count: box(".count"), bar: box(".bar"), width: innerWidth, height: innerHeight,
            scroll: [scrollX, scrollY], wide: document.documentElement.scrollWidth,
            shown: { lattice: shows("#lattice"), count: shows(".count") } });
    })));
}

const inside = (box, s) => box.left >= 0 && box.top >= 0 && box.right <= s.width + 0.5 && box.bottom <= s.height + 0.5;
const meets = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

test("on every screen the whole lattice and the count are on the first screen, the lattice as large as it allows", async (t) => {
    const wrong = [];
    for (const viewport of SCREENS) {
        const page = await open(t, "#grid=25x25&family=delannoy", viewport);
        const s = await screen(page);
        const least = 0.9 * Math.min(s.width, s.height - s.bar.height);
        const faults = [
            !inside(s.lattice, s) && `the lattice at ${Math.round(s.lattice.left)}, ${Math.round(s.lattice.top)} to ${Math.round(s.lattice.right)}, ${Math.round(s.lattice.bottom)}`,
            !inside(s.count, s) && `the count at ${Math.round(s.count.top)} to ${Math.round(s.count.bottom)}`,
            (s.scroll[0] !== 0 || s.scroll[1] !== 0) && `scrolled to ${s.scroll}`,
            s.wide > s.width && `${s.wide} px wide`,
            Math.min(s.lattice.width, s.lattice.height) < least && `a side of ${Math.round(s.lattice.width)} px, not ${Math.round(least)}`,
            Math.abs(s.lattice.width - s.lattice.height) > 1 && `${s.lattice.width} × ${s.lattice.height} px, not square`,
            !s.shown.lattice && "the lattice covered", !s.shown.count && "the count covered",
        ].filter(Boolean);
        if (faults.length > 0) {
            wrong.push(`${named(viewport)}: ${faults.join(", ")}`);
        }
        await page.close();
    }
    assert.deepEqual(wrong, []);
});

// Every control of the page (both panels open; a closed dialog's aside) by its middle: brought into view in its
// panel, it is what a click there hits, and it is a target of 24 or, on a touch screen,
// 44 CSS px; axe-core finds nothing serious. The bar's menu opens the panel where the
// screen has no room for it; an open panel never covers the count, and covers the
// lattice only where a 20rem column beside the lattice or 32rem of height are missing.
test("on every screen each control is reached, axe-core finds nothing serious, an open panel leaves the count and, where there is room, the lattice", async (t) => {
    const wrong = [];
    for (const viewport of SCREENS) {
        const page = await open(t, "#grid=4x3&family=delannoy&steps=1&distribution=1", viewport);
        const menu = await page.evaluate(() => document.getElementById("menu").getClientRects().length > 0);
        await openMenu(page);
        const s = await screen(page);
        const got = await page.evaluate((touch) => {
            const least = touch && matchMedia("(pointer: coarse)").matches ? 44 : 24;
            const missed = [];
            for (const control of document.querySelectorAll("button, input:not([type=file]), select")) {
                // (The menu only where the panel has no room of its own.)
                if (control.closest("[hidden], dialog:not([open])") || (control.id === "menu" && control.getClientRects().length === 0)) {
                    continue;
                }
                const target = control.closest("label") || control;
                target.scrollIntoView({ block: "nearest", inline: "nearest" });
                const box = target.getBoundingClientRect();
                const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
                if (!hit || !(hit === target || target.contains(hit))) {
                    missed.push(`${control.id || control.textContent}: ${hit ? hit.id || hit.tagName : "nothing"} there`);
                } else if (box.width < least || box.height < least) {
                    missed.push(`${control.id}: ${box.width} × ${box.height}`);
                }
            }
            const panel = document.querySelector(".controls");
            if (panel.scrollWidth > panel.clientWidth) {
                missed.push(`the panel ${panel.scrollWidth} px wide in ${panel.clientWidth}`);
            }
            const root = document.documentElement;
            if (root.scrollHeight > innerHeight || root.scrollWidth > innerWidth) {
                missed.push(`the page ${root.scrollWidth} × ${root.scrollHeight} px`);
            }
            return { missed, panel: panel.getBoundingClientRect().toJSON() };
        }, Boolean(viewport.touch));
        got.missed.push(...await violations(page));
        const room = s.width - s.lattice.right >= 20 * 16 + 8 || s.lattice.left >= 20 * 16 + 8;
        const faults = [
            ...got.missed,
            meets(got.panel, s.count) && "the panel over the count",
            meets(got.panel, s.lattice) && room && s.height >= 32 * 16 && "the panel over the lattice though there is room beside it",
        ].filter(Boolean);
        if (faults.length > 0) {
            wrong.push(`${named(viewport)}${menu ? " (menu)" : ""}: ${faults.join(", ")}`);
        }
        await page.close();
    }
    assert.deepEqual(wrong, []);
});

// By the keyboard alone: from the bar's first enabled button Tab goes through the bar, the panel (the
// menu opened by Enter where it has one) and on to the lattice, each control in the
// page's order (a group of radio buttons as its chosen one), in view and ringed while it
// has the focus (from the second on: the first has it by a script; not in WebKitGTK, where
// the focus WebDriver's Tab moves is never the keyboard's); Firefox stops at the
// scrolling panels too (the menu's, the views', the bars). Leaving the menu's panel for the lattice closes it; Esc in the
// panel closes it and gives the focus back to the menu.
test("by Tab every control in the page's order, in view and ringed; Esc closes the menu's panel", async (t) => {
    for (const viewport of [PHONE, SIDEWAYS, DESK]) {
        const page = await open(t, "#grid=4x3&family=delannoy&steps=1&distribution=1", viewport);
        const where = named(viewport);
        // The page takes the keyboard as a user gives it, by a click.
        await press(page, "#countLabel");
        const menu = await page.evaluate(() => document.getElementById("menu").getClientRects().length > 0);
        const order = await page.evaluate((menu) => [...document.querySelectorAll("button, input, select, #lattice")]
            .filter((e) => !e.disabled && !e.closest("[hidden]") && e.type !== "file" && !(e.type === "radio" && !e.checked) &&
                (e.getClientRects().length > 0 || (menu && e.closest(".controls"))))
            .map((e) => e.id || e.dataset.k), menu);
        assert.equal(order[0], "qrOpen", `${where}: Rückgängig and Wiederholen disabled on opening`);
        await page.evaluate(() => document.getElementById("qrOpen").focus());
        const seen = [];
        let rings = 0; // the focus shown by the engine's own reckoning
        while (seen.length < order.length) {
            const focused = await page.evaluate(() => {
                const e = document.activeElement;
                const target = e.closest("label") || e;
                const box = target.getBoundingClientRect();
                const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
                const style = getComputedStyle(e);
                return { id: e.id || e.dataset.k, shown: Boolean(hit && (hit === target || target.contains(hit))) || `${hit?.id || hit?.tagName} there`,
                    ringed: !e.matches(":focus-visible") || (style.outlineStyle !== "none" && parseFloat(style.outlineWidth) > 0),
                    visible: e.matches(":focus-visible") };
            });
            if (!["controls", "views", "splitBars"].includes(focused.id)) {
                seen.push(focused.id);
                assert.ok(focused.shown === true && (focused.ringed || seen.length === 1),
                    `${where}: ${focused.id} in view ${focused.shown}, ringed ${focused.ringed}`);
                rings += focused.visible ? 1 : 0;
            }
            await page.press(menu && focused.id === "menu" ? "Enter" : "Tab");
            if (menu && focused.id === "menu") {
                await page.press("Tab");
            }
        }
        assert.deepEqual(seen, order, where);
        // (WebKitGTK never takes the focus WebDriver's Tab moves for the keyboard's.)
        assert.ok(process.env.ENGINE === "webkit" || rings >= order.length - 1, `${where}: ${rings} rings shown`);
        if (menu) {
            await press(page, "#menu");
            await page.evaluate(() => document.getElementById("reset").focus());
            await page.press("Escape");
            assert.deepEqual(await page.evaluate(() => [document.activeElement.id,
                document.querySelector(".controls").getClientRects().length]), ["menu", 0], where);
        }
        await page.close();
    }
});
