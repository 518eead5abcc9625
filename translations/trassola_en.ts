<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>GridFile</name>
    <message>
        <location filename="../ui/gridfile.cpp" line="77" />
        <location filename="../ui/gridfile.cpp" line="188" />
        <source>Die Datei ist größer als 1 MB.</source>
        <translation>The file is larger than 1 MB.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="83" />
        <source>Die Datei ist kein gültiger UTF-8-Text.</source>
        <translation>The file is not valid UTF-8 text.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="89" />
        <source>Die Datei ist beschädigt oder unvollständig (bei Zeichen %1).</source>
        <translation>The file is damaged or incomplete (at character %1).</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="95" />
        <location filename="../ui/gridfile.cpp" line="100" />
        <source>Die Datei ist keine Trassola-Gitterdatei.</source>
        <translation>The file is not a Trassola grid file.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="105" />
        <source>Die Datei nennt keine gültige Version.</source>
        <translation>The file names no valid version.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="108" />
        <source>Die Datei hat Version %1; dieses Programm kennt Version %2.</source>
        <translation>The file has version %1; this program knows version %2.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="118" />
        <source>Die Datei enthält den unbekannten Eintrag „%1“.</source>
        <translation>The file holds the unknown entry “%1”.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="126" />
        <source>In der Datei fehlt der Eintrag „%1“.</source>
        <translation>The file lacks the entry “%1”.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="135" />
        <source>Die Größe muss aus zwei ganzen Zahlen von 1 bis 25 bestehen.</source>
        <translation>The size must be two whole numbers from 1 to 25.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="145" />
        <source>Die Wegeart muss „delannoy“ oder „schroeder“ sein.</source>
        <translation>The family must be “delannoy” or “schroeder”.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="151" />
        <source>Die gesperrten Kreuzungen müssen eine Liste sein.</source>
        <translation>The blocked crossings must be a list.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="158" />
        <source>Gesperrte Kreuzung Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25).</source>
        <translation>Blocked crossing no. %1 lies outside the table from (0, 0) to (25, 25).</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="167" />
        <source>Die Kreuzung (%1, %2) ist doppelt aufgeführt.</source>
        <translation>The crossing (%1, %2) is listed twice.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="180" />
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="184" />
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <location filename="../ui/gridmodel.cpp" line="43" />
        <source>Kreuzung (%1, %2) sperren</source>
        <translation>Block crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="44" />
        <source>Kreuzung (%1, %2) freigeben</source>
        <translation>Free crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="39" />
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="18" />
        <source>Größe %1 × %2</source>
        <translation>Size %1 × %2</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="23" />
        <source>Schröder-Wege</source>
        <translation>Schröder paths</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="24" />
        <source>Delannoy-Wege</source>
        <translation>Delannoy paths</translation>
    </message>
</context>
<context>
    <name>InclusionWindow</name>
    <message>
        <location filename="../ui/inclusionwindow.cpp" line="57" />
        <source>Ein- und Ausschluss</source>
        <translation>Inclusion–exclusion</translation>
    </message>
    <message>
        <location filename="../ui/inclusionwindow.cpp" line="66" />
        <source>%1 Sperren: Die Zerlegung hält bei %2 Sperren an, denn sie hätte 2^%1 = %3 Terme.</source>
        <translation>%1 blocks: the expansion stops at %2 blocks, as it would have 2^%1 = %3 terms.</translation>
    </message>
    <message>
        <location filename="../ui/inclusionwindow.cpp" line="74" />
        <source>Keine Sperre: Die Wege des offenen Gitters sind alle Wege.</source>
        <translation>No block: the paths of the open grid are all the paths.</translation>
    </message>
    <message>
        <location filename="../ui/inclusionwindow.cpp" line="75" />
        <source>Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, zuzüglich der Wege durch je zwei, und so fort (%1 Sperren, %2 Terme):</source>
        <translation>Paths of the open grid, minus the paths through each block, plus those through each pair, and so on (%1 blocks, %2 terms):</translation>
    </message>
    <message>
        <location filename="../ui/inclusionwindow.cpp" line="83" />
        <source>offenes Gitter: %1</source>
        <translation>open grid: %1</translation>
    </message>
    <message>
        <location filename="../ui/inclusionwindow.cpp" line="89" />
        <source>%1 durch %2: %3</source>
        <translation>%1 through %2: %3</translation>
    </message>
    <message>
        <location filename="../ui/inclusionwindow.cpp" line="96" />
        <source>= %1 Wege</source>
        <translation>= %1 paths</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <location filename="../ui/legend.cpp" line="28" />
        <source>Reste modulo %1</source>
        <translation>Remainders modulo %1</translation>
    </message>
    <message>
        <location filename="../ui/legend.cpp" line="31" />
        <source>Wärmebild: 0 bis %1 Wege je Strecke</source>
        <translation>Heat map: 0 to %1 paths per segment</translation>
    </message>
