// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts. They are written in German; in English each comes from the
// translations of translations/trassola_en.ts (Texts.table: packed into the single file as
// TRASSOLA_TEXTS, fetched by the folder edition before the page starts) and stays German
// where one is missing. Texts the page shares with the desktop program are
// asked for in the desktop's context, so that both say the same.
"use strict";

const Texts = {
    english: typeof location !== "undefined" && new URLSearchParams(location.search).get("lang") === "en",
    table: typeof TRASSOLA_TEXTS === "undefined" ? {} : TRASSOLA_TEXTS,
};

function qsTranslate(context, text) {
    const texts = Texts.english ? Texts.table[context] : undefined;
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

// The family's name as the desktop writes it.
function familyName(family) {
    switch (family) {
    case "schroeder": return qsTranslate("GridModel", "Schröder-Wege");
    case "grid": return qsTranslate("GridModel", "Gitterwege");
    case "dyck": return qsTranslate("GridModel", "Dyck-Wege");
    default: return qsTranslate("GridModel", "Delannoy-Wege");
    }
}

// A step of the lesson's history (an edit as the module names it) as the desktop's Edit
// menu words it: "Kreuzung (2, 1) sperren", "Größe 5 × 4", "Zahlen einschalten".
function editName(edit) {
    const onOff = (view) => arg(edit.value ? qsTranslate("GridModel", "%1 einschalten")
        : qsTranslate("GridModel", "%1 ausschalten"), view);
    const views = {
        numbers: () => onOff(qsTranslate("GridModel", "Zahlen")),
        numberKind: () => arg(qsTranslate("GridModel", "Zahlen: %1"), [qsTranslate("GridModel", "Wege vom Start"),
            qsTranslate("GridModel", "Wege zum Ziel"), qsTranslate("GridModel", "Wege hindurch")][edit.value]),
        remainders: () => onOff(qsTranslate("GridModel", "Reste modulo k")),
        modulus: () => arg(qsTranslate("GridModel", "Modul %1"), edit.value),
        heat: () => onOff(qsTranslate("GridModel", "Wärmebild")),
        bottleneck: () => onOff(qsTranslate("GridModel", "Engpass")),
        hideAnswer: () => (edit.value ? qsTranslate("GridModel", "Lösung verbergen") : qsTranslate("GridModel", "Lösung zeigen")),
        squareCells: () => onOff(qsTranslate("GridModel", "Quadratische Zellen")),
        coordinates: () => onOff(qsTranslate("GridModel", "Koordinaten")),
        signs: () => onOff(qsTranslate("GridModel", "Zeichen in den Markierungen")),
        steps: () => onOff(qsTranslate("GridModel", "Schritt für Schritt")),
        inclusion: () => onOff(qsTranslate("GridModel", "Ein- und Ausschluss")),
        distribution: () => onOff(qsTranslate("GridModel", "Verteilung")),
        statistic: () => arg(qsTranslate("GridModel", "Aufgeteilt nach %1"), [qsTranslate("GridModel", "Diagonalschritten"),
            qsTranslate("GridModel", "Richtungswechseln"), qsTranslate("GridModel", "Gipfeln")][edit.value]),
    };
    const at = (text) => arg(text, edit.at[0], edit.at[1]);
    const street = (text) => arg(text, edit.from[0], edit.from[1], edit.to[0], edit.to[1]);
    switch (edit.kind) {
    case "block": return at(qsTranslate("GridModel", "Kreuzung (%1, %2) sperren"));
    case "free": return at(qsTranslate("GridModel", "Kreuzung (%1, %2) freigeben"));
    case "closeStreet": return street(qsTranslate("GridModel", "Straße (%1, %2)–(%3, %4) sperren"));
    case "openStreet": return street(qsTranslate("GridModel", "Straße (%1, %2)–(%3, %4) freigeben"));
    case "markWaypoint": return at(qsTranslate("GridModel", "Wegpunkt (%1, %2) setzen"));
    case "removeWaypoint": return at(qsTranslate("GridModel", "Wegpunkt (%1, %2) entfernen"));
    case "reset": return qsTranslate("GridModel", "Zurücksetzen");
    case "cut": return qsTranslate("GridModel", "Engpass sperren");
    case "size": return arg(qsTranslate("GridModel", "Größe %1 × %2"), edit.sizeX, edit.sizeY);
    case "family": return familyName(edit.family);
    case "view": return views[edit.field] ? views[edit.field]() : edit.field;
    default: return qsTranslate("GridModel", "Öffnen");
    }
}

// The figures of a crossing (from the module's Crossing) as one line; empty for a crossing
// the family leaves out. While the answer is hidden the module hands out none of its
// counts, only where it is and whether it is blocked.
function figuresText(figures, language) {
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
            const share = new Intl.NumberFormat(language, { minimumFractionDigits: 1, maximumFractionDigits: 1 })
                .format(figures.share);
            through += ` (${share} %)`;
        }
        lines.push(arg(qsTranslate("Web", "Wege bis hierher: %1"), figures.pathsText), through);
    }
    return lines.join(" · ");
}

