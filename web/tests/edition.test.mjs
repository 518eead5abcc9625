// SPDX-License-Identifier: GPL-3.0-or-later
// The folder edition where schools put it, in Debian's Chromium, served by server.mjs:
// saving in a frame that allows no download, the SCORM package in a learning platform
// whose runtime is scorm-again, and the installed web app offline.
//     TRASSOLA_FOLDER=build/web/folder TRASSOLA_SCORM=build/web/trassola-scorm.zip \
//         CHROMIUM=/usr/bin/chromium node --test web/tests/edition.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import puppeteer from "puppeteer-core";

import { crossingPoint } from "./lattice.mjs";
import { certificate, serve } from "./server.mjs";

const folder = process.env.TRASSOLA_FOLDER;
const STRICT = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const DESK = { width: 1024, height: 768 };
const scratch = mkdtempSync(join(tmpdir(), "trassola-edition-"));
after(() => rmSync(scratch, { recursive: true, force: true }));

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function launch(args = []) {
    return puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), ...args] });
}

// Waits in a page or frame until its module has drawn the picture.
const drawn = (frame) => frame.waitForSelector("#lattice > g", { timeout: 5000 });

// A host page at its own address whose frame #page shows the folder edition's page with a
// suffix; the frame's sandbox attribute as given (none for undefined), the host's script
// and other pages beside it.
function host(base, suffix, { sandbox, script = "", pages = {} } = {}) {
    const attribute = sandbox === undefined ? "" : ` sandbox="${sandbox}"`;
    return server.mount({ pages: { ...pages, "host.html": `<!DOCTYPE html>
<html><head><meta charset="utf-8">${script}</head>
<body><iframe id="page" src="${base}${suffix}"${attribute} width="1000" height="700"></iframe></body></html>` } }) + "host.html";
}

