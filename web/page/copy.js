// SPDX-License-Identifier: GPL-3.0-or-later
// Saving where the browser may not download. A frame sandboxed without allow-downloads (as
// learning platforms and school sites embed pages) drops a download without a word; there
// the page says so and offers what it would have saved to copy instead: a file's text
// (the SVG's too), selected in a dialog, or the PNG's picture shown in it. The picture is
// painted onto a canvas: a policy that allows images only from the page's own files
// (img-src 'self') would refuse it as an image from a blob: address.
"use strict";

// Whether the page may download: "yes"; "no" where a sandboxed frame above it that it can
// read lacks allow-downloads (sandbox flags hold for every frame within); "maybe" in a
// frame sandboxed without allow-same-origin, whose origin is opaque and whose flags no
// script can read.
function downloadsAllowed() {
    for (let win = window; win.parent !== win; win = win.parent) {
        let frame = null;
        try {
            frame = win.frameElement;
        } catch (error) {
            frame = null;
        }
        if (!frame) {
            break; // a frame of another origin: its flags are not readable
        }
        if (frame.hasAttribute("sandbox") && !frame.sandbox.contains("allow-downloads")) {
            return "no";
        }
    }
    return window.parent !== window && window.origin === "null" && location.protocol !== "file:" ? "maybe" : "yes";
}

class CopyDialog {
    constructor() {
        this.dialog = null;
    }

    // The dialog, made the first time it is needed (a page that downloads never has one).
    make() {
        const make = (tag, attributes, parent) => {
            const element = document.createElement(tag);
            Object.assign(element, attributes);
            parent.append(element);
            return element;
        };
        const dialog = make("dialog", { id: "copyDialog", className: "copy" }, document.body);
        dialog.setAttribute("aria-labelledby", "copyTitle");
        make("h2", { id: "copyTitle" }, dialog);
        make("p", { id: "copyWhy" }, dialog);
        const text = make("textarea", { id: "copyText", readOnly: true, rows: 8, spellcheck: false }, dialog);
        text.setAttribute("aria-labelledby", "copyWhy");
        const canvas = make("canvas", { id: "copyPicture" }, dialog);
        canvas.setAttribute("role", "img");
        const buttons = make("div", { className: "buttons" }, dialog);
        make("button", { id: "copyButton", type: "button" }, buttons).addEventListener("click", () => this.copyText());
        make("button", { id: "copyClose", type: "button" }, buttons).addEventListener("click", () => dialog.close());
        make("p", { id: "copyDone", className: "done" }, dialog).setAttribute("role", "status");
        this.dialog = dialog;
        return dialog;
    }

    // Offers a file the browser may not have downloaded: certain, where it cannot have.
    offer(blob, name, certain) {
        const dialog = this.dialog || this.make();
        const element = (id) => document.getElementById(id);
        const picture = blob.type === "image/png";
        element("copyTitle").textContent = certain
            ? qsTranslate("Web", "Herunterladen nicht möglich") : qsTranslate("Web", "Herunterladen vielleicht nicht möglich");
        element("copyWhy").textContent = (certain
            ? qsTranslate("Web", "Dieser Rahmen (ein iframe mit „sandbox“ ohne „allow-downloads“) lässt kein Herunterladen zu.")
            : qsTranslate("Web", "Diese Seite liegt in einem abgeschirmten Rahmen (einem iframe mit „sandbox“), der das Herunterladen verbieten kann.")) +
            " " + arg(picture ? qsTranslate("Web", "Kopieren Sie das Bild (im Kontextmenü: Bild kopieren) oder sichern Sie es als „%1“.")
                : qsTranslate("Web", "Kopieren Sie den Text und sichern Sie ihn in einer Datei „%1“."), name);
        element("copyButton").textContent = qsTranslate("Web", "Kopieren");
        element("copyClose").textContent = qsTranslate("trassola::ui::StepWindow", "Schließen");
        element("copyDone").textContent = "";
        element("copyText").hidden = picture;
        element("copyButton").hidden = picture;
        const canvas = element("copyPicture");
        canvas.hidden = !picture;
        canvas.setAttribute("aria-label", picture ? qsTranslate("TForm1", "Gitter") : "");
        if (picture) {
            return createImageBitmap(blob).then((bitmap) => {
                canvas.width = bitmap.width;
                canvas.height = bitmap.height;
                canvas.getContext("2d").drawImage(bitmap, 0, 0);
                bitmap.close();
                dialog.showModal();
            });
        }
        return blob.text().then((text) => {
            const field = element("copyText");
            field.value = text;
            dialog.showModal();
            field.focus();
            field.select();
        });
    }

    // The text to the clipboard where the frame allows it; else it stays selected for
    // Ctrl+C.
    copyText() {
        const field = document.getElementById("copyText");
        const done = document.getElementById("copyDone");
        const selected = () => {
            field.focus();
            field.select();
            done.textContent = qsTranslate("Web", "Der Text ist markiert: Strg+C kopiert ihn.");
        };
        if (!navigator.clipboard) {
            selected();
            return Promise.resolve();
        }
        return navigator.clipboard.writeText(field.value)
            .then(() => { done.textContent = qsTranslate("Web", "Kopiert."); }, selected);
    }
}
