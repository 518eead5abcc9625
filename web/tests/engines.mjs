// SPDX-License-Identifier: GPL-3.0-or-later
// One driver over three browser engines, so that a test of the page is written once and
// runs in each: Chromium and Firefox through puppeteer-core (Firefox over WebDriver BiDi),
// WebKitGTK through selenium-webdriver, WebKitWebDriver and MiniBrowser on an Xvfb of its
// own. The executables come from the environment, Debian's paths by default:
//     CHROMIUM, FIREFOX, WEBKIT_DRIVER, MINIBROWSER, XVFB
//
//     const engine = await launch("webkit");
//     const page = await engine.open(address, { width: 360, height: 640, touch: true });
//     (scale: 2 gives Chromium and Firefox a device pixel ratio of 2, as a 200 % zoom
//     does; WebKit's frame keeps the screen's)
//     await page.evaluate((a, b) => a + b, 1, 2);  // 3
//     await page.tap(100, 200);                    // CSS px of the viewport
//     await page.press("z", ["Control"]);
//     await page.close();
//     await engine.close();
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import puppeteer from "puppeteer-core";
import { Builder, Key } from "selenium-webdriver";
import remote from "selenium-webdriver/remote/index.js";

export const ENGINES = ["chromium", "firefox", "webkit"];

// The executables an engine needs, by the variable that names each, with Debian's paths.
export function executables(name) {
    const from = (variable, fallback) => process.env[variable] || fallback;
    switch (name) {
    case "chromium": return { CHROMIUM: from("CHROMIUM", "/usr/bin/chromium") };
    case "firefox": return { FIREFOX: from("FIREFOX", "/usr/bin/firefox-esr") };
    case "webkit": return {
        WEBKIT_DRIVER: from("WEBKIT_DRIVER", "/usr/bin/WebKitWebDriver"),
        MINIBROWSER: from("MINIBROWSER", "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"),
        XVFB: from("XVFB", "/usr/bin/Xvfb"),
    };
    default: throw new Error(`no engine "${name}" (${ENGINES.join(", ")})`);
    }
}

export async function launch(name) {
    const tools = executables(name);
    return name === "webkit" ? WebKitEngine.launch(tools) : PuppeteerEngine.launch(name, tools);
}

// The screens a class meets: phones upright and on their side, tablets, laptops and
// Chromebook windows, a desktop screen, and a 1280 × 720 laptop at 200 % zoom.
export const SCREENS = [
    { width: 360, height: 640, touch: true }, { width: 390, height: 844, touch: true },
    { width: 640, height: 360, touch: true }, { width: 844, height: 390, touch: true },
    { width: 768, height: 1024, touch: true }, { width: 1024, height: 694, touch: true },
    { width: 1280, height: 609 }, { width: 1280, height: 720 }, { width: 1366, height: 657 },
    { width: 1920, height: 1080 }, { width: 640, height: 360, scale: 2 },
];
export const named = (viewport) => `${viewport.width} × ${viewport.height}${viewport.scale ? ` at ${viewport.scale * 100} %` : ""}`;

