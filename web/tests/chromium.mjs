// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium (or the one CHROMIUM names) under puppeteer-core, for the page's tests.
import puppeteer from "puppeteer-core";

export function launchChromium() {
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        // As root (in CI) Chromium runs only without its sandbox.
        args: ["--no-sandbox"],
    });
}
