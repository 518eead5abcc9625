// SPDX-License-Identifier: GPL-3.0-or-later
// "Link als QR-Code" on the packed page in the engine ENGINE names (see engines.mjs): the
// code in the dialog, from a screenshot read by zbarimg (Debian's zbar-tools, an
// independent reader), is the page's address with the lesson after "#", as large as the
// viewport allows; the dialog is modal, named, closed by Esc and by its button, and gives
// the focus back.
//     TRASSOLA_PAGE=build/web/trassola.html ENGINE=firefox ZBARIMG=/usr/bin/zbarimg \
//         node --test web/tests/qr.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launch, openDrawn } from "./engines.mjs";

const address = pathToFileURL(process.env.TRASSOLA_PAGE).href;
const PHONE = { width: 360, height: 640, touch: true };
const DESK = { width: 1024, height: 768 };
let engine;
let folder;

before(async () => {
    engine = await launch(process.env.ENGINE);
    folder = mkdtempSync(join(tmpdir(), "trassola-qr-"));
});

after(async () => {
    await engine?.close();
    rmSync(folder, { recursive: true, force: true });
});

function open(t, suffix, viewport) {
    return openDrawn(engine, t, address + suffix, viewport);
}

// What zbarimg reads in the viewport, "" for nothing. A busy machine may take a screenshot
// before the opened dialog is painted, so an empty reading is taken again, a few times.
async function readBack(page) {
    const file = join(folder, "viewport.png");
    for (let attempt = 0; attempt < 5; ++attempt) {
        writeFileSync(file, await page.screenshot());
        try {
            return execFileSync(process.env.ZBARIMG || "zbarimg", ["--quiet", "--raw", "--nodbus", file],
                { encoding: "utf8" }).replace(/\n$/, "");
        } catch (error) {
            // zbarimg exits with 4 where it finds no code
        }
        await new Promise((done) => setTimeout(done, 200));
    }
    return "";
}

// The button reached and pressed by the keyboard, as a teacher at the projector would. The
// page takes the keyboard first as a user gives it, by a click (a frame in WebKit keeps
// focus() from working before).
async function openDialog(page) {
    const title = await page.evaluate(() => {
        const box = document.getElementById("title").getBoundingClientRect();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    });
    await page.click(title.x, title.y);
    await page.evaluate(() => document.getElementById("qrOpen").focus());
    await page.press("Enter");
    return page.evaluate(() => document.getElementById("qrDialog").open);
}

const state = (page) => page.evaluate(() => ({
    open: document.getElementById("qrDialog").open,
    focused: document.activeElement?.id,
    link: document.getElementById("qrLink").textContent,
    address: location.href,
    side: document.getElementById("qrCode").getBoundingClientRect().width,
}));

// A small lesson, and the 25 × 25 grid with a block at every third crossing (its link some
// 200 characters, version 10 or more).
const many = Array.from({ length: 225 }, (_, i) => `${(i * 3) % 26}.${Math.floor(i * 3 / 26)}`)
    .filter((c) => c !== "0.0").join(",");
const lessons = [["a small lesson", "#grid=5x4&family=schroeder&blocks=1.1"],
    ["a 25 × 25 grid with many blocks", `#grid=25x25&family=delannoy&blocks=${many}`]];

for (const viewport of [DESK, PHONE]) {
    for (const [name, suffix] of lessons) {
        test(`${viewport.width} × ${viewport.height}, ${name}: the code reads as the page's address; Esc closes`, async (t) => {
            const page = await open(t, suffix, viewport);
            assert.equal(await openDialog(page), true, "the dialog opens");
            const shown = await state(page);
            assert.equal(shown.focused, "qrClose", "the focus in the dialog");
            assert.ok(shown.address.startsWith(`${address}#grid=`), shown.address);
            assert.equal(shown.link, shown.address, "the link written out");
            assert.ok(shown.side >= 0.75 * Math.min(viewport.width, viewport.height),
                `the code ${shown.side} px in ${viewport.width} × ${viewport.height}`);
            assert.equal(await readBack(page), shown.address);
            const named = await page.accessibleName("#qrDialog");
            assert.ok(named === null || named === "Link als QR-Code", `the dialog's name: ${named}`);
            await page.press("Escape");
            const closed = await state(page);
            assert.equal(closed.open, false, "Esc closes it");
            assert.equal(closed.focused, "qrOpen", "the focus back on the button");
        });
    }
}

test("the dialog's button closes it; in English it is named so", async (t) => {
    const page = await open(t, "?lang=en#grid=3x3&family=grid", DESK);
    assert.equal(await openDialog(page), true);
    const texts = await page.evaluate(() => [document.getElementById("qrTitle").textContent,
        document.getElementById("qrClose").textContent, document.getElementById("qrOpen").textContent]);
    assert.deepEqual(texts, ["Link as QR code", "Close", "Link as QR code"]);
    assert.equal(await readBack(page), `${address}?lang=en#grid=3x3&family=grid`);
    await page.press("Enter"); // the close button has the focus
    assert.deepEqual((({ open, focused }) => ({ open, focused }))(await state(page)), { open: false, focused: "qrOpen" });
});

test("a link too long for a QR code shows the reason, with its length and the most, and no code", async (t) => {
    const page = await open(t, `?${"a".repeat(2400)}#grid=2x2&family=grid`, DESK);
    assert.equal(await openDialog(page), true);
    const shown = await page.evaluate(() => ({ code: document.getElementById("qrCode").hidden,
        refusal: document.getElementById("qrRefusal").textContent, length: location.href.length }));
    assert.deepEqual(shown, { code: true, length: shown.length,
        refusal: `Der Link ist mit ${shown.length.toLocaleString("de")} Zeichen zu lang für einen QR-Code; höchstens 2.331 passen hinein.` });
    assert.equal(await readBack(page), "");
});