// The page at address once its module has drawn the picture; closed after the test t, which
// fails on an error of the page's script.
export async function openDrawn(engine, t, address, viewport) {
    const page = await engine.open(address, viewport);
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

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---------------------------------------------------------------------------------------
// Chromium and Firefox. A touch viewport gets real touch pointers (pointerType "touch").

class PuppeteerEngine {
    static async launch(name, tools) {
        const options = name === "chromium"
            // As root Chromium runs only without its sandbox.
            ? { executablePath: tools.CHROMIUM, args: process.getuid?.() === 0 ? ["--no-sandbox"] : [] }
            : { browser: "firefox", executablePath: tools.FIREFOX };
        return new PuppeteerEngine(name, await puppeteer.launch(options));
    }

    constructor(name, browser) {
        this.name = name;
        this.browser = browser;
    }

    async open(address, viewport) {
        const page = await this.browser.newPage();
        const errors = [];
        page.on("pageerror", (error) => errors.push(error.message));
        await page.setViewport({ width: viewport.width, height: viewport.height, deviceScaleFactor: viewport.scale ?? 1,
            isMobile: Boolean(viewport.touch), hasTouch: Boolean(viewport.touch) });
        await page.goto(address);
        return new PuppeteerPage(page, viewport, errors, this.name);
    }

    async close() {
        await this.browser.close();
    }
}

class PuppeteerPage {
    constructor(page, viewport, errors, engine) {
        this.page = page;
        this.viewport = viewport;
        this.uncaught = errors;
        this.engine = engine;
        this.touch = Boolean(viewport.touch); // whether tap() touches, rather than clicks
    }

    evaluate(fn, ...args) {
        return this.page.evaluate(fn, ...args);
    }

    // The messages of the page's uncaught errors so far.
    async errors() {
        return [...this.uncaught];
    }

    // A tap on a touch viewport, else a click; held that long (ms) before the lift.
    async tap(x, y, { hold = 0 } = {}) {
        if (this.viewport.touch) {
            await this.page.touchscreen.touchStart(x, y);
            if (hold > 0) {
                await pause(hold);
            }
            await this.page.touchscreen.touchEnd();
        } else {
            await this.click(x, y, { hold });
        }
    }

    // A mouse click, with the modifier keys held (["Shift"], ["Control"] …).
    async click(x, y, { hold = 0, modifiers = [] } = {}) {
        for (const modifier of modifiers) {
            await this.page.keyboard.down(modifier);
        }
        await this.page.mouse.move(x, y);
        await this.page.mouse.down();
        if (hold > 0) {
            await pause(hold);
        }
        await this.page.mouse.up();
        for (const modifier of [...modifiers].reverse()) {
            await this.page.keyboard.up(modifier);
        }
    }

    async hover(x, y) {
        await this.page.mouse.move(x, y);
    }

    // A key (puppeteer's names: "a", "Enter", "ArrowUp", "Space" …) with modifiers held.
    async press(key, modifiers = []) {
        for (const modifier of modifiers) {
            await this.page.keyboard.down(modifier);
        }
        await this.page.keyboard.press(key);
        for (const modifier of [...modifiers].reverse()) {
            await this.page.keyboard.up(modifier);
        }
    }

    // The accessible name of the first element matching selector; null where the engine
    // gives no accessibility tree to the driver (Firefox over BiDi).
    async accessibleName(selector) {
        if (this.engine !== "chromium") {
            return null;
        }
        const node = await this.page.accessibility.snapshot({ root: await this.page.$(selector) });
        return node ? node.name : "";
    }

    // The viewport as PNG bytes.
    async screenshot() {
        return Buffer.from(await this.page.screenshot());
    }

    // (Again, it does nothing.)
    async close() {
        if (!this.page.isClosed()) {
            await this.page.close();
        }
    }
}

// ---------------------------------------------------------------------------------------
// WebKitGTK. MiniBrowser's window does not get narrower than its toolbar (some 447 CSS
// px), so every page lies in an iframe of exactly the viewport's size at the top left of a
// host page, and everything happens inside that frame: its media queries, vh and
// innerWidth are the viewport's. Pointing is by mouse: WebKitGTK's WebDriver has no touch.

const KEYS = {
    Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT, Meta: Key.META,
    Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE,
    Space: Key.SPACE, " ": Key.SPACE, Home: Key.HOME, End: Key.END,
    PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
    ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
};

function webDriverKey(key) {
    if (KEYS[key]) {
        return KEYS[key];
    }
    if ([...key].length !== 1) {
        throw new Error(`no WebDriver key for "${key}"`);
    }
    return key;
}

// An X server of its own on a display it finds free (-displayfd), for MiniBrowser.
function startXvfb(executable) {
    return new Promise((resolve, reject) => {
        const server = spawn(executable, ["-displayfd", "3", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
            { stdio: ["ignore", "ignore", "pipe", "pipe"] });
        let number = "";
        let complaint = "";
        server.stderr.on("data", (data) => { complaint += data; });
        server.stdio[3].on("data", (data) => {
            number += data;
            if (number.includes("\n")) {
                resolve({ server, display: `:${number.trim()}` });
            }
        });
        server.on("error", reject);
        server.on("exit", (code) => reject(new Error(`Xvfb ended (${code}): ${complaint.trim()}`)));
    });
}

class WebKitEngine {
    static async launch(tools) {
        const { server, display } = await startXvfb(tools.XVFB);
        try {
            // This machine's name may resolve to an address that is not reachable: the
            // driver listens on, and is asked at, the loopback address.
            const service = new remote.DriverService.Builder(tools.WEBKIT_DRIVER)
                .addArguments("--host=127.0.0.1").setHostname("127.0.0.1")
                .setEnvironment({ ...process.env, DISPLAY: display }).build();
            const url = await service.start();
            const driver = await new Builder().usingServer(url).withCapabilities({
                browserName: "MiniBrowser",
                "webkitgtk:browserOptions": { binary: tools.MINIBROWSER, args: ["--automation"] },
            }).build();
            return new WebKitEngine(server, service, driver);
        } catch (error) {
            server.kill();
            throw error;
        }
    }

    constructor(server, service, driver) {
        this.name = "webkit";
        this.server = server;
        this.service = service;
        this.driver = driver;
        this.folder = mkdtempSync(join(tmpdir(), "trassola-webkit-"));
        this.opened = null;
    }

    // One page at a time: the window shows a host page whose frame holds the page.
    async open(address, viewport) {
        if (this.opened) {
            throw new Error("WebKit shows one page at a time: close the other first");
        }
        const host = join(this.folder, "host.html");
        const attribute = address.replace(/&/g, "&amp;").replace(/"/g, "&quot;");
        writeFileSync(host, `<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
html, body { margin: 0; overflow: hidden; }
iframe { display: block; border: 0; width: ${viewport.width}px; height: ${viewport.height}px; }
</style></head><body><iframe id="page" src="${attribute}"></iframe></body></html>
`);
        // The window larger than the frame, its toolbar above the view.
        await this.driver.manage().window().setRect({ x: 0, y: 0,
            width: Math.max(viewport.width + 40, 500), height: viewport.height + 120 });
        await this.driver.switchTo().defaultContent();
        // (The host's load waits for its frame's.)
        await this.driver.get(pathToFileURL(host).href);
        const frame = await this.driver.findElement({ css: "#page" });
        await this.driver.switchTo().frame(frame);
        this.opened = new WebKitPage(this, frame, viewport);
        // WebKit's driver reports no errors of the page: the page keeps those after its load.
        await this.opened.evaluate(() => {
            window.uncaught = [];
            window.addEventListener("error", (event) => window.uncaught.push(event.message));
            window.addEventListener("unhandledrejection", (event) => window.uncaught.push(String(event.reason)));
        });
        return this.opened;
    }

    async close() {
        try {
            await this.driver.quit();
        } finally {
            await this.service.kill();
            this.server.kill();
            rmSync(this.folder, { recursive: true, force: true });
        }
    }
}

class WebKitPage {
    constructor(engine, frame, viewport) {
        this.engine = engine;
        this.driver = engine.driver;
        this.frame = frame;
        this.viewport = viewport;
        this.touch = false;
    }

    // WebKitWebDriver now and then answers a script's result, under load, with "Could not
    // parse script result" (seen once in some dozen full runs); the script is run again,
    // twice at the most. The tests' functions read the page, or make a change whose repeat
    // does no harm (a link set again, one more step on to the last).
    async evaluate(fn, ...args) {
        for (let attempt = 1; ; ++attempt) {
            try {
                return await this.driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
            } catch (error) {
                if (attempt === 3 || !String(error.message).includes("Could not parse script result")) {
                    throw error;
                }
            }
        }
    }

    // The messages of the page's uncaught errors since it loaded (up to its close).
    async errors() {
        return this.engine.opened === this ? this.evaluate(() => window.uncaught) : this.uncaught;
    }

    // The frame fills the viewport from its top left corner, so the frame's CSS px and
    // the window's are the same.
    pointer() {
        return this.driver.actions({ async: true });
    }

    // (At once: selenium's moves take 100 ms unless told.)
    at(actions, x, y) {
        return actions.move({ x: Math.round(x), y: Math.round(y), origin: "viewport", duration: 0 });
    }

    // By mouse, as WebKitGTK's driver points.
    async tap(x, y, { hold = 0 } = {}) {
        await this.click(x, y, { hold });
    }

    async click(x, y, { hold = 0, modifiers = [] } = {}) {
        let actions = this.pointer();
        for (const modifier of modifiers) {
            actions = actions.keyDown(webDriverKey(modifier));
        }
        actions = this.at(actions, x, y).press();
        if (hold > 0) {
            actions = actions.pause(hold);
        }
        actions = actions.release();
        for (const modifier of [...modifiers].reverse()) {
            actions = actions.keyUp(webDriverKey(modifier));
        }
        await actions.perform();
    }

    async hover(x, y) {
        await this.at(this.pointer(), x, y).perform();
    }

    async press(key, modifiers = []) {
        let actions = this.pointer();
        for (const modifier of modifiers) {
            actions = actions.keyDown(webDriverKey(modifier));
        }
        actions = actions.keyDown(webDriverKey(key)).keyUp(webDriverKey(key));
        for (const modifier of [...modifiers].reverse()) {
            actions = actions.keyUp(webDriverKey(modifier));
        }
        await actions.perform();
    }

    async accessibleName(selector) {
        return (await this.driver.findElement({ css: selector })).getAccessibleName();
    }

    // The frame, that is the viewport, as PNG bytes.
    async screenshot() {
        await this.driver.switchTo().defaultContent();
        try {
            return Buffer.from(await this.frame.takeScreenshot(), "base64");
        } finally {
            await this.driver.switchTo().frame(this.frame);
        }
    }

    async close() {
        if (this.engine.opened === this) {
            this.uncaught = await this.errors();
            this.engine.opened = null;
            await this.driver.switchTo().defaultContent();
            await this.driver.get("about:blank");
        }
    }
}
