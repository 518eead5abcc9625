// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's module, loaded in node as the page loads it, against the native
// core (web_oracle), paths walked one by one, the closed forms and a model of the history.
//     TRASSOLA_WASM=build/web/trassola.wasm TRASSOLA_ORACLE=build/tests/web/web_oracle \
//         node --test web/tests/module.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";

import { closedForm, countByWalking } from "./paths.mjs";

const FAMILIES = ["delannoy", "schroeder", "grid", "dyck"];

// A fresh instance of the module with the page's calling convention.
function loadModule() {
    const compiled = new WebAssembly.Module(readFileSync(process.env.TRASSOLA_WASM));
    const wasi = {};
    for (const { module, name } of WebAssembly.Module.imports(compiled)) {
        assert.equal(module, "wasi_snapshot_preview1", `the module imports ${module}.${name}`);
        wasi[name] = () => 52; // ENOSYS
    }
    const call = new WebAssembly.Instance(compiled, { wasi_snapshot_preview1: wasi }).exports;
    call._initialize?.();
    const text = (pointer) =>
        new TextDecoder().decode(new Uint8Array(call.memory.buffer, pointer, call.tr_text_length()));
    return {
        call,
        count: () => BigInt(text(call.tr_count())),
        fragment: () => text(call.tr_fragment()),
        scene: () => JSON.parse(text(call.tr_scene())),
        crossing: (x, y) => JSON.parse(text(call.tr_crossing(x, y))),
        load(fragment) {
            const bytes = new TextEncoder().encode(fragment);
            new Uint8Array(call.memory.buffer, call.tr_input(bytes.length), bytes.length).set(bytes);
            return call.tr_load_fragment();
        },
    };
}

// A small generator of its own, so that every run draws the same cases.
function random(seed) {
    let state = seed >>> 0;
    return (n) => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return Math.floor((state / 2 ** 32) * n);
    };
}

const bounded = (family) => family === "schroeder" || family === "dyck";

describe("counts", () => {
    const oracle = execFileSync(process.env.TRASSOLA_ORACLE, ["20261215", "300"], { encoding: "utf8", maxBuffer: 1 << 26 })
        .trim().split("\n").map((line) => JSON.parse(line));

    test("300 random grids: count, every crossing's figures and the link as the native core has them", () => {
        const m = loadModule();
        for (const grid of oracle) {
            assert.equal(m.load(grid.fragment), 0, grid.fragment);
            assert.equal(m.fragment(), grid.fragment, "the link reads back as written");
            assert.equal(m.count(), BigInt(grid.count), grid.fragment);
            const scene = m.scene();
            assert.equal(scene.count, grid.count);
            assert.equal(scene.canUndo, false, "a loaded link starts a new history");
            for (const [x, y, paths, toGoal] of grid.paths) {
                const figures = m.crossing(x, y);
                const where = `${grid.fragment} at (${x}, ${y})`;
                if (bounded(scene.family) && x < y) {
                    assert.deepEqual(figures, {}, where);
                    continue;
                }
                assert.deepEqual(figures.at, [x, y], where);
                if (!figures.blocked) {
                    assert.equal(figures.paths, paths, where);
                    assert.equal(figures.through, String(BigInt(paths) * BigInt(toGoal)), where);
                    assert.equal(figures.total, grid.count, where);
                    if (grid.count !== "0") {
                        const share = Number(BigInt(paths) * BigInt(toGoal) * 10000000n / BigInt(grid.count)) / 100000;
                        assert.ok(Math.abs(figures.share - share) < 1e-4 * Math.max(1, share), `${where}: share ${figures.share}`);
                    } else {
                        assert.equal(figures.share, undefined, where);
                    }
                    continue;
                }
                // What freeing it would add is what the count gains when it is freed.
                assert.equal(m.call.tr_toggle(x, y), 1);
                assert.equal(m.count() - BigInt(grid.count), BigInt(figures.gain), where);
                assert.equal(m.call.tr_undo(), 1);
            }
        }
    });

    test("the numbers at the crossings: from the start, on to the goal, through", () => {
        const m = loadModule();
        for (const grid of oracle.slice(0, 30)) {
            m.load(grid.fragment);
            const expected = new Map(grid.paths.map(([x, y, paths, toGoal]) =>
                [`${x}.${y}`, [BigInt(paths), BigInt(toGoal), BigInt(paths) * BigInt(toGoal)]]));
            for (const kind of [0, 1, 2]) {
                m.call.tr_numbers(1, kind);
                const numbers = m.scene().numbers;
                for (const number of numbers) {
                    const key = number.at.join(".");
                    assert.equal(BigInt(number.value), expected.get(key)[kind], `${grid.fragment} kind ${kind} at ${key}`);
                }
                const emphasized = numbers.filter((n) => n.emphasized);
                assert.ok(emphasized.every((n) => n.value === grid.count), grid.fragment);
            }
            m.call.tr_numbers(0, 0);
            assert.equal(m.scene().numbers.length, 0);
        }
    });

    test("200 small random grids: the count of paths walked one by one", () => {
        const m = loadModule();
        const draw = random(7);
        for (let i = 0; i < 200; ++i) {
            const sizeX = 1 + draw(5);
            const sizeY = 1 + draw(5);
            const family = FAMILIES[draw(4)];
            const blocked = new Set();
            for (let k = draw(6); k > 0; --k) {
                blocked.add(`${draw(sizeX + 1)}.${draw(sizeY + 1)}`);
            }
            const fragment = `grid=${sizeX}x${sizeY}&family=${family}` +
                (blocked.size ? `&blocks=${[...blocked].join(",")}` : "");
            assert.equal(m.load(fragment), 0, fragment);
            assert.equal(m.count(), countByWalking(sizeX, sizeY, family, blocked), fragment);
        }
    });

    test("open grids up to 25 × 25: the closed forms", () => {
        const m = loadModule();
        const rows = [[4, 4, "delannoy"], [25, 25, "delannoy"], [25, 1, "delannoy"], [4, 4, "schroeder"],
            [25, 25, "schroeder"], [25, 25, "grid"], [13, 20, "grid"], [4, 4, "dyck"], [25, 25, "dyck"],
            [25, 17, "dyck"], [3, 5, "dyck"]];
        for (const [sizeX, sizeY, family] of rows) {
            assert.equal(m.load(`grid=${sizeX}x${sizeY}&family=${family}`), 0);
            assert.equal(m.count(), closedForm(sizeX, sizeY, family), `${sizeX} × ${sizeY} ${family}`);
        }
    });
});

