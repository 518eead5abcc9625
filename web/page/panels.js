// SPDX-License-Identifier: GPL-3.0-or-later
// The panels of the lesson's views: step by step and the distribution. Each is open while
// the lesson has its view on, and its step or statistic is the lesson's; the page only
// shows them and hands on what the user does.
"use strict";

// A control of the panel that has just been disabled with the keyboard's focus on it hands
// the focus to the nearest enabled control of the panel (of two as near, the earlier), so
// that Tab goes on from the panel and not from the top of the page.
function keepFocusIn(panel, focused) {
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

// Step by step: the count filling one crossing a step, its sum written out; the keys as in
// the desktop's window (Home, ←, → or Space, P, End, + and −, Esc).
class StepPanel {
    constructor(page) {
        this.page = page;
        this.panel = page.element("steps");
        this.playTimer = null;
        this.wire();
    }

    // Opens or closes the view (a step of the lesson's history); opened, its panel takes
    // the focus (and the menu's panel, which covers the lattice, closes).
    show(shown) {
        this.setPlaying(false);
        this.page.edit({ edit: "set", field: "steps", value: shown ? 1 : 0 });
        if (shown) {
            this.panel.focus();
        }
    }

    // Moves to a step: navigation, no step of the history.
    stepTo(index) {
        const step = this.page.module.step();
        if (step.total !== undefined) {
            this.page.edit({ edit: "set", field: "step", value: Math.max(0, Math.min(index, step.total - 1)) });
        }
    }

    // Steps per second: 0.5 to 250 on a logarithmic scale of the slider's 0..100.
    stepsPerSecond() {
        return 0.5 * Math.pow(500, Number(this.page.element("stepSpeed").value) / 100);
    }

    setPlaying(playing) {
        clearTimeout(this.playTimer);
        this.playTimer = null;
        if (playing) {
            const step = this.page.module.step();
            if (step.index + 1 >= step.total) {
                this.stepTo(0); // playing from the end starts again
            }
            const tick = () => {
                const now = this.page.module.step();
                if (now.index === undefined || now.index + 1 >= now.total) {
                    this.setPlaying(false);
                    return;
                }
                this.stepTo(now.index + 1);
                this.playTimer = setTimeout(tick, 1000 / this.stepsPerSecond());
            };
            this.playTimer = setTimeout(tick, 1000 / this.stepsPerSecond());
        }
        this.refresh();
    }

    // The panel as the lesson has it: open with the view, the sum of the step on show.
    refresh() {
        const element = this.page.element.bind(this.page);
        const open = this.page.view.fields.steps === 1;
        this.panel.hidden = !open;
        element("stepping").setAttribute("aria-expanded", String(open));
        if (!open) {
            clearTimeout(this.playTimer);
            this.playTimer = null;
            return;
        }
        const step = this.page.module.step();
        element("stepSum").textContent = stepSumText(step);
        element("stepPosition").textContent =
            arg(qsTranslate("trassola::ui::StepWindow", "Schritt %1 von %2"), step.index + 1, step.total);
        element("stepPlay").textContent = this.playTimer
            ? qsTranslate("trassola::ui::StepWindow", "Anhalten") : qsTranslate("trassola::ui::StepWindow", "Abspielen");
        const focused = document.activeElement;
        element("stepBack").disabled = step.index === 0;
        element("stepNext").disabled = step.index + 1 >= step.total;
        keepFocusIn(this.panel, focused);
    }

    key(event) {
        if (event.ctrlKey || event.altKey || event.metaKey) {
            return;
        }
        const step = this.page.module.step();
        const speed = this.page.element("stepSpeed");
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
            Escape: () => { this.show(false); this.page.element("stepping").focus(); },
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

    wire() {
        const on = (id, type, handler) => this.page.element(id).addEventListener(type, handler);
        const index = () => this.page.module.step().index;
        on("stepping", "click", () => this.show(this.panel.hidden));
        on("stepFirst", "click", () => this.stepTo(0));
        on("stepBack", "click", () => this.stepTo(index() - 1));
        on("stepNext", "click", () => this.stepTo(index() + 1));
        on("stepLast", "click", () => this.stepTo(this.page.module.step().total - 1));
        on("stepPlay", "click", () => this.setPlaying(!this.playTimer));
        on("stepClose", "click", () => { this.show(false); this.page.element("stepping").focus(); });
        on("steps", "keydown", (event) => this.key(event));
    }
}

// The distribution: the count split by the lesson's statistic, a bar for each k from the
// least to the greatest the grid's shape allows. Pointing at a bar draws the first path
// with its k (none for a bar of no path).
class SplitPanel {
    constructor(page) {
        this.page = page;
        this.chosen = null; // the k of the bar pointed at, while its path is on show
        this.shown = null;  // what the bars show, to make them anew only when it changes
        this.wire();
    }

    // Opens or closes the view; opened, its panel takes the focus (and the menu's panel,
    // which covers the lattice its bars draw on, closes).
    show(shown) {
        this.chosen = null;
        this.page.edit({ edit: "set", field: "distribution", value: shown ? 1 : 0 });
        if (shown) {
            this.page.element("split").focus();
        }
    }

    // The bars are made anew only when what they show changes, so that the one with the
    // keyboard's focus keeps it.
    refresh() {
        const element = this.page.element.bind(this.page);
        const open = this.page.view.fields.distribution === 1;
        element("split").hidden = !open;
        element("distribution").setAttribute("aria-expanded", String(open));
        if (JSON.stringify(this.page.view.scene.paths) !== this.chosenPaths) {
            this.chosen = null; // the bar's path has gone (a change of the grid, another path)
        }
        if (!open) {
            return;
        }
        const split = this.page.module.distribution();
        const statistics = ["diagonals", "turns", "peaks"];
        const names = [qsTranslate("trassola::ui::DistributionWindow", "Diagonalschritte"),
            qsTranslate("trassola::ui::DistributionWindow", "Richtungswechsel"), qsTranslate("trassola::ui::DistributionWindow", "Gipfel")];
        const statistic = statistics.indexOf(split.statistic);
        const shown = JSON.stringify([split, Texts.english]);
        if (shown !== this.shown) {
            this.shown = shown;
            const choice = element("splitChoice");
            choice.replaceChildren(...split.offered.map((s) =>
                new Option(names[statistics.indexOf(s)], s, false, s === split.statistic)));
            choice.hidden = split.offered.length < 2;
            const name = element("splitName");
            name.textContent = names[statistic];
            name.hidden = !choice.hidden;
            const bars = element("splitBars");
            bars.setAttribute("aria-label", [qsTranslate("trassola::ui::DistributionWindow", "Wege nach Diagonalschritten"),
                qsTranslate("trassola::ui::DistributionWindow", "Wege nach Richtungswechseln"), qsTranslate("trassola::ui::DistributionWindow", "Wege nach Gipfeln")][statistic]);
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
            element("splitSum").textContent =
                arg(qsTranslate("trassola::ui::DistributionWindow", "Zusammen: %1 Wege"), split.totalText);
        }
        for (const button of element("splitBars").querySelectorAll("button")) {
            const chosen = Number(button.dataset.k) === this.chosen;
            button.classList.toggle("chosen", chosen);
            button.setAttribute("aria-pressed", String(chosen));
        }
    }

    choose(k) {
        if (k !== this.chosen) {
            // A bar of no path is chosen too: it takes the path on show away.
            this.chosen = k;
            this.chosenPaths = null;
            this.page.edit({ edit: "barPath", k });
            this.chosenPaths = JSON.stringify(this.page.view.scene.paths);
            this.chosen = k;
            this.refresh();
        }
    }

    // ↑ and ↓ go from bar to bar, each drawing its path.
    key(event) {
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

    wire() {
        const on = (id, type, handler) => this.page.element(id).addEventListener(type, handler);
        on("distribution", "click", () => this.show(this.page.element("split").hidden));
        on("splitChoice", "change", (event) => {
            this.chosen = null;
            this.page.edit({ edit: "set", field: "statistic", value: ["diagonals", "turns", "peaks"].indexOf(event.target.value) });
        });
        const barOf = (event) => {
            const bar = event.target.closest && event.target.closest("#splitBars button");
            return bar ? Number(bar.dataset.k) : null;
        };
        for (const type of ["click", "focusin"]) {
            on("splitBars", type, (event) => {
                const k = barOf(event);
                if (k !== null) {
                    this.choose(k);
                }
            });
        }
        on("splitBars", "pointerover", (event) => {
            const k = barOf(event);
            if (k !== null && event.pointerType === "mouse") {
                this.choose(k);
            }
        });
        on("splitBars", "keydown", (event) => this.key(event));
    }
}
