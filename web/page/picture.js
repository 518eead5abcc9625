// SPDX-License-Identifier: GPL-3.0-or-later
// The picture: an SVG drawn from the module's scene (core/scene.h, the same items the
// desktop's renderers draw), item by item in the scene's order.
"use strict";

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

class LatticePicture {
    constructor(svg) {
        this.svg = svg;
    }

    draw(scene) {
        const place = (at) => ({
            x: unit(scene.left + (at[0] + 1) * scene.cellWidth),
            y: unit(scene.top + (scene.sizeY + 1 - at[1]) * scene.cellHeight),
        });
        const cell = Math.min(scene.cellWidth, scene.cellHeight);
        const picture = svgElement("g", { "aria-hidden": "true" });
        // The remainders' tiles behind everything: squares of 0.6 cells about the crossing.
        for (const tile of scene.tiles) {
            const p = place(tile.at);
            const [w, h] = [0.6 * scene.cellWidth, 0.6 * scene.cellHeight];
            svgElement("rect", {
                class: "tile", x: unit(p.x - w / 2), y: unit(p.y - h / 2), width: unit(w), height: unit(h),
                fill: tile.colour,
            }, picture);
        }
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
            this.drawSign(scene, marker, p, radius, picture);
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
        this.drawCoordinates(scene, place, picture);
        this.svg.replaceChildren(picture);
    }

    // A marker's sign, as on the desktop: the start's and the goal's letter in its colour
    // within 1.25 of the fill's radius, a blocked crossing's cross of two strokes 0.28 of
    // it wide reaching 0.65 of it from the centre; none on markers under 4 units.
    drawSign(scene, marker, p, radius, parent) {
        const inner = radius - 1;
        if (!scene.signs || radius < 4 || inner <= 0) {
            return;
        }
        if (marker.kind === "blocked") {
            const reach = unit(0.65 * inner / Math.SQRT2);
            for (const [dx, dy] of [[1, 1], [1, -1]]) {
                svgElement("line", {
                    class: "sign", x1: unit(p.x - reach * dx), y1: unit(p.y - reach * dy),
                    x2: unit(p.x + reach * dx), y2: unit(p.y + reach * dy),
                    stroke: marker.sign, "stroke-width": unit(Math.max(1, 0.28 * inner)),
                }, parent);
            }
            return;
        }
        const letter = marker.kind === "start" ? scene.signs.start : scene.signs.goal;
        // A capital's ink is some 0.72 of its size high and, bold, about as wide.
        const size = unit(1.25 * inner / 0.72 / Math.max(1, letter.length * 0.9));
        svgElement("text", {
            class: "sign", x: p.x, y: unit(p.y + 0.36 * size), "font-size": size,
            "font-family": "DejaVu Sans, sans-serif", "font-weight": "bold", fill: marker.sign,
            "text-anchor": "middle",
        }, parent).textContent = letter;
    }

    // The axes' numbers in the margin, as on the desktop: each column's x under the bottom
    // row, each row's y left of the first column, a third of a cell high.
    drawCoordinates(scene, place, parent) {
        if (!scene.coordinates) {
            return;
        }
        const size = unit(Math.max(6, Math.min(scene.cellWidth, scene.cellHeight) / 3));
        const attributes = { class: "coordinate", "font-size": size, "font-family": "DejaVu Sans, sans-serif", fill: "#000000" };
        for (let x = 0; x <= scene.sizeX; ++x) {
            const p = place([x, 0]);
            svgElement("text", Object.assign({ x: p.x, y: unit(p.y + 0.55 * scene.cellHeight + 0.8 * size), "text-anchor": "middle" },
                attributes), parent).textContent = String(x);
        }
        for (let y = 0; y <= scene.sizeY; ++y) {
            const p = place([0, y]);
            svgElement("text", Object.assign({ x: unit(p.x - 0.55 * scene.cellWidth), y: unit(p.y + 0.36 * size), "text-anchor": "end" },
                attributes), parent).textContent = String(y);
        }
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

    // The picture painted onto a canvas's 2D context side × side pixels large, on white,
    // item by item as the SVG holds them, with the attributes the picture's items carry
    // (a shape without fill is black, as in SVG). For the PNG: a policy that refuses
    // images from data: and blob: addresses (img-src 'self') lets the page paint, but not
    // draw its SVG as an image.
    paint(context, side) {
        context.fillStyle = "#ffffff";
        context.fillRect(0, 0, side, side);
        context.scale(side / 600, side / 600);
        const number = (item, name) => Number(item.getAttribute(name));
        const points = (item) => item.getAttribute("points").trim().split(/\s+/).map((p) => p.split(",").map(Number));
        const anchors = { start: "left", middle: "center", end: "right" };
        for (const item of this.svg.querySelectorAll("*")) {
            const fill = item.getAttribute("fill") || "#000000";
            if (item.localName === "text") {
                context.font = `${item.getAttribute("font-weight") || "normal"} ${number(item, "font-size")}px ${item.getAttribute("font-family")}`;
                context.textAlign = anchors[item.getAttribute("text-anchor") || "start"];
                context.fillStyle = fill;
                context.fillText(item.textContent, number(item, "x"), number(item, "y"));
                continue;
            }
            const shape = new Path2D(item.localName === "path" ? item.getAttribute("d") : undefined);
            switch (item.localName) {
            case "rect":
                shape.rect(number(item, "x"), number(item, "y"), number(item, "width"), number(item, "height"));
                break;
            case "circle":
                shape.arc(number(item, "cx"), number(item, "cy"), number(item, "r"), 0, 2 * Math.PI);
                break;
            case "line":
                shape.moveTo(number(item, "x1"), number(item, "y1"));
                shape.lineTo(number(item, "x2"), number(item, "y2"));
                break;
            case "polyline":
            case "polygon":
                points(item).forEach(([x, y], i) => (i === 0 ? shape.moveTo(x, y) : shape.lineTo(x, y)));
                if (item.localName === "polygon") {
                    shape.closePath();
                }
                break;
            case "path":
                break;
            default:
                continue;
            }
            if (fill !== "none" && item.localName !== "line") {
                context.fillStyle = fill;
                context.fill(shape);
            }
            const stroke = item.getAttribute("stroke");
            if (stroke && stroke !== "none") {
                context.strokeStyle = stroke;
                context.lineWidth = item.hasAttribute("stroke-width") ? number(item, "stroke-width") : 1;
                context.lineCap = item.getAttribute("stroke-linecap") || "butt";
                context.lineJoin = item.getAttribute("stroke-linejoin") || "miter";
                context.stroke(shape);
            }
        }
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