describe("links", () => {
    test("a link is read in any order and written in one", () => {
        const m = loadModule();
        const rows = [
            ["family=dyck&blocks=1.0&grid=3x2", "grid=3x2&family=dyck&blocks=1.0"],
            ["blocks=25.25,0.3&grid=2x2&family=grid", "grid=2x2&family=grid&blocks=0.3,25.25"],
            ["grid=25x1&family=schroeder", "grid=25x1&family=schroeder"],
            ["grid=01x09&family=delannoy", "grid=1x9&family=delannoy"],
        ];
        for (const [link, written] of rows) {
            assert.equal(m.load(link), 0, link);
            assert.equal(m.fragment(), written, link);
        }
    });

    test("a refused link names its reason and changes nothing, not even the history", () => {
        const m = loadModule();
        const rows = [
            ["", 1], ["grid=4x4", 1], ["family=delannoy", 1], ["grid=4x4&family=delannoy&grid=5x5", 1],
            ["grid=4x4&family=delannoy&colour=red", 1], ["grid=4x4&&family=delannoy", 1],
            ["grid=4x4&family=delannoy&", 1], ["grid4x4&family=delannoy", 1],
            ["grid=0x4&family=delannoy", 2], ["grid=26x4&family=delannoy", 2], ["grid=4x&family=delannoy", 2],
            ["grid=4x4x4&family=delannoy", 2], ["grid=+4x4&family=delannoy", 2], ["grid=004x4&family=delannoy", 2],
            ["grid=4X4&family=delannoy", 2], ["grid= 4x4&family=delannoy", 2],
            ["grid=4x4&family=Delannoy", 3], ["grid=4x4&family=", 3], ["grid=4x4&family=lattice", 3],
            ["grid=4x4&family=delannoy&blocks=", 4], ["grid=4x4&family=delannoy&blocks=2.2,2.2", 4],
            ["grid=4x4&family=delannoy&blocks=26.0", 4], ["grid=4x4&family=delannoy&blocks=2.2,", 4],
            ["grid=4x4&family=delannoy&blocks=2,2", 4], ["grid=4x4&family=delannoy&blocks=-1.2", 4],
            ["grid=4x4&family=delannoy&blocks=1.2.3", 4],
            [`grid=4x4&family=delannoy&blocks=${"1.1,".repeat(1100)}1.1`, 5],
        ];
        const before = "grid=5x3&family=schroeder&blocks=1.0,4.4";
        assert.equal(m.load(before), 0);
        assert.equal(m.call.tr_toggle(2, 1), 1);
        const fragment = m.fragment();
        for (const [link, reason] of rows) {
            assert.equal(m.load(link), reason, link.slice(0, 60));
            assert.equal(m.fragment(), fragment, link.slice(0, 60));
            assert.equal(m.scene().canUndo, true, link.slice(0, 60));
        }
        assert.equal(m.call.tr_undo(), 1);
        assert.equal(m.fragment(), before);
    });
});

