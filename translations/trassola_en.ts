<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>GridFile</name>
    <message>
        <location filename="../ui/gridfile.cpp" line="81" />
        <location filename="../ui/gridfile.cpp" line="200" />
        <source>Die Datei ist größer als 1 MB.</source>
        <translation>The file is larger than 1 MB.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="87" />
        <source>Die Datei ist kein gültiger UTF-8-Text.</source>
        <translation>The file is not valid UTF-8 text.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="93" />
        <source>Die Datei ist beschädigt oder unvollständig (bei Zeichen %1).</source>
        <translation>The file is damaged or incomplete (at character %1).</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="99" />
        <location filename="../ui/gridfile.cpp" line="104" />
        <source>Die Datei ist keine Trassola-Gitterdatei.</source>
        <translation>The file is not a Trassola grid file.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="109" />
        <source>Die Datei nennt keine gültige Version.</source>
        <translation>The file names no valid version.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="112" />
        <source>Die Datei hat Version %1; dieses Programm kennt Version %2.</source>
        <translation>The file has version %1; this program knows version %2.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="122" />
        <source>Die Datei enthält den unbekannten Eintrag „%1“.</source>
        <translation>The file holds the unknown entry “%1”.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="130" />
        <source>In der Datei fehlt der Eintrag „%1“.</source>
        <translation>The file lacks the entry “%1”.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="139" />
        <source>Die Größe muss aus zwei ganzen Zahlen von 1 bis 25 bestehen.</source>
        <translation>The size must be two whole numbers from 1 to 25.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="154" />
        <source>Die Wegeart muss „delannoy“ oder „schroeder“ sein.</source>
        <translation>The family must be “delannoy” or “schroeder”.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="156" />
        <source>Die Wegeart muss „delannoy“, „schroeder“, „grid“ oder „dyck“ sein.</source>
        <translation>The family must be “delannoy”, “schroeder”, “grid” or “dyck”.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="163" />
        <source>Die gesperrten Kreuzungen müssen eine Liste sein.</source>
        <translation>The blocked crossings must be a list.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="170" />
        <source>Gesperrte Kreuzung Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25).</source>
        <translation>Blocked crossing no. %1 lies outside the table from (0, 0) to (25, 25).</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="179" />
        <source>Die Kreuzung (%1, %2) ist doppelt aufgeführt.</source>
        <translation>The crossing (%1, %2) is listed twice.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="192" />
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <location filename="../ui/gridfile.cpp" line="196" />
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <location filename="../ui/gridmodel.cpp" line="59" />
        <source>Kreuzung (%1, %2) sperren</source>
        <translation>Block crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="60" />
        <source>Kreuzung (%1, %2) freigeben</source>
        <translation>Free crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="55" />
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="18" />
        <source>Gitterwege</source>
        <translation>Lattice paths</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="20" />
        <source>Dyck-Wege</source>
        <translation>Dyck paths</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="32" />
        <source>Größe %1 × %2</source>
        <translation>Size %1 × %2</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="52" />
        <source>Engpass sperren</source>
        <translation>Block the bottleneck</translation>
    </message>
    <message>
        <location filename="../ui/gridmodel.cpp" line="16" />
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
    <name>PathWindow</name>
    <message>
        <location filename="../ui/pathwindow.cpp" line="69" />
        <location filename="../ui/pathwindow.cpp" line="109" />
        <source>Es gibt keinen Weg.</source>
        <translation>There is no path.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="70" />
        <source>Die Nummer muss eine ganze Zahl von 1 bis %1 sein.</source>
        <translation>The number must be a whole number from 1 to %1.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="142" />
        <source>„%1“ ist kein Schritt: erlaubt sind O (Ost), N (Nord) und D (Diagonal).</source>
        <translation>“%1” is not a step: O (east), N (north) and D (diagonal) are.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="153" />
        <source>Schritt %1 ist diagonal, aber Diagonalschritte sind ausgeschaltet.</source>
        <translation>Step %1 is diagonal, but diagonal steps are off.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="157" />
        <source>Schritt %1 verlässt das Gitter bei %2.</source>
        <translation>Step %1 leaves the grid at %2.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="160" />
        <source>Schritt %1 führt auf die gesperrte Kreuzung %2.</source>
        <translation>Step %1 enters the blocked crossing %2.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="163" />
        <source>Schritt %1 steigt über die Diagonale, nach %2.</source>
        <translation>Step %1 rises above the diagonal, to %2.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="166" />
        <source>Der Weg endet bei %1, nicht am Ziel.</source>
        <translation>The path ends at %1, not at the goal.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="201" />
        <source>Weg Nr.</source>
        <translation>Path no.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="202" />
        <source>Weg &amp;Nr.</source>
        <translation>Path &amp;no.</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="203" />
        <source>Erster</source>
        <translation>First</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="204" />
        <source>Vorheriger</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="205" />
        <source>Nächster</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="206" />
        <source>Letzter</source>
        <translation>Last</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="207" />
        <source>&amp;Schritte (O = Ost, N = Nord, D = Diagonal):</source>
        <translation>&amp;Steps (O = east, N = north, D = diagonal):</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="208" />
        <source>Schritte &amp;zeigen</source>
        <translation>Show s&amp;teps</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="209" />
        <source>Schritte &amp;kopieren</source>
        <translation>&amp;Copy steps</translation>
    </message>
    <message>
        <location filename="../ui/pathwindow.cpp" line="215" />
        <source>von %1</source>
        <translation>of %1</translation>
    </message>
