#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the translations into translations/trassola_en.ts and trassola_de.ts after lupdate.

    translations/fill_en.py translations/trassola_en.ts
    translations/fill_en.py translations/trassola_de.ts

Keeps the English texts, and German's plural forms, in reviewable tables; a source text
without an entry here is left unfinished and named on standard error, so a new text is
never shipped untranslated by accident.
"""
import sys
import xml.etree.ElementTree as ET

ABOUT_EN = (
    "<h3>Trassola %1</h3>"
    "<p>Counts the paths from start to goal around blocked crossings: Delannoy and "
    "Schröder paths by steps east, north and north-east, lattice paths and Dyck paths "
    "without diagonal steps, by steps east and north only. Schröder and Dyck paths never "
    "rise above the diagonal.</p>"
    "<p>Free software under the GNU General Public License, version 3 or later.</p>")

EN = {
    # The outputs
    "Bild &exportieren …": "&Export picture …",
    "Als &TikZ kopieren": "Copy as &TikZ",
    "&Arbeitsblatt (PDF) …": "&Worksheet (PDF) …",
    "&Drucken …": "&Print …",
    "Druck&vorschau …": "Print pre&view …",
    "&Präsentation": "&Presentation",
    "%1, %2 × %3: %4 Wege": "%1, %2 × %3: %4 paths",
    "Die Endung muss .png, .svg oder .pdf sein.": "The extension must be .png, .svg or .pdf.",
    "Bild exportieren": "Export picture",
    "Die Datei „%1“ lässt sich nicht schreiben.\n%2": "The file “%1” cannot be written.\n%2",
    "PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)":
        "PNG image (*.png);;SVG graphic (*.svg);;PDF document (*.pdf)",
    "Breite und Höhe in Pixeln (%1 bis %2):": "Width and height in pixels (%1 to %2):",
    "Erlaubt sind %1 bis %2 Pixel.": "The side must be %1 to %2 pixels.",
    "Das Bild lässt sich nicht erzeugen.": "The picture cannot be made.",
    # Why a file could not be written or read
    "Der Datenträger ist voll.": "The disk is full.",
    "Die Datei würde größer werden, als dieses System erlaubt.":
        "The file would grow larger than this system allows.",
    "Der Dateiname ist zu lang.": "The file name is too long.",
    "Dort darf nicht geschrieben werden.": "Writing there is not permitted.",
    "Der Datenträger ist schreibgeschützt.": "The disk is read-only.",
    "Den Ordner gibt es nicht.": "The folder does not exist.",
    "Unter diesem Namen steht ein Ordner.": "A folder has this name.",
    "Der Datenträger meldet einen Ein-/Ausgabefehler.": "The disk reports an input/output error.",
    "Der Eintrag „%1“ steht mehr als einmal in der Datei.":
        "The entry “%1” appears more than once in the file.",
    "Wie viele Wege führen vom Start zum Ziel?": "How many paths lead from start to goal?",
    "Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten, Norden "
    "und Nordosten, die keine rote Kreuzung betreten und nie über die Diagonale steigen.":
        "Count the paths from the yellow start to the green goal by steps east, north and "
        "north-east that enter no red crossing and never rise above the diagonal.",
    "Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten, Norden "
    "und Nordosten, die keine rote Kreuzung betreten.":
        "Count the paths from the yellow start to the green goal by steps east, north and "
        "north-east that enter no red crossing.",
    "Lösung: %1 Wege": "Answer: %1 paths",
    "%1 × %2 Quadrate, %3": "%1 × %2 squares, %3",
    "Arbeitsblatt": "Worksheet",
    "Arbeitsblatt speichern": "Save worksheet",
    "PDF-Dokument (*.pdf)": "PDF document (*.pdf)",
    "Drucken": "Print",
    "Der Drucker nimmt die Seite nicht an. Ist er bereit?":
        "The printer does not take the page. Is it ready?",
    # Families, path numbers, the bottleneck
    "&Diagonalschritte": "&Diagonal steps",
    "Gitterwege": "Lattice paths",
    "Dyck-Wege": "Dyck paths",
    "Engpass sperren": "Block the bottleneck",
    "Weg &Nr. …": "P&ath no. …",
    "En&gpass zeigen": "Show &bottleneck",
    "Eng&pass sperren": "Block the bottlenec&k",
    "Engpass: mindestens 1 Sperre nötig": "Bottleneck: at least 1 block needed",
    "Engpass: mindestens %1 Sperren nötig": "Bottleneck: at least %1 blocks needed",
    "Engpass: Start und Ziel liegen einen Schritt auseinander; keine Sperre trennt sie.":
        "Bottleneck: start and goal are one step apart; no block parts them.",
    "Engpass: Es gibt keinen Weg mehr.": "Bottleneck: there is no path left.",
    "Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten und "
    "Norden, die keine rote Kreuzung betreten.":
        "Count the paths from the yellow start to the green goal by steps east and north "
        "that enter no red crossing.",
    "Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten und "
    "Norden, die keine rote Kreuzung betreten und nie über die Diagonale steigen.":
        "Count the paths from the yellow start to the green goal by steps east and north "
        "that enter no red crossing and never rise above the diagonal.",
    "Die Wegeart muss „delannoy“, „schroeder“, „grid“ oder „dyck“ sein.":
        "The family must be “delannoy”, “schroeder”, “grid” or “dyck”.",
    "Weg Nr.": "Path no.",
    "Weg &Nr.": "Path &no.",
    "Erster": "First",
    "Vorheriger": "Previous",
    "Nächster": "Next",
    "Letzter": "Last",
    "&Schritte (O = Ost, N = Nord, D = Diagonal):": "&Steps (E = east, N = north, D = diagonal):",
    # The step letters
    "O": "E",
    "N": "N",
    "D": "D",
    "Schritte &zeigen": "Show s&teps",
    "Schritte &kopieren": "&Copy steps",
    "von %1": "of %1",
    "Es gibt keinen Weg.": "There is no path.",
    "Die Nummer muss eine ganze Zahl von 1 bis %1 sein.":
        "The number must be a whole number from 1 to %1.",
    "„%1“ ist kein Schritt: erlaubt sind O (Ost), N (Nord) und D (Diagonal).":
        "“%1” is not a step: E (east), N (north) and D (diagonal) are.",
    "Schritt %1 ist diagonal, aber Diagonalschritte sind ausgeschaltet.":
        "Step %1 is diagonal, but diagonal steps are off.",
    "Schritt %1 verlässt das Gitter bei %2.": "Step %1 leaves the grid at %2.",
    "Schritt %1 führt auf die gesperrte Kreuzung %2.":
        "Step %1 enters the blocked crossing %2.",
    "Schritt %1 steigt über die Diagonale, nach %2.": "Step %1 rises above the diagonal, to %2.",
    "Der Weg endet bei %1, nicht am Ziel.": "The path ends at %1, not at the goal.",
    # The teaching views
    "&Zahlen anzeigen": "Show &numbers",
    "Za&hlen": "N&umbers",
    "Wege vom &Start": "Paths from the &start",
    "Wege zum &Ziel": "Paths to the &goal",
    "Wege &hindurch": "Paths &through",
    "Schritt für Schri&tt": "S&tep by step",
    "&Reste modulo k": "&Remainders modulo k",
    "&Modul k": "&Modulus k",
    "&Wärmebild": "&Heat map",
    "&Ein- und Ausschluss": "&Inclusion–exclusion",
    "Strecke (%1, %2)–(%3, %4): %5 von %6 Wegen": "Segment (%1, %2)–(%3, %4): %5 of %6 paths",
    "Ein- und Ausschluss": "Inclusion–exclusion",
    "%1 Sperren: Die Zerlegung hält bei %2 Sperren an, denn sie hätte 2^%1 = %3 Terme.":
        "%1 blocks: the expansion stops at %2 blocks, as it would have 2^%1 = %3 terms.",
    "Keine Sperre: Die Wege des offenen Gitters sind alle Wege.":
        "No block: the paths of the open grid are all the paths.",
    "Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, zuzüglich der Wege durch "
    "je zwei, und so fort (%n Sperren, %1 Terme):": (
        "Paths of the open grid, minus the paths through each block, plus those through each "
        "pair, and so on (%n block, %1 terms):",
        "Paths of the open grid, minus the paths through each block, plus those through each "
        "pair, and so on (%n blocks, %1 terms):"),
    "offenes Gitter: %1": "open grid: %1",
    "%1 durch %2: %3": "%1 through %2: %3",
    "= %1 Wege": "= %1 paths",
    "Reste modulo %1": "Remainders modulo %1",
    "Wärmebild: 0 bis %1 Wege je Strecke": "Heat map: 0 to %1 paths per segment",
    "%1: Start = 1": "%1: start = 1",
    "%1 gesperrt: 0": "%1 blocked: 0",
    "Schritt für Schritt": "Step by step",
    "Zum Anfang": "First step",
    "Zurück": "Back",
    "Weiter": "Next",
    "Zum Ende": "Last step",
    "Ende": "End",
    "Schließen": "Close",
    "Tempo (+/−)": "Speed (+/−)",
    "Pos1": "Home",
    "→ oder Leertaste": "→ or Space",
    "Esc": "Esc",
    "Anhalten": "Pause",
    "Abspielen": "Play",
    "Schritt %1 von %2": "Step %1 of %2",
    "Die Datei ist größer als 1 MB.": "The file is larger than 1 MB.",
    "Die Datei ist kein gültiger UTF-8-Text.": "The file is not valid UTF-8 text.",
    "Die Datei ist beschädigt oder unvollständig (bei Zeichen %1).":
        "The file is damaged or incomplete (at character %1).",
    "Die Datei ist keine Trassola-Gitterdatei.": "The file is not a Trassola grid file.",
    "Die Datei nennt keine gültige Version.": "The file names no valid version.",
    "Die Datei hat Version %1; dieses Programm kennt Version %2.":
        "The file has version %1; this program knows version %2.",
    "Die Datei enthält den unbekannten Eintrag „%1“.": "The file holds the unknown entry “%1”.",
    "In der Datei fehlt der Eintrag „%1“.": "The file lacks the entry “%1”.",
    "Die Größe muss aus zwei ganzen Zahlen von 1 bis 25 bestehen.":
        "The size must be two whole numbers from 1 to 25.",
    "Die Wegeart muss „delannoy“ oder „schroeder“ sein.":
        "The family must be “delannoy” or “schroeder”.",
    "Die gesperrten Kreuzungen müssen eine Liste sein.": "The blocked crossings must be a list.",
    "Gesperrte Kreuzung Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25).":
        "Blocked crossing no. %1 lies outside the table from (0, 0) to (25, 25).",
    "Die Kreuzung (%1, %2) ist doppelt aufgeführt.": "The crossing (%1, %2) is listed twice.",
    "Die Datei gibt es nicht.": "The file does not exist.",
    "Das ist keine gewöhnliche Datei.": "This is not a regular file.",
    "Kreuzung (%1, %2) sperren": "Block crossing (%1, %2)",
    "Kreuzung (%1, %2) freigeben": "Free crossing (%1, %2)",
    "Zurücksetzen": "Reset",
    "Größe %1 × %2": "Size %1 × %2",
    "Schröder-Wege": "Schröder paths",
    "Delannoy-Wege": "Delannoy paths",
    "Trassola": "Trassola",
    "Größe &X =": "Size &X =",
    "Größe &Y =": "Size &Y =",
    "Mögliche Wege": "Possible paths",
    "Setzen und Löschen \nvon gesperrten \nWegkreuzungen\nmit linkem Mausklick":
        "Block and free \ncrossings \nwith a click \nof the mouse",
    "Zufälliger Weg": "Random path",
    "Gitter": "Grid",
    "&Datei": "&File",
    "Ö&ffnen …": "&Open …",
    "&Speichern": "&Save",
    "Speichern &unter …": "Save &As …",
    "&Beenden": "&Quit",
    "&Bearbeiten": "&Edit",
    "Bild &kopieren": "&Copy Picture",
    "&Alle Sperren aufheben": "&Free All Crossings",
    "&Ansicht": "&View",
    "&Sprache": "&Language",
    "&Hilfe": "&Help",
    "&Bedienung": "&How to Use",
    "Über &Trassola": "&About Trassola",
    "&Rückgängig: %1": "&Undo: %1",
    "&Rückgängig": "&Undo",
    "&Wiederholen: %1": "&Redo: %1",
    "&Wiederholen": "&Redo",
    "Kreuzung (%1, %2)": "Crossing (%1, %2)",
    "gesperrt": "blocked",
    "Freigeben: +%1 Wege": "Freeing it: +%1 paths",
    "Wege bis hierher: %1": "Paths to here: %1",
    "Wege hindurch: %1 von %2": "Paths through: %1 of %2",
    "Mögliche Wege: %1": "Possible paths: %1",
    "%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6": "%1 × %2 squares, %3; selected (%4, %5)%6",
    ", gesperrt": ", blocked",
    "Öffnen": "Open",
    "Die Datei „%1“ lässt sich nicht öffnen.\n%2": "The file “%1” cannot be opened.\n%2",
    "Speichern": "Save",
    "Die Datei „%1“ lässt sich nicht speichern.\n%2\nDas Gitter ist nicht gespeichert.":
        "The file “%1” cannot be saved.\n%2\nThe grid is not saved.",
    "Das Gitter „%1“ wurde geändert. Änderungen speichern?":
        "The grid “%1” has been changed. Save the changes?",
    "&Verwerfen": "&Discard",
    "&Abbrechen": "&Cancel",
    "Gitter öffnen": "Open Grid",
    "Trassola-Gitter (%1)": "Trassola grids (%1)",
    "Gitter speichern unter": "Save Grid As",
    "Bedienung": "How to Use",
    "Über Trassola": "About Trassola",
}

# German is the source language; its own translation holds only the texts with plural
# forms (lupdate -pluralonly), singular first.
DE_PLURALS = {
    "Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, zuzüglich der Wege durch "
    "je zwei, und so fort (%n Sperren, %1 Terme):": (
        "Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, zuzüglich der Wege "
        "durch je zwei, und so fort (%n Sperre, %1 Terme):",
        "Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, zuzüglich der Wege "
        "durch je zwei, und so fort (%n Sperren, %1 Terme):"),
}

tree = ET.parse(sys.argv[1])
german = tree.getroot().get("language", "").startswith("de")
missing = []
for message in tree.getroot().iter("message"):
    source = message.find("source").text
    translation = message.find("translation")
    if german:
        text = DE_PLURALS.get(source)
    elif source.startswith("<h3>Trassola"):
        text = ABOUT_EN
    else:
        text = EN.get(source)
    plural = message.get("numerus") == "yes"
    if text is None or plural != isinstance(text, tuple):
        missing.append(source)
        continue
    if plural:
        forms = translation.findall("numerusform")
        for form, wording in zip(forms, text):
            form.text = wording
        if len(forms) != len(text):
            missing.append(source)
            continue
    else:
        translation.text = text
    translation.attrib.pop("type", None)
tree.write(sys.argv[1], encoding="utf-8", xml_declaration=True)
for source in missing:
    print("no translation for:", repr(source), file=sys.stderr)
sys.exit(1 if missing else 0)
