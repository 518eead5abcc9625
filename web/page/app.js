// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's script. It draws what the module (web/module, the program's core
// compiled to WebAssembly) describes and hands the module what the user does: every count,
// every rule of the grid and the link's format live there, none here.
"use strict";

// ---------------------------------------------------------------------------------------
// Texts. They are written in German; in English each comes from the translations packed
// into the page (TRASSOLA_TEXTS, from translations/trassola_en.ts) and stays German where
// one is missing.

let english = new URLSearchParams(location.search).get("lang") === "en";

function qsTranslate(context, text) {
    const texts = english ? TRASSOLA_TEXTS[context] : undefined;
    return texts && Object.prototype.hasOwnProperty.call(texts, text) ? texts[text] : text;
}

// Fills in %1, %2, … as Qt's QString::arg does.
function arg(text, ...values) {
    return text.replace(/%([1-9])/g, (whole, n) => (n <= values.length ? String(values[n - 1]) : whole));
}

// A desktop label without its shortcut's marker: "Größe &X =" becomes "Größe X =".
function withoutMnemonic(text) {
    return text.replace(/&(&?)/g, "$1");
}

// ---------------------------------------------------------------------------------------
// The module: a library of exported functions of numbers (see web/module/exports.cpp).

class Module {
    // Instantiates the module from its base64 text, compiled off the main thread (some
    // browsers refuse to compile larger modules synchronously). Its few WASI imports (file
    // calls that only an abort's message could reach) are answered with ENOSYS.
    static load(base64) {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        return WebAssembly.compile(bytes).then((compiled) => {
            const wasi = {};
            for (const entry of WebAssembly.Module.imports(compiled)) {
                if (entry.module === "wasi_snapshot_preview1" && entry.kind === "function") {
                    wasi[entry.name] = () => 52;
                }
            }
            return WebAssembly.instantiate(compiled, { wasi_snapshot_preview1: wasi });
        }).then((instance) => new Module(instance.exports));
    }

    constructor(exports) {
        this.call = exports;
        // A WASI reactor runs its static constructors here, once.
        if (typeof exports._initialize === "function") {
            exports._initialize();
        }
        this.decoder = new TextDecoder();
        this.encoder = new TextEncoder();
    }

    // A text the module handed out: a pointer, its length from tr_text_length.
    text(pointer) {
        const bytes = new Uint8Array(this.call.memory.buffer, pointer, this.call.tr_text_length());
        return this.decoder.decode(bytes);
    }

    scene() {
        return JSON.parse(this.text(this.call.tr_scene()));
    }

    crossing(at) {
        return JSON.parse(this.text(this.call.tr_crossing(at.x, at.y)));
    }

    fragment() {
        return this.text(this.call.tr_fragment());
    }

    // 0 when the fragment was read and is shown; else the reason it was refused.
    loadFragment(fragment) {
        const bytes = this.encoder.encode(fragment);
        const pointer = this.call.tr_input(bytes.length);
        new Uint8Array(this.call.memory.buffer, pointer, bytes.length).set(bytes);
        return this.call.tr_load_fragment();
    }

    // The count split by a statistic (0 diagonal steps, 1 turns, 2 peaks; one the family
    // does not offer gives its first): {statistic, offered, least, counts, texts, total,
    // totalText}, counts[i] and texts[i] for k = least + i.
    distribution(statistic) {
        return JSON.parse(this.text(this.call.tr_distribution(statistic)));
    }

    // The step on show ({} while step by step is off).
    step() {
        return JSON.parse(this.text(this.call.tr_step()));
    }

    // The grid as a .trassola file's text.
    file() {
        return this.text(this.call.tr_file());
    }

    // Opens a .trassola file's bytes as one undoable step: 0, or the refusal (with its
    // details from refusal()); a refused file changes nothing.
    openFile(bytes) {
        const pointer = this.call.tr_input(bytes.length);
        new Uint8Array(this.call.memory.buffer, pointer, bytes.length).set(bytes);
        return this.call.tr_open_file();
    }

    refusal() {
        return JSON.parse(this.text(this.call.tr_refusal()));
    }

    // The crossing under a point of the 600 × 600 area, or null.
    hit(point) {
        return Module.crossingOf(this.call.tr_hit(point.x, point.y));
    }

    // The drawn street whose middle lies under a point of the area, or null.
    streetHit(point) {
        return Module.streetOf(this.call.tr_street_hit(point.x, point.y));
    }

    ring() {
        return Module.crossingOf(this.call.tr_ring());
    }

    // A crossing travels as one number, x * 32 + y, or -1 for none.
    static crossingOf(code) {
        return code < 0 ? null : { x: Math.floor(code / 32), y: code % 32 };
    }

    // A street as its first crossing's number + 1024 * its step (0 east, 1 north,
    // 2 diagonal), or -1 for none.
    static streetOf(code) {
        if (code < 0) {
            return null;
        }
        const from = Module.crossingOf(code % 1024);
        return { x: from.x, y: from.y, step: Math.floor(code / 1024) };
    }
}

// ---------------------------------------------------------------------------------------
// The picture: an SVG drawn from the module's scene, item by item in the scene's order.

const SVG_NS = "http://www.w3.org/2000/svg";

function svgElement(name, attributes, parent) {
    const element = document.createElementNS(SVG_NS, name);
    for (const [key, value] of Object.entries(attributes)) {
        element.setAttribute(key, String(value));
    }
    if (parent) {
        parent.appendChild(element);
    }
    return element;
}

// Two decimals are finer than any screen shows the 600 units.
function unit(value) {
    return Math.round(value * 100) / 100;
}

// As on the desktop's 600 × 600 area: lines 1 wide, a path 3, markers of radius 8.5
// (less where cells are small), the ring 12.
const MARKER_RADIUS = 8.5;
const RING_RADIUS = 12;
// A teaching view's ring (the step's crossing and its summands): this far outside the
// marker, this wide.
const HIGHLIGHT_GAP = 2;
const HIGHLIGHT_WIDTH = 3;
const WAYPOINT_COLOUR = "#0072b2";
// The numbers' colours: the plain ones dark blue, the answer on a yellow field.
const NUMBER_COLOUR = "#0000a0";
const ANSWER_FIELD = "#ffe678";
// How long a finger rests on a crossing before it shows the figures instead of toggling
// the crossing, in milliseconds.
const HOLD_TIME = 500;
// How far, in CSS px, a pointer may travel between going down and its click for the click
// to hit what was under it when it went down: a finger wobbles a little.
const TRAVEL = 10;

class LatticePicture {
    constructor(svg) {
        this.svg = svg;
    }