</context>
<context>
    <name>StepWindow</name>
    <message>
        <location filename="../ui/stepwindow.cpp" line="140" />
        <source>%1: Start = 1</source>
        <translation>%1: start = 1</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="143" />
        <source>%1 gesperrt: 0</source>
        <translation>%1 blocked: 0</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="153" />
        <source>Schritt für Schritt</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="154" />
        <source>Anfang</source>
        <translation>First</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="155" />
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="156" />
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="157" />
        <location filename="../ui/stepwindow.cpp" line="164" />
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="158" />
        <source>Beenden</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="159" />
        <source>Tempo (+/−)</source>
        <translation>Speed (+/−)</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="160" />
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="162" />
        <source>→ oder Leertaste</source>
        <translation>→ or Space</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="165" />
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="170" />
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="170" />
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../ui/stepwindow.cpp" line="173" />
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/uwege2.ui" line="7" />
        <location filename="../ui/uwege2.cpp" line="1137" />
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
        <source>Delannoy-Wege</source>
        <translation>Delannoy paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="62" />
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
        <location filename="../ui/uwege2.cpp" line="291" />
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="292" />
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="293" />
        <location filename="../ui/uwege2.cpp" line="1141" />
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="294" />
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;As …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="295" />
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="296" />
        <source>Bild &amp;exportieren …</source>
        <translation>&amp;Export picture …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="297" />
        <source>Als &amp;TikZ kopieren</source>
        <translation>Copy as &amp;TikZ</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="298" />
        <source>&amp;Arbeitsblatt (PDF) …</source>
        <translation>&amp;Worksheet (PDF) …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="299" />
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="300" />
        <source>Druck&amp;vorschau …</source>
        <translation>Print pre&amp;view …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="301" />
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="302" />
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy Picture</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="303" />
        <source>&amp;Alle Sperren aufheben</source>
        <translation>&amp;Free All Crossings</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="304" />
        <source>&amp;Diagonalschritte</source>
        <translation>&amp;Diagonal steps</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="305" />
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="306" />
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="307" />
        <source>&amp;Präsentation</source>
        <translation>&amp;Presentation</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="308" />
        <source>&amp;Zahlen anzeigen</source>
        <translation>Show &amp;numbers</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="309" />
        <source>Za&amp;hlen</source>
        <translation>N&amp;umbers</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="310" />
        <source>Wege vom &amp;Start</source>
        <translation>Paths from the &amp;start</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="311" />
        <source>Wege zum &amp;Ziel</source>
        <translation>Paths to the &amp;goal</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="312" />
        <source>Wege &amp;hindurch</source>
        <translation>Paths &amp;through</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="313" />
        <source>Schritt für Schri&amp;tt</source>
        <translation>S&amp;tep by step</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="314" />
        <source>&amp;Reste modulo k</source>
        <translation>&amp;Remainders modulo k</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="315" />
        <source>&amp;Modul k</source>
        <translation>&amp;Modulus k</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="316" />
        <source>&amp;Wärmebild</source>
        <translation>&amp;Heat map</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="317" />
        <source>&amp;Ein- und Ausschluss</source>
        <translation>&amp;Inclusion–exclusion</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="318" />
        <source>Weg &amp;Nr. …</source>
        <translation>P&amp;ath no. …</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="319" />
        <source>En&amp;gpass zeigen</source>
        <translation>Show &amp;bottleneck</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="320" />
        <source>Eng&amp;pass sperren</source>
        <translation>Block the bottlenec&amp;k</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="321" />
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="322" />
        <source>&amp;Bedienung</source>
        <translation>&amp;How to Use</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="323" />
        <source>Ü&amp;ber Trassola</source>
        <translation>&amp;About Trassola</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="335" />
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="336" />
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="337" />
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="338" />
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="661" />
        <source>Engpass: mindestens 1 Sperre nötig</source>
        <translation>Bottleneck: at least 1 block needed</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="662" />
        <source>Engpass: mindestens %1 Sperren nötig</source>
        <translation>Bottleneck: at least %1 blocks needed</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="666" />
        <source>Engpass: Start und Ziel liegen einen Schritt auseinander; keine Sperre trennt sie.</source>
        <translation>Bottleneck: start and goal are one step apart; no block parts them.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="670" />
        <source>Engpass: Es gibt keinen Weg mehr.</source>
        <translation>Bottleneck: there is no path left.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="800" />
        <source>Strecke (%1, %2)–(%3, %4): %5 von %6 Wegen</source>
        <translation>Segment (%1, %2)–(%3, %4): %5 of %6 paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="900" />
        <source>%1, %2 × %3: %4 Wege</source>
        <translation>%1, %2 × %3: %4 paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="912" />
        <source>Die Endung muss .png, .svg oder .pdf sein.</source>
        <translation>The extension must be .png, .svg or .pdf.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="921" />
        <location filename="../ui/uwege2.cpp" line="929" />
        <location filename="../ui/uwege2.cpp" line="943" />
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="922" />
        <location filename="../ui/uwege2.cpp" line="1020" />
        <source>Die Datei „%1“ lässt sich nicht schreiben.
