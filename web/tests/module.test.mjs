// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's module, loaded in node as the page loads it, against the native
// core (web_oracle), paths walked one by one, the closed forms and a model of the history.
//     TRASSOLA_WASM=build/web/trassola.wasm TRASSOLA_ORACLE=build/tests/web/web_oracle \
//         node --test web/tests/module.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";

import { blocksInLink, closedForm, countByWalking } from "./paths.mjs";

const FAMILIES = ["delannoy", "schroeder", "grid", "dyck"];

// The refusals by name, in the order of the core's gridfile::Refusal (the native oracle
// prints them by number).
const REFUSALS = ["None", "TooLarge", "NotUtf8", "Damaged", "NotGridFile", "NoVersion", "UnknownVersion",
    "UnknownEntry", "EntryTwice", "EntryMissing", "BadSize", "BadFamily", "BlockedNotList", "CrossingOutside",
    "CrossingTwice", "BadView", "BadPath", "StreetsNotList", "BadStreet", "StreetOutside", "StreetTwice",
    "WaypointsNotList", "WaypointOutside", "WaypointTwice", "BadName", "NameTwice", "TooManyNames", "BadTask"];

// A fresh instance of the module, called as the page calls it (requests and answers as
// JSON, see web/module/pagelesson.h). For the tables below, each edit also as a call that
// answers 1 for a change and 0 for none, and the keyboard's ring kept here as the page
// keeps it (it goes to a crossing toggled or marked in the grid).
function loadModule() {
    const compiled = new WebAssembly.Module(readFileSync(process.env.TRASSOLA_WASM));
    const wasi = {};
    for (const { module, name } of WebAssembly.Module.imports(compiled)) {
        assert.equal(module, "wasi_snapshot_preview1", `the module imports ${module}.${name}`);
        wasi[name] = () => 52; // ENOSYS
    }
    const exports = new WebAssembly.Instance(compiled, { wasi_snapshot_preview1: wasi }).exports;
    exports._initialize?.();
    const text = (pointer) =>
        new TextDecoder().decode(new Uint8Array(exports.memory.buffer, pointer, exports.tr_text_length()));
    const json = (pointer) => JSON.parse(text(pointer));
    // The pointer first: making room may grow the memory, which detaches its old buffer.
    const input = (bytes) => {
        const data = typeof bytes === "string" ? new TextEncoder().encode(bytes) : bytes;
        const pointer = exports.tr_input(data.length);
        new Uint8Array(exports.memory.buffer, pointer, data.length).set(data);
    };
    let ring = { x: 0, y: 0 };
    let ringShown = false;
    let lastRefusal = {};
    const view = () => (ringShown ? json(exports.tr_view(1, ring.x, ring.y)) : json(exports.tr_view(0, 0, 0)));
    const edit = (request) => {
        input(JSON.stringify(request));
        const answer = json(exports.tr_edit());
        assert.equal(answer.error, undefined, JSON.stringify(request));
        return answer.changed ? 1 : 0;
    };
    const at = (x, y, request) => {
        const changed = edit(request);
        const shown = view();
        if (changed && x <= shown.sizeX && y <= shown.sizeY) {
            ring = { x, y };
        }
        return changed;
    };
    const set = (field, value) => edit({ edit: "set", field, value });
    const code = (c) => (c ? c[0] * 32 + c[1] : -1);
    const statistics = ["diagonals", "turns", "peaks"];
    const m = {
        call: {
            tr_toggle: (x, y) => at(x, y, { edit: "toggle", at: [x, y] }),
            tr_toggle_street: (x, y, step) => edit({ edit: "street", from: [x, y], step: "END"[step] }),
            tr_toggle_waypoint: (x, y) => at(x, y, { edit: "waypoint", at: [x, y] }),
            tr_set_size: (x, y) => edit({ edit: "size", x, y }),
            tr_set_family: (family) => (FAMILIES[family] ? edit({ edit: "family", family: FAMILIES[family] }) : 0),
            tr_reset: () => edit({ edit: "reset" }),
            tr_undo: () => edit({ edit: "undo" }),
            tr_redo: () => edit({ edit: "redo" }),
            tr_random_path: (low, high) => edit({ edit: "randomPath", seed: `${low}.${high}` }),
            tr_numbers: (shown, kind) => {
                set("numberKind", kind);
                set("numbers", shown);
            },
            tr_steps: (shown) => set("steps", shown),
            tr_step_to: (index) => set("step", Math.max(0, Math.min(index, 675))),
            tr_language: (english) => exports.tr_language(english),
            tr_answer_hidden: (hidden) => set("hideAnswer", hidden),
            tr_hit: (px, py) => code(json(exports.tr_hit(px, py)).at),
            tr_street_hit: (px, py) => {
                const street = json(exports.tr_street_hit(px, py)).street;
                return street ? code(street.from) + 1024 * "END".indexOf(street.step) : -1;
            },
            tr_ring: () => {
                ring = json(exports.tr_ring(ring.x, ring.y, 0, 0)).at;
                ring = { x: ring[0], y: ring[1] };
                return code([ring.x, ring.y]);
            },
            tr_ring_step: (dx, dy) => {
                const moved = json(exports.tr_ring(ring.x, ring.y, dx, dy)).at;
                ring = { x: moved[0], y: moved[1] };
                return code(moved);
            },
            tr_ring_shown: (shown) => { ringShown = shown !== 0; },
            tr_ring_street: (dx, dy) => {
                m.call.tr_ring();
                return edit({ edit: "street", from: [ring.x, ring.y], toward: [dx, dy] });
            },
            tr_distribution_path: (statistic, k) => {
                set("statistic", statistic);
                return edit({ edit: "barPath", k });
            },
        },
        count: () => BigInt(view().count),
        fragment: () => text(exports.tr_link()),
        view,
        scene: () => {
            m.call.tr_ring(); // within the grid, as the page keeps it
            const shown = view();
            return { ...shown.scene, count: shown.count, countText: shown.countText,
                canUndo: shown.undo !== null, canRedo: shown.redo !== null, ring: [ring.x, ring.y] };
        },
        crossing: (x, y) => json(exports.tr_crossing(x, y)),
        // A link opened as the page opens one at its start: 0, or the refusal's name.
        load(fragment) {
            input(fragment);
            const answer = json(exports.tr_open_link(1));
            lastRefusal = answer;
            return answer.refusal ? answer.refusal : 0;
        },
        // A link opened on the open page, as one step: the module's answer.
        openOnPage(fragment) {
            input(fragment);
            return json(exports.tr_open_link(0));
        },
        file: () => text(exports.tr_file()),
        // A grid file's bytes (a text, or a Uint8Array) opened: 0, or the refusal's number.
        open(file) {
            input(file);
            const answer = json(exports.tr_open_file());
            lastRefusal = answer;
            return answer.refusal ? REFUSALS.indexOf(answer.refusal) : 0;
        },
        refusal: () => lastRefusal,
        step: () => json(exports.tr_step()),
        distribution: (statistic) => {
            set("statistic", statistic);
            const split = json(exports.tr_distribution());
            return { ...split, statistic: statistics.indexOf(split.statistic),
                offered: split.offered.map((s) => statistics.indexOf(s)) };
        },
    };
    return m;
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
            assert.equal(m.file(), grid.file, "the grid file as the native core writes it");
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

    test("step by step: one step a crossing in the count's order, each the sum of its summands", () => {
        const m = loadModule();
        for (const grid of oracle.slice(0, 40)) {
            assert.equal(m.load(grid.fragment), 0);
            m.call.tr_steps(1);
            const paths = new Map(grid.paths.map(([x, y, p]) => [`${x},${y}`, p]));
            const scene0 = m.scene();
            const inFamily = grid.paths.filter(([x, y]) => !bounded(scene0.family) || x >= y).length;
            const first = m.step();
            assert.equal(first.total, inFamily, grid.fragment);
            assert.deepEqual([first.index, first.at, first.start], [0, [0, 0], true]);
            const seen = new Set();
            for (let i = 0; i < first.total; ++i) {
                m.call.tr_step_to(i);
                const step = m.step();
                const where = `${grid.fragment} step ${i} at (${step.at})`;
                assert.equal(step.index, i);
                assert.equal(step.value, step.blocked ? "0" : paths.get(String(step.at)), where);
                if (!step.start && !step.blocked) {
                    assert.equal(step.values.reduce((a, v) => a + BigInt(v), 0n), BigInt(step.value), where);
                }
                // Every summand was filled before.
                const scene = m.scene();
                for (const stroke of scene.strokes) {
                    assert.ok(seen.has(String(stroke.a)), `${where}: summand ${stroke.a} not yet filled`);
                }
                assert.equal(scene.strokes.length, step.values.length, where);
                assert.equal(scene.highlights.length, step.values.length + 1, where);
                seen.add(String(step.at));
            }
            const last = m.step();
            if (String(last.at) === `${scene0.sizeX},${scene0.sizeY}`) {
                assert.equal(last.value, grid.count, "the last step is the goal's count");
                assert.equal(last.goal, true);
            } else {
                assert.ok(bounded(scene0.family) && scene0.sizeX < scene0.sizeY, `${grid.fragment}: the goal lies above the diagonal`);
            }
            m.call.tr_step_to(10000);
            assert.equal(m.step().index, first.total - 1, "clamped");
            assert.equal(m.call.tr_toggle(0, 0), 1);
            assert.equal(m.step().index, 0, "a change starts again");
            assert.equal(m.call.tr_undo(), 1);
            assert.equal(m.step().index, first.total - 1, "undone, the step last seen");
            m.call.tr_steps(0);
            assert.deepEqual(m.step(), {});
            assert.equal(m.scene().strokes.length, 0);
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

    // Grouped as the language's Intl.NumberFormat writes them; shortened to two digits
    // rounded half up and a superscript power of ten from 1000 on.
    test("the texts of counts in the page's language: grouped, and shortened", () => {
        const m = loadModule();
        const superscript = "⁰¹²³⁴⁵⁶⁷⁸⁹";
        for (const [english, locale, short] of [[0, "de", /^(\d),(\d) · 10([⁰¹²³⁴⁵⁶⁷⁸⁹]+)$/],
            [1, "en", /^(\d)\.(\d) × 10([⁰¹²³⁴⁵⁶⁷⁸⁹]+)$/]]) {
            const written = (value) => new Intl.NumberFormat(locale).format(BigInt(value));
            m.call.tr_language(english);
            for (const fragment of ["grid=25x25&family=delannoy", "grid=13x9&family=schroeder&blocks=3.1,6.4"]) {
                assert.equal(m.load(fragment), 0);
                m.call.tr_numbers(1, 2);
                const scene = m.scene();
                assert.equal(scene.countText, written(scene.count));
                for (const n of scene.numbers) {
                    assert.equal(n.text, written(n.value));
                    if (BigInt(n.value) < 1000n) {
                        assert.equal(n.short, n.text);
                        continue;
                    }
                    const [, first, second, power] = short.exec(n.short) ?? assert.fail(n.short);
                    const exponent = BigInt([...power].reduce((e, c) => e * 10 + superscript.indexOf(c), 0));
                    const unit = 10n ** (exponent - 1n);
                    const leading = BigInt(first + second);
                    assert.ok(2n * BigInt(n.value) >= (2n * leading - 1n) * unit &&
                        2n * BigInt(n.value) < (2n * leading + 1n) * unit, `${n.value}: ${n.short}`);
                }
                const figures = m.crossing(scene.sizeX, scene.sizeY);
                assert.deepEqual([figures.pathsText, figures.throughText, figures.totalText],
                    [figures.paths, figures.through, figures.total].map(written));
                m.call.tr_steps(1);
                m.call.tr_step_to(10000);
                const step = m.step();
                assert.deepEqual(step.valueTexts, step.values.map(written));
                assert.equal(step.valueText, written(step.value));
                m.call.tr_steps(0);
            }
        }
        m.call.tr_language(0);
    });

    // Every text the module hands out with the answer hidden, searched for every count of
    // 1000 and more that the grid has (the paths to each crossing and through it, the
    // count), in digits and grouped in either language: none may occur. (Texts, not the
    // JSON's numbers: those are places and shares, and a count travels as a text.) The
    // same search finds the count once the answer is shown again.
    test("with the answer hidden, no text the module hands out holds a count", () => {
        const m = loadModule();
        const grids = oracle.filter((grid) => BigInt(grid.count) >= 10000n).slice(0, 25);
        assert.ok(grids.length >= 10);
        const texts = (value, into) => {
            if (typeof value === "string") {
                into.push(value);
            } else if (value && typeof value === "object") {
                Object.values(value).forEach((v) => texts(v, into));
            }
            return into;
        };
        const everything = () => {
            const all = [m.scene(), m.fragment()];
            m.call.tr_numbers(1, 2);
            all.push(m.scene());
            for (let x = 0; x <= 25; ++x) {
                for (let y = 0; y <= 25; ++y) {
                    all.push(m.crossing(x, y));
                }
            }
            m.call.tr_steps(1);
            for (let i = 0, total = m.step().total; i < total; ++i) {
                m.call.tr_step_to(i);
                all.push(m.step(), m.scene());
            }
            m.call.tr_steps(0);
            all.push(...[0, 1, 2].map((statistic) => m.distribution(statistic)));
            m.call.tr_numbers(0, 0);
            return texts(all, []).filter((t) => !/^#[0-9a-f]{6}$/.test(t)).join("\n");
        };
        const written = (value) => [String(value), new Intl.NumberFormat("de").format(value), new Intl.NumberFormat("en").format(value)];
        const holds = (all, form) => new RegExp(`(?<!\\d)${form.replace(/[.,]/g, "\\$&")}(?!\\d)`).test(all);
        for (const grid of grids) {
            assert.equal(m.load(grid.fragment), 0);
            const counts = new Set([BigInt(grid.count)]);
            for (const [, , paths, toGoal] of grid.paths) {
                counts.add(BigInt(paths));
                counts.add(BigInt(paths) * BigInt(toGoal));
            }
            const large = [...counts].filter((c) => c >= 1000n);
            for (const english of [0, 1]) {
                m.call.tr_language(english);
                m.call.tr_answer_hidden(1);
                const hidden = everything();
                for (const value of large) {
                    for (const form of written(value)) {
                        assert.ok(!holds(hidden, form), `${grid.fragment}: ${form} while hidden`);
                    }
                }
                m.call.tr_answer_hidden(0);
                assert.ok(holds(everything(), written(BigInt(grid.count))[1 + english]), `${grid.fragment}: the count shown again`);
            }
        }
        m.call.tr_language(0);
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
            ["waypoints=3.1,1.0&closed=2.2D,0.0N,25.0N,0.25E,2.2E&grid=4x4&family=delannoy&blocks=3.3",
                "grid=4x4&family=delannoy&blocks=3.3&closed=0.0N,0.25E,2.2E,2.2D,25.0N&waypoints=1.0,3.1"],
            ["grid=2x2&family=grid&waypoints=0.0,25.25", "grid=2x2&family=grid&waypoints=0.0,25.25"],
        ];
        for (const [link, written] of rows) {
            assert.equal(m.load(link), 0, link);
            assert.equal(m.fragment(), written, link);
        }
    });

    // Each by the reason of the one list a link and a file share.
    test("a refused link names its reason and changes nothing, not even the history", () => {
        const m = loadModule();
        const rows = [
            ["", "Damaged"], ["grid=4x4", "EntryMissing"], ["family=delannoy", "EntryMissing"],
            ["grid=4x4&family=delannoy&grid=5x5", "EntryTwice"], ["grid=4x4&family=delannoy&colour=red", "UnknownEntry"],
            ["grid=4x4&&family=delannoy", "Damaged"], ["grid=4x4&family=delannoy&", "Damaged"],
            ["grid4x4&family=delannoy", "Damaged"],
            ["grid=0x4&family=delannoy", "BadSize"], ["grid=26x4&family=delannoy", "BadSize"],
            ["grid=4x&family=delannoy", "BadSize"], ["grid=4x4x4&family=delannoy", "BadSize"],
            ["grid=+4x4&family=delannoy", "BadSize"], ["grid=4X4&family=delannoy", "BadSize"],
            ["grid= 4x4&family=delannoy", "BadSize"],
            ["grid=4x4&family=Delannoy", "BadFamily"], ["grid=4x4&family=", "BadFamily"],
            ["grid=4x4&family=lattice", "BadFamily"],
            ["grid=4x4&family=delannoy&blocks=2.2,2.2", "CrossingTwice"],
            ["grid=4x4&family=delannoy&blocks=26.0", "CrossingOutside"],
            ["grid=4x4&family=delannoy&blocks=2.2,", "CrossingOutside"],
            ["grid=4x4&family=delannoy&blocks=2,2", "CrossingOutside"],
            ["grid=4x4&family=delannoy&blocks=-1.2", "CrossingOutside"],
            ["grid=4x4&family=delannoy&blocks=1.2.3", "CrossingOutside"],
            [`grid=4x4&family=delannoy&blocks=${"1.1,".repeat(1100)}1.1`, "TooLarge"],
            ["grid=4x4&family=delannoy&closed=1.1", "BadStreet"], ["grid=4x4&family=delannoy&closed=1.1S", "BadStreet"],
            ["grid=4x4&family=delannoy&closed=1.1e", "BadStreet"], ["grid=4x4&family=delannoy&closed=1.1EN", "BadStreet"],
            ["grid=4x4&family=delannoy&closed=E1.1", "BadStreet"],
            ["grid=4x4&family=delannoy&closed=25.3E", "StreetOutside"], ["grid=4x4&family=delannoy&closed=3.25N", "StreetOutside"],
            ["grid=4x4&family=delannoy&closed=24.25D", "StreetOutside"], ["grid=4x4&family=delannoy&closed=26.0N", "StreetOutside"],
            ["grid=4x4&family=delannoy&closed=1.1E,1.1N,1.1E", "StreetTwice"],
            ["grid=4x4&family=delannoy&closed=1.1E,", "BadStreet"],
            ["grid=4x4&family=delannoy&closed=-1.1E", "BadStreet"], ["grid=4x4&family=delannoy&closed=1.1.E", "BadStreet"],
            ["grid=4x4&family=delannoy&closed=1.1E&closed=2.2E", "EntryTwice"],
            ["grid=4x4&family=delannoy&waypoints=2.2,2.2", "WaypointTwice"],
            ["grid=4x4&family=delannoy&waypoints=26.0", "WaypointOutside"],
            ["grid=4x4&family=delannoy&waypoints=2.2E", "WaypointOutside"],
            ["grid=4x4&family=delannoy&waypoints=1.1&waypoints=2.2", "EntryTwice"],
            [`grid=4x4&family=delannoy&closed=${"1.1E,".repeat(2800)}1.1E`, "TooLarge"],
            [`grid=4x4&family=delannoy&waypoints=${"1.1,".repeat(1100)}1.1`, "TooLarge"],
            ["grid=4x4&family=delannoy&numbers=2", "BadView"], ["grid=4x4&family=delannoy&statistic=bars", "BadView"],
            ["grid=4x4&family=delannoy&path=9999", "BadPath"], ["grid=4x4&family=delannoy&task=%FF", "NotUtf8"],
        ];
        const before = "grid=5x3&family=schroeder&blocks=1.0,4.4";
        assert.equal(m.load(before), 0);
        assert.equal(m.call.tr_toggle(2, 1), 1);
        const fragment = m.fragment();
        for (const [link, reason] of rows) {
            const json = m.openOnPage(link);
            assert.equal(json.refusal, reason, link.slice(0, 60));
            assert.equal(m.fragment(), fragment, link.slice(0, 60));
            assert.equal(m.scene().canUndo, true, link.slice(0, 60));
        }
        assert.equal(m.call.tr_undo(), 1);
        assert.equal(m.fragment(), before);
    });
});

describe("grid files", () => {
    const FILE = (entries) => `{"format": "trassola-grid", "version": 2, "size": [4, 4], "family": "delannoy", "blocked": []${entries}}`;
    const VIEW = '"view": {"numbers": false, "numberKind": "start", "remainders": false, "modulus": 2, "heat": false, "bottleneck": false, "hideAnswer": false, "squareCells": false, "coordinates": false, "signs": false, "path": ""}';
    const FOUR = (closed, waypoints) => FILE(`, "closed": ${closed}, "waypoints": ${waypoints}, ${VIEW}`).replace('"version": 2', '"version": 4');

    test("mutated files read as the native reader reads them: the same refusal or the same grid", () => {
        const m = loadModule();
        const lines = execFileSync(process.env.TRASSOLA_ORACLE, ["files", "20261216", "3000"], { encoding: "utf8", maxBuffer: 1 << 26 })
            .trim().split("\n").map((line) => JSON.parse(line));
        const kinds = new Set();
        for (const native of lines) {
            const before = m.fragment();
            const refusal = m.open(Buffer.from(native.bytes, "hex"));
            assert.equal(refusal, native.refusal, native.bytes);
            kinds.add(refusal);
            if (refusal === 0) {
                assert.equal(m.fragment(), native.fragment);
                assert.equal(m.call.tr_undo(), before !== native.fragment ? 1 : 0, "opening is one undoable step");
                assert.equal(m.fragment(), before);
            } else {
                const details = m.refusal();
                assert.deepEqual([details.at, details.name], [native.at, native.name], native.bytes);
                assert.equal(m.fragment(), before, "a refused file changes nothing");
            }
        }
        assert.ok(kinds.size >= 6 && kinds.has(0), `the mutations reach many answers: ${[...kinds]}`);
        const withStreets = lines.filter((l) => l.refusal === 0 && /closed=|waypoints=/.test(l.fragment)).length;
        assert.ok(withStreets > 0, `version 4 files with closed streets or waypoints read: ${withStreets}`);
        assert.ok([17, 18, 19, 21, 22].some((r) => kinds.has(r)), `version 4's own refusals reached: ${[...kinds]}`);
    });

    test("each refusal with its details; files of either version open", () => {
        const m = loadModule();
        const rows = [
            [FILE(""), 0, {}],
            [FILE("").replace('"version": 2', '"version": 1').replace("delannoy", "schroeder"), 0, {}],
            [FILE("").replace("[4, 4]", "[4.0, 25]"), 0, {}],
            ["\ufeff" + FILE(""), 0, {}],
            [" ".repeat(1024 * 1024 + 1), 1, {}],
            [FILE("").replace("trassola-grid", "trassola-grid\u00ff").replace("\u00ff", "\\u00ff"), 4, {}],
            ["[1, 2]", 4, {}],
            ['{"format": "trassola-grid", "version": "2"}', 5, {}],
            ['{"format": "trassola-grid", "version": 6}', 6, { first: 6, second: 5 }],
            [FOUR('[[1, 2, "D"]]', "[[3, 1]]"), 0, {}],
            [FOUR("[]", "[]").replace(', "waypoints": []', ""), 9, { name: "waypoints" }],
            [FOUR("[]", "[]").replace('"version": 4', '"version": 3'), 7, { name: "closed" }],
            [FOUR("{}", "[]"), 17, {}],
            [FOUR('[[1, 1, "E"], [1, 1, "W"]]', "[]"), 18, { first: 2 }],
            [FOUR('[[25, 1, "E"]]', "[]"), 19, { first: 1 }],
            [FOUR('[[1, 1, "D"], [1, 1, "D"]]', "[]"), 20, { first: 1, second: 1, name: "D" }],
            [FOUR("[]", '"none"'), 21, {}],
            [FOUR("[]", "[[0, 0], [2.5, 1]]"), 22, { first: 2 }],
            [FOUR("[]", "[[0, 0], [0, 0]]"), 23, { first: 0, second: 0 }],
            [FILE(', "view": {}').replace('"version": 2', '"version": 3'), 15, { name: "numbers" }],
            [FILE(', "view": {"numbers": false, "numberKind": "start", "remainders": false, "modulus": 2, "heat": false, "bottleneck": false, "hideAnswer": false, "squareCells": false, "coordinates": false, "signs": false, "path": "DDNN"}').replace('"version": 2', '"version": 3'), 16, { first: 4 }],
            [FILE(', "view": {"numbers": false, "numberKind": "start", "remainders": false, "modulus": 2, "heat": false, "bottleneck": false, "hideAnswer": false, "squareCells": false, "coordinates": false, "signs": false, "path": "DDNEEN"}').replace('"version": 2', '"version": 3'), 0, {}],
            [FILE(', "colour": "red"'), 7, { name: "colour" }],
            [FILE(', "\\ufeffsize": [5, 5]'), 7, { name: "\\uFEFFsize" }],
            [FILE(', "size": [4, 4]'), 8, { name: "size" }],
            ['{"format": "trassola-grid", "version": 2, "size": [4, 4], "blocked": []}', 9, { name: "family" }],
            [FILE("").replace("[4, 4]", "[26, 4]"), 10, {}],
            [FILE("").replace("[4, 4]", "[1e309, 4]"), 3, {}],
            [FILE("").replace('"version": 2', '"version": 1').replace("delannoy", "dyck"), 11, { first: 1 }],
            [FILE("").replace("delannoy", "catalan"), 11, { first: 2 }],
            [FILE("").replace('"blocked": []', '"blocked": {}'), 12, {}],
            [FILE("").replace('"blocked": []', '"blocked": [[1, 1], [26, 0]]'), 13, { first: 2 }],
            [FILE("").replace('"blocked": []', '"blocked": [[3, 1], [3, 1]]'), 14, { first: 3, second: 1 }],
            ['{"format": "trassola-grid", "version": 2', 3, { at: 41 }],
        ];
        for (const [file, refusal, details] of rows) {
            const bytes = new TextEncoder().encode(file);
            assert.equal(m.open(bytes), refusal, file.slice(0, 80));
            if (refusal !== 0) {
                const said = m.refusal();
                for (const [key, value] of Object.entries(details)) {
                    assert.equal(said[key], value, `${file.slice(0, 80)}: ${key}`);
                }
            }
        }
        // Not UTF-8: one byte that no UTF-8 text holds.
        const broken = new TextEncoder().encode(FILE(""));
        broken[20] = 0xff;
        assert.equal(m.open(broken), 2);
    });

    test("a file the page writes opens to the same grid, and writes the documented form", () => {
        const m = loadModule();
        assert.equal(m.load("grid=6x3&family=dyck&blocks=2.1,20.20"), 0);
        const written = m.file();
        assert.deepEqual(JSON.parse(written), { format: "trassola-grid", version: 3, size: [6, 3], family: "dyck", blocked: [[2, 1], [20, 20]],
            view: { numbers: false, numberKind: "start", remainders: false, modulus: 2, heat: false, bottleneck: false, hideAnswer: false, squareCells: false, coordinates: false, signs: false, path: "" } });
        assert.equal(m.load("grid=4x4&family=delannoy"), 0);
        assert.equal(m.open(written), 0);
        assert.equal(m.fragment(), "grid=6x3&family=dyck&blocks=2.1,20.20");
        // Closed streets and waypoints: version 4, and back to the same grid.
        const link = "grid=6x3&family=dyck&blocks=2.1&closed=3.0N,4.1D&waypoints=5.2,20.20";
        assert.equal(m.load(link), 0);
        const four = JSON.parse(m.file());
        assert.equal(four.version, 4);
        assert.deepEqual([four.closed, four.waypoints], [[[3, 0, "N"], [4, 1, "D"]], [[5, 2], [20, 20]]]);
        assert.equal(m.load("grid=4x4&family=delannoy"), 0);
        assert.equal(m.open(JSON.stringify(four)), 0);
        assert.equal(m.fragment(), link);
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
        return `grid=${state.sizeX}x${state.sizeY}&family=${state.family}` + blocksInLink(blocks);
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
    test("closed streets and waypoints: a bar on each closed street of the grid, the waypoints lettered in path order, Reset clears both", () => {
        const m = loadModule();
        assert.equal(m.load("grid=4x3&family=schroeder&closed=1.0E,0.0D,2.0N,1.1N,20.20E&waypoints=3.1,1.0,25.25,4.3"), 0);
        const scene = m.scene();
        // (1, 1)–(1, 2) lies above the diagonal, the goal is no waypoint that counts, (20, 20)
        // and (25, 25) lie outside the grid.
        assert.deepEqual(scene.bars.map((b) => [b.a, b.b, b.colour]),
            [[[0, 0], [1, 1], "#ff0000"], [[1, 0], [2, 0], "#ff0000"], [[2, 0], [2, 1], "#ff0000"]]);
        assert.deepEqual(scene.waypoints, [{ at: [1, 0], letter: "A" }, { at: [3, 1], letter: "B" }]);
        for (const bar of scene.bars) {
            assert.ok(scene.segments.some((s) => String([s.a, s.b, s.colour]) === String([bar.a, bar.b, bar.colour])),
                "the closed street's segment is red too");
        }
        const count = countByWalking(4, 3, "schroeder", new Set(), { closed: ["1.0E", "0.0D", "2.0N", "1.1N"], waypoints: ["1.0", "3.1"] });
        assert.ok(count > 0n);
        assert.equal(m.count(), count);
        assert.equal(m.call.tr_reset(), 1);
        assert.deepEqual([m.scene().bars, m.scene().waypoints], [[], []]);
        assert.equal(m.fragment(), "grid=4x3&family=schroeder");
        assert.equal(m.call.tr_undo(), 1);
        assert.equal(m.fragment(), "grid=4x3&family=schroeder&closed=0.0D,1.0E,1.1N,2.0N,20.20E&waypoints=1.0,3.1,4.3,25.25");
    });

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

    test("streets are hit at their middles, closed, opened and counted; waypoints set by pointing and the ring's streets by direction", () => {
        const m = loadModule();
        const letters = ["E", "N", "D"];
        const stepOf = { E: [1, 0], N: [0, 1], D: [1, 1] };
        for (const [family, sizeX, sizeY] of [["delannoy", 4, 3], ["schroeder", 4, 4], ["grid", 3, 5], ["dyck", 5, 5], ["delannoy", 25, 25]]) {
            m.load(`grid=${sizeX}x${sizeY}&family=${family}`);
            const { cellWidth, cellHeight } = m.scene();
            const pixel = (x, y) => [(x + 1) * cellWidth, (sizeY + 1 - y) * cellHeight];
            const below = family === "schroeder" || family === "dyck";
            const held = (x, y) => x >= 0 && y >= 0 && x <= sizeX && y <= sizeY && !(below && x < y);
            const drawn = (x, y, letter) => {
                const [dx, dy] = stepOf[letter];
                return held(x, y) && held(x + dx, y + dy) && (letter !== "D" || family === "delannoy" || family === "schroeder");
            };
            // Every street's middle hits it where it is drawn, nothing where it is not; a
            // crossing hits no street.
            for (let x = -1; x <= sizeX; ++x) {
                for (let y = -1; y <= sizeY; ++y) {
                    for (const letter of letters) {
                        const [dx, dy] = stepOf[letter];
                        const [ax, ay] = pixel(x, y);
                        const [bx, by] = pixel(x + dx, y + dy);
                        const code = m.call.tr_street_hit((ax + bx) / 2, (ay + by) / 2);
                        const expected = drawn(x, y, letter) ? x * 32 + y + 1024 * letters.indexOf(letter) : -1;
                        assert.equal(code, expected, `${family} ${sizeX} × ${sizeY}: ${x}.${y}${letter}`);
                    }
                    if (held(x, y)) {
                        assert.equal(m.call.tr_street_hit(...pixel(x, y)), -1);
                    }
                }
            }
        }
        // Closing by the page's call counts as the walk does; a street not drawn is refused.
        m.load("grid=4x3&family=schroeder");
        assert.equal(m.call.tr_toggle_street(1, 0, 0), 1);
        assert.equal(m.call.tr_toggle_street(0, 0, 2), 1);
        assert.equal(m.call.tr_toggle_street(1, 1, 1), 0, "above the diagonal");
        assert.equal(m.call.tr_toggle_street(1, 0, 3), 0, "no such step");
        assert.equal(m.call.tr_toggle_waypoint(0, 0) + m.call.tr_toggle_waypoint(4, 3), 0, "start and goal");
        assert.equal(m.call.tr_toggle_waypoint(3, 1), 1);
        assert.equal(m.fragment(), "grid=4x3&family=schroeder&closed=0.0D,1.0E&waypoints=3.1");
        assert.equal(m.count(), countByWalking(4, 3, "schroeder", new Set(), { closed: ["0.0D", "1.0E"], waypoints: ["3.1"] }));
        // The ring went to the waypoint; each direction closes the street leaving it that
        // way, each step undoable.
        assert.equal(m.call.tr_ring(), 3 * 32 + 1);
        const ringStreets = [[[1, 0], "3.1E"], [[0, 1], "3.1N"], [[-1, 0], "2.1E"], [[0, -1], "3.0N"], [[1, 1], "3.1D"], [[-1, -1], "2.0D"]];
        for (const [[dx, dy], street] of ringStreets) {
            assert.equal(m.call.tr_ring_street(dx, dy), 1, street);
            assert.ok(m.fragment().includes(street), `${street} in ${m.fragment()}`);
            assert.equal(m.call.tr_undo(), 1);
        }
        assert.equal(m.call.tr_ring_street(1, -1), 0, "no street that way");
        // The ring stays within the new grid: at its goal (1, 1) here.
        m.load("grid=1x1&family=dyck");
        assert.equal(m.call.tr_ring(), 1 * 32 + 1);
        assert.equal(m.call.tr_ring_street(-1, 0), 0, "from above the diagonal");
        assert.equal(m.call.tr_ring_street(0, -1), 1);
        assert.equal(m.count(), 0n);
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