    draw(scene) {
        const place = (at) => ({
            x: unit((at[0] + 1) * scene.cellWidth),
            y: unit((scene.sizeY + 1 - at[1]) * scene.cellHeight),
        });
        const cell = Math.min(scene.cellWidth, scene.cellHeight);
        const picture = svgElement("g", { "aria-hidden": "true" });
        this.drawSegments(scene.segments, place, picture);
        const radius = unit(Math.min(MARKER_RADIUS, 0.45 * cell));
        // The summands' steps: as wide as the scene says, in cells, at least a line.
        for (const stroke of scene.strokes) {
            const a = place(stroke.a);
            const b = place(stroke.b);
            svgElement("line", {
                class: "stroke", x1: a.x, y1: a.y, x2: b.x, y2: b.y, stroke: stroke.colour,
                "stroke-width": unit(Math.max(1, stroke.width * cell)), "stroke-linecap": "round",
            }, picture);
        }
        for (const path of scene.paths) {
            svgElement("polyline", {
                class: "path",
                points: path.points.map((at) => { const p = place(at); return `${p.x},${p.y}`; }).join(" "),
                fill: "none", stroke: path.colour, "stroke-width": 3,
                "stroke-linecap": "round", "stroke-linejoin": "round",
            }, picture);
        }
        // The teaching views' rings under the numbers, as on the desktop: a ringed
        // crossing's number stands clear of its ring (drawNumbers), and any other field
        // covers a ring where cells are small.
        for (const highlight of scene.highlights) {
            const p = place(highlight.at);
            svgElement("circle", {
                class: "highlight", cx: p.x, cy: p.y, r: unit(radius + HIGHLIGHT_GAP),
                fill: "none", stroke: highlight.colour, "stroke-width": HIGHLIGHT_WIDTH,
            }, picture);
        }
        this.drawNumbers(scene, place, picture);
        // Over the numbers' fields, a closed street's bar across its segment's middle: a
        // quarter of a cell long, no shorter than 7 / 8.5 of a marker's radius, three lines
        // thick.
        const half = Math.max(0.25 * cell, radius * 7 / 8.5) / 2;
        for (const bar of scene.bars) {
            const [a, b] = [place(bar.a), place(bar.b)];
            const length = Math.hypot(b.x - a.x, b.y - a.y);
            const [dx, dy] = [(a.y - b.y) / length * half, (b.x - a.x) / length * half];
            const [mx, my] = [(a.x + b.x) / 2, (a.y + b.y) / 2];
            svgElement("line", {
                class: "bar", x1: unit(mx - dx), y1: unit(my - dy), x2: unit(mx + dx), y2: unit(my + dy),
                stroke: bar.colour, "stroke-width": 3,
            }, picture);
        }
        for (const marker of scene.markers) {
            const p = place(marker.at);
            svgElement("circle", {
                class: "marker", cx: p.x, cy: p.y, r: radius,
                fill: marker.fill, stroke: "#000000", "stroke-width": 1,
            }, picture);
        }
        // Waypoints over the markers: diamonds reaching as far as a marker, the letter white
        // in the square inside.
        for (const waypoint of scene.waypoints) {
            const p = place(waypoint.at);
            const r = radius - 0.5;
            svgElement("polygon", {
                class: "waypoint", points: [[r, 0], [0, r], [-r, 0], [0, -r]].map(([dx, dy]) => `${unit(p.x + dx)},${unit(p.y + dy)}`).join(" "),
                fill: WAYPOINT_COLOUR, stroke: "#000000", "stroke-width": 1,
            }, picture);
            const size = unit((radius - 1) * 1.2 / waypoint.letter.length ** 0.5);
            svgElement("text", {
                class: "waypointLetter", x: p.x, y: unit(p.y + 0.36 * size), "font-size": size,
                "font-family": "sans-serif", "font-weight": "bold", fill: "#ffffff", "text-anchor": "middle",
            }, picture).textContent = waypoint.letter;
        }
        for (const ring of scene.rings) {
            const p = place(ring.at);
            svgElement("circle", {
                class: "ring", cx: p.x, cy: p.y, r: RING_RADIUS,
                fill: "none", stroke: ring.colour, "stroke-width": 2,
            }, picture);
        }
        this.svg.replaceChildren(picture);
    }

    // One path per colour, colours in the order they first appear: a 25 × 25 grid has
    // some three thousand segments.
    drawSegments(segments, place, parent) {
        const byColour = new Map();
        for (const segment of segments) {
            const a = place(segment.a);
            const b = place(segment.b);
            const d = byColour.get(segment.colour) || [];
            d.push(`M${a.x} ${a.y}L${b.x} ${b.y}`);
            byColour.set(segment.colour, d);
        }
        for (const [colour, d] of byColour) {
            svgElement("path", { class: "segments", d: d.join(""), stroke: colour, "stroke-width": 1, fill: "none" }, parent);
        }
    }