// Why a link was refused, by the reason the module names (one list with the grid file's).
function linkRefusalText(refusal) {
    switch (refusal.refusal) {
    case "TooLarge": return qsTranslate("Web", "Der Link ist zu lang.");
    case "BadSize": return qsTranslate("Web", "Die Größe im Link ist ungültig.");
    case "BadFamily": return qsTranslate("Web", "Die Wegart im Link ist unbekannt.");
    case "BlockedNotList": case "CrossingOutside": case "CrossingTwice":
        return qsTranslate("Web", "Eine gesperrte Kreuzung im Link ist ungültig.");
    case "StreetsNotList": case "BadStreet": case "StreetOutside": case "StreetTwice":
        return qsTranslate("Web", "Eine gesperrte Straße im Link ist ungültig.");
    case "WaypointsNotList": case "WaypointOutside": case "WaypointTwice":
        return qsTranslate("Web", "Ein Wegpunkt im Link ist ungültig.");
    case "BadView": return arg(qsTranslate("Web", "Die Ansicht im Link ist ungültig, beim Eintrag „%1“."), refusal.name);
    case "BadPath": return qsTranslate("Web", "Der Weg im Link ist kein Weg dieses Gitters.");
    case "BadName": case "NameTwice": case "TooManyNames": return qsTranslate("Web", "Ein Name im Link ist ungültig.");
    case "BadTask": return qsTranslate("Web", "Die Aufgabe im Link ist ungültig.");
    default: return qsTranslate("Web", "Der Link ist unlesbar.");
    }
}

// Why a grid file was refused, by the reason the module names and its details: the
// desktop program's words.
function fileRefusalText(refusal) {
    const d = refusal;
    const texts = {
        TooLarge: () => qsTranslate("GridFile", "Die Datei ist größer als 1 MB."),
        NotUtf8: () => qsTranslate("GridFile", "Die Datei ist kein gültiger UTF-8-Text."),
        Damaged: () => arg(qsTranslate("GridFile", "Die Datei ist beschädigt oder unvollständig (bei Zeichen %1)."), d.at),
        NotGridFile: () => qsTranslate("GridFile", "Die Datei ist keine Trassola-Gitterdatei."),
        NoVersion: () => qsTranslate("GridFile", "Die Datei nennt keine gültige Version."),
        UnknownVersion: () => arg(qsTranslate("GridFile", "Die Datei hat Version %1; dieses Programm kennt Version %2."), d.first, d.second),
        UnknownEntry: () => arg(qsTranslate("GridFile", "Die Datei enthält den unbekannten Eintrag „%1“."), d.name),
        EntryTwice: () => arg(qsTranslate("GridFile", "Der Eintrag „%1“ steht mehr als einmal in der Datei."), d.name),
        EntryMissing: () => arg(qsTranslate("GridFile", "In der Datei fehlt der Eintrag „%1“."), d.name),
        BadSize: () => qsTranslate("GridFile", "Die Größe muss aus zwei ganzen Zahlen von 1 bis 25 bestehen."),
        BadFamily: () => (d.first === 1
            ? qsTranslate("GridFile", "Die Wegeart muss „delannoy“ oder „schroeder“ sein.")
            : qsTranslate("GridFile", "Die Wegeart muss „delannoy“, „schroeder“, „grid“ oder „dyck“ sein.")),
        BlockedNotList: () => qsTranslate("GridFile", "Die gesperrten Kreuzungen müssen eine Liste sein."),
        CrossingOutside: () => arg(qsTranslate("GridFile", "Gesperrte Kreuzung Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25)."), d.first),
        CrossingTwice: () => arg(qsTranslate("GridFile", "Die Kreuzung (%1, %2) ist doppelt aufgeführt."), d.first, d.second),
        BadView: () => arg(qsTranslate("GridFile", "Die Ansicht in der Datei ist ungültig, beim Eintrag „%1“."), d.name),
        BadPath: () => (d.first === 0
            ? qsTranslate("GridFile", "Der Weg in der Datei hat andere Buchstaben als E, N und D.")
            : arg(qsTranslate("GridFile", "Der Weg in der Datei ist kein Weg dieses Gitters (Schritt %1)."), d.first)),
        StreetsNotList: () => qsTranslate("GridFile", "Die gesperrten Straßen müssen eine Liste sein."),
        BadStreet: () => arg(qsTranslate("GridFile", "Gesperrte Straße Nr. %1 ist nicht [x, y, Schritt] mit ganzen Zahlen x, y und dem Schritt „E“, „N“ oder „D“."), d.first),
        StreetOutside: () => arg(qsTranslate("GridFile", "Gesperrte Straße Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25)."), d.first),
        StreetTwice: () => arg(qsTranslate("GridFile", "Die Straße (%1, %2)–(%3, %4) ist doppelt aufgeführt."), d.first, d.second,
            d.first + (d.name === "N" ? 0 : 1), d.second + (d.name === "E" ? 0 : 1)),
        WaypointsNotList: () => qsTranslate("GridFile", "Die Wegpunkte müssen eine Liste sein."),
        WaypointOutside: () => arg(qsTranslate("GridFile", "Wegpunkt Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25)."), d.first),
        WaypointTwice: () => arg(qsTranslate("GridFile", "Der Wegpunkt (%1, %2) ist doppelt aufgeführt."), d.first, d.second),
        BadName: () => (d.first === 0
            ? qsTranslate("GridFile", "Die Namen müssen eine Liste sein.")
            : arg(qsTranslate("GridFile", "Name Nr. %1 ist nicht [x, y, Name] mit einer Kreuzung der Tabelle und einem Namen von 1 bis 40 Bytes."), d.first)),
        NameTwice: () => arg(qsTranslate("GridFile", "Die Kreuzung (%1, %2) hat mehr als einen Namen."), d.first, d.second),
        TooManyNames: () => qsTranslate("GridFile", "Die Datei nennt mehr als 26 Namen."),
        BadTask: () => qsTranslate("GridFile", "Die Aufgabe muss ein Text von höchstens 2000 Bytes sein."),
    };
    return (texts[d.refusal] || texts.NotGridFile)();
}