// The grid as the test models it: size, family, the blocked crossings of the whole table,
// and the history of at most 1000 steps.
class GridModel {
    constructor() {
        this.state = { sizeX: 4, sizeY: 4, family: "delannoy", blocks: new Set() };
        this.undo = [];
        this.redo = [];
    }

    static link(state) {
        const blocks = [...state.blocks].map((b) => b.split(".").map(Number))
            .sort((a, b) => a[0] - b[0] || a[1] - b[1]).map((b) => b.join("."));
        return `grid=${state.sizeX}x${state.sizeY}&family=${state.family}` +
            (blocks.length ? `&blocks=${blocks.join(",")}` : "");
    }

    // Applies an edit of the state; a step of the history when it changes anything.
    edit(change) {
        const after = { ...this.state, blocks: new Set(this.state.blocks) };
        change(after);
        if (GridModel.link(after) === GridModel.link(this.state)) {
            return 0;
        }
        this.undo.push(this.state);
        if (this.undo.length > 1000) {
            this.undo.shift();
        }
        this.redo = [];
        this.state = after;
        return 1;
    }

    back(from, to) {
        if (from.length === 0) {
            return 0;
        }
        to.push(this.state);
        this.state = from.pop();
        return 1;
    }
}

describe("history", () => {
    test("edits, undo and redo follow a model of the history, up to its 1000 steps", () => {
        const m = loadModule();
        const model = new GridModel();
        const draw = random(11);
        const clamp = (v) => Math.min(25, Math.max(1, v));
        const operations = [
            () => {
                const [x, y] = [draw(28) - 1, draw(28) - 1];
                const inTable = x >= 0 && y >= 0 && x <= 25 && y <= 25;
                return [m.call.tr_toggle(x, y), inTable ? model.edit((s) => {
                    const key = `${x}.${y}`;
                    s.blocks.has(key) ? s.blocks.delete(key) : s.blocks.add(key);
                }) : 0, `toggle ${x} ${y}`];
            },
            () => {
                const [x, y] = [draw(31) - 2, draw(31) - 2];
                return [m.call.tr_set_size(x, y), model.edit((s) => { s.sizeX = clamp(x); s.sizeY = clamp(y); }), `size ${x} ${y}`];
            },
            () => {
                const family = draw(6) - 1;
                return [m.call.tr_set_family(family),
                    FAMILIES[family] ? model.edit((s) => { s.family = FAMILIES[family]; }) : 0, `family ${family}`];
            },
            () => [m.call.tr_reset(), model.edit((s) => s.blocks.clear()), "reset"],
            () => [m.call.tr_undo(), model.back(model.undo, model.redo), "undo"],
            () => [m.call.tr_redo(), model.back(model.redo, model.undo), "redo"],
        ];
        const check = (step, [result, expected, what]) => {
            assert.equal(result, expected, `step ${step}: ${what}`);
            assert.equal(m.fragment(), GridModel.link(model.state), `step ${step}: ${what}`);
            const scene = m.scene();
            assert.equal(scene.canUndo, model.undo.length > 0, `step ${step}`);
            assert.equal(scene.canRedo, model.redo.length > 0, `step ${step}`);
        };
        for (let step = 0; step < 3000; ++step) {
            // Runs of toggles and of undos fill and empty the history past its limit.
            const phase = Math.floor(step / 500) % 3;
            const pick = phase === 1 ? 0 : phase === 2 && step % 500 < 300 ? 4 + draw(2) : draw(operations.length);
            check(step, operations[pick]());
        }
        for (let step = 0; step < 1100; ++step) {
            check(step, operations[0]());
        }
        for (let step = 0; step < 1001; ++step) {
            check(step, operations[4]());
        }
        assert.equal(model.undo.length, 0);
    });
});

