// SPDX-License-Identifier: GPL-3.0-or-later
// The module's QR code of the lesson's link (tr_qr) against the desktop's: the same
// library, Debian's qrcodegen 1.8.0, compiled from its source into the module and linked
// as libqrcodegencpp by web_oracle, gives the same modules for the same link.
//     TRASSOLA_WASM=build/web/trassola.wasm TRASSOLA_ORACLE=build/tests/web/web_oracle \
//         node --test web/tests/qrmodule.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { describe, test } from "node:test";

import { instantiate } from "./wasm.mjs";

// A fresh instance of the module, called as the page calls it.
function loadModule() {
    const { exports, text, input } = instantiate();
    return {
        // A link opened as the page opens one at its start: 0, or the refusal's name.
        load(fragment) {
            input(fragment);
            return JSON.parse(text(exports.tr_open_link(1))).refusal ?? 0;
        },
        fragment: () => text(exports.tr_link()),
        // The lesson's link on the page at address as a QR code (PageLesson::Qr).
        qr(address) {
            input(address);
            return JSON.parse(text(exports.tr_qr()));
        },
    };
}

describe("the link as a QR code", () => {
    // The modules of the module's answer, row by row as web_oracle writes them.
    const rows = (code) => {
        const bits = Array.from({ length: code.side }, () => Array(code.side).fill("0"));
        for (const [x, y, length] of code.runs) {
            assert.ok(length > 0 && x + length <= code.side, `run ${[x, y, length]}`);
            bits[y].fill("1", x, x + length);
        }
        return bits.map((row) => row.join(""));
    };

    test("40 random lessons on addresses up to some 1,000 characters: the desktop's modules", () => {
        const oracle = execFileSync(process.env.TRASSOLA_ORACLE, ["qr", "20261231", "40"], { encoding: "utf8", maxBuffer: 1 << 26 })
            .trim().split("\n").map((line) => JSON.parse(line));
        const m = loadModule();
        const versions = new Set();
        for (const { address, fragment, rows: expected } of oracle) {
            assert.equal(m.load(fragment), 0, fragment);
            const code = m.qr(`${address}#grid=1x1`);
            assert.equal(code.link, `${address}#${fragment}`, "the page's own fragment makes way for the lesson");
            assert.equal(code.refusal, undefined, code.link);
            assert.deepEqual(rows(code), expected, code.link);
            assert.equal(code.side, 17 + 4 * code.version + 8);
            versions.add(code.version);
        }
        assert.ok(Math.max(...versions) >= 30 && Math.min(...versions) <= 10, `versions ${[...versions]}`);
    });

    test("a link longer than version 40 holds is refused, with its length and the most", () => {
        const m = loadModule();
        const fragment = m.fragment();
        const fits = `https://s.example/${"a".repeat(2331 - 18 - 1 - fragment.length)}`;
        assert.equal(m.qr(fits).version, 40, "the longest link that fits");
        const answer = m.qr(`${fits}b`);
        assert.deepEqual({ ...answer, link: undefined }, { link: undefined, refusal: "linkTooLong", bytes: 2332, most: 2331 });
    });
});
