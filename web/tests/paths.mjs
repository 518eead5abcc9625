// SPDX-License-Identifier: GPL-3.0-or-later
// Oracles for the browser edition's tests that share nothing with the program: counting by
// walking every path one at a time, and the families' closed forms.

// Steps of each family: east and north, and north-east with the diagonal ones; Schröder
// and Dyck paths never rise above the diagonal (x >= y).
function steps(family) {
    const diagonal = family === "delannoy" || family === "schroeder";
    return diagonal ? [[1, 0], [0, 1], [1, 1]] : [[1, 0], [0, 1]];
}

// The paths from (0, 0) to (sizeX, sizeY) that touch no blocked crossing (a Set of "x.y";
// the start counts whatever it says), take no closed street (streets.closed, each "x.y"
// and its step E, N or D) and pass every waypoint (streets.waypoints, each "x.y" of the
// grid other than the start and the goal), walked one by one. Small grids only: a 5 × 5
// Delannoy grid has 1683 paths.
export function countByWalking(sizeX, sizeY, family, blocked = new Set(), streets = {}) {
    const bounded = family === "schroeder" || family === "dyck";
    const open = (x, y) => x <= sizeX && y <= sizeY && !(bounded && x < y) && !blocked.has(`${x}.${y}`);
    const closed = new Set(streets.closed ?? []);
    const letter = (dx, dy) => (dx && dy ? "D" : dx ? "E" : "N");
    const waypoints = streets.waypoints ?? [];
    let count = 0n;
    const passed = new Set();
    const walk = (x, y) => {
        if (x === sizeX && y === sizeY) {
            count += waypoints.every((w) => passed.has(w)) ? 1n : 0n;
            return;
        }
        for (const [dx, dy] of steps(family)) {
            if (open(x + dx, y + dy) && !closed.has(`${x}.${y}${letter(dx, dy)}`)) {
                passed.add(`${x + dx}.${y + dy}`);
                walk(x + dx, y + dy);
                passed.delete(`${x + dx}.${y + dy}`);
            }
        }
    };
    walk(0, 0);
    return count;
}

export function binomial(n, k) {
    if (k < 0 || k > n) {
        return 0n;
    }
    let value = 1n;
    for (let i = 1n; i <= BigInt(k); i += 1n) {
        value = (value * (BigInt(n) - i + 1n)) / i;
    }
    return value;
}

// Paths of an open grid by the closed forms: binomial coefficients, Delannoy numbers
// (sum of C(X, k) C(Y, k) 2^k), ballot numbers, and for a square the large Schröder
// numbers (sum of C(n + k, n - k) Catalan(k)).
export function closedForm(sizeX, sizeY, family) {
    switch (family) {
    case "grid":
        return binomial(sizeX + sizeY, sizeX);
    case "delannoy": {
        let sum = 0n;
        for (let k = 0; k <= Math.min(sizeX, sizeY); ++k) {
            sum += binomial(sizeX, k) * binomial(sizeY, k) * 2n ** BigInt(k);
        }
        return sum;
    }
    case "dyck":
        return sizeX < sizeY ? 0n : binomial(sizeX + sizeY, sizeY) - binomial(sizeX + sizeY, sizeY - 1);
    case "schroeder": {
        if (sizeX !== sizeY) {
            throw new Error("the closed form is for squares");
        }
        let sum = 0n;
        for (let k = 0; k <= sizeX; ++k) {
            sum += binomial(sizeX + k, sizeX - k) * (binomial(2 * k, k) / BigInt(k + 1));
        }
        return sum;
    }
    }
    throw new Error(`no family ${family}`);
}

// A link's blocks, as the page writes them: "&blocks=x.y,…" column by column, or where
// shorter "&blockmap=" and the bitmap (bit x · 26 + y, each byte's highest first) in
// base64url; "" for none. blocks: "x.y" texts.
export function blocksInLink(blocks) {
    const list = [...blocks].map((b) => b.split(".").map(Number))
        .sort((a, b) => a[0] - b[0] || a[1] - b[1]).map((b) => b.join("."));
    if (list.length === 0) {
        return "";
    }
    const bits = new Array(Math.ceil(26 * 26 / 8) * 8).fill(0);
    for (const [x, y] of list.map((b) => b.split(".").map(Number))) {
        bits[x * 26 + y] = 1;
    }
    const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    let map = "";
    for (let i = 0; i < bits.length; i += 6) {
        map += digits[bits.slice(i, i + 6).concat([0, 0, 0, 0, 0, 0]).slice(0, 6).reduce((d, b) => d * 2 + b, 0)];
    }
    const joined = list.join(",");
    return map.length < joined.length ? `&blockmap=${map}` : `&blocks=${joined}`;
}
