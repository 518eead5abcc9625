// SPDX-License-Identifier: GPL-3.0-or-later
// One lesson in both editions: the same edits give the same history (its steps' names in
// either language, the lesson after each step) in the desktop window's model and in the
// page's module; a lesson saved by the window opens in the page with the same picture and
// sums, and a lesson saved by the page opens in the window the same.
//     TRASSOLA_WASM=build/web/trassola.wasm TRASSOLA_TEXTS=build/web/texts.json \
//     TRASSOLA_HISTORY=build/tests/web/desktop_history TRASSOLA_WINDOW=build/tests/web/window_lesson \
//     QT_QPA_PLATFORM=offscreen node --test web/tests/lesson.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import vm from "node:vm";

import { instantiate } from "./wasm.mjs";

// The page's own texts.js, which words the history's steps, in a context of its own with
// the texts the page carries.
function pageTexts(english) {
    const context = vm.createContext({ TRASSOLA_TEXTS: JSON.parse(readFileSync(process.env.TRASSOLA_TEXTS, "utf8")),
        URLSearchParams, Intl });
    const source = readFileSync(new URL("../page/texts.js", import.meta.url), "utf8");
    vm.runInContext(`${source}\nglobalThis.pageTexts = Texts;`, context);
    context.pageTexts.english = english;
    return context;
}

function loadModule() {
    const { exports, text, input } = instantiate();
    return {
        language: (english) => exports.tr_language(english ? 1 : 0),
        edit(request) {
            input(JSON.stringify(request));
            return JSON.parse(text(exports.tr_edit()));
        },
        view: () => JSON.parse(text(exports.tr_view(0, 0, 0))),
        step: () => JSON.parse(text(exports.tr_step())),
        file: () => text(exports.tr_file()),
        openFile(contents) {
            input(contents);
            return JSON.parse(text(exports.tr_open_file()));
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

const FIELDS = [["numbers", 1], ["numberKind", 2], ["remainders", 1], ["modulus", 9], ["heat", 1],
    ["bottleneck", 1], ["hideAnswer", 1], ["squareCells", 1], ["coordinates", 1], ["signs", 1],
    ["steps", 1], ["step", 40], ["inclusion", 1], ["distribution", 1], ["statistic", 2]];

// A random edit as the page asks for it: mostly blocks, and every other kind.
function randomEdit(draw) {
    const at = () => [draw(9), draw(9)];
    switch (draw(12)) {
    case 0: return { edit: "size", x: 1 + draw(8), y: 1 + draw(8) };
    case 1: return { edit: "family", family: ["delannoy", "schroeder", "grid", "dyck"][draw(4)] };
    case 2: return { edit: "street", from: at(), step: "END"[draw(3)] };
    case 3: return { edit: "waypoint", at: at() };
    case 4: return { edit: "reset" };
    case 5: case 6: {
        const [field, most] = FIELDS[draw(FIELDS.length)];
        return { edit: "set", field, value: field === "modulus" ? 2 + draw(8) : draw(most + 1) };
    }
    case 7: return { edit: "undo" };
    case 8: return { edit: "redo" };
    default: return { edit: "toggle", at: at() };
    }
}

test("the same edits give the same history in the window and on the page, named alike in either language", () => {
    const draw = random(20261231);
    for (const english of [false, true]) {
        const texts = pageTexts(english);
        for (let sequence = 0; sequence < 12; ++sequence) {
            const requests = Array.from({ length: 80 }, () => randomEdit(draw));
            const desktop = execFileSync(process.env.TRASSOLA_HISTORY, [english ? "en" : "de"],
                { input: requests.map((r) => JSON.stringify(r)).join("\n") + "\n", encoding: "utf8" })
                .trim().split("\n").map((line) => JSON.parse(line));
            assert.equal(desktop.length, requests.length);
            const m = loadModule();
            m.language(english);
            requests.forEach((request, i) => {
                m.edit(request);
                const view = m.view();
                const where = `${english ? "English" : "German"}, sequence ${sequence}, edit ${i}: ${JSON.stringify(request)}`;
                assert.equal(view.link, desktop[i].link, where);
                assert.equal(view.undo ? texts.editName(view.undo) : "", desktop[i].undo, where);
                assert.equal(view.redo ? texts.editName(view.redo) : "", desktop[i].redo, where);
            });
        }
    }
});

const folder = mkdtempSync(join(tmpdir(), "trassola-lesson-"));
after(() => rmSync(folder, { recursive: true, force: true }));

// Random lessons, each made by edits (views on, steps gone through), saved by one edition
// and opened by the other: the same lesson, the same picture item by item (the numbers'
// texts in the language's style included) and the same sum of the step on show.
test("a lesson saved by the window opens in the page the same, and one saved by the page in the window", () => {
    const draw = random(31);
    for (let lesson = 0; lesson < 24; ++lesson) {
        const english = lesson % 2 === 1;
        const texts = pageTexts(english);
        // Some views on first (every one in some lesson), then edits of every kind.
        const views = Array.from({ length: 5 }, (_, i) => FIELDS[(lesson * 5 + i) % FIELDS.length])
            .map(([field, most]) => ({ edit: "set", field, value: field === "modulus" ? 7 : most }));
        const requests = views.concat(Array.from({ length: 25 }, () => randomEdit(draw)))
            .filter((r) => r.edit !== "undo" && r.edit !== "redo");
        const path = join(folder, `window-${lesson}.trassola`);
        const window = JSON.parse(execFileSync(process.env.TRASSOLA_WINDOW, ["save", path, english ? "en" : "de"],
            { input: requests.map((r) => JSON.stringify(r)).join("\n") + "\n", encoding: "utf8" }));
        const m = loadModule();
        m.language(english);
        assert.equal(m.openFile(readFileSync(path, "utf8")).opened, true, path);
        const view = m.view();
        const where = `lesson ${lesson}: ${view.link}`;
        assert.equal(view.link, window.link, where);
        assert.deepEqual(view.scene, window.scene, where);
        assert.equal(view.fields.steps ? texts.stepSumText(m.step()) : "", window.step, where);

        // And back: the page's file in the window.
        const back = join(folder, `page-${lesson}.trassola`);
        for (const request of requests.slice(0, 8)) {
            m.edit(request);
        }
        writeFileSync(back, m.file());
        const opened = JSON.parse(execFileSync(process.env.TRASSOLA_WINDOW, ["open", back, english ? "en" : "de"],
            { encoding: "utf8" }));
        const again = m.view();
        assert.equal(opened.link, again.link, `${where}, back`);
        assert.deepEqual(opened.scene, again.scene, `${where}, back`);
        assert.equal(again.fields.steps ? texts.stepSumText(m.step()) : "", opened.step, `${where}, back`);
    }
});
