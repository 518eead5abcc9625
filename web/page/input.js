// SPDX-License-Identifier: GPL-3.0-or-later
// The lattice's input: the pointer, a finger and the keys, turned into the lesson's edits.
// Which crossing or street a point hits, and every rule of an edit, is the module's.
"use strict";

// How long a finger rests on a crossing before it shows the figures instead of toggling
// the crossing, in milliseconds.
const HOLD_TIME = 500;
// How far, in CSS px, a pointer may travel between going down and its click for the click
// to hit what was under it when it went down: a finger wobbles a little.
const TRAVEL = 10;

class LatticeInput {
    constructor(page) {
        this.page = page;
        this.svg = page.element("lattice");
        this.held = false;   // a finger has rested long enough: its lift does not toggle
        this.pressed = null; // where the pointer went down: {area, x, y}, or null
        this.wire();
    }

    // The point of the 600 × 600 area under an event's client coordinates.
    areaPoint(event) {
        const point = this.svg.createSVGPoint();
        point.x = event.clientX;
        point.y = event.clientY;
        return point.matrixTransform(this.svg.getScreenCTM().inverse());
    }

    // The point of the area a click hits: the one under its pointer when it went down, if
    // it went up there, even should the lattice have moved since; else the one under it.
    clickPoint(event) {
        const pressed = this.pressed;
        return pressed && Math.hypot(event.clientX - pressed.x, event.clientY - pressed.y) <= TRAVEL
            ? pressed.area : this.areaPoint(event);
    }

    // A click toggles what the chooser above the lattice names (for a finger, which has no
    // keys): the crossing under it, the street whose middle is under it, or a waypoint.
    // As in the desktop window, whatever is chosen: with Shift (and not Ctrl, ⌘ on a Mac)
    // it is the street, with Ctrl (and not Shift) a waypoint, with both the crossing; Alt
    // changes nothing.
    click(event) {
        const point = this.clickPoint(event);
        const command = event.ctrlKey || event.metaKey;
        const plain = !event.shiftKey && !command;
        const page = this.page;
        if ((event.shiftKey && !command) || (plain && page.element("toolStreet").checked)) {
            const street = page.module.streetHit(point);
            if (street) {
                page.edit({ edit: "street", from: street.from, step: street.step });
            }
        } else if ((command && !event.shiftKey) || (plain && page.element("toolWaypoint").checked)) {
            this.waypoint(page.module.hit(point));
        } else {
            this.toggle(page.module.hit(point));
        }
    }

    // The keyboard goes on from the crossing toggled or marked.
    toggle(crossing) {
        if (crossing) {
            this.page.pointed = crossing;
            this.page.edit({ edit: "toggle", at: [crossing.x, crossing.y] }, crossing);
        }
    }

    // The start and the goal are refused: every path passes them already.
    waypoint(crossing) {
        if (crossing) {
            this.page.pointed = crossing;
            this.page.edit({ edit: "waypoint", at: [crossing.x, crossing.y] }, crossing);
        }
    }

    key(event) {
        const page = this.page;
        const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
        // With Shift the ring's arrows and Page Up and Down close or open the street
        // leaving the ring that way; Ctrl (⌘) and Space mark or unmark a waypoint.
        const streets = Object.assign({ PageUp: [1, 1], PageDown: [-1, -1] }, steps);
        const command = event.ctrlKey || event.metaKey;
        const ring = page.ringAt();
        if (event.shiftKey && !command && !event.altKey && streets[event.key]) {
            page.showRing(true);
            page.edit({ edit: "street", from: [ring.x, ring.y], toward: streets[event.key] });
        } else if (command && !event.shiftKey && !event.altKey && event.key === " ") {
            page.showRing(true);
            this.waypoint(ring);
        } else if (event.ctrlKey || event.metaKey || event.altKey) {
            return;
        } else if (steps[event.key]) {
            const [dx, dy] = steps[event.key];
            page.ring = page.module.ring(ring, dx, dy);
            page.showRing(true);
            page.point(page.ring);
            page.refresh();
        } else if (event.key === " " || event.key === "Enter") {
            page.showRing(true);
            this.toggle(ring);
        } else {
            return;
        }
        event.preventDefault();
        page.element("announcement").textContent = page.element("figures").textContent;
    }

    wire() {
        const page = this.page;
        const on = (type, handler) => this.svg.addEventListener(type, handler);
        on("click", (event) => {
            if (!this.held) {
                this.click(event);
            }
            this.held = false;
            this.pressed = null;
        });
        on("pointermove", (event) => {
            if (event.pointerType === "mouse") {
                page.point(page.module.hit(this.areaPoint(event)));
            }
        });
        on("pointerleave", (event) => {
            if (event.pointerType === "mouse") {
                page.point(null);
            }
        });
        // A finger or pen shows the figures where it rests; resting long, it toggles nothing.
        on("pointerdown", (event) => {
            this.held = false;
            this.pressed = { area: this.areaPoint(event), x: event.clientX, y: event.clientY };
            if (event.pointerType === "mouse") {
                page.showRing(false);
                return;
            }
            page.point(page.module.hit(this.pressed.area));
            clearTimeout(this.holdTimer);
            this.holdTimer = setTimeout(() => { this.held = true; }, HOLD_TIME);
        });
        on("pointerup", () => clearTimeout(this.holdTimer));
        on("pointercancel", () => {
            clearTimeout(this.holdTimer);
            this.pressed = null;
        });
        on("contextmenu", (event) => event.preventDefault());
        on("focus", (event) => page.showRing(event.target.matches(":focus-visible")));
        on("blur", () => page.showRing(false));
        on("keydown", (event) => this.key(event));
    }
}
