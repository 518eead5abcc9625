// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page draws things, for tests that point at them; page is anything with
// evaluate(fn, ...args) in the page (a puppeteer page, or one of engines.mjs).

// Where crossing (x, y) of the grid shown lies in the viewport, by the placement the page
// draws with: ((x + 1) · cell, (sizeY + 1 − y) · cell) of the 600 × 600 area.
export function crossingPoint(page, x, y) {
    return page.evaluate((x, y) => {
        const svg = document.getElementById("lattice");
        const sizeX = Number(document.getElementById("sizeX").value);
        const sizeY = Number(document.getElementById("sizeY").value);
        const point = svg.createSVGPoint();
        point.x = ((x + 1) * 600) / (sizeX + 2);
        point.y = ((sizeY + 1 - y) * 600) / (sizeY + 2);
        const onScreen = point.matrixTransform(svg.getScreenCTM());
        return { x: onScreen.x, y: onScreen.y };
    }, x, y);
}