    // Each number on a white field (yellow for the answer) at its crossing, as on the
    // desktop: beside a crossing the field's corner touches it, half the widest line
    // there away, and the field reaches at most 0.9 of the way to the square's diagonal
    // (its width and height in cells added); the start's number stands centred below its
    // marker, the goal's above it, within 0.9 of a cell. All share one size, written as
    // the module writes them in the page's language (grouped); where that would be too
    // small to read, numbers from 1000 on are written short ("1,6 · 10¹⁸"), and those that
    // still do not fit at the smallest size are left out, as on the desktop.
    drawNumbers(scene, place, parent) {
        if (scene.numbers.length === 0) {
            return;
        }
        const Ink = 0.72;    // the digits' height, in font sizes
        const Smallest = 7;  // units of the 600: some 8 pixels on a screen
        const Reach = 0.9;
        const padding = 1;
        const cell = Math.min(scene.cellWidth, scene.cellHeight);
        const widest = Math.max(scene.paths.length > 0 ? 3 : 1,
            ...scene.strokes.map((s) => s.width * cell));
        const gap = Math.min(widest / 2, 0.1 * cell);
        const marker = Math.min(MARKER_RADIUS, 0.45 * cell);
        // Beside a waypoint the field's corner stands clear of its diamond; at a ringed
        // crossing clear of the ring (its nearest point as far out as the ring reaches, half
        // a unit more for the ring's smoothed edge), and below the start or above the goal
        // beyond the ring instead of the marker.
        const waypoints = new Set(scene.waypoints.map((w) => String(w.at)));
        const ringed = new Set(scene.highlights.map((h) => String(h.at)));
        const ringReach = marker + HIGHLIGHT_GAP + HIGHLIGHT_WIDTH / 2 + 0.5;
        const cornerOf = (number) => Math.max(gap, waypoints.has(String(number.at)) ? marker / 2 + 1 : 0,
            ringed.has(String(number.at)) ? ringReach / Math.SQRT2 : 0);
        const edgeOf = (number) => ringed.has(String(number.at)) ? Math.max(marker, ringReach) : marker;
        const seatOf = (number) => number.at[0] === 0 && number.at[1] === 0 ? "start"
            : number.at[0] === scene.sizeX && number.at[1] === scene.sizeY ? "goal"
                : number.at[0] === scene.sizeX - 1 && number.at[1] === scene.sizeY ? "besideGoal" : "beside";
        // A text's width in font sizes: a digit 0.6 (bold digits too, nearly), a separator,
        // the decimal mark, a space or "·" 0.3, a superscript digit 0.4.
        const advance = (text) => [...text].reduce((sum, c) =>
            sum + (/[0-9×]/.test(c) ? 0.6 : /[⁰¹²³⁴⁵⁶⁷⁸⁹]/.test(c) ? 0.4 : 0.3), 0);
        // The largest size at which a text fits its seat, its corner that far from the crossing.
        const largest = (text, seat, gap, edge) => {
            if (seat === "start" || seat === "goal") {
                return Math.min((Reach * scene.cellWidth - 2 * padding) / advance(text),
                    (Reach * scene.cellHeight - edge - 2 * padding) / Ink);
            }
            // (gap + 2p + a·s) / w + (gap + 2p + Ink·s) / h <= Reach, solved for s.
            // Left of the goal, ending before its marker too.
            const fixed = (gap + 2 * padding) * (1 / scene.cellWidth + 1 / scene.cellHeight);
            const triangle = (Reach - fixed) / (advance(text) / scene.cellWidth + Ink / scene.cellHeight);
            return seat === "beside" ? triangle
                : Math.min(triangle, (scene.cellWidth - marker - gap - 2 * padding) / advance(text));
        };
        const fitting = (texts) => Math.min(14, ...texts.map((t, i) =>
            largest(t, seatOf(scene.numbers[i]), cornerOf(scene.numbers[i]), edgeOf(scene.numbers[i]))));
        let texts = scene.numbers.map((n) => n.text);
        let fontSize = fitting(texts);
        if (fontSize < Smallest) {
            texts = scene.numbers.map((n) => n.short);
            fontSize = Math.max(Smallest, fitting(texts));
        }
        scene.numbers.forEach((number, i) => {
            const seat = seatOf(number);
            const gap = cornerOf(number);
            const edge = edgeOf(number);
            // (With a little slack: the size was worked out from the widest texts.)
            if (largest(texts[i], seat, gap, edge) < fontSize - 1e-9) {
                return;
            }
            const p = place(number.at);
            const width = advance(texts[i]) * fontSize;
            const ink = Ink * fontSize;
            const beside = seat === "beside" || seat === "besideGoal";
            const x = unit(beside ? p.x + gap + padding : p.x - width / 2);
            const top = beside ? p.y + gap + padding
                : seat === "start" ? p.y + edge + padding : p.y - edge - padding - ink;
            svgElement("rect", {
                class: "field", "data-at": number.at.join(","), x: unit(x - padding), y: unit(top - padding),
                width: unit(width + 2 * padding), height: unit(ink + 2 * padding),
                fill: number.emphasized ? ANSWER_FIELD : "#ffffff",
            }, parent);
            const text = svgElement("text", {
                class: "number", x, y: unit(top + ink), "font-size": unit(fontSize),
                "font-family": "sans-serif", "font-weight": number.emphasized ? "bold" : "normal",
                fill: number.emphasized ? "#000000" : NUMBER_COLOUR,
            }, parent);
            text.textContent = texts[i];
        });
    }

    // The picture as a file of its own: 600 × 600 on white.
    serialized() {
        const copy = this.svg.cloneNode(true);
        for (const name of ["tabindex", "role", "aria-describedby", "aria-label", "id", "class"]) {
            copy.removeAttribute(name);
        }
        copy.setAttribute("width", "600");
        copy.setAttribute("height", "600");
        copy.insertBefore(svgElement("rect", { width: 600, height: 600, fill: "#ffffff" }), copy.firstChild);
        return new XMLSerializer().serializeToString(copy);
    }
}

// ---------------------------------------------------------------------------------------
// The page: its controls, the picture, the link and the texts, kept in step with the
// module after every change.

// Why a link's grid was refused, by the module's reason (FragmentError).
function refusalText(reason) {
    switch (reason) {
    case 1: return qsTranslate("Web", "Der Link ist unlesbar.");
    case 2: return qsTranslate("Web", "Die Größe im Link ist ungültig.");
    case 3: return qsTranslate("Web", "Die Wegart im Link ist unbekannt.");
    case 4: return qsTranslate("Web", "Eine gesperrte Kreuzung im Link ist ungültig.");
    case 6: return qsTranslate("Web", "Eine gesperrte Straße im Link ist ungültig.");
    case 7: return qsTranslate("Web", "Ein Wegpunkt im Link ist ungültig.");
    default: return qsTranslate("Web", "Der Link ist zu lang.");
    }
}

// Why a grid file was refused, by the module's reason (the core's gridfile::Refusal) and
// its details (tr_refusal): the desktop program's words.
function fileRefusalText(reason, details) {
    switch (reason) {
    case 1: return qsTranslate("GridFile", "Die Datei ist größer als 1 MB.");
    case 2: return qsTranslate("GridFile", "Die Datei ist kein gültiger UTF-8-Text.");
    case 3: return arg(qsTranslate("GridFile", "Die Datei ist beschädigt oder unvollständig (bei Zeichen %1)."), details.at);
    case 4: return qsTranslate("GridFile", "Die Datei ist keine Trassola-Gitterdatei.");
    case 5: return qsTranslate("GridFile", "Die Datei nennt keine gültige Version.");
    case 6: return arg(qsTranslate("GridFile", "Die Datei hat Version %1; dieses Programm kennt Version %2."), details.first, details.second);
    case 7: return arg(qsTranslate("GridFile", "Die Datei enthält den unbekannten Eintrag „%1“."), details.name);
    case 8: return arg(qsTranslate("GridFile", "Der Eintrag „%1“ steht mehr als einmal in der Datei."), details.name);
    case 9: return arg(qsTranslate("GridFile", "In der Datei fehlt der Eintrag „%1“."), details.name);
    case 10: return qsTranslate("GridFile", "Die Größe muss aus zwei ganzen Zahlen von 1 bis 25 bestehen.");
    case 11: return details.first === 1
        ? qsTranslate("GridFile", "Die Wegeart muss „delannoy“ oder „schroeder“ sein.")
        : qsTranslate("GridFile", "Die Wegeart muss „delannoy“, „schroeder“, „grid“ oder „dyck“ sein.");
    case 12: return qsTranslate("GridFile", "Die gesperrten Kreuzungen müssen eine Liste sein.");
    case 13: return arg(qsTranslate("GridFile", "Gesperrte Kreuzung Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25)."), details.first);
    case 14: return arg(qsTranslate("GridFile", "Die Kreuzung (%1, %2) ist doppelt aufgeführt."), details.first, details.second);
    case 15: return arg(qsTranslate("GridFile", "Die Ansicht in der Datei ist ungültig, beim Eintrag „%1“."), details.name);
    case 16: return details.first === 0
        ? qsTranslate("GridFile", "Der Weg in der Datei hat andere Buchstaben als E, N und D.")
        : arg(qsTranslate("GridFile", "Der Weg in der Datei ist kein Weg dieses Gitters (Schritt %1)."), details.first);
    case 17: return qsTranslate("GridFile", "Die gesperrten Straßen müssen eine Liste sein.");
    case 18: return arg(qsTranslate("GridFile", "Gesperrte Straße Nr. %1 ist nicht [x, y, Schritt] mit ganzen Zahlen x, y und dem Schritt „E“, „N“ oder „D“."), details.first);
    case 19: return arg(qsTranslate("GridFile", "Gesperrte Straße Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25)."), details.first);
    case 20: return arg(qsTranslate("GridFile", "Die Straße (%1, %2)–(%3, %4) ist doppelt aufgeführt."), details.first, details.second,
        details.first + (details.name === "N" ? 0 : 1), details.second + (details.name === "E" ? 0 : 1));
    case 21: return qsTranslate("GridFile", "Die Wegpunkte müssen eine Liste sein.");
    case 22: return arg(qsTranslate("GridFile", "Wegpunkt Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25)."), details.first);
    case 23: return arg(qsTranslate("GridFile", "Der Wegpunkt (%1, %2) ist doppelt aufgeführt."), details.first, details.second);
    case 24: return details.first === 0
        ? qsTranslate("GridFile", "Die Namen müssen eine Liste sein.")
        : arg(qsTranslate("GridFile", "Name Nr. %1 ist nicht [x, y, Name] mit einer Kreuzung der Tabelle und einem Namen von 1 bis 40 Bytes."), details.first);
    case 25: return arg(qsTranslate("GridFile", "Die Kreuzung (%1, %2) hat mehr als einen Namen."), details.first, details.second);
    case 26: return qsTranslate("GridFile", "Die Datei nennt mehr als 26 Namen.");
    default: return qsTranslate("GridFile", "Die Aufgabe muss ein Text von höchstens 2000 Bytes sein.");
    }
}