// One browser and one server (over http) for saving and the platform.
let browser;
let server;
before(async () => {
    browser = await launch();
    server = await serve();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

// The frame of a page that shows the folder edition.
const edition = (page) => page.frames().find((frame) => frame.url().includes("/index.html"));

describe("saving where nothing downloads", () => {

    // What the page saves, read back from the disk where downloads are allowed, offered in
    // the dialog where they are not: the grid file's text selected, the PNG's picture.
    test("a frame without allow-downloads offers the grid file's text and the picture instead", async (t) => {
        // (Read by other origins too, for the frame without allow-same-origin.)
        const base = server.mount({ folder, policy: STRICT, crossOrigin: true });
        const lesson = "index.html#grid=5x4&family=delannoy&blocks=2.2";
        const saved = {};
        for (const [row, [name, sandbox, title]] of [
            ["no sandbox", undefined, null],
            ["sandbox without allow-downloads", "allow-scripts allow-same-origin", "Herunterladen nicht möglich"],
            // An opaque origin: whether it may download, no script can tell.
            ["sandbox without allow-same-origin", "allow-scripts", "Herunterladen vielleicht nicht möglich"],
        ].entries()) {
            const downloads = join(scratch, `downloads-${row}`);
            mkdirSync(downloads);
            const session = await browser.target().createCDPSession();
            await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
            const page = await browser.newPage();
            t.after(() => page.isClosed() || page.close());
            await page.setViewport(DESK);
            await page.goto(host(base, lesson, { sandbox }));
            await pause(200);
            const frame = edition(page);
            await drawn(frame);
            await frame.click("#saveGrid");
            if (title === null) {
                for (const until = Date.now() + 5000; !readdirSync(downloads, { withFileTypes: true })
                    .some((entry) => entry.name.endsWith(".trassola")) && Date.now() < until;) {
                    await pause(50);
                }
                const file = readdirSync(downloads).find((entry) => entry.endsWith(".trassola"));
                saved.grid = readFileSync(join(downloads, file), "utf8");
                await frame.click("#downloadPng");
                for (const until = Date.now() + 5000; !readdirSync(downloads).some((entry) => entry.endsWith(".png"))
                    && Date.now() < until;) {
                    await pause(50);
                }
                saved.png = readFileSync(join(downloads, readdirSync(downloads).find((entry) => entry.endsWith(".png"))));
                assert.equal(await frame.$("#copyDialog"), null, `${name}: no dialog`);
                await page.close();
                continue;
            }
            await frame.waitForSelector("#copyDialog[open]", { timeout: 3000 });
            const offered = await frame.evaluate(() => {
                const text = document.getElementById("copyText");
                return { title: document.getElementById("copyTitle").textContent, text: text.value,
                    selected: [text.selectionStart, text.selectionEnd], focused: document.activeElement === text,
                    why: document.getElementById("copyWhy").textContent };
            });
            assert.equal(offered.title, title, name);
            assert.equal(offered.text, saved.grid, `${name}: the file's text`);
            assert.deepEqual(offered.selected, [0, saved.grid.length], `${name}: all of it selected`);
            assert.ok(offered.focused, `${name}: the text has the focus`);
            assert.match(offered.why, /„[^“]*_5x4\.trassola“/, name);
            await frame.click("#copyClose");
            await frame.click("#downloadPng");
            await frame.waitForSelector("#copyDialog[open] canvas:not([hidden])", { timeout: 3000 });
            // The picture shown is the PNG's, pixel for pixel.
            const differing = await frame.evaluate((png) => {
                const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
                return createImageBitmap(new Blob([bytes], { type: "image/png" })).then((bitmap) => {
                    const shown = document.querySelector("#copyDialog canvas");
                    const expected = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
                    expected.drawImage(bitmap, 0, 0);
                    if (shown.width !== bitmap.width || shown.height !== bitmap.height) {
                        return `${shown.width} × ${shown.height}`;
                    }
                    const a = shown.getContext("2d").getImageData(0, 0, shown.width, shown.height).data;
                    const b = expected.getImageData(0, 0, bitmap.width, bitmap.height).data;
                    return a.filter((value, i) => value !== b[i]).length;
                });
            }, saved.png.toString("base64"));
            assert.equal(differing, 0, `${name}: the picture's differing bytes`);
            assert.deepEqual(readdirSync(downloads, { withFileTypes: true }).filter((entry) => entry.isFile())
                .map((entry) => entry.name), [], `${name}: nothing downloaded`);
            await page.close();
        }
    });
});

// The PNG is painted item by item, not drawn from the SVG as an image, which a policy that
// allows images only from the page's own files refuses: the same pixels as the SVG drawn
// by the browser (in the single file, which allows images from data: addresses), for
// lessons with every kind of item.
test("the PNG painted item by item is the SVG as the browser draws it", async (t) => {
    const page = await browser.newPage();
    t.after(() => page.close());
    for (const [lesson, clicks] of [["#grid=4x4&family=delannoy&blocks=2.2", []],
        ["#grid=7x5&family=schroeder&blocks=2.2,3.1&closed=1.0E,2.2D&waypoints=3.1&numbers=1",
            ["#random", "#stepping", "#stepNext"]],
        ["?lang=en#grid=25x25&family=dyck&blocks=3.3,10.12", ["#random"]]]) {
        await page.goto(pathToFileURL(process.env.TRASSOLA_PAGE).href + lesson);
        await drawn(page);
        for (const control of clicks) {
            await page.click(control);
        }
        // (A new lesson by its fragment is no new document: the last lesson's picture goes.)
        await page.evaluate(() => {
            window.png = undefined;
            const original = URL.createObjectURL;
            URL.createObjectURL = (blob) => {
                window.png = blob;
                return original(blob);
            };
        });
        await page.click("#downloadPng");
        await page.waitForFunction(() => window.png !== undefined);
        const compared = await page.evaluate(async () => {
            const side = 1200;
            const draw = async (source) => {
                const image = new Image();
                image.src = source;
                await image.decode();
                const context = new OffscreenCanvas(side, side).getContext("2d");
                context.drawImage(image, 0, 0, side, side);
                return context.getImageData(0, 0, side, side).data;
            };
            const svg = document.getElementById("lattice");
            const copy = svg.cloneNode(true);
            copy.setAttribute("width", "600");
            copy.setAttribute("height", "600");
            const white = document.createElementNS("http://www.w3.org/2000/svg", "rect");
            white.setAttribute("width", "600");
            white.setAttribute("height", "600");
            white.setAttribute("fill", "#ffffff");
            copy.insertBefore(white, copy.firstChild);
            const drawnSvg = await draw("data:image/svg+xml;base64," +
                btoa(unescape(encodeURIComponent(new XMLSerializer().serializeToString(copy)))));
            const painted = await draw(URL.createObjectURL(window.png));
            let differing = 0;
            for (let i = 0; i < painted.length; i += 4) {
                differing += [0, 1, 2].some((c) => Math.abs(painted[i + c] - drawnSvg[i + c]) > 24) ? 1 : 0;
            }
            return { differing, items: svg.querySelectorAll("*").length, texts: svg.querySelectorAll("text").length };
        });
        assert.ok(compared.items > 5, `${lesson}: ${compared.items} items`);
        // (Edges may round apart by a shade; a missing or misplaced item differs by far more.)
        assert.ok(compared.differing <= 20, `${lesson}: ${compared.differing} pixels differ`);
    }
});

// A learning platform's launch: a host page on the server whose window.API is scorm-again's
// Scorm12API, the package's page in its frame at the launch address the manifest gives.
describe("the SCORM package in a learning platform", () => {
    // (The package exports no path to its scripts for pages: they are read from its folder.)
    const runtime = readFileSync(new URL("../node_modules/scorm-again/dist/scorm12.min.js", import.meta.url));

    // The package unpacked by python's zipfile (as a platform unpacks it) and its launch
    // address, the resource's href with the item's parameters.
    function unpack(zip) {
        const into = mkdtempSync(join(scratch, "scorm-"));
        execFileSync("python3", ["-m", "zipfile", "-e", zip, into]);
        const manifest = readFileSync(join(into, "imsmanifest.xml"), "utf8");
        const href = manifest.match(/<resource [^>]*href="([^"]*)"/)[1];
        const parameters = manifest.match(/<item [^>]*parameters="([^"]*)"/)?.[1] ?? "";
        const launchData = manifest.match(/<adlcp:datafromlms>([^<]*)</)?.[1] ?? "";
        const entity = (text) => text.replace(/&amp;/g, "&");
        return { folder: into, launch: href + entity(parameters), launchData: entity(launchData) };
    }

    // The platform's runtime, its calls logged in order, the data it starts with loaded.
    function platform(data) {
        return `<script src="scorm12.min.js"></script>
<script>
window.calls = [];
window.API = new Scorm12API({ logLevel: 5 });
API.loadFromJSON(${JSON.stringify(data)});
for (const call of ["LMSInitialize", "LMSSetValue", "LMSCommit", "LMSFinish"]) {
    API.on(call, (element, value) => calls.push(call === "LMSSetValue" ? call + " " + element + " " + value : call));
}
</script>`;
    }

    const withoutTime = (calls) => calls.map((call) => call.replace(/(session_time) .*/, "$1"));

    for (const [name, lesson, from] of [
        ["the launch address's fragment", "grid=2x2&family=delannoy", "parameters"],
        ["cmi.launch_data", "grid=3x2&family=delannoy", "launch_data"],
    ]) {
        test(`the activity opens the lesson of ${name}, reports incomplete, then completed, and finishes`, async (t) => {
            const zip = join(scratch, `${from}.zip`);
            execFileSync("python3", [fileURLToPath(new URL("../scorm.py", import.meta.url)), "--folder", folder,
                "--out", zip, "--lesson", lesson]);
            const unpacked = unpack(zip);
            assert.equal(unpacked.launchData, lesson);
            const base = server.mount({ folder: unpacked.folder, policy: STRICT });
            const launch = from === "parameters" ? unpacked.launch : unpacked.launch.replace(/#.*/, "");
            const data = { cmi: { core: { student_id: "s1", student_name: "Muster, Anna" },
                launch_data: from === "launch_data" ? unpacked.launchData : "" } };
            const address = host(base, launch, { script: platform(data), pages: { "scorm12.min.js": runtime } });
            const page = await browser.newPage();
            t.after(() => page.close());
            await page.setViewport(DESK);
            await page.goto(address);
            await pause(200);
            const frame = edition(page);
            await drawn(frame);
            const count = () => frame.evaluate(() => document.getElementById("count").textContent);
            const calls = () => page.evaluate(() => window.calls);
            assert.equal(await count(), from === "parameters" ? "13" : "25", "the lesson's count");
            assert.equal(await page.evaluate(() => API.cmi.core.lesson_status), "incomplete");
            assert.deepEqual(await calls(), ["LMSInitialize", "LMSSetValue cmi.core.lesson_status incomplete", "LMSCommit"]);
            // The student blocks a crossing: the activity is done.
            const at = await crossingPoint(frame, 1, 1);
            const box = await (await page.$("#page")).boundingBox();
            await page.mouse.click(box.x + at.x, box.y + at.y);
            assert.notEqual(await count(), from === "parameters" ? "13" : "25");
            assert.equal(await page.evaluate(() => API.cmi.core.lesson_status), "completed");
            await page.evaluate(() => { document.getElementById("page").src = "about:blank"; });
            await page.waitForFunction(() => window.calls.includes("LMSFinish"), { timeout: 3000 });
            assert.deepEqual(withoutTime(await calls()), ["LMSInitialize", "LMSSetValue cmi.core.lesson_status incomplete",
                "LMSCommit", "LMSSetValue cmi.core.lesson_status completed", "LMSCommit",
                "LMSSetValue cmi.core.session_time", "LMSCommit", "LMSFinish"]);
            // (Write only to the activity: its value as the runtime was given it.)
            const time = (await calls()).find((call) => call.includes("session_time")).split(" ")[2];
            assert.match(time, /^\d{4}:\d{2}:\d{2}(\.\d{1,2})?$/);
            assert.equal(await page.evaluate(() => API.isTerminated()), true);
        });
    }

    // A launch whose status is kept already, or one to browse or review the activity (the
    // platform keeps no status of it): the student works, and nothing is reported.
    for (const [name, core] of [["a second launch of a completed activity", { lesson_status: "completed" }],
        ["a launch to browse", { lesson_mode: "browse" }], ["a launch to review", { lesson_mode: "review" }]]) {
        test(`${name} reports nothing new`, async (t) => {
            const unpacked = unpack(process.env.TRASSOLA_SCORM);
            const base = server.mount({ folder: unpacked.folder, policy: STRICT });
            const address = host(base, unpacked.launch, { script: platform({ cmi: { core } }),
                pages: { "scorm12.min.js": runtime } });
            const page = await browser.newPage();
            t.after(() => page.close());
            await page.goto(address);
            await pause(200);
            const frame = edition(page);
            await drawn(frame);
            assert.equal(await frame.evaluate(() => document.getElementById("count").textContent), "321");
            await frame.evaluate(() => document.getElementById("random").click());
            assert.deepEqual(await page.evaluate(() => window.calls), ["LMSInitialize"]);
            assert.deepEqual(await page.evaluate(() => [API.cmi.core.lesson_status, API.cmi.core.lesson_mode]),
                [core.lesson_status ?? "not attempted", core.lesson_mode ?? "normal"]);
        });
    }
});

// Outside a platform there is no API: the page asks for its own files only, reports to no
// one and keeps nothing in the browser.
test("outside a learning platform nothing is stored or sent", async (t) => {
    const base = server.mount({ folder, policy: STRICT });
    const page = await browser.newPage();
    t.after(() => page.close());
    const requested = [];
    page.on("request", (request) => requested.push(`${request.method()} ${request.url()}`));
    await page.goto(base + "index.html#grid=3x3&family=delannoy");
    await drawn(page);
    await page.click("#random");
    await page.click("#numbers");
    await pause(300);
    // (The icon is asked for by the tab and by the manifest.)
    assert.deepEqual([...new Set(requested.map((request) => request.replace(base, "").replace(/#.*/, "")))].sort(),
        ["GET index.html", "GET style.css", "GET texts.json", "GET trassola.js", "GET trassola.wasm",
            "GET manifest.webmanifest", "GET icon.svg"].sort());
    assert.deepEqual(await page.evaluate(async () => [localStorage.length, sessionStorage.length, document.cookie,
        (await indexedDB.databases()).length, (await caches.keys()).length]), [0, 0, "", 0, 0]);
});

describe("installed", () => {
    // Over https with a certificate made now, which the browser is told to accept.
    // (On a server that gives the folder's own address no index, as many do.)
    test("after the first load over https the page opens and counts with the server gone", async (t) => {
        const made = certificate(scratch);
        const secure = await serve({ https: made });
        const base = secure.mount({ folder, policy: STRICT, index: false });
        const accepting = await launch([`--ignore-certificate-errors-spki-list=${made.spki}`]);
        t.after(async () => {
            await accepting.close();
            await secure.close();
        });
        const page = await accepting.newPage();
        await page.setViewport(DESK);
        await page.goto(base + "index.html");
        await drawn(page);
        await page.evaluate(() => navigator.serviceWorker.ready);
        const session = await page.createCDPSession();
        const installable = await session.send("Page.getInstallabilityErrors");
        assert.deepEqual(installable.installabilityErrors, [], "why the browser would not install it");
        await secure.close();
        for (const suffix of ["index.html#grid=4x4&family=delannoy", "index.html?lang=en"]) {
            await page.goto(base + suffix);
            await drawn(page);
            assert.equal(await page.evaluate(() => document.getElementById("count").textContent), "321", suffix);
        }
        const at = await crossingPoint(page, 2, 2);
        await page.mouse.click(at.x, at.y);
        assert.equal(await page.evaluate(() => document.getElementById("count").textContent), "152");
        assert.equal(await page.evaluate(() => document.getElementById("countLabel").textContent), "Possible paths");
    });

    test("from the disk the folder says it needs a server, and the single file keeps no worker", async (t) => {
        const page = await browser.newPage();
        t.after(() => page.close());
        await page.goto(pathToFileURL(join(folder, "index.html")).href);
        await page.waitForFunction(() => !document.getElementById("needsServer").hidden, { timeout: 5000 });
        assert.match(await page.evaluate(() => document.getElementById("needsServer").textContent), /trassola\.html/);
        await page.goto(pathToFileURL(process.env.TRASSOLA_PAGE).href);
        await drawn(page);
        assert.equal(await page.evaluate(() => Boolean(navigator.serviceWorker?.controller)), false);
        const workers = browser.targets().filter((target) => target.type() === "service_worker");
        assert.deepEqual(workers.map((target) => target.url()), []);
    });
});
