// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's page. It draws what the module (web/module, the program's core
// compiled to WebAssembly) describes and hands the module what the user does: the lesson,
// its history, every count, every rule and the link's and the file's formats live there,
// none here. The page keeps only what is its own: the keyboard's ring, the crossing
// pointed at, a message, the language.
//
// The page's script is made of several files, joined in this order by web/pack.py:
// texts.js (the texts), module.js (the module), picture.js (the SVG), input.js (pointer
// and keys), panels.js (step by step, the distribution), copy.js (what to copy where
// nothing downloads), files.js (files and the address), platform.js (a learning platform's
// activity), this one (the page and its controls) and start.js (the start).
"use strict";

class Page {
    // platform: the learning platform the page reports to (LearningPlatform).
    constructor(module, platform) {
        this.module = module;
        this.platform = platform;
        this.element = (id) => document.getElementById(id);
        this.picture = new LatticePicture(this.element("lattice"));
        // The lesson the module starts with, shown in place of a refused link.
        this.defaultLink = module.link();
        this.view = null;
        this.ring = { x: 0, y: 0 }; // the keyboard's crossing
        this.ringShown = false;     // only while the picture has the keyboard's focus
        this.pointed = null;        // the crossing whose figures are shown, or null
        this.announced = null;      // the count last said by the live region
        this.message = null;        // a function giving the message in the current language
        this.input = new LatticeInput(this);
        this.steps = new StepPanel(this);
        this.split = new SplitPanel(this);
        this.files = new Files(this);
        this.wire();
    }

    start() {
        this.showTexts();
        if (location.hash.length > 1) {
            this.files.openLink(true);
        } else {
            this.refresh();
        }
    }

    // The ring within the grid (after a change of size or family it may lie outside).
    ringAt() {
        this.ring = this.module.ring(this.ring, 0, 0);
        return this.ring;
    }

    // The keyboard goes on from the crossing last toggled, where it lies in the grid.
    placeRing(crossing) {
        if (crossing.x <= this.view.sizeX && crossing.y <= this.view.sizeY) {
            this.ring = crossing;
        }
    }

    showRing(shown) {
        if (shown !== this.ringShown) {
            this.ringShown = shown;
            this.refresh();
        }
    }

    // An edit of the lesson ({edit: …}); a change clears the message and, where the edit
    // was made at a crossing (ringTo), brings the keyboard's ring there. Every edit ends in
    // a refresh, a refused one too (the controls show the lesson again).
    edit(request, ringTo) {
        const changed = this.module.edit(request).changed === true;
        if (changed) {
            this.message = null;
            if (ringTo) {
                this.placeRing(ringTo);
            }
        }
        this.refresh();
        return changed;
    }

    setMessage(message) {
        this.message = message;
        this.refresh();
    }

    // Draws everything from the lesson as the module has it, and the address follows.
    refresh() {
        const view = this.module.view(this.ringShown ? this.ringAt() : null);
        this.view = view;
        this.picture.draw(view.scene);
        this.showState(view);
        this.steps.refresh();
        this.split.refresh();
        this.files.writeAddress(false);
        this.platform.follow(view);
    }

    showState(view) {
        for (const [id, size] of [["sizeX", view.sizeX], ["sizeY", view.sizeY]]) {
            const field = this.element(id);
            field.value = String(size);
            field.setAttribute("aria-valuenow", String(size));
        }
        const bounded = view.family === "schroeder" || view.family === "dyck";
        const diagonals = view.family === "delannoy" || view.family === "schroeder";
        this.element("bounded").checked = bounded;
        this.element("unbounded").checked = !bounded;
        this.element("diagonals").checked = diagonals;
        this.element("numbers").checked = view.fields.numbers === 1;
        this.element("hideAnswer").checked = view.answerHidden;
        for (const [id, edit, label] of [["undo", view.undo, qsTranslate("Web", "Rückgängig")],
            ["redo", view.redo, qsTranslate("Web", "Wiederholen")]]) {
            const button = this.element(id);
            button.disabled = edit === null;
            // The step it takes back or does again, as the desktop's Edit menu names it.
            button.title = edit === null ? "" : `${label}: ${editName(edit)}`;
        }
        this.showSceneTexts(view);
    }

    // The texts that depend on the lesson.
    showSceneTexts(view) {
        const diagonals = view.family === "delannoy" || view.family === "schroeder";
        this.element("unboundedLabel").textContent = diagonals
            ? qsTranslate("TForm1", "Delannoy-Wege") : qsTranslate("GridModel", "Gitterwege");
        this.element("boundedLabel").textContent = diagonals
            ? qsTranslate("TForm1", "Schröder-Wege") : qsTranslate("GridModel", "Dyck-Wege");
        const count = this.element("count");
        count.textContent = view.countText;
        const named = arg(qsTranslate("Web", "Mögliche Wege: %1"), view.countText);
        count.setAttribute("aria-label", named);
        // Said once for each change of the count, not for a change of the language.
        if (this.announced !== null && this.announced !== view.countText) {
            this.element("countAnnouncement").textContent = named;
        }
        this.announced = view.countText;
        const ring = this.ringAt();
        this.element("latticeDescription").textContent = arg(
            qsTranslate("Web", "%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6"), view.sizeX, view.sizeY,
            familyName(view.family), ring.x, ring.y,
            this.module.crossing(ring).blocked ? qsTranslate("Web", ", gesperrt") : "");
        this.element("gridDescription").textContent = gridDescription(view);
        this.point(this.pointed);
        const message = this.element("message");
        message.textContent = this.message ? this.message() : "";
        message.title = message.textContent; // beyond its three lines too
    }

    point(crossing) {
        this.pointed = crossing;
        this.element("figures").textContent = crossing
            ? figuresText(this.module.crossing(crossing), document.documentElement.lang) : "";
    }

    // Every text of the page in the chosen language.
    showTexts() {
        document.documentElement.lang = Texts.english ? "en" : "de";
        // The counts in the language's style, from the module.
        this.module.setLanguage(Texts.english);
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
            undoLabel: qsTranslate("Web", "Rückgängig"),
            redoLabel: qsTranslate("Web", "Wiederholen"),
            menuLabel: qsTranslate("Web", "Menü"),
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
            qrOpenLabel: qsTranslate("trassola::ui::LinkQrDialog", "Link als QR-Code"),
            qrTitle: qsTranslate("trassola::ui::LinkQrDialog", "Link als QR-Code"),
            qrClose: qsTranslate("trassola::ui::LinkQrDialog", "Schließen"),
        };
        for (const [id, text] of Object.entries(texts)) {
            this.element(id).textContent = text;
        }
        this.element("languages").setAttribute("aria-label", qsTranslate("Web", "Sprache"));
        this.element("german").setAttribute("aria-pressed", String(!Texts.english));
        this.element("english").setAttribute("aria-pressed", String(Texts.english));
        this.element("lattice").setAttribute("aria-label", qsTranslate("TForm1", "Gitter"));
        if (this.view) {
            this.refresh();
        }
    }

    setLanguage(toEnglish) {
        Texts.english = toEnglish;
        const address = new URL(location.href);
        if (toEnglish) {
            address.searchParams.set("lang", "en");
        } else {
            address.searchParams.delete("lang");
        }
        history.replaceState(null, "", address.href);
        this.showTexts();
    }

    commitSizes() {
        const read = (id, current) => {
            const text = this.element(id).value;
            return text === "" ? current : parseInt(text, 10);
        };
        this.edit({ edit: "size", x: read("sizeX", this.view.sizeX), y: read("sizeY", this.view.sizeY) });
    }

    commitFamily() {
        const diagonals = this.element("diagonals").checked;
        const bounded = this.element("bounded").checked;
        const family = diagonals ? (bounded ? "schroeder" : "delannoy") : (bounded ? "dyck" : "grid");
        this.edit({ edit: "family", family });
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

    historyKey(event) {
        const target = event.target;
        if (!(event.ctrlKey || event.metaKey) || event.altKey ||
            (target instanceof HTMLInputElement && target.type === "text")) {
            return;
        }
        const key = event.key.toLowerCase();
        if (key === "z" && !event.shiftKey) {
            this.edit({ edit: "undo" });
        } else if ((key === "z" && event.shiftKey) || key === "y") {
            this.edit({ edit: "redo" });
        } else {
            return;
        }
        event.preventDefault();
    }

    // The panel of controls, where it opens over the lattice (where it lies beside it, the
    // menu is not shown and its state changes nothing).
    showMenu(open) {
        this.element("app").classList.toggle("menuOpen", open);
        this.element("menu").setAttribute("aria-expanded", String(open));
    }

    // A control the keyboard reaches in the panel or a view's panel is brought wholly into
    // view (Firefox shows only part of one at the panel's edge); the focus gone on from the
    // menu's panel (to the lattice it covers or a view's panel) closes it.
    panelFocus(event) {
        const menu = this.element("menu");
        const inPanel = this.element("controls").contains(event.target);
        if (inPanel || this.element("views").contains(event.target)) {
            (event.target.closest("label") || event.target).scrollIntoView({ block: "nearest" });
        }
        if (!inPanel && menu.getAttribute("aria-expanded") === "true" && event.target !== menu) {
            this.showMenu(false);
        }
    }

    menuKey(event) {
        if (event.key === "Escape" && !event.defaultPrevented && this.element("menu").getClientRects().length > 0) {
            this.showMenu(false);
            this.element("menu").focus();
            event.preventDefault();
        }
    }

    randomPath() {
        const seed = new Uint32Array(2);
        crypto.getRandomValues(seed);
        if (!this.edit({ edit: "randomPath", seed: `${seed[0]}.${seed[1]}` })) {
            this.setMessage(() => qsTranslate("Web", "Es gibt keinen Weg zum Ziel."));
        }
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
        on("reset", "click", () => this.edit({ edit: "reset" }) || this.edit({ edit: "noPath" }));
        on("undo", "click", () => this.edit({ edit: "undo" }));
        on("redo", "click", () => this.edit({ edit: "redo" }));
        on("random", "click", () => this.randomPath());
        on("numbers", "change", (event) => this.edit({ edit: "set", field: "numbers", value: event.target.checked ? 1 : 0 }));
        on("hideAnswer", "change", (event) => this.edit({ edit: "set", field: "hideAnswer", value: event.target.checked ? 1 : 0 }));
        // A click on the hidden count reveals it.
        on("count", "click", () => {
            if (this.view.answerHidden) {
                this.edit({ edit: "set", field: "hideAnswer", value: 0 });
            }
        });
        on("menu", "click", () => this.showMenu(this.element("menu").getAttribute("aria-expanded") !== "true"));
        on("controls", "keydown", (event) => this.menuKey(event));
        document.addEventListener("focusin", (event) => this.panelFocus(event));
        on("german", "click", () => this.setLanguage(false));
        on("english", "click", () => this.setLanguage(true));
        document.addEventListener("keydown", (event) => this.historyKey(event));
    }
}
