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
        assert.deepEqual(page.errors, [], "errors of the page's script");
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