// The sum of a step (from the module's Step), as the desktop's step window writes it.
function stepSumText(step) {
    const at = `(${step.at[0]}, ${step.at[1]})`;
    if (step.start) {
        return arg(qsTranslate("trassola::ui::StepWindow", "%1: Start = 1"), at);
    }
    if (step.blocked) {
        return arg(qsTranslate("trassola::ui::StepWindow", "%1 gesperrt: 0"), at);
    }
    return `${at}: ${step.valueTexts.join(" + ")} = ${step.valueText}`;
}

// A name for files of the lesson shown, as the desktop offers it: "Delannoy-Wege_4x4",
// umlauts spelled out, anything but letters, digits, "-" and "." as "_".
function fileStem(view) {
    const spelled = { "ä": "ae", "ö": "oe", "ü": "ue", "Ä": "Ae", "Ö": "Oe", "Ü": "Ue", "ß": "ss" };
    return `${familyName(view.family)}_${view.sizeX}x${view.sizeY}`
        .replace(/[äöüÄÖÜß]/g, (c) => spelled[c]).replace(/[^A-Za-z0-9.-]/g, "_");
}

// The grid in words, for print: its size and family as the desktop's worksheet captions
// them, then what the picture marks (from the module's scene): the blocked crossings, the
// closed streets by their ends and the waypoints by letter, as the desktop's figures name
// them.
function gridDescription(view) {
    const at = (c) => `(${c[0]}, ${c[1]})`;
    const parts = [arg(qsTranslate("trassola::ui::OutputCommands", "%1 × %2 Quadrate, %3"),
        view.sizeX, view.sizeY, familyName(view.family))];
    const listed = (text, items) => {
        if (items.length > 0) {
            parts.push(arg(text, items.join(", ")));
        }
    };
    const scene = view.scene;
    listed(qsTranslate("Web", "gesperrte Kreuzungen: %1"),
        scene.markers.filter((m) => m.kind === "blocked").map((m) => at(m.at)));
    listed(qsTranslate("LatticeTexts", "gesperrte Straßen: %1"), scene.bars.map((b) => `${at(b.a)}–${at(b.b)}`));
    listed(qsTranslate("Web", "Wegpunkte: %1"), scene.waypoints.map((w) => `${w.letter} ${at(w.at)}`));
    return parts.join("; ");
}