</context>
<context>
    <name>StepWindow</name>
    <message>
        <location filename="../ui/stepwindow.cpp" line="141" />
        <source>%1: Start = 1</source>
        <translation>%1: start = 1</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="144" />
        <source>%1 gesperrt: 0</source>
        <translation>%1 blocked: 0</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="154" />
        <source>Schritt für Schritt</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="155" />
        <source>Anfang</source>
        <translation>First</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="156" />
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="157" />
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="158" />
        <location filename="../ui/stepwindow.cpp" line="165" />
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="159" />
        <source>Beenden</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="160" />
        <source>Tempo (+/−)</source>
        <translation>Speed (+/−)</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="161" />
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="163" />
        <source>→ oder Leertaste</source>
        <translation>→ or Space</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="166" />
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="171" />
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="171" />
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="174" />
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/uwege2.ui" line="7" />
        <location filename="../ui/uwege2.cpp" line="1007" />
        <source>Trassola</source>
        <translation>Trassola</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="17" />
        <source>Größe &amp;X =</source>
        <translation>Size &amp;X =</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="28" />
        <source>Größe &amp;Y =</source>
        <translation>Size &amp;Y =</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="39" />
        <source>Mögliche Wege</source>
        <translation>Possible paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="47" />
        <source>Setzen und Löschen 
von gesperrten 
Wegkreuzungen
mit linkem Mausklick</source>
        <translation>Block and free 
crossings 
with a click 
of the mouse</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="52" />
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="57" />
        <location filename="../ui/uwege2.cpp" line="792" />
        <location filename="../ui/uwege2.cpp" line="886" />
        <location filename="../ui/uwege2.cpp" line="965" />
        <source>Delannoy-Wege</source>
        <translation>Delannoy paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="62" />
        <location filename="../ui/uwege2.cpp" line="792" />
        <location filename="../ui/uwege2.cpp" line="886" />
        <location filename="../ui/uwege2.cpp" line="965" />
        <source>Schröder-Wege</source>
        <translation>Schröder paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="66" />
        <source>Zufälliger Weg</source>
        <translation>Random path</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="79" />
        <source>Gitter</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="258" />
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="259" />
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="260" />
        <location filename="../ui/uwege2.cpp" line="1011" />
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="261" />
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;As …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="262" />
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="263" />
        <source>Bild &amp;exportieren …</source>
        <translation>&amp;Export picture …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="264" />
        <source>Als &amp;TikZ kopieren</source>
        <translation>Copy as &amp;TikZ</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="265" />
        <source>&amp;Arbeitsblatt (PDF) …</source>
        <translation>&amp;Worksheet (PDF) …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="266" />
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="267" />
        <source>Druck&amp;vorschau …</source>
        <translation>Print pre&amp;view …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="268" />
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="269" />
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy Picture</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="270" />
        <source>&amp;Alle Sperren aufheben</source>
        <translation>&amp;Free All Crossings</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="271" />
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="272" />
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="273" />
        <source>&amp;Präsentation</source>
        <translation>&amp;Presentation</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="274" />
        <source>&amp;Zahlen anzeigen</source>
        <translation>Show &amp;numbers</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="275" />
        <source>Za&amp;hlen</source>
        <translation>Num&amp;bers</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="276" />
        <source>Wege vom &amp;Start</source>
        <translation>Paths from the &amp;start</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="277" />
        <source>Wege zum &amp;Ziel</source>
        <translation>Paths to the &amp;goal</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="278" />
        <source>Wege &amp;hindurch</source>
        <translation>Paths &amp;through</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="279" />
        <source>Schritt für Schri&amp;tt</source>
        <translation>S&amp;tep by step</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="280" />
        <source>&amp;Reste modulo k</source>
        <translation>&amp;Remainders modulo k</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="281" />
        <source>&amp;Modul k</source>
        <translation>&amp;Modulus k</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="282" />
        <source>&amp;Wärmebild</source>
        <translation>&amp;Heat map</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="283" />
        <source>&amp;Ein- und Ausschluss</source>
        <translation>&amp;Inclusion–exclusion</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="284" />
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="285" />
        <source>&amp;Bedienung</source>
        <translation>&amp;How to Use</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="286" />
        <source>Ü&amp;ber Trassola</source>
        <translation>&amp;About Trassola</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="292" />
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="293" />
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="294" />
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="295" />
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="691" />
        <source>Strecke (%1, %2)–(%3, %4): %5 von %6 Wegen</source>
        <translation>Segment (%1, %2)–(%3, %4): %5 of %6 paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="791" />
        <source>%1, %2 × %3: %4 Wege</source>
        <translation>%1, %2 × %3: %4 paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="803" />
        <source>Die Endung muss .png, .svg oder .pdf sein.</source>
        <translation>The extension must be .png, .svg or .pdf.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="812" />
        <location filename="../ui/uwege2.cpp" line="820" />
        <location filename="../ui/uwege2.cpp" line="834" />
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="813" />
        <location filename="../ui/uwege2.cpp" line="890" />
        <source>Die Datei „%1“ lässt sich nicht schreiben.