describe("the page's conventions", () => {
    test("each crossing is hit where the page draws it; outside the table nothing is", () => {
        const m = loadModule();
        for (const [sizeX, sizeY] of [[4, 4], [25, 25], [1, 25], [25, 2]]) {
            m.load(`grid=${sizeX}x${sizeY}&family=delannoy`);
            const { cellWidth, cellHeight } = m.scene();
            for (let x = 0; x <= sizeX; ++x) {
                for (let y = 0; y <= sizeY; ++y) {
                    const [px, py] = [(x + 1) * cellWidth, (sizeY + 1 - y) * cellHeight];
                    for (const [dx, dy] of [[0, 0], [0.4, 0], [0, -0.4], [-0.3, 0.3]]) {
                        assert.equal(m.call.tr_hit(px + dx * cellWidth, py + dy * cellHeight), x * 32 + y,
                            `${sizeX} × ${sizeY} at (${x}, ${y})`);
                    }
                }
            }
            assert.equal(m.call.tr_hit(0.2 * cellWidth, (sizeY + 1.5) * cellHeight), -1);
        }
    });

    test("a random path runs from start to goal by the family's steps around the blocks", () => {
        const m = loadModule();
        const draw = random(3);
        let drawn = 0;
        for (let i = 0; i < 60; ++i) {
            const family = FAMILIES[i % 4];
            const [sizeX, sizeY] = [1 + draw(25), 1 + draw(25)];
            const blocks = new Set(Array.from({ length: draw(40) }, () => `${draw(sizeX + 1)}.${draw(sizeY + 1)}`));
            blocks.delete("0.0");
            m.load(`grid=${sizeX}x${sizeY}&family=${family}` + (blocks.size ? `&blocks=${[...blocks].join(",")}` : ""));
            const seed = [draw(2 ** 31), draw(2 ** 31)];
            if (m.count() === 0n) {
                assert.equal(m.call.tr_random_path(...seed), 0);
                assert.equal(m.scene().paths.length, 0);
                continue;
            }
            assert.equal(m.call.tr_random_path(...seed), 1);
            const [path] = m.scene().paths;
            const points = path.points;
            drawn += 1;
            assert.deepEqual(points[0], [0, 0]);
            assert.deepEqual(points.at(-1), [sizeX, sizeY]);
            for (let k = 1; k < points.length; ++k) {
                const [dx, dy] = [points[k][0] - points[k - 1][0], points[k][1] - points[k - 1][1]];
                const diagonal = family === "delannoy" || family === "schroeder";
                assert.ok((dx === 1 && dy === 0) || (dx === 0 && dy === 1) || (diagonal && dx === 1 && dy === 1),
                    `step ${dx},${dy} in ${family}`);
                assert.ok(!blocks.has(points[k].join(".")), `through a block at ${points[k]}`);
                assert.ok(!bounded(family) || points[k][0] >= points[k][1], `above the diagonal at ${points[k]}`);
            }
            assert.equal(m.call.tr_toggle(0, 0), 1, "a change");
            assert.equal(m.scene().paths.length, 0, "a change takes the path away");
        }
        assert.ok(drawn > 20);
    });

    test("the ring steps within the grid, on or below the diagonal where the family stays there", () => {
        const m = loadModule();
        const draw = random(5);
        for (const [sizeX, sizeY, family] of [[4, 4, "delannoy"], [6, 3, "dyck"], [2, 5, "schroeder"], [1, 1, "grid"]]) {
            m.load(`grid=${sizeX}x${sizeY}&family=${family}`);
            let ring = m.scene().ring;
            assert.ok(ring[0] <= sizeX && ring[1] <= sizeY && !(bounded(family) && ring[0] < ring[1]));
            for (let k = 0; k < 200; ++k) {
                const [dx, dy] = [[1, 0], [-1, 0], [0, 1], [0, -1]][draw(4)];
                const [x, y] = [ring[0] + dx, ring[1] + dy];
                if (x >= 0 && y >= 0 && x <= sizeX && y <= sizeY && !(bounded(family) && x < y)) {
                    ring = [x, y];
                }
                assert.equal(m.call.tr_ring_step(dx, dy), ring[0] * 32 + ring[1], `${family} step ${k}`);
            }
            assert.deepEqual(m.scene().ring, ring);
            m.call.tr_ring_shown(1);
            assert.deepEqual(m.scene().rings.map((r) => r.at), [ring]);
            m.call.tr_ring_shown(0);
            assert.equal(m.scene().rings.length, 0);
        }
    });
});