%2</source>
        <translation>The file “%1” cannot be written.
%2</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="930" />
        <source>PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)</source>
        <translation>PNG image (*.png);;SVG graphic (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="943" />
        <source>Breite und Höhe in Pixeln:</source>
        <translation>Width and height in pixels:</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="960" />
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="961" />
        <source>Der Drucker nimmt die Seite nicht an. Ist er bereit?</source>
        <translation>The printer does not take the page. Is it ready?</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="991" />
        <source>Wie viele Wege führen von Start zum Ziel?</source>
        <translation>How many paths lead from start to goal?</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="998" />
        <source>Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten, Norden und Nordosten, die keine rote Kreuzung betreten und nie über die Diagonale steigen.</source>
        <translation>Count the paths from the yellow start to the green goal by steps east, north and north-east that enter no red crossing and never rise above the diagonal.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1183" />
        <source>&lt;h3&gt;Bedienung&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Die Größe des Gitters stellen Sie mit &lt;b&gt;Größe X&lt;/b&gt; und &lt;b&gt;Größe Y&lt;/b&gt; ein (je 1 bis 25 Quadrate): mit den Pfeilen, den Pfeiltasten oder durch Eingabe einer Zahl; Eingabe oder das Verlassen des Feldes setzt eine zu große oder zu kleine Zahl auf die nächste Grenze.&lt;/li&gt;&lt;li&gt;Wählen Sie die Wegeart: &lt;b&gt;Delannoy-Wege&lt;/b&gt; (alle Wege in Schritten nach Osten, Norden und Nordosten) oder &lt;b&gt;Schröder-Wege&lt;/b&gt; (Wege, die nie über die Diagonale steigen).&lt;/li&gt;&lt;li&gt;Ein Klick auf eine Kreuzung sperrt sie; sie wird rot. Ein zweiter Klick gibt sie wieder frei.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mögliche Wege&lt;/b&gt; zeigt die genaue Zahl der Wege vom gelben Start zum grünen Ziel. Schwarze Strecken verbinden zwei Kreuzungen, die beide vom Start aus erreichbar sind, graue nicht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zurücksetzen&lt;/b&gt; gibt alle gesperrten Kreuzungen frei, auch die außerhalb des Gitters.&lt;/li&gt;&lt;li&gt;Zeigt der Mauszeiger auf eine Kreuzung, steht links, wie viele Wege zu ihr führen, wie viele aller Wege durch sie gehen und, bei einer gesperrten, wie viele Wege ihre Freigabe hinzufügen würde.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zufälliger Weg&lt;/b&gt; zeichnet einen der gezählten Wege blau, jeden mit gleicher Wahrscheinlichkeit.&lt;/li&gt;&lt;li&gt;Mit der Tastatur: per Tab oder Klick in die Zeichenfläche, den blauen Ring mit den Pfeiltasten bewegen, seine Kreuzung mit Leertaste oder Eingabe sperren oder freigeben.&lt;/li&gt;&lt;li&gt;Jede Änderung lässt sich rückgängig machen (Strg+Z) und wiederholen (Strg+Y). Gitter lassen sich speichern und öffnen (Strg+S, Strg+O); Strg+C kopiert das Bild.&lt;/li&gt;&lt;li&gt;Das Menü &lt;b&gt;Ansicht&lt;/b&gt; zeigt, wie die Zahl zustande kommt: &lt;b&gt;Zahlen anzeigen&lt;/b&gt; (Strg+N) schreibt an jede Kreuzung die Wege vom Start, zum Ziel oder hindurch; &lt;b&gt;Schritt für Schritt&lt;/b&gt; (F5) füllt die Zählung Kreuzung für Kreuzung (→ oder Leertaste weiter, ← zurück, P abspielen, Esc beenden); &lt;b&gt;Reste modulo k&lt;/b&gt; (Strg+M) färbt jede Kreuzung nach dem Rest ihrer Zahl; das &lt;b&gt;Wärmebild&lt;/b&gt; (Strg+H) zeichnet jede Strecke so breit, wie viele Wege sie benutzen; &lt;b&gt;Ein- und Ausschluss&lt;/b&gt; (Strg+I) zerlegt die Zahl nach den Sperren.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bearbeiten → Diagonalschritte&lt;/b&gt; (Strg+D) schaltet zwischen Wegen mit und ohne Diagonalschritte um (Gitterwege und Dyck-Wege). &lt;b&gt;Weg Nr.&lt;/b&gt; (Strg+G) zeigt jeden Weg nach seiner Nummer und seinem Schrittwort (O = Ost, N = Nord, D = Diagonal); &lt;b&gt;Engpass zeigen&lt;/b&gt; (Strg+B) markiert die wenigsten Kreuzungen, deren Sperrung alle Wege abschneidet.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;How to use&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Set the size of the grid with &lt;b&gt;Size X&lt;/b&gt; and &lt;b&gt;Size Y&lt;/b&gt; (1 to 25 squares each): by the arrows, the arrow keys or by typing a number; Enter or leaving the field sets a number that is too large or too small to the nearest bound.&lt;/li&gt;&lt;li&gt;Choose the family: &lt;b&gt;Delannoy paths&lt;/b&gt; (every path by steps east, north and north-east) or &lt;b&gt;Schröder paths&lt;/b&gt; (paths that never rise above the diagonal).&lt;/li&gt;&lt;li&gt;Click a crossing to block it; it turns red. Click it again to free it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Possible paths&lt;/b&gt; shows the exact number of paths from the yellow start to the green goal. Black segments join two crossings that are both reachable from the start; grey ones do not.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reset&lt;/b&gt; frees every blocked crossing, also those outside the grid.&lt;/li&gt;&lt;li&gt;Point at a crossing to see on the left how many paths lead to it, how many of all paths pass through it, and, for a blocked one, how many paths freeing it would add.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Random path&lt;/b&gt; draws one of the counted paths in blue, each equally likely.&lt;/li&gt;&lt;li&gt;With the keyboard: Tab into the drawing area or click it, move the blue ring with the arrow keys, block or free its crossing with Space or Enter.&lt;/li&gt;&lt;li&gt;Every change can be undone (Ctrl+Z) and redone (Ctrl+Y). Grids can be saved and opened (Ctrl+S, Ctrl+O); Ctrl+C copies the picture.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;View&lt;/b&gt; menu shows how the number comes about: &lt;b&gt;Show numbers&lt;/b&gt; (Ctrl+N) writes at every crossing the paths from the start, to the goal or through it; &lt;b&gt;Step by step&lt;/b&gt; (F5) fills the count crossing by crossing (→ or Space next, ← back, P play, Esc stop); &lt;b&gt;Remainders modulo k&lt;/b&gt; (Ctrl+M) colours each crossing by the remainder of its number; the &lt;b&gt;Heat map&lt;/b&gt; (Ctrl+H) draws each segment as wide as the number of paths using it; &lt;b&gt;Inclusion–exclusion&lt;/b&gt; (Ctrl+I) takes the number apart by the blocks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Edit → Diagonal steps&lt;/b&gt; (Ctrl+D) switches between paths with and without diagonal steps (lattice paths and Dyck paths). &lt;b&gt;Path no.&lt;/b&gt; (Ctrl+G) shows every path by its number and its step word (O = east, N = north, D = diagonal); &lt;b&gt;Show bottleneck&lt;/b&gt; (Ctrl+B) marks the fewest crossings whose blocking cuts off every path.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="994" />
        <source>Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten, Norden und Nordosten, die keine rote Kreuzung betreten.</source>
        <translation>Count the paths from the yellow start to the green goal by steps east, north and north-east that enter no red crossing.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1003" />
        <source>Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten und Norden, die keine rote Kreuzung betreten.</source>
        <translation>Count the paths from the yellow start to the green goal by steps east and north that enter no red crossing.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1007" />
        <source>Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten nach Osten und Norden, die keine rote Kreuzung betreten und nie über die Diagonale steigen.</source>
        <translation>Count the paths from the yellow start to the green goal by steps east and north that enter no red crossing and never rise above the diagonal.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1012" />
        <source>Lösung: %1 Wege</source>
        <translation>Answer: %1 paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1013" />
        <source>%1 × %2 Quadrate, %3</source>
        <translation>%1 × %2 squares, %3</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1019" />
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1028" />
        <source>Arbeitsblatt speichern</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1028" />
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1061" />
        <source>Kreuzung (%1, %2)</source>
        <translation>Crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1064" />
        <source>gesperrt</source>
        <translation>blocked</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1064" />
        <source>Freigeben: +%1 Wege</source>
        <translation>Freeing it: +%1 paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1068" />
        <source>Wege bis hierher: %1</source>
        <translation>Paths to here: %1</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1069" />
        <source>Wege hindurch: %1 von %2</source>
        <translation>Paths through: %1 of %2</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1089" />
        <source>Mögliche Wege: %1</source>
        <translation>Possible paths: %1</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1092" />
        <source>%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6</source>
        <translation>%1 × %2 squares, %3; selected (%4, %5)%6</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1098" />
        <source>, gesperrt</source>
        <translation>, blocked</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1105" />
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1106" />
        <source>Die Datei „%1“ lässt sich nicht öffnen.
%2</source>
        <translation>The file “%1” cannot be opened.
%2</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1121" />
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1122" />
        <source>Die Datei „%1“ lässt sich nicht speichern.
%2
Das Gitter ist nicht gespeichert.</source>
        <translation>The file “%1” cannot be saved.
%2
The grid is not saved.</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1138" />
        <source>Das Gitter „%1“ wurde geändert. Änderungen speichern?</source>
        <translation>The grid “%1” has been changed. Save the changes?</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1142" />
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1143" />
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1158" />
        <source>Gitter öffnen</source>
        <translation>Open Grid</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1159" />
        <location filename="../ui/uwege2.cpp" line="1167" />
        <source>Trassola-Gitter (%1)</source>
        <translation>Trassola grids (%1)</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1166" />
        <source>Gitter speichern unter</source>
        <translation>Save Grid As</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1178" />
        <source>Bedienung</source>
        <translation>How to Use</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1232" />
        <source>Über Trassola</source>
        <translation>About Trassola</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.cpp" line="1234" />
        <source>&lt;h3&gt;Trassola %1&lt;/h3&gt;&lt;p&gt;Zählt die Gitterwege von Start zum Ziel in Schritten nach Osten, Norden und Nordosten, um gesperrte Kreuzungen herum.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Trassola %1&lt;/h3&gt;&lt;p&gt;Counts the lattice paths from start to goal by steps east, north and north-east, around blocked crossings.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</translation>
    </message>
</context>
</TS>