%2</source>
        <translation>The file “%1” cannot be written.
%2</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="821" />
        <source>PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)</source>
        <translation>PNG image (*.png);;SVG graphic (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="834" />
        <source>Breite und Höhe in Pixeln:</source>
        <translation>Width and height in pixels:</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="875" />
        <source>Wie viele Wege führen von Start zum Ziel?</source>
        <translation>How many paths lead from start to goal?</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="877" />
        <source>Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten, Norden und Nordosten, die keine rote Kreuzung betreten und nie über die Diagonale steigen.</source>
        <translation>Count the paths from the yellow start to the green goal by steps east, north and north-east that enter no red crossing and never rise above the diagonal.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="880" />
        <source>Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten, Norden und Nordosten, die keine rote Kreuzung betreten.</source>
        <translation>Count the paths from the yellow start to the green goal by steps east, north and north-east that enter no red crossing.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="882" />
        <source>Lösung: %1 Wege</source>
        <translation>Answer: %1 paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="883" />
        <source>%1 × %2 Quadrate, %3</source>
        <translation>%1 × %2 squares, %3</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="889" />
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="898" />
        <source>Arbeitsblatt speichern</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="898" />
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="931" />
        <source>Kreuzung (%1, %2)</source>
        <translation>Crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="934" />
        <source>gesperrt</source>
        <translation>blocked</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="934" />
        <source>Freigeben: +%1 Wege</source>
        <translation>Freeing it: +%1 paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="938" />
        <source>Wege bis hierher: %1</source>
        <translation>Paths to here: %1</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="939" />
        <source>Wege hindurch: %1 von %2</source>
        <translation>Paths through: %1 of %2</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="959" />
        <source>Mögliche Wege: %1</source>
        <translation>Possible paths: %1</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="962" />
        <source>%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6</source>
        <translation>%1 × %2 squares, %3; selected (%4, %5)%6</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="968" />
        <source>, gesperrt</source>
        <translation>, blocked</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="975" />
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="976" />
        <source>Die Datei „%1“ lässt sich nicht öffnen.
%2</source>
        <translation>The file “%1” cannot be opened.
%2</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="991" />
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="992" />
        <source>Die Datei „%1“ lässt sich nicht speichern.
%2
Das Gitter ist nicht gespeichert.</source>
        <translation>The file “%1” cannot be saved.
%2
The grid is not saved.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1008" />
        <source>Das Gitter „%1“ wurde geändert. Änderungen speichern?</source>
        <translation>The grid “%1” has been changed. Save the changes?</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1012" />
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1013" />
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1028" />
        <source>Gitter öffnen</source>
        <translation>Open Grid</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1029" />
        <location filename="../ui/uwege2.cpp" line="1037" />
        <source>Trassola-Gitter (%1)</source>
        <translation>Trassola grids (%1)</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1036" />
        <source>Gitter speichern unter</source>
        <translation>Save Grid As</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1048" />
        <source>Bedienung</source>
        <translation>How to Use</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1053" />
        <source>&lt;h3&gt;Bedienung&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Die Größe des Gitters stellen Sie mit &lt;b&gt;Größe X&lt;/b&gt; und &lt;b&gt;Größe Y&lt;/b&gt; ein (je 1 bis 25 Quadrate): mit den Pfeilen, den Pfeiltasten oder durch Eingabe einer Zahl; Eingabe oder das Verlassen des Feldes setzt eine zu große oder zu kleine Zahl auf die nächste Grenze.&lt;/li&gt;&lt;li&gt;Wählen Sie die Wegeart: &lt;b&gt;Delannoy-Wege&lt;/b&gt; (alle Wege in Schritten nach Osten, Norden und Nordosten) oder &lt;b&gt;Schröder-Wege&lt;/b&gt; (Wege, die nie über die Diagonale steigen).&lt;/li&gt;&lt;li&gt;Ein Klick auf eine Kreuzung sperrt sie; sie wird rot. Ein zweiter Klick gibt sie wieder frei.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mögliche Wege&lt;/b&gt; zeigt die genaue Zahl der Wege vom gelben Start zum grünen Ziel. Schwarze Strecken verbinden zwei Kreuzungen, die beide vom Start aus erreichbar sind, graue nicht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zurücksetzen&lt;/b&gt; gibt alle gesperrten Kreuzungen frei, auch die außerhalb des Gitters.&lt;/li&gt;&lt;li&gt;Zeigt der Mauszeiger auf eine Kreuzung, steht links, wie viele Wege zu ihr führen, wie viele aller Wege durch sie gehen und, bei einer gesperrten, wie viele Wege ihre Freigabe hinzufügen würde.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zufälliger Weg&lt;/b&gt; zeichnet einen der gezählten Wege blau, jeden mit gleicher Wahrscheinlichkeit.&lt;/li&gt;&lt;li&gt;Mit der Tastatur: per Tab oder Klick in die Zeichenfläche, den blauen Ring mit den Pfeiltasten bewegen, seine Kreuzung mit Leertaste oder Eingabe sperren oder freigeben.&lt;/li&gt;&lt;li&gt;Jede Änderung lässt sich rückgängig machen (Strg+Z) und wiederholen (Strg+Y). Gitter lassen sich speichern und öffnen (Strg+S, Strg+O); Strg+C kopiert das Bild.&lt;/li&gt;&lt;li&gt;Das Menü &lt;b&gt;Ansicht&lt;/b&gt; zeigt, wie die Zahl zustande kommt: &lt;b&gt;Zahlen anzeigen&lt;/b&gt; (Strg+N) schreibt an jede Kreuzung die Wege vom Start, zum Ziel oder hindurch; &lt;b&gt;Schritt für Schritt&lt;/b&gt; (F5) füllt die Zählung Kreuzung für Kreuzung (→ oder Leertaste weiter, ← zurück, P abspielen, Esc beenden); &lt;b&gt;Reste modulo k&lt;/b&gt; (Strg+M) färbt jede Kreuzung nach dem Rest ihrer Zahl; das &lt;b&gt;Wärmebild&lt;/b&gt; (Strg+H) zeichnet jede Strecke so breit, wie viele Wege sie benutzen; &lt;b&gt;Ein- und Ausschluss&lt;/b&gt; (Strg+I) zerlegt die Zahl nach den Sperren.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;How to use&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Set the size of the grid with &lt;b&gt;Size X&lt;/b&gt; and &lt;b&gt;Size Y&lt;/b&gt; (1 to 25 squares each): by the arrows, the arrow keys or by typing a number; Enter or leaving the field sets a number that is too large or too small to the nearest bound.&lt;/li&gt;&lt;li&gt;Choose the family: &lt;b&gt;Delannoy paths&lt;/b&gt; (every path by steps east, north and north-east) or &lt;b&gt;Schröder paths&lt;/b&gt; (paths that never rise above the diagonal).&lt;/li&gt;&lt;li&gt;Click a crossing to block it; it turns red. Click it again to free it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Possible paths&lt;/b&gt; shows the exact number of paths from the yellow start to the green goal. Black segments join two crossings that are both reachable from the start; grey ones do not.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reset&lt;/b&gt; frees every blocked crossing, also those outside the grid.&lt;/li&gt;&lt;li&gt;Point at a crossing to see on the left how many paths lead to it, how many of all paths pass through it, and, for a blocked one, how many paths freeing it would add.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Random path&lt;/b&gt; draws one of the counted paths in blue, each equally likely.&lt;/li&gt;&lt;li&gt;With the keyboard: Tab into the drawing area or click it, move the blue ring with the arrow keys, block or free its crossing with Space or Enter.&lt;/li&gt;&lt;li&gt;Every change can be undone (Ctrl+Z) and redone (Ctrl+Y). Grids can be saved and opened (Ctrl+S, Ctrl+O); Ctrl+C copies the picture.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;View&lt;/b&gt; menu shows how the number comes about: &lt;b&gt;Show numbers&lt;/b&gt; (Ctrl+N) writes at every crossing the paths from the start, to the goal or through it; &lt;b&gt;Step by step&lt;/b&gt; (F5) fills the count crossing by crossing (→ or Space next, ← back, P play, Esc stop); &lt;b&gt;Remainders modulo k&lt;/b&gt; (Ctrl+M) colours each crossing by the remainder of its number; the &lt;b&gt;Heat map&lt;/b&gt; (Ctrl+H) draws each segment as wide as the number of paths using it; &lt;b&gt;Inclusion–exclusion&lt;/b&gt; (Ctrl+I) takes the number apart by the blocks.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1097" />
        <source>Über Trassola</source>
        <translation>About Trassola</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1099" />
        <source>&lt;h3&gt;Trassola %1&lt;/h3&gt;&lt;p&gt;Zählt die Gitterwege von Start zum Ziel in Schritten nach Osten, Norden und Nordosten, um gesperrte Kreuzungen herum.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Trassola %1&lt;/h3&gt;&lt;p&gt;Counts the lattice paths from start to goal by steps east, north and north-east, around blocked crossings.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</translation>
    </message>
</context>
</TS>