// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's files and the address: the grid file saved and opened (the whole lesson, as
// the desktop program saves it), the pictures downloaded, the link after the "#" kept in
// step with the lesson, and that link as a QR code for students' phones.
"use strict";

// The largest grid file read (as the desktop's): a larger one is refused unread.
const MAX_FILE_BYTES = 1024 * 1024;
// Some browsers allow a page only so many writes of its address (WebKit 100 in 10 s) and
// then refuse them all: the page writes at most this many in that time at once, and
// beyond them the last one when there is room again.
const ADDRESS_WRITES = 50;
const ADDRESS_TIME = 10000;

class Files {
    constructor(page) {
        this.page = page;
        this.addressTimer = null;
        this.addressWrites = []; // when the address was written, in the last ADDRESS_TIME
        this.copy = new CopyDialog();
        this.wire();
    }

    // Hands a file to the browser's download; where downloads are not allowed, or may not
    // be, the dialog offers its text or its picture to copy instead.
    save(blob, name) {
        const allowed = downloadsAllowed();
        if (allowed !== "no") {
            const link = document.createElement("a");
            link.href = URL.createObjectURL(blob);
            link.download = name;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        }
        if (allowed !== "yes") {
            this.copy.offer(blob, name, allowed === "no");
        }
    }

    saveGrid() {
        this.save(new Blob([this.page.module.file()], { type: "application/x-trassola-grid" }),
            fileStem(this.page.view) + ".trassola");
    }

    downloadSvg() {
        this.save(new Blob([this.page.picture.serialized()], { type: "image/svg+xml" }), fileStem(this.page.view) + ".svg");
    }

    // The same picture as PNG, 1200 pixels square (the desktop's size for PNG files),
    // painted onto a canvas. (Promises without async and await: lupdate reads this file for
    // its texts and knows no await.)
    downloadPng() {
        const side = 1200;
        const canvas = document.createElement("canvas");
        canvas.width = side;
        canvas.height = side;
        this.page.picture.paint(canvas.getContext("2d"), side);
        return new Promise((resolve) => canvas.toBlob((blob) => {
            this.save(blob, fileStem(this.page.view) + ".png");
            resolve();
        }, "image/png"));
    }

    // Opens the grid file chosen as one step that Rückgängig takes back; a refused one
    // leaves the lesson and its history as they were, with a message naming the file and
    // the reason.
    openGrid(file) {
        const page = this.page;
        // why: a function giving the reason in the current language.
        const refuse = (why) => {
            page.setMessage(() => arg(qsTranslate("Web", "Die Datei „%1“ lässt sich nicht öffnen."), file.name) + " " + why());
        };
        if (file.size > MAX_FILE_BYTES) {
            refuse(() => fileRefusalText({ refusal: "TooLarge" }));
            return Promise.resolve();
        }
        return file.arrayBuffer().then((buffer) => {
            const answer = page.module.openFile(new Uint8Array(buffer));
            if (answer.refusal) {
                refuse(() => fileRefusalText(answer));
                return;
            }
            page.pointed = null;
            page.setMessage(null);
        }, () => refuse(() => qsTranslate("Web", "Die Datei lässt sich nicht lesen.")));
    }

    // The lesson of the page address's fragment. A refused one names its reason in a
    // message; opening the page, the default lesson shows; on the open page nothing
    // changes: the lesson, its history and the address stay as they were. A link opened on
    // the open page is one step that Rückgängig takes back.
    openLink(starting) {
        const page = this.page;
        let fragment = location.hash.slice(1);
        if (!fragment.includes("=")) {
            // A link whose every character was percent-encoded, "=" and "&" too.
            try {
                fragment = decodeURIComponent(fragment);
            } catch (error) {
                // Not percent-encoded text: the module reads it as it is and refuses it.
            }
        }
        if (fragment === page.module.link() && !starting) {
            page.refresh();
            return;
        }
        const answer = page.module.openLink(fragment === "" ? page.defaultLink : fragment, starting);
        if (answer.refusal && starting) {
            page.setMessage(() => linkRefusalText(answer) + " " + qsTranslate("Web", "Stattdessen ist das Standardgitter zu sehen."));
        } else if (answer.refusal) {
            page.setMessage(() => linkRefusalText(answer) + " " + qsTranslate("Web", "Das Gitter bleibt, wie es war."));
            this.writeAddress(true);
        } else {
            page.setMessage(null);
        }
    }

    // The address follows the lesson: its link after the "#" (none for a new page's
    // default lesson until it first changes), within the browser's limit of writes (see
    // ADDRESS_WRITES), the last one always.
    writeAddress(now) {
        const link = this.page.view.link;
        if (location.hash === "" && this.addressWrites.length === 0 && link === this.page.defaultLink) {
            return;
        }
        clearTimeout(this.addressTimer);
        const write = () => {
            if (location.hash.slice(1) !== this.page.view.link) {
                this.addressWrites.push(Date.now());
                history.replaceState(null, "", "#" + this.page.view.link);
            }
        };
        const since = Date.now() - ADDRESS_TIME;
        this.addressWrites = this.addressWrites.filter((time) => time > since);
        if (now || this.addressWrites.length < ADDRESS_WRITES) {
            write();
        } else {
            this.addressTimer = setTimeout(() => this.writeAddress(false), this.addressWrites[0] - since);
        }
    }

    // The page's address with the lesson after "#" as a QR code, drawn from the module's
    // modules (the quiet zone included) in a modal dialog; Esc or Schließen closes it and
    // the browser gives the focus back where it was. A link too long for a QR code shows the reason
    // instead.
    showQr() {
        const element = (id) => this.page.element(id);
        const code = this.page.module.qr(location.href);
        const svg = element("qrCode");
        svg.replaceChildren();
        svg.hidden = code.refusal !== undefined;
        element("qrRefusal").hidden = code.refusal === undefined;
        element("qrRefusal").textContent = code.refusal === undefined ? "" : arg(
            qsTranslate("trassola::ui::LinkQrDialog", "Der Link ist mit %1 Zeichen zu lang für einen QR-Code; höchstens %2 passen hinein."),
            code.bytes.toLocaleString(Texts.english ? "en" : "de"), code.most.toLocaleString(Texts.english ? "en" : "de"));
        if (code.refusal === undefined) {
            const ns = "http://www.w3.org/2000/svg";
            svg.setAttribute("viewBox", `0 0 ${code.side} ${code.side}`);
            const light = document.createElementNS(ns, "rect");
            light.setAttribute("width", String(code.side));
            light.setAttribute("height", String(code.side));
            light.setAttribute("fill", "#fff");
            const dark = document.createElementNS(ns, "path");
            dark.setAttribute("d", code.runs.map(([x, y, length]) => `M${x} ${y}h${length}v1h-${length}z`).join(""));
            dark.setAttribute("fill", "#000");
            svg.append(light, dark);
        }
        element("qrLink").textContent = code.link;
        const dialog = element("qrDialog");
        if (!dialog.open) {
            dialog.showModal();
            element("qrClose").focus();
        }
    }

    wire() {
        const on = (id, type, handler) => this.page.element(id).addEventListener(type, handler);
        on("qrOpen", "click", () => this.showQr());
        on("qrClose", "click", () => this.page.element("qrDialog").close());
        on("download", "click", () => this.downloadSvg());
        on("downloadPng", "click", () => this.downloadPng());
        on("saveGrid", "click", () => this.saveGrid());
        on("openGrid", "click", () => this.page.element("gridFile").click());
        on("gridFile", "change", (event) => {
            const file = event.target.files[0];
            event.target.value = ""; // the same file chosen again is a new choice
            if (file) {
                this.openGrid(file);
            }
        });
        window.addEventListener("hashchange", () => this.openLink(false));
    }
}
