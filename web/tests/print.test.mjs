// SPDX-License-Identifier: GPL-3.0-or-later
// The packed page printed by Debian's Chromium to an A4 PDF, read back by poppler's own
// tools: pdfinfo counts the sheets, pdftotext reads the words, pdftoppm the ink and
// pdftocairo the colours of the lines.
//     TRASSOLA_PAGE=build/web/trassola.html CHROMIUM=/usr/bin/chromium \
//         node --test web/tests/print.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";

const address = pathToFileURL(process.env.TRASSOLA_PAGE).href;
const folder = mkdtempSync(join(tmpdir(), "trassola-print-"));
let browser;

before(async () => {
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
});

// The largest grid, with blocks, closed streets and two waypoints: their way leaves many
// segments unreached, grey on the screen.
const LESSON = "#grid=25x25&family=delannoy&blocks=3.3,6.2,10.10,12.4,20.7" +
    "&closed=4.4N,8.8E,15.2D&waypoints=5.3,18.14";
// Its description in each language: blocked crossings row by row, streets by their ends.
const DESCRIPTION = {
    de: "25 × 25 Quadrate, Delannoy-Wege; gesperrte Kreuzungen: (6, 2), (3, 3), (12, 4), (20, 7), " +
        "(10, 10); gesperrte Straßen: (4, 4)–(4, 5), (8, 8)–(9, 8), (15, 2)–(16, 3); " +
        "Wegpunkte: A (5, 3), B (18, 14)",
    en: "25 × 25 squares, Delannoy paths; blocked crossings: (6, 2), (3, 3), (12, 4), (20, 7), " +
        "(10, 10); closed streets: (4, 4)–(4, 5), (8, 8)–(9, 8), (15, 2)–(16, 3); " +
        "waypoints: A (5, 3), B (18, 14)",
};

const PHONE = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const LAPTOP = { width: 1280, height: 720 };

const CASES = [
    { name: "on a phone, in German", viewport: PHONE, language: "de", hidden: false },
    { name: "on a phone, in English, the answer hidden", viewport: PHONE, language: "en", hidden: true },
    { name: "at 1280 × 720, in English", viewport: LAPTOP, language: "en", hidden: false },
    { name: "at 1280 × 720, in German, the answer hidden", viewport: LAPTOP, language: "de", hidden: true },
];

const MM_PER_INCH = 25.4;
const DPI = 100;

// Text without any white space: pdftotext breaks lines wherever the sheet did.
const squeezed = (text) => text.replace(/\s+/g, "");

function poppler(tool, ...args) {
    return execFileSync(tool, args, { encoding: "utf-8", maxBuffer: 64 << 20 });
}

// The page's single sheet as grey pixels (a binary PGM from pdftoppm).
function greyPixels(pdf) {
    const stem = join(folder, "sheet");
    poppler("pdftoppm", "-gray", "-r", String(DPI), "-singlefile", pdf, stem);
    const bytes = readFileSync(`${stem}.pgm`);
    const header = bytes.toString("latin1", 0, 64).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
    assert.ok(header, "a binary PGM");
    return { width: Number(header[1]), height: Number(header[2]), data: bytes.subarray(header[0].length) };
}

// The lattice's ink: the longest run of rows each holding a dark pixel (its vertical lines
// cross every row of it; lines of text leave a gap between them), and how far the dark
// pixels of those rows reach across, in mm.
function latticeInk(sheet) {
    const dark = (x, y) => sheet.data[y * sheet.width + x] < 160;
    let best = { from: 0, to: -1 };
    let from = null;
    for (let y = 0; y <= sheet.height; ++y) {
        let inked = false;
        for (let x = 0; y < sheet.height && x < sheet.width && !inked; ++x) {
            inked = dark(x, y);
        }
        if (inked && from === null) {
            from = y;
        } else if (!inked && from !== null) {
            if (y - 1 - from > best.to - best.from) {
                best = { from, to: y - 1 };
            }
            from = null;
        }
    }
    let [left, right] = [sheet.width, -1];
    for (let y = best.from; y <= best.to; ++y) {
        for (let x = 0; x < sheet.width; ++x) {
            if (dark(x, y)) {
                left = Math.min(left, x);
                right = Math.max(right, x);
            }
        }
    }
    const mm = (pixels) => (pixels * MM_PER_INCH) / DPI;
    return { height: mm(best.to - best.from + 1), width: mm(right - left + 1) };
}

// The lightest stroke of the printed lines, as a share of white (Rec. 709 luma), from
// pdftocairo's SVG of the sheet, which styles a stroke as "stroke:rgb(r%,g%,b%)".
function lightestStroke(pdf) {
    const svg = join(folder, "sheet.svg");
    poppler("pdftocairo", "-svg", pdf, svg);
    const strokes = [...readFileSync(svg, "utf-8").matchAll(/stroke:\s*rgb\(([\d.]+)%,\s*([\d.]+)%,\s*([\d.]+)%\)/g)];
    assert.ok(strokes.length > 0, "the sheet has strokes");
    return Math.max(...strokes.map(([, r, g, b]) => (0.2126 * r + 0.7152 * g + 0.0722 * b) / 100));
}

describe("printing", () => {
    for (const row of CASES) {
        test(`one A4 sheet with the lattice, the count and the description, ${row.name}`, async (t) => {
            const page = await browser.newPage();
            t.after(() => page.close());
            await page.setViewport(row.viewport);
            await page.goto(address + (row.language === "en" ? "?lang=en" : "") + LESSON);
            await page.waitForSelector("#lattice > g", { timeout: 5000 });
            const count = await page.$eval("#count", (e) => e.textContent);
            assert.match(count, /^\d[\d.,]*$/, "the count on show");
            if (row.hidden) {
                // On a phone the choice is in the panel the bar's menu opens.
                if (await page.$eval("#menu", (menu) => menu.getClientRects().length > 0)) {
                    await page.click("#menu");
                }
                await page.click("#hideAnswer");
                assert.equal(await page.$eval("#count", (e) => e.textContent), "?");
            }
            const controls = await page.$$eval("button", (buttons) =>
                buttons.map((b) => b.textContent.trim()).filter((text) => text.length > 0));
            assert.ok(controls.length > 10, `the page's buttons: ${controls}`);

            await page.emulateMediaType("print");
            const pdf = join(folder, "sheet.pdf");
            writeFileSync(pdf, await page.pdf({ format: "A4" }));

            assert.match(poppler("pdfinfo", pdf), /^Pages:\s+1$/m, "one sheet");
            const words = squeezed(poppler("pdftotext", "-enc", "UTF-8", pdf, "-"));
            assert.ok(words.includes(squeezed(DESCRIPTION[row.language])), `the description in ${words}`);
            if (row.hidden) {
                assert.ok(words.includes("?"), `"?" for the count in ${words}`);
                assert.ok(!words.includes(squeezed(count)), `the hidden count in ${words}`);
                assert.doesNotMatch(words, /\d{4}/, "no count of paths in any form");
            } else {
                assert.ok(words.includes(squeezed(count)), `the count ${count} in ${words}`);
            }
            for (const control of controls) {
                assert.ok(!words.includes(squeezed(control)), `the control "${control}" in ${words}`);
            }

            // The printable width is 186 mm; the lattice's lines span 25 of its 27 cells.
            const ink = latticeInk(greyPixels(pdf));
            assert.ok(ink.height > 160 && ink.width > 160, `the lattice ${ink.width} × ${ink.height} mm`);
            const lightest = lightestStroke(pdf);
            assert.ok(lightest <= 0.5, `the lightest line ${lightest} of white`);
        });
    }
});