// The largest grid file read (as the desktop's): a larger one is refused unread.
const MAX_FILE_BYTES = 1024 * 1024;

// A name for files of the grid shown, as the desktop offers it: "Delannoy-Wege_4x4",
// umlauts spelled out, anything but letters, digits, "-" and "." as "_".
function fileStem(scene) {
    const spelled = { "ä": "ae", "ö": "oe", "ü": "ue", "Ä": "Ae", "Ö": "Oe", "Ü": "Ue", "ß": "ss" };
    return `${familyName(scene.family)}_${scene.sizeX}x${scene.sizeY}`
        .replace(/[äöüÄÖÜß]/g, (c) => spelled[c]).replace(/[^A-Za-z0-9.-]/g, "_");
}

// The family's name as the desktop writes it.
function familyName(family) {
    switch (family) {
    case "schroeder": return qsTranslate("GridModel", "Schröder-Wege");
    case "grid": return qsTranslate("GridModel", "Gitterwege");
    case "dyck": return qsTranslate("GridModel", "Dyck-Wege");
    default: return qsTranslate("GridModel", "Delannoy-Wege");
    }
}

// The figures of a crossing (from the module's tr_crossing) as one line; empty for a
// crossing the family leaves out. While the answer is hidden the module hands out none of
// its counts, only where it is and whether it is blocked.
function figuresText(figures) {
    if (!figures.at) {
        return "";
    }
    const lines = [arg(qsTranslate("Web", "Kreuzung (%1, %2)"), figures.at[0], figures.at[1])];
    if (figures.blocked) {
        lines.push(qsTranslate("Web", "gesperrt"));
        if (figures.gainText !== undefined) {
            lines.push(arg(qsTranslate("Web", "Freigeben: +%1 Wege"), figures.gainText));
        }
    } else if (figures.pathsText !== undefined) {
        let through = arg(qsTranslate("Web", "Wege hindurch: %1 von %2"), figures.throughText, figures.totalText);
        if (figures.share !== undefined) {
            // One decimal, with the page language's decimal mark.
            const share = new Intl.NumberFormat(document.documentElement.lang,
                { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(figures.share);
            through += ` (${share} %)`;
        }
        lines.push(arg(qsTranslate("Web", "Wege bis hierher: %1"), figures.pathsText), through);
    }
    return lines.join(" · ");
}

class Page {
    constructor(module) {
        this.module = module;
        this.element = (id) => document.getElementById(id);
        this.picture = new LatticePicture(this.element("lattice"));
        // The grid the module starts with, shown in place of a refused link.
        this.defaultFragment = module.fragment();
        this.scene = null;
        this.pointed = null;  // the crossing whose figures are shown, or null
        this.announced = null; // the count last said by the live region
        this.message = null;  // a function giving the message in the current language
        this.held = false;    // a finger has rested long enough: its lift does not toggle
        this.pressed = null;  // where the pointer went down: {area, x, y}, or null
        this.wire();
    }

    start() {
        this.showTexts();
        if (location.hash.length > 1) {
            this.loadLink(true);
        } else {
            this.refresh(false);
        }
    }

    // Draws everything from the module's present state; a change of the grid also goes
    // into the page's address, so that the link shows this grid.
    refresh(changed) {
        const scene = this.module.scene();
        this.scene = scene;
        this.picture.draw(scene);
        this.showState(scene);
        this.showStep();
        if (changed) {
            this.chosenBar = null; // a change of the grid takes the bar's path away
        }
        this.showSplit();
        if (changed) {
            history.replaceState(null, "", "#" + this.module.fragment());
        }
    }

    showState(scene) {
        for (const [id, size] of [["sizeX", scene.sizeX], ["sizeY", scene.sizeY]]) {
            const field = this.element(id);
            field.value = String(size);
            field.setAttribute("aria-valuenow", String(size));
        }
        const bounded = scene.family === "schroeder" || scene.family === "dyck";
        const diagonals = scene.family === "delannoy" || scene.family === "schroeder";
        this.element("bounded").checked = bounded;
        this.element("unbounded").checked = !bounded;
        this.element("diagonals").checked = diagonals;
        this.element("undo").disabled = !scene.canUndo;
        this.element("redo").disabled = !scene.canRedo;
        this.showSceneTexts(scene);
    }

    // The texts that depend on the grid.
    showSceneTexts(scene) {
        const diagonals = scene.family === "delannoy" || scene.family === "schroeder";
        this.element("unboundedLabel").textContent = diagonals
            ? qsTranslate("TForm1", "Delannoy-Wege") : qsTranslate("GridModel", "Gitterwege");
        this.element("boundedLabel").textContent = diagonals
            ? qsTranslate("TForm1", "Schröder-Wege") : qsTranslate("GridModel", "Dyck-Wege");
        const count = this.element("count");
        count.textContent = scene.countText;
        const named = arg(qsTranslate("Web", "Mögliche Wege: %1"), scene.countText);
        count.setAttribute("aria-label", named);
        // Said once for each change of the count, not for a change of the language.
        if (this.announced !== null && this.announced.count !== scene.countText) {
            this.element("countAnnouncement").textContent = named;
        }
        this.announced = { count: scene.countText };
        const ring = { x: scene.ring[0], y: scene.ring[1] };
        this.element("latticeDescription").textContent = arg(
            qsTranslate("Web", "%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6"), scene.sizeX, scene.sizeY,
            familyName(scene.family), ring.x, ring.y,
            this.module.crossing(ring).blocked ? qsTranslate("Web", ", gesperrt") : "");
        this.element("figures").textContent = this.pointed ? figuresText(this.module.crossing(this.pointed)) : "";
        const message = this.element("message");
        message.textContent = this.message ? this.message() : "";
        message.title = message.textContent; // beyond its three lines too
    }

    // Every text of the page in the chosen language.
    showTexts() {
        document.documentElement.lang = english ? "en" : "de";
        // The counts in the language's style, from the module.
        this.module.call.tr_language(english ? 1 : 0);
        document.title = qsTranslate("TForm1", "Trassola");
        const texts = {
            title: qsTranslate("TForm1", "Trassola"),
            sizeXLabel: withoutMnemonic(qsTranslate("TForm1", "Größe &X =")),
            sizeYLabel: withoutMnemonic(qsTranslate("TForm1", "Größe &Y =")),
            familyLegend: qsTranslate("Web", "Wegart"),
            toolLegend: qsTranslate("Web", "Klicken oder Tippen"),
            toolCrossingLabel: qsTranslate("Web", "Kreuzung sperren"),
            toolStreetLabel: qsTranslate("Web", "Straße sperren"),
            toolWaypointLabel: qsTranslate("Web", "Wegpunkt setzen"),
            diagonalsLabel: qsTranslate("Web", "Diagonalschritte"),
            reset: qsTranslate("TForm1", "Zurücksetzen"),
            undo: qsTranslate("Web", "Rückgängig"),
            redo: qsTranslate("Web", "Wiederholen"),
            random: qsTranslate("TForm1", "Zufälliger Weg"),
            numbersLabel: qsTranslate("Web", "Zahlen an den Kreuzungen"),
            hideAnswerLabel: qsTranslate("Web", "Lösung verbergen"),
            countLabel: qsTranslate("TForm1", "Mögliche Wege"),
            hint: qsTranslate("Web", "Ein Klick oder Tippen tut, was darüber gewählt ist, und nimmt es wieder zurück; eine Straße trifft er nahe ihrer Mitte. Umschalt+Klick sperrt eine Straße, Strg+Klick setzt einen Wegpunkt. Mit der Tastatur: Pfeiltasten und Leertaste."),
            download: qsTranslate("Web", "Bild als SVG speichern"),
            downloadPng: qsTranslate("Web", "Bild als PNG speichern"),
            openGrid: qsTranslate("Web", "Gitter öffnen …"),
            stepping: qsTranslate("trassola::ui::MainActions", "Schritt für Schri&tt").replace("&", ""),
            stepFirst: qsTranslate("trassola::ui::StepWindow", "Zum Anfang"),
            stepBack: qsTranslate("trassola::ui::StepWindow", "Zurück"),
            stepNext: qsTranslate("trassola::ui::StepWindow", "Weiter"),
            stepLast: qsTranslate("trassola::ui::StepWindow", "Zum Ende"),
            stepClose: qsTranslate("trassola::ui::StepWindow", "Schließen"),
            distribution: qsTranslate("trassola::ui::DistributionWindow", "Verteilung"),
            splitByLabel: withoutMnemonic(qsTranslate("trassola::ui::DistributionWindow", "&Aufgeteilt nach:")),
            stepSpeedLabel: qsTranslate("trassola::ui::StepWindow", "Tempo (+/−)"),
            saveGrid: qsTranslate("Web", "Gitter speichern"),
        };
        for (const [id, text] of Object.entries(texts)) {
            this.element(id).textContent = text;
        }
        this.element("languages").setAttribute("aria-label", qsTranslate("Web", "Sprache"));
        this.element("german").setAttribute("aria-pressed", String(!english));
        this.element("english").setAttribute("aria-pressed", String(english));
        this.element("lattice").setAttribute("aria-label", qsTranslate("TForm1", "Gitter"));
        if (this.scene) {
            this.refresh(false);
        }
    }

    // Reads the grid from the page address's fragment. A refused one names its reason in a
    // message; opening the page, it shows the default grid; on the open page it changes
    // nothing: the grid, its history and the address stay as they were.
    loadLink(opening) {
        let fragment = location.hash.slice(1);
        try {
            fragment = decodeURIComponent(fragment);
        } catch (error) {
            // Not percent-encoded text: the module reads it as it is and refuses it.
        }
        if (fragment !== this.module.fragment()) {
            this.message = null;
            const reason = this.module.loadFragment(fragment === "" ? this.defaultFragment : fragment);
            if (reason !== 0 && opening) {
                this.message = () => refusalText(reason) + " " + qsTranslate("Web", "Stattdessen ist das Standardgitter zu sehen.");
            } else if (reason !== 0) {
                this.message = () => refusalText(reason) + " " + qsTranslate("Web", "Das Gitter bleibt, wie es war.");
                history.replaceState(null, "", "#" + this.module.fragment());
            }
        }
        this.refresh(false);
    }

    // Runs an edit of the module; a change clears the message and goes into the link.
    edit(change) {
        if (change()) {
            this.message = null;
            this.refresh(true);
        } else {
            this.refresh(false);
        }
    }

    commitSizes() {
        const read = (id, current) => {
            const text = this.element(id).value;
            return text === "" ? current : parseInt(text, 10);
        };
        this.edit(() => this.module.call.tr_set_size(read("sizeX", this.scene.sizeX), read("sizeY", this.scene.sizeY)));
    }

    commitFamily() {
        const diagonals = this.element("diagonals").checked;
        const bounded = this.element("bounded").checked;
        // The module's families: 0 Delannoy, 1 Schröder, 2 lattice paths, 3 Dyck paths.
        const family = diagonals ? (bounded ? 1 : 0) : (bounded ? 3 : 2);
        this.edit(() => this.module.call.tr_set_family(family));
    }

    toggle(crossing) {
        if (crossing) {
            this.pointed = crossing;
            this.edit(() => this.module.call.tr_toggle(crossing.x, crossing.y));
        }
    }

    toggleStreet(street) {
        if (street) {
            this.edit(() => this.module.call.tr_toggle_street(street.x, street.y, street.step));
        }
    }

    // The start and the goal are refused: every path passes them already.
    toggleWaypoint(crossing) {
        if (crossing) {
            this.pointed = crossing;
            this.edit(() => this.module.call.tr_toggle_waypoint(crossing.x, crossing.y));
        }
    }

    // A click toggles what the chooser above the lattice names (for a finger, which has no
    // keys): the crossing under it, the street whose middle is under it, or a waypoint.
    // With Shift alone it is the street, with Ctrl (⌘ on a Mac) alone a waypoint, as in
    // the desktop window, whatever is chosen.
    clickLattice(event) {
        const point = this.clickPoint(event);
        const command = event.ctrlKey || event.metaKey;
        const plain = !event.shiftKey && !command && !event.altKey;
        if ((event.shiftKey && !command && !event.altKey) || (plain && this.element("toolStreet").checked)) {
            this.toggleStreet(this.module.streetHit(point));
        } else if ((command && !event.shiftKey && !event.altKey) || (plain && this.element("toolWaypoint").checked)) {
            this.toggleWaypoint(this.module.hit(point));
        } else {
            this.toggle(this.module.hit(point));
        }
    }

    // The point of the 600 × 600 area under an event's client coordinates.
    areaPoint(event) {
        const svg = this.element("lattice");
        const point = svg.createSVGPoint();
        point.x = event.clientX;
        point.y = event.clientY;
        return point.matrixTransform(svg.getScreenCTM().inverse());
    }

    // The point of the area a click hits: the one under its pointer when it went down, if
    // it went up there, even should the lattice have moved since; else the one under it.
    clickPoint(event) {
        const pressed = this.pressed;
        return pressed && Math.hypot(event.clientX - pressed.x, event.clientY - pressed.y) <= TRAVEL
            ? pressed.area : this.areaPoint(event);
    }

    point(crossing) {
        this.pointed = crossing;
        this.element("figures").textContent = crossing ? figuresText(this.module.crossing(crossing)) : "";
    }

    // The keyboard's ring shows only while the picture has the keyboard's focus.
    showRing(shown) {
        if (shown !== this.scene.rings.length > 0) {
            this.module.call.tr_ring_shown(shown ? 1 : 0);
            this.refresh(false);
        }
    }

    ringKey(event) {
        const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
        // With Shift the ring's arrows and Page Up and Down close or open the street
        // leaving the ring that way; Ctrl (⌘) and Space mark or unmark a waypoint.
        const streets = Object.assign({ PageUp: [1, 1], PageDown: [-1, -1] }, steps);
        const command = event.ctrlKey || event.metaKey;
        if (event.shiftKey && !command && !event.altKey && streets[event.key]) {
            const [dx, dy] = streets[event.key];
            this.module.call.tr_ring_shown(1);
            this.edit(() => this.module.call.tr_ring_street(dx, dy));
            event.preventDefault();
            return;
        }
        if (command && !event.shiftKey && !event.altKey && event.key === " ") {
            this.module.call.tr_ring_shown(1);
            this.toggleWaypoint(this.module.ring());
            event.preventDefault();
            return;
        }
        if (event.ctrlKey || event.metaKey || event.altKey) {
            return;
        }
        if (steps[event.key]) {
            const [dx, dy] = steps[event.key];
            this.module.call.tr_ring_shown(1);
            this.module.call.tr_ring_step(dx, dy);
            this.point(this.module.ring());
            this.refresh(false);
        } else if (event.key === " " || event.key === "Enter") {
            this.module.call.tr_ring_shown(1);
            this.toggle(this.module.ring());
        } else {
            return;
        }
        event.preventDefault();
        this.element("announcement").textContent = this.element("figures").textContent;
    }

    historyKey(event) {
        const target = event.target;
        if (!(event.ctrlKey || event.metaKey) || event.altKey ||
            (target instanceof HTMLInputElement && target.type === "text")) {
            return;
        }
        const key = event.key.toLowerCase();
        if (key === "z" && !event.shiftKey) {
            this.edit(() => this.module.call.tr_undo());
        } else if ((key === "z" && event.shiftKey) || key === "y") {
            this.edit(() => this.module.call.tr_redo());
        } else {
            return;
        }
        event.preventDefault();
    }

    sizeKey(event) {
        const field = event.target;
        if (event.key === "Enter") {
            this.commitSizes();
        } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
            field.value = String((parseInt(field.value, 10) || 0) + (event.key === "ArrowUp" ? 1 : -1));
            this.commitSizes();
            event.preventDefault();
        }
    }

    // The numbers at the crossings (none while the answer is hidden: the module leaves
    // them out).
    showNumbers() {
        this.module.call.tr_numbers(this.element("numbers").checked ? 1 : 0, 0);
        this.refresh(false);
    }

    // Step by step: the count filling one crossing a step, its sum written out; the
    // keys as in the desktop's window (Home, ←, → or Space, P, End, + and −, Esc).
    showSteps(shown) {
        this.setPlaying(false);
        this.module.call.tr_steps(shown ? 1 : 0);
        const panel = this.element("steps");
        panel.hidden = !shown;
        this.element("stepping").setAttribute("aria-expanded", String(shown));
        this.refresh(false);
        if (shown) {
            panel.focus();
        }
    }

    stepTo(index) {
        this.module.call.tr_step_to(index);
        this.refresh(false);
    }

    // Steps per second: 0.5 to 250 on a logarithmic scale of the slider's 0..100.
    stepsPerSecond() {
        return 0.5 * Math.pow(500, Number(this.element("stepSpeed").value) / 100);
    }

    setPlaying(playing) {
        clearTimeout(this.playTimer);
        this.playTimer = null;
        if (playing) {
            const step = this.module.step();
            if (step.index + 1 >= step.total) {
                this.stepTo(0); // playing from the end starts again
            }
            const tick = () => {
                const now = this.module.step();
                if (now.index === undefined || now.index + 1 >= now.total) {
                    this.setPlaying(false);
                    return;
                }
                this.stepTo(now.index + 1);
                this.playTimer = setTimeout(tick, 1000 / this.stepsPerSecond());
            };
            this.playTimer = setTimeout(tick, 1000 / this.stepsPerSecond());
        }
        this.showStep();
    }

    // The sum of the step on show, as the desktop's window writes it.
    showStep() {
        const step = this.module.step();
        if (step.index === undefined) {
            return;
        }
        const at = `(${step.at[0]}, ${step.at[1]})`;
        let sum;
        if (step.start) {
            sum = arg(qsTranslate("trassola::ui::StepWindow", "%1: Start = 1"), at);
        } else if (step.blocked) {
            sum = arg(qsTranslate("trassola::ui::StepWindow", "%1 gesperrt: 0"), at);
        } else {
            sum = `${at}: ${step.valueTexts.join(" + ")} = ${step.valueText}`;
        }
        this.element("stepSum").textContent = sum;
        this.element("stepPosition").textContent =
            arg(qsTranslate("trassola::ui::StepWindow", "Schritt %1 von %2"), step.index + 1, step.total);
        this.element("stepPlay").textContent = this.playTimer
            ? qsTranslate("trassola::ui::StepWindow", "Anhalten") : qsTranslate("trassola::ui::StepWindow", "Abspielen");
        const focused = document.activeElement;
        this.element("stepBack").disabled = step.index === 0;
        this.element("stepNext").disabled = step.index + 1 >= step.total;
        this.keepFocusIn(this.element("steps"), focused);
    }

    // A control of the panel that has just been disabled with the keyboard's focus on it
    // hands the focus to the nearest enabled control of the panel (of two as near, the
    // earlier), so that Tab goes on from the panel and not from the top of the page.
    keepFocusIn(panel, focused) {
        if (!focused || !focused.disabled || !panel.contains(focused)) {
            return;
        }
        const controls = [...panel.querySelectorAll("button, input, select")];
        const at = controls.indexOf(focused);
        for (let distance = 1; distance < controls.length; ++distance) {
            const near = [controls[at - distance], controls[at + distance]].find((c) => c && !c.disabled);
            if (near) {
                near.focus();
                return;
            }
        }
        panel.focus();
    }

    stepKey(event) {
        if (event.ctrlKey || event.altKey || event.metaKey) {
            return;
        }
        const step = this.module.step();
        const speed = this.element("stepSpeed");
        const keys = {
            Home: () => this.stepTo(0),
            ArrowLeft: () => this.stepTo(step.index - 1),
            ArrowRight: () => this.stepTo(step.index + 1),
            " ": () => this.stepTo(step.index + 1),
            p: () => this.setPlaying(!this.playTimer),
            P: () => this.setPlaying(!this.playTimer),
            End: () => this.stepTo(step.total - 1),
            "+": () => { speed.value = String(Number(speed.value) + 10); },
            "-": () => { speed.value = String(Number(speed.value) - 10); },
            Escape: () => { this.showSteps(false); this.element("stepping").focus(); },
        };
        // A button keeps its Space, the slider its arrows, Home and End.
        if ((event.target.matches("button") && event.key === " ") ||
            (event.target.matches("input") && ["ArrowLeft", "ArrowRight", "Home", "End"].includes(event.key))) {
            return;
        }
        if (keys[event.key]) {
            keys[event.key]();
            event.preventDefault();
        }
    }

    // Hides the count and every figure that gives it away, until the class has guessed:
    // the module then hands out no count at all.
    hideAnswer(hidden) {
        this.module.call.tr_answer_hidden(hidden ? 1 : 0);
        this.element("hideAnswer").checked = hidden;
        this.refresh(false);
    }

    // Hands a file to the browser's download.
    save(blob, name) {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    }

    download() {
        this.save(new Blob([this.picture.serialized()], { type: "image/svg+xml" }), fileStem(this.scene) + ".svg");
    }

    saveGrid() {
        this.save(new Blob([this.module.file()], { type: "application/x-trassola-grid" }), fileStem(this.scene) + ".trassola");
    }

    // Opens the grid file chosen; a refused one leaves the grid and its history as they
    // were, with a message naming the file and the reason.
    openGrid(file) {
        // why: a function giving the reason in the current language.
        const refuse = (why) => {
            this.message = () => arg(qsTranslate("Web", "Die Datei „%1“ lässt sich nicht öffnen."), file.name) + " " + why();
            this.refresh(false);
        };
        if (file.size > MAX_FILE_BYTES) {
            refuse(() => fileRefusalText(1, {}));
            return Promise.resolve();
        }
        return file.arrayBuffer().then((buffer) => {
            const reason = this.module.openFile(new Uint8Array(buffer));
            if (reason !== 0) {
                const details = this.module.refusal();
                refuse(() => fileRefusalText(reason, details));
                return;
            }
            this.pointed = null;
            this.message = null;
            this.refresh(true);
        }, () => refuse(() => qsTranslate("Web", "Die Datei lässt sich nicht lesen.")));
    }

    // The same picture as PNG, 1200 pixels square (the desktop's size for PNG files): the
    // SVG drawn by the browser onto a canvas. (Promises without async and await: lupdate
    // reads this file for its texts and knows no await.)
    downloadPng() {
        const side = 1200;
        const image = new Image();
        image.src = "data:image/svg+xml;base64," +
            btoa(unescape(encodeURIComponent(this.picture.serialized())));
        return image.decode().then(() => {
            const canvas = document.createElement("canvas");
            canvas.width = side;
            canvas.height = side;
            canvas.getContext("2d").drawImage(image, 0, 0, side, side);
            canvas.toBlob((blob) => this.save(blob, fileStem(this.scene) + ".png"), "image/png");
        });
    }

    // The distribution panel open or closed.
    openSplit(shown) {
        this.element("split").hidden = !shown;
        this.element("distribution").setAttribute("aria-expanded", String(shown));
        this.chosenBar = null;
        this.splitShown = null;
        this.refresh(false);
    }

    // The count split by the statistic chosen, a bar for each k. The bars are made anew
    // only when what they show changes, so that the one with the keyboard's focus keeps it.
    showSplit() {
        if (this.element("split").hidden) {
            return;
        }
        const split = this.module.distribution(this.statistic ?? 0);
        this.statistic = split.statistic;
        const names = [qsTranslate("trassola::ui::DistributionWindow", "Diagonalschritte"), qsTranslate("trassola::ui::DistributionWindow", "Richtungswechsel"),
            qsTranslate("trassola::ui::DistributionWindow", "Gipfel")];
        const shown = JSON.stringify([split, english]);
        if (shown !== this.splitShown) {
            this.splitShown = shown;
            const choice = this.element("splitChoice");
            choice.replaceChildren(...split.offered.map((s) =>
                new Option(names[s], String(s), false, s === split.statistic)));
            choice.hidden = split.offered.length < 2;
            const name = this.element("splitName");
            name.textContent = names[split.statistic];
            name.hidden = !choice.hidden;
            const bars = this.element("splitBars");
            bars.setAttribute("aria-label", [qsTranslate("trassola::ui::DistributionWindow", "Wege nach Diagonalschritten"),
                qsTranslate("trassola::ui::DistributionWindow", "Wege nach Richtungswechseln"), qsTranslate("trassola::ui::DistributionWindow", "Wege nach Gipfeln")][split.statistic]);
            // Bar i stands for k = least + i.
            bars.replaceChildren(...split.texts.map((text, i) => {
                const k = split.least + i;
                const button = document.createElement("button");
                button.type = "button";
                button.dataset.k = String(k);
                const track = document.createElement("span");
                const bar = document.createElement("span");
                bar.className = "share";
                // A bar that stands for any path shows, however short.
                const share = split.shares[i];
                bar.style.width = share > 0 ? `max(2px, ${(share * 100).toFixed(2)}%)` : "0";
                track.append(bar);
                // The name is the button's own text, "k: count", the colon for the ear.
                const value = document.createElement("span");
                const colon = document.createElement("span");
                colon.className = "hidden";
                colon.textContent = ":";
                value.append(String(k), colon);
                const figure = document.createElement("span");
                figure.textContent = text;
                button.append(value, track, figure);
                const item = document.createElement("li");
                item.append(button);
                return item;
            }));
            this.element("splitSum").textContent =
                arg(qsTranslate("trassola::ui::DistributionWindow", "Zusammen: %1 Wege"), split.totalText);
        }
        for (const button of this.element("splitBars").querySelectorAll("button")) {
            const chosen = Number(button.dataset.k) === this.chosenBar;
            button.classList.toggle("chosen", chosen);
            button.setAttribute("aria-pressed", String(chosen));
        }
    }

    // Pointing at a bar draws the first path with its k (none for a bar of no path).
    chooseBar(k) {
        if (k !== this.chosenBar) {
            this.module.call.tr_distribution_path(this.statistic, k);
            this.chosenBar = k;
            this.refresh(false);
        }
    }

    // ↑ and ↓ go from bar to bar, each drawing its path.
    barKey(event) {
        const bar = event.target.closest("button");
        const item = bar ? bar.parentElement : null;
        if (!item || (event.key !== "ArrowDown" && event.key !== "ArrowUp")) {
            return;
        }
        const next = event.key === "ArrowDown" ? item.nextElementSibling : item.previousElementSibling;
        if (next) {
            next.querySelector("button").focus();
        }
        event.preventDefault();
    }

    randomPath() {
        this.chosenBar = null;
        const seed = new Uint32Array(2);
        crypto.getRandomValues(seed);
        if (!this.module.call.tr_random_path(seed[0], seed[1])) {
            this.message = () => qsTranslate("Web", "Es gibt keinen Weg zum Ziel.");
        }
        this.refresh(false);
    }

    setLanguage(toEnglish) {
        english = toEnglish;
        const address = new URL(location.href);
        if (english) {
            address.searchParams.set("lang", "en");
        } else {
            address.searchParams.delete("lang");
        }
        history.replaceState(null, "", address.href);
        this.showTexts();
    }

    wire() {
        const on = (id, type, handler) => this.element(id).addEventListener(type, handler);
        for (const id of ["sizeX", "sizeY"]) {
            on(id, "input", (event) => { event.target.value = event.target.value.replace(/[^0-9]/g, ""); });
            on(id, "change", () => this.commitSizes());
            on(id, "blur", () => this.commitSizes());
            on(id, "keydown", (event) => this.sizeKey(event));
        }
        for (const id of ["bounded", "unbounded", "diagonals"]) {
            on(id, "change", () => this.commitFamily());
        }
        on("reset", "click", () => this.edit(() => this.module.call.tr_reset()));
        on("undo", "click", () => this.edit(() => this.module.call.tr_undo()));
        on("redo", "click", () => this.edit(() => this.module.call.tr_redo()));
        on("random", "click", () => this.randomPath());
        on("distribution", "click", () => this.openSplit(this.element("split").hidden));
        on("splitChoice", "change", (event) => {
            this.statistic = Number(event.target.value);
            this.chosenBar = null;
            this.refresh(false);
        });
        const barOf = (event) => {
            const bar = event.target.closest && event.target.closest("#splitBars button");
            return bar ? Number(bar.dataset.k) : null;
        };
        for (const type of ["click", "focusin"]) {
            on("splitBars", type, (event) => {
                const k = barOf(event);
                if (k !== null) {
                    this.chooseBar(k);
                }
            });
        }
        on("splitBars", "pointerover", (event) => {
            const k = barOf(event);
            if (k !== null && event.pointerType === "mouse") {
                this.chooseBar(k);
            }
        });
        on("splitBars", "keydown", (event) => this.barKey(event));
        on("numbers", "change", () => this.showNumbers());
        on("hideAnswer", "change", (event) => this.hideAnswer(event.target.checked));
        // A click on the hidden count reveals it.
        on("count", "click", () => this.hideAnswer(false));
        on("download", "click", () => this.download());
        on("downloadPng", "click", () => this.downloadPng());
        on("saveGrid", "click", () => this.saveGrid());
        on("stepping", "click", () => this.showSteps(this.element("steps").hidden));
        on("stepFirst", "click", () => this.stepTo(0));
        on("stepBack", "click", () => this.stepTo(this.module.step().index - 1));
        on("stepNext", "click", () => this.stepTo(this.module.step().index + 1));
        on("stepLast", "click", () => this.stepTo(this.module.step().total - 1));
        on("stepPlay", "click", () => this.setPlaying(!this.playTimer));
        on("stepClose", "click", () => { this.showSteps(false); this.element("stepping").focus(); });
        on("steps", "keydown", (event) => this.stepKey(event));
        on("openGrid", "click", () => this.element("gridFile").click());
        on("gridFile", "change", (event) => {
            const file = event.target.files[0];
            event.target.value = ""; // the same file chosen again is a new choice
            if (file) {
                this.openGrid(file);
            }
        });
        on("german", "click", () => this.setLanguage(false));
        on("english", "click", () => this.setLanguage(true));

        on("lattice", "click", (event) => {
            if (!this.held) {
                this.clickLattice(event);
            }
            this.held = false;
            this.pressed = null;
        });
        on("lattice", "pointermove", (event) => {
            if (event.pointerType === "mouse") {
                this.point(this.module.hit(this.areaPoint(event)));
            }
        });
        on("lattice", "pointerleave", (event) => {
            if (event.pointerType === "mouse") {
                this.point(null);
            }
        });
        // A finger or pen shows the figures where it rests; resting long, it toggles nothing.
        on("lattice", "pointerdown", (event) => {
            this.held = false;
            this.pressed = { area: this.areaPoint(event), x: event.clientX, y: event.clientY };
            if (event.pointerType === "mouse") {
                this.showRing(false);
                return;
            }
            this.point(this.module.hit(this.pressed.area));
            clearTimeout(this.holdTimer);
            this.holdTimer = setTimeout(() => { this.held = true; }, HOLD_TIME);
        });
        on("lattice", "pointerup", () => clearTimeout(this.holdTimer));
        on("lattice", "pointercancel", () => {
            clearTimeout(this.holdTimer);
            this.pressed = null;
        });
        on("lattice", "contextmenu", (event) => event.preventDefault());
        on("lattice", "focus", (event) => this.showRing(event.target.matches(":focus-visible")));
        on("lattice", "blur", () => this.showRing(false));
        on("lattice", "keydown", (event) => this.ringKey(event));

        document.addEventListener("keydown", (event) => this.historyKey(event));
        window.addEventListener("hashchange", () => this.loadLink());
    }
}

function main() {
    Module.load(TRASSOLA_MODULE).then((module) => new Page(module).start(), (error) => {
        document.getElementById("message").textContent = qsTranslate("Web", "Das Rechenmodul lässt sich nicht laden.");
        throw error;
    });
}

main();
