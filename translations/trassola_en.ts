<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CountPanel</name>
    <message>
        <location filename="../ui/countpanel.cpp" line="67"/>
        <source>Ein Klick zeigt die Lösung.</source>
        <translation>A click shows the answer.</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <location filename="../model/filereasons.cpp" line="20"/>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="22"/>
        <source>Der Datenträger meldet einen Ein-/Ausgabefehler.</source>
        <translation>The disk reports an input/output error.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="25"/>
        <source>Der Name führt über zu viele symbolische Verknüpfungen.</source>
        <translation>The name leads through too many symbolic links.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="29"/>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="31"/>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="43"/>
        <source>Die Datei darf nicht gelesen werden.</source>
        <translation>Reading the file is not permitted.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="45"/>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="47"/>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="49"/>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="61"/>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="63"/>
        <source>Die Datei würde größer werden, als dieses System erlaubt.</source>
        <translation>The file would grow larger than this system allows.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="67"/>
        <source>Dort darf nicht geschrieben werden.</source>
        <translation>Writing there is not permitted.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="69"/>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="72"/>
        <source>Den Ordner gibt es nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="74"/>
        <source>Unter diesem Namen steht ein Ordner.</source>
        <translation>A folder has this name.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="77"/>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <location filename="../model/filereasons.cpp" line="84"/>
        <source>Das System meldet: %1</source>
        <translation>The system reports: %1</translation>
    </message>
</context>
<context>
    <name>GridFile</name>
    <message>
        <location filename="../web/page/texts.js" line="131"/>
        <location filename="../model/gridfile.cpp" line="37"/>
        <location filename="../model/gridfile.cpp" line="248"/>
        <source>Die Datei ist größer als 1 MB.</source>
        <translation>The file is larger than 1 MB.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="132"/>
        <location filename="../model/gridfile.cpp" line="39"/>
        <source>Die Datei ist kein gültiger UTF-8-Text.</source>
        <translation>The file is not valid UTF-8 text.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="133"/>
        <location filename="../model/gridfile.cpp" line="41"/>
        <source>Die Datei ist beschädigt oder unvollständig (bei Zeichen %1).</source>
        <translation>The file is damaged or incomplete (at character %1).</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="134"/>
        <location filename="../model/gridfile.cpp" line="45"/>
        <source>Die Datei ist keine Trassola-Gitterdatei.</source>
        <translation>The file is not a Trassola grid file.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="135"/>
        <location filename="../model/gridfile.cpp" line="47"/>
        <source>Die Datei nennt keine gültige Version.</source>
        <translation>The file names no valid version.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="136"/>
        <location filename="../model/gridfile.cpp" line="49"/>
        <source>Die Datei hat Version %1; dieses Programm kennt Version %2.</source>
        <translation>The file has version %1; this program knows version %2.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="137"/>
        <location filename="../model/gridfile.cpp" line="54"/>
        <source>Die Datei enthält den unbekannten Eintrag „%1“.</source>
        <translation>The file holds the unknown entry “%1”.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="138"/>
        <location filename="../model/gridfile.cpp" line="58"/>
        <source>Der Eintrag „%1“ steht mehr als einmal in der Datei.</source>
        <translation>The entry “%1” appears more than once in the file.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="139"/>
        <location filename="../model/gridfile.cpp" line="62"/>
        <source>In der Datei fehlt der Eintrag „%1“.</source>
        <translation>The file lacks the entry “%1”.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="140"/>
        <location filename="../model/gridfile.cpp" line="65"/>
        <source>Die Größe muss aus zwei ganzen Zahlen von 1 bis 25 bestehen.</source>
        <translation>The size must be two whole numbers from 1 to 25.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="142"/>
        <location filename="../model/gridfile.cpp" line="69"/>
        <source>Die Wegeart muss „delannoy“ oder „schroeder“ sein.</source>
        <translation>The family must be “delannoy” or “schroeder”.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="143"/>
        <location filename="../model/gridfile.cpp" line="71"/>
        <source>Die Wegeart muss „delannoy“, „schroeder“, „grid“ oder „dyck“ sein.</source>
        <translation>The family must be “delannoy”, “schroeder”, “grid” or “dyck”.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="144"/>
        <location filename="../model/gridfile.cpp" line="75"/>
        <source>Die gesperrten Kreuzungen müssen eine Liste sein.</source>
        <translation>The blocked crossings must be a list.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="145"/>
        <location filename="../model/gridfile.cpp" line="78"/>
        <source>Gesperrte Kreuzung Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25).</source>
        <translation>Blocked crossing no. %1 lies outside the table from (0, 0) to (25, 25).</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="146"/>
        <location filename="../model/gridfile.cpp" line="95"/>
        <source>Die Kreuzung (%1, %2) ist doppelt aufgeführt.</source>
        <translation>The crossing (%1, %2) is listed twice.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="147"/>
        <location filename="../model/gridfile.cpp" line="83"/>
        <source>Die Ansicht in der Datei ist ungültig, beim Eintrag „%1“.</source>
        <translation>The view in the file is invalid, at the entry “%1”.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="149"/>
        <location filename="../model/gridfile.cpp" line="88"/>
        <source>Der Weg in der Datei hat andere Buchstaben als E, N und D.</source>
        <translation>The path in the file has letters other than E, N and D.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="150"/>
        <location filename="../model/gridfile.cpp" line="90"/>
        <source>Der Weg in der Datei ist kein Weg dieses Gitters (Schritt %1).</source>
        <translation>The path in the file is no path of this grid (step %1).</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="151"/>
        <location filename="../model/gridfile.cpp" line="100"/>
        <source>Die gesperrten Straßen müssen eine Liste sein.</source>
        <translation>The closed streets must be a list.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="152"/>
        <location filename="../model/gridfile.cpp" line="103"/>
        <source>Gesperrte Straße Nr. %1 ist nicht [x, y, Schritt] mit ganzen Zahlen x, y und dem Schritt „E“, „N“ oder „D“.</source>
        <translation>Closed street no. %1 is not [x, y, step] with whole numbers x, y and the step “E”, “N” or “D”.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="153"/>
        <location filename="../model/gridfile.cpp" line="108"/>
        <source>Gesperrte Straße Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25).</source>
        <translation>Closed street no. %1 lies outside the table from (0, 0) to (25, 25).</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="154"/>
        <location filename="../model/gridfile.cpp" line="119"/>
        <source>Die Straße (%1, %2)–(%3, %4) ist doppelt aufgeführt.</source>
        <translation>The street (%1, %2)–(%3, %4) is listed twice.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="156"/>
        <location filename="../model/gridfile.cpp" line="127"/>
        <source>Die Wegpunkte müssen eine Liste sein.</source>
        <translation>The waypoints must be a list.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="157"/>
        <location filename="../model/gridfile.cpp" line="129"/>
        <source>Wegpunkt Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25).</source>
        <translation>Waypoint no. %1 lies outside the table from (0, 0) to (25, 25).</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="158"/>
        <location filename="../model/gridfile.cpp" line="134"/>
        <source>Der Wegpunkt (%1, %2) ist doppelt aufgeführt.</source>
        <translation>The waypoint (%1, %2) is listed twice.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="160"/>
        <location filename="../model/gridfile.cpp" line="140"/>
        <source>Die Namen müssen eine Liste sein.</source>
        <translation>The names must be a list.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="161"/>
        <location filename="../model/gridfile.cpp" line="141"/>
        <source>Name Nr. %1 ist nicht [x, y, Name] mit einer Kreuzung der Tabelle und einem Namen von 1 bis 40 Bytes.</source>
        <translation>Name no. %1 is not [x, y, name] with a crossing of the table and a name of 1 to 40 bytes.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="162"/>
        <location filename="../model/gridfile.cpp" line="146"/>
        <source>Die Kreuzung (%1, %2) hat mehr als einen Namen.</source>
        <translation>The crossing (%1, %2) has more than one name.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="163"/>
        <location filename="../model/gridfile.cpp" line="151"/>
        <source>Die Datei nennt mehr als 26 Namen.</source>
        <translation>The file gives more than 26 names.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="164"/>
        <location filename="../model/gridfile.cpp" line="153"/>
        <source>Die Aufgabe muss ein Text von höchstens 2000 Bytes sein.</source>
        <translation>The task must be a text of at most 2000 bytes.</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <location filename="../web/page/app.js" line="125"/>
        <location filename="../web/page/texts.js" line="33"/>
        <location filename="../model/gridmodel.cpp" line="16"/>
        <source>Gitterwege</source>
        <translation>Lattice paths</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="127"/>
        <location filename="../web/page/texts.js" line="34"/>
        <location filename="../model/gridmodel.cpp" line="18"/>
        <source>Dyck-Wege</source>
        <translation>Dyck paths</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="32"/>
        <location filename="../model/gridmodel.cpp" line="14"/>
        <source>Schröder-Wege</source>
        <translation>Schröder paths</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="35"/>
        <location filename="../model/gridmodel.cpp" line="22"/>
        <source>Delannoy-Wege</source>
        <translation>Delannoy paths</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="42"/>
        <location filename="../model/gridmodel.cpp" line="34"/>
        <source>%1 einschalten</source>
        <translation>Turn on %1</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="43"/>
        <location filename="../model/gridmodel.cpp" line="35"/>
        <source>%1 ausschalten</source>
        <translation>Turn off %1</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="45"/>
        <location filename="../model/gridmodel.cpp" line="40"/>
        <source>Zahlen</source>
        <translation>numbers</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="46"/>
        <location filename="../model/gridmodel.cpp" line="42"/>
        <source>Zahlen: %1</source>
        <translation>Numbers: %1</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="47"/>
        <location filename="../model/gridmodel.cpp" line="43"/>
        <source>Wege zum Ziel</source>
        <translation>paths to the goal</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="47"/>
        <location filename="../model/gridmodel.cpp" line="44"/>
        <source>Wege hindurch</source>
        <translation>paths through</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="46"/>
        <location filename="../model/gridmodel.cpp" line="45"/>
        <source>Wege vom Start</source>
        <translation>paths from the start</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="48"/>
        <location filename="../model/gridmodel.cpp" line="47"/>
        <source>Reste modulo k</source>
        <translation>remainders modulo k</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="49"/>
        <location filename="../model/gridmodel.cpp" line="49"/>
        <source>Modul %1</source>
        <translation>Modulus %1</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="50"/>
        <location filename="../model/gridmodel.cpp" line="51"/>
        <source>Wärmebild</source>
        <translation>heat map</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="51"/>
        <location filename="../model/gridmodel.cpp" line="53"/>
        <source>Engpass</source>
        <translation>bottleneck</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="52"/>
        <location filename="../model/gridmodel.cpp" line="55"/>
        <source>Lösung verbergen</source>
        <translation>Hide the answer</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="52"/>
        <location filename="../model/gridmodel.cpp" line="56"/>
        <source>Lösung zeigen</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="53"/>
        <location filename="../model/gridmodel.cpp" line="58"/>
        <source>Quadratische Zellen</source>
        <translation>square cells</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="54"/>
        <location filename="../model/gridmodel.cpp" line="60"/>
        <source>Koordinaten</source>
        <translation>coordinates</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="55"/>
        <location filename="../model/gridmodel.cpp" line="62"/>
        <source>Zeichen in den Markierungen</source>
        <translation>signs in the markers</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="56"/>
        <location filename="../model/gridmodel.cpp" line="65"/>
        <source>Schritt für Schritt</source>
        <translation>step by step</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="57"/>
        <location filename="../model/gridmodel.cpp" line="67"/>
        <source>Ein- und Ausschluss</source>
        <translation>inclusion–exclusion</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="58"/>
        <location filename="../model/gridmodel.cpp" line="69"/>
        <source>Verteilung</source>
        <translation>distribution</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="59"/>
        <location filename="../model/gridmodel.cpp" line="71"/>
        <source>Aufgeteilt nach %1</source>
        <translation>Split by %1</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="60"/>
        <location filename="../model/gridmodel.cpp" line="72"/>
        <source>Richtungswechseln</source>
        <translation>turns</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="60"/>
        <location filename="../model/gridmodel.cpp" line="73"/>
        <source>Gipfeln</source>
        <translation>peaks</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="59"/>
        <location filename="../model/gridmodel.cpp" line="74"/>
        <source>Diagonalschritten</source>
        <translation>diagonal steps</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="65"/>
        <location filename="../model/gridmodel.cpp" line="86"/>
        <source>Kreuzung (%1, %2) sperren</source>
        <translation>Block crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="66"/>
        <location filename="../model/gridmodel.cpp" line="88"/>
        <source>Kreuzung (%1, %2) freigeben</source>
        <translation>Free crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="67"/>
        <location filename="../model/gridmodel.cpp" line="93"/>
        <source>Straße (%1, %2)–(%3, %4) sperren</source>
        <translation>Close street (%1, %2)–(%3, %4)</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="68"/>
        <location filename="../model/gridmodel.cpp" line="94"/>
        <source>Straße (%1, %2)–(%3, %4) freigeben</source>
        <translation>Open street (%1, %2)–(%3, %4)</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="69"/>
        <location filename="../model/gridmodel.cpp" line="102"/>
        <source>Wegpunkt (%1, %2) setzen</source>
        <translation>Set waypoint (%1, %2)</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="70"/>
        <location filename="../model/gridmodel.cpp" line="104"/>
        <source>Wegpunkt (%1, %2) entfernen</source>
        <translation>Remove waypoint (%1, %2)</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="71"/>
        <location filename="../model/gridmodel.cpp" line="106"/>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="72"/>
        <location filename="../model/gridmodel.cpp" line="108"/>
        <source>Engpass sperren</source>
        <translation>Block the bottleneck</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="73"/>
        <location filename="../model/gridmodel.cpp" line="110"/>
        <source>Größe %1 × %2</source>
        <translation>Size %1 × %2</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="76"/>
        <location filename="../model/gridmodel.cpp" line="118"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <location filename="../ui/helpdialogs.cpp" line="16"/>
        <source>Bedienung</source>
        <translation>How to Use</translation>
    </message>
    <message>
        <location filename="../ui/helpdialogs.cpp" line="35"/>
        <source>Über Trassola</source>
        <translation>About Trassola</translation>
    </message>
    <message>
        <location filename="../ui/helpdialogs.cpp" line="37"/>
        <source>&lt;h3&gt;Trassola %1&lt;/h3&gt;&lt;p&gt;Zählt die Wege vom Start zum Ziel um gesperrte Kreuzungen herum: Delannoy- und Schröder-Wege in Schritten nach Osten, Norden und Nordosten, Gitterwege und Dyck-Wege ohne Diagonalschritte, nur nach Osten und Norden. Schröder- und Dyck-Wege steigen nie über die Diagonale.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Trassola %1&lt;/h3&gt;&lt;p&gt;Counts the paths from start to goal around blocked crossings: Delannoy and Schröder paths by steps east, north and north-east, lattice paths and Dyck paths without diagonal steps, by steps east and north only. Schröder and Dyck paths never rise above the diagonal.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LatticeTexts</name>
    <message>
        <location filename="../model/latticetexts.cpp" line="22"/>
        <source>Kreuzung (%1, %2)</source>
        <translation>Crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="24"/>
        <location filename="../model/latticetexts.cpp" line="229"/>
        <source>, Wegpunkt %1</source>
        <translation>, waypoint %1</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="35"/>
        <source>gesperrt</source>
        <translation>blocked</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="36"/>
        <source>Freigeben: +%1 Wege</source>
        <translation>Freeing it: +%1 paths</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="41"/>
        <location filename="../model/latticetexts.cpp" line="46"/>
        <source>Wege bis hierher: %1</source>
        <translation>Paths to here: %1</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="42"/>
        <location filename="../model/latticetexts.cpp" line="47"/>
        <source>Wege hindurch: %1 von %2</source>
        <translation>Paths through: %1 of %2</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="111"/>
        <source>Strecke %1 gesperrt: %2 von %3 Wegen</source>
        <translation>Segment %1 closed: %2 of %3 paths</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="113"/>
        <source>Strecke %1: %2 von %3 Wegen</source>
        <translation>Segment %1: %2 of %3 paths</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="126"/>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="131"/>
        <source>Wege = %1: Wegpunkt %2 ist gesperrt.</source>
        <translation>Paths = %1: waypoint %2 is blocked.</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="133"/>
        <source>Wege = %1: Wegpunkt %2 liegt über der Diagonale.</source>
        <translation>Paths = %1: waypoint %2 lies above the diagonal.</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="135"/>
        <source>Wege = %1: Kein Weg führt durch die Wegpunkte %2 und %3.</source>
        <translation>Paths = %1: no path passes both waypoints %2 and %3.</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="145"/>
        <source>S</source>
        <comment>the start in the product over the waypoints: Start</comment>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="148"/>
        <source>Z</source>
        <comment>the goal in the product over the waypoints: Ziel</comment>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="152"/>
        <source>W(%1→%2)</source>
        <comment>the paths from one point to the next: Wege</comment>
        <translation>P(%1→%2)</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="159"/>
        <source>Wege = %1 = %2</source>
        <translation>Paths = %1 = %2</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="161"/>
        <source>Wege = %1 = %2 = %3</source>
        <translation>Paths = %1 = %2 = %3</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="194"/>
        <source>Osten</source>
        <translation>east</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="195"/>
        <source>Norden</source>
        <translation>north</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="196"/>
        <source>Nordosten</source>
        <translation>north-east</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="197"/>
        <source>Westen</source>
        <translation>west</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="198"/>
        <source>Süden</source>
        <translation>south</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="199"/>
        <source>Südwesten</source>
        <translation>south-west</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="205"/>
        <location filename="../model/latticetexts.cpp" line="214"/>
        <source>gesperrte Straßen: %1</source>
        <translation>closed streets: %1</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="220"/>
        <location filename="../model/latticetexts.cpp" line="222"/>
        <source>Mögliche Wege: %1</source>
        <translation>Possible paths: %1</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="234"/>
        <source>%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6</source>
        <translation>%1 × %2 squares, %3; selected (%4, %5)%6</translation>
    </message>
    <message>
        <location filename="../model/latticetexts.cpp" line="227"/>
        <source>, gesperrt</source>
        <translation>, blocked</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/uwege2.ui" line="7"/>
        <location filename="../web/page/app.js" line="160"/>
        <location filename="../web/page/app.js" line="162"/>
        <source>Trassola</source>
        <translation>Trassola</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="17"/>
        <location filename="../web/page/app.js" line="163"/>
        <source>Größe &amp;X =</source>
        <translation>Size &amp;X =</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="28"/>
        <location filename="../web/page/app.js" line="164"/>
        <source>Größe &amp;Y =</source>
        <translation>Size &amp;Y =</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="39"/>
        <location filename="../web/page/app.js" line="178"/>
        <source>Mögliche Wege</source>
        <translation>Possible paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="47"/>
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
        <location filename="../ui/uwege2.ui" line="52"/>
        <location filename="../web/page/app.js" line="171"/>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="57"/>
        <location filename="../web/page/app.js" line="125"/>
        <source>Delannoy-Wege</source>
        <translation>Delannoy paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="62"/>
        <location filename="../web/page/app.js" line="127"/>
        <source>Schröder-Wege</source>
        <translation>Schröder paths</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="66"/>
        <location filename="../web/page/app.js" line="175"/>
        <source>Zufälliger Weg</source>
        <translation>Random path</translation>
    </message>
    <message>
        <location filename="../ui/uwege2.ui" line="79"/>
        <location filename="../web/page/app.js" line="203"/>
        <location filename="../web/page/copy.js" line="80"/>
        <source>Gitter</source>
        <translation>Grid</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <location filename="../web/page/texts.js" line="122"/>
        <source>Der Link ist unlesbar.</source>
        <translation>The link cannot be read.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="110"/>
        <source>Die Größe im Link ist ungültig.</source>
        <translation>The size in the link is invalid.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="111"/>
        <source>Die Wegart im Link ist unbekannt.</source>
        <translation>The kind of paths in the link is unknown.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="113"/>
        <source>Eine gesperrte Kreuzung im Link ist ungültig.</source>
        <translation>A blocked crossing in the link is invalid.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="109"/>
        <source>Der Link ist zu lang.</source>
        <translation>The link is too long.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="87"/>
        <source>Kreuzung (%1, %2)</source>
        <translation>Crossing (%1, %2)</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="89"/>
        <source>gesperrt</source>
        <translation>blocked</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="91"/>
        <source>Freigeben: +%1 Wege</source>
        <translation>Freeing it: +%1 paths</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="101"/>
        <source>Wege bis hierher: %1</source>
        <translation>Paths to here: %1</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="118"/>
        <source>Die Ansicht im Link ist ungültig, beim Eintrag „%1“.</source>
        <translation>A view in the link is invalid, at the entry “%1”.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="119"/>
        <source>Der Weg im Link ist kein Weg dieses Gitters.</source>
        <translation>The path in the link is not a path of this grid.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="120"/>
        <source>Ein Name im Link ist ungültig.</source>
        <translation>A name in the link is invalid.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="121"/>
        <source>Die Aufgabe im Link ist ungültig.</source>
        <translation>The task in the link is invalid.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="203"/>
        <source>gesperrte Kreuzungen: %1</source>
        <translation>blocked crossings: %1</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="206"/>
        <source>Wegpunkte: %1</source>
        <translation>waypoints: %1</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="94"/>
        <source>Wege hindurch: %1 von %2</source>
        <translation>Paths through: %1 of %2</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="115"/>
        <source>Eine gesperrte Straße im Link ist ungültig.</source>
        <translation>A closed street in the link is invalid.</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="117"/>
        <source>Ein Wegpunkt im Link ist ungültig.</source>
        <translation>A waypoint in the link is invalid.</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="130"/>
        <source>Mögliche Wege: %1</source>
        <translation>Possible paths: %1</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="139"/>
        <source>%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6</source>
        <translation>%1 × %2 squares, %3; selected (%4, %5)%6</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="141"/>
        <source>, gesperrt</source>
        <translation>, blocked</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="165"/>
        <source>Wegart</source>
        <translation>Kind of paths</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="166"/>
        <source>Klicken oder Tippen</source>
        <translation>Click or tap</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="167"/>
        <source>Kreuzung sperren</source>
        <translation>Block a crossing</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="168"/>
        <source>Straße sperren</source>
        <translation>Close a street</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="169"/>
        <source>Wegpunkt setzen</source>
        <translation>Set a waypoint</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="170"/>
        <source>Diagonalschritte</source>
        <translation>Diagonal steps</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="111"/>
        <location filename="../web/page/app.js" line="172"/>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="112"/>
        <location filename="../web/page/app.js" line="173"/>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="174"/>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="176"/>
        <source>Zahlen an den Kreuzungen</source>
        <translation>Numbers at the crossings</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="177"/>
        <source>Lösung verbergen</source>
        <translation>Hide the answer</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="179"/>
        <source>Ein Klick oder Tippen tut, was darüber gewählt ist, und nimmt es wieder zurück; eine Straße trifft er nahe ihrer Mitte. Umschalt+Klick sperrt eine Straße, Strg+Klick setzt einen Wegpunkt. Mit der Tastatur: Pfeiltasten und Leertaste.</source>
        <translation>A click or tap does what is chosen above it, and a second one undoes it; it hits a street near its middle. Shift+click closes a street, Ctrl+click sets a waypoint. By keyboard: arrow keys and space.</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="180"/>
        <source>Bild als SVG speichern</source>
        <translation>Save the picture as SVG</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="181"/>
        <source>Bild als PNG speichern</source>
        <translation>Save the picture as PNG</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="182"/>
        <source>Gitter öffnen …</source>
        <translation>Open grid …</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="192"/>
        <source>Gitter speichern</source>
        <translation>Save grid</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="200"/>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../web/page/files.js" line="111"/>
        <source>Stattdessen ist das Standardgitter zu sehen.</source>
        <translation>The default grid is shown instead.</translation>
    </message>
    <message>
        <location filename="../web/page/files.js" line="113"/>
        <source>Das Gitter bleibt, wie es war.</source>
        <translation>The grid stays as it was.</translation>
    </message>
    <message>
        <location filename="../web/page/files.js" line="73"/>
        <source>Die Datei „%1“ lässt sich nicht öffnen.</source>
        <translation>The file “%1” cannot be opened.</translation>
    </message>
    <message>
        <location filename="../web/page/files.js" line="87"/>
        <source>Die Datei lässt sich nicht lesen.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="297"/>
        <source>Es gibt keinen Weg zum Ziel.</source>
        <translation>There is no path to the goal.</translation>
    </message>
    <message>
        <location filename="../web/page/start.js" line="81"/>
        <source>Das Rechenmodul lässt sich nicht laden.</source>
        <translation>The calculating module cannot be loaded.</translation>
    </message>
    <message>
        <location filename="../web/page/copy.js" line="67"/>
        <source>Herunterladen nicht möglich</source>
        <translation>Download not possible</translation>
    </message>
    <message>
        <location filename="../web/page/copy.js" line="67"/>
        <source>Herunterladen vielleicht nicht möglich</source>
        <translation>Download perhaps not possible</translation>
    </message>
    <message>
        <location filename="../web/page/copy.js" line="69"/>
        <source>Dieser Rahmen (ein iframe mit „sandbox“ ohne „allow-downloads“) lässt kein Herunterladen zu.</source>
        <translation>This frame (an iframe with “sandbox” but without “allow-downloads”) allows no downloads.</translation>
    </message>
    <message>
        <location filename="../web/page/copy.js" line="70"/>
        <source>Diese Seite liegt in einem abgeschirmten Rahmen (einem iframe mit „sandbox“), der das Herunterladen verbieten kann.</source>
        <translation>This page lies in a sandboxed frame (an iframe with “sandbox”), which may forbid downloads.</translation>
    </message>
    <message>
        <location filename="../web/page/copy.js" line="71"/>
        <source>Kopieren Sie das Bild (im Kontextmenü: Bild kopieren) oder sichern Sie es als „%1“.</source>
        <translation>Copy the picture (from its context menu: Copy Image) or keep it as “%1”.</translation>
    </message>
    <message>
        <location filename="../web/page/copy.js" line="72"/>
        <source>Kopieren Sie den Text und sichern Sie ihn in einer Datei „%1“.</source>
        <translation>Copy the text and keep it in a file “%1”.</translation>
    </message>
    <message>
        <location filename="../web/page/copy.js" line="73"/>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../web/page/copy.js" line="107"/>
        <source>Der Text ist markiert: Strg+C kopiert ihn.</source>
        <translation>The text is selected: Ctrl+C copies it.</translation>
    </message>
    <message>
        <location filename="../web/page/copy.js" line="114"/>
        <source>Kopiert.</source>
        <translation>Copied.</translation>
    </message>
</context>
<context>
    <name>exporter</name>
    <message>
        <location filename="../render/exporter.cpp" line="32"/>
        <source>Das Bild lässt sich nicht erzeugen.</source>
        <translation>The picture cannot be made.</translation>
    </message>
</context>
<context>
    <name>trassola::ui::BottleneckView</name>
    <message>
        <location filename="../ui/widgets/bottleneckview.cpp" line="30"/>
        <source>Engpass: mindestens 1 Sperre nötig</source>
        <translation>Bottleneck: at least 1 block needed</translation>
    </message>
    <message>
        <location filename="../ui/widgets/bottleneckview.cpp" line="31"/>
        <source>Engpass: mindestens %1 Sperren nötig</source>
        <translation>Bottleneck: at least %1 blocks needed</translation>
    </message>
    <message>
        <location filename="../ui/widgets/bottleneckview.cpp" line="40"/>
        <source>Engpass: mindestens 1 Sperre nötig, die Straße %1</source>
        <translation>Bottleneck: at least 1 block needed, the street %1</translation>
    </message>
    <message>
        <location filename="../ui/widgets/bottleneckview.cpp" line="41"/>
        <source>Engpass: mindestens %1 Sperren nötig, darunter die Straße %2</source>
        <translation>Bottleneck: at least %1 blocks needed, among them the street %2</translation>
    </message>
    <message>
        <location filename="../ui/widgets/bottleneckview.cpp" line="47"/>
        <source>Engpass: Es gibt keinen Weg mehr.</source>
        <translation>Bottleneck: there is no path left.</translation>
    </message>
</context>
<context>
    <name>trassola::ui::DistributionWindow</name>
    <message>
        <location filename="../web/page/app.js" line="189"/>
        <location filename="../ui/widgets/distributionwindow.cpp" line="149"/>
        <source>Verteilung</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="190"/>
        <location filename="../ui/widgets/distributionwindow.cpp" line="150"/>
        <source>&amp;Aufgeteilt nach:</source>
        <translation>&amp;Split by:</translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="183"/>
        <location filename="../ui/widgets/distributionwindow.cpp" line="158"/>
        <source>Diagonalschritte</source>
        <translation>Diagonal steps</translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="184"/>
        <location filename="../ui/widgets/distributionwindow.cpp" line="160"/>
        <source>Richtungswechsel</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="184"/>
        <location filename="../ui/widgets/distributionwindow.cpp" line="162"/>
        <source>Gipfel</source>
        <translation>Peaks</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/widgets/distributionwindow.cpp" line="170"/>
        <source>%n Diagonalschritte</source>
        <translation>
            <numerusform>%n diagonal step</numerusform>
            <numerusform>%n diagonal steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/widgets/distributionwindow.cpp" line="172"/>
        <source>%n Richtungswechsel</source>
        <translation>
            <numerusform>%n turn</numerusform>
            <numerusform>%n turns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/widgets/distributionwindow.cpp" line="174"/>
        <source>%n Gipfel</source>
        <translation>
            <numerusform>%n peak</numerusform>
            <numerusform>%n peaks</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="197"/>
        <location filename="../ui/widgets/distributionwindow.cpp" line="222"/>
        <source>Wege nach Diagonalschritten</source>
        <translation>Paths by diagonal steps</translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="198"/>
        <location filename="../ui/widgets/distributionwindow.cpp" line="225"/>
        <source>Wege nach Richtungswechseln</source>
        <translation>Paths by turns</translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="198"/>
        <location filename="../ui/widgets/distributionwindow.cpp" line="228"/>
        <source>Wege nach Gipfeln</source>
        <translation>Paths by peaks</translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="226"/>
        <location filename="../ui/widgets/distributionwindow.cpp" line="231"/>
        <source>Zusammen: %1 Wege</source>
        <translation>Together: %1 paths</translation>
    </message>
</context>
<context>
    <name>trassola::ui::FileCommands</name>
    <message>
        <location filename="../ui/filecommands.cpp" line="28"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="29"/>
        <source>Die Datei „%1“ lässt sich nicht öffnen.
%2</source>
        <translation>The file “%1” cannot be opened.
%2</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="39"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="40"/>
        <source>Die Datei „%1“ lässt sich nicht speichern.
%2
Das Gitter ist nicht gespeichert.</source>
        <translation>The file “%1” cannot be saved.
%2
The grid is not saved.</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="56"/>
        <source>Trassola</source>
        <translation>Trassola</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="57"/>
        <source>Das Gitter „%1“ wurde geändert. Änderungen speichern?</source>
        <translation>The grid “%1” has been changed. Save the changes?</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="60"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="61"/>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="62"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="76"/>
        <source>Gitter öffnen</source>
        <translation>Open Grid</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="78"/>
        <location filename="../ui/filecommands.cpp" line="86"/>
        <source>Trassola-Gitter (%1)</source>
        <translation>Trassola grids (%1)</translation>
    </message>
    <message>
        <location filename="../ui/filecommands.cpp" line="85"/>
        <source>Gitter speichern unter</source>
        <translation>Save Grid As</translation>
    </message>
</context>
<context>
    <name>trassola::ui::InclusionWindow</name>
    <message>
        <location filename="../ui/widgets/inclusionwindow.cpp" line="97"/>
        <source>Ein- und Ausschluss</source>
        <translation>Inclusion–exclusion</translation>
    </message>
    <message>
        <location filename="../ui/widgets/inclusionwindow.cpp" line="108"/>
        <source>%1 Sperren: Die Zerlegung hält bei %2 Sperren an, denn sie hätte 2^%1 = %3 Terme.</source>
        <translation>%1 blocks: the expansion stops at %2 blocks, as it would have 2^%1 = %3 terms.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/inclusionwindow.cpp" line="116"/>
        <source>Keine Sperre: Die Wege des offenen Gitters sind alle Wege.</source>
        <translation>No block: the paths of the open grid are all the paths.</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/widgets/inclusionwindow.cpp" line="118"/>
        <source>Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, zuzüglich der Wege durch je zwei, und so fort (%n Sperren, %1 Terme):</source>
        <translation>
            <numerusform>Paths of the open grid, minus the paths through each block, plus those through each pair, and so on (%n block, %1 terms):</numerusform>
            <numerusform>Paths of the open grid, minus the paths through each block, plus those through each pair, and so on (%n blocks, %1 terms):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/widgets/inclusionwindow.cpp" line="124"/>
        <source>Wege des offenen Gitters, abzüglich der Wege durch jede gesperrte Kreuzung und entlang jeder gesperrten Straße, zuzüglich der Wege durch oder entlang je zwei, und so fort (%n Sperren, %1 Terme):</source>
        <translation>
            <numerusform>Paths of the open grid, minus the paths through each blocked crossing and along each closed street, plus those through or along each pair, and so on (%n block, %1 terms):</numerusform>
            <numerusform>Paths of the open grid, minus the paths through each blocked crossing and along each closed street, plus those through or along each pair, and so on (%n blocks, %1 terms):</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/widgets/inclusionwindow.cpp" line="137"/>
        <source>offenes Gitter: %1</source>
        <translation>open grid: %1</translation>
    </message>
    <message>
        <location filename="../ui/widgets/inclusionwindow.cpp" line="151"/>
        <source>%1 durch %2: %3</source>
        <translation>%1 through %2: %3</translation>
    </message>
    <message>
        <location filename="../ui/widgets/inclusionwindow.cpp" line="153"/>
        <source>%1 entlang %2: %3</source>
        <translation>%1 along %2: %3</translation>
    </message>
    <message>
        <location filename="../ui/widgets/inclusionwindow.cpp" line="155"/>
        <source>%1 durch %2, entlang %3: %4</source>
        <translation>%1 through %2, along %3: %4</translation>
    </message>
    <message>
        <location filename="../ui/widgets/inclusionwindow.cpp" line="161"/>
        <source>= %1 Wege</source>
        <translation>= %1 paths</translation>
    </message>
</context>
<context>
    <name>trassola::ui::Legend</name>
    <message>
        <location filename="../ui/widgets/legend.cpp" line="74"/>
        <source>Reste modulo %1</source>
        <translation>Remainders modulo %1</translation>
    </message>
    <message>
        <location filename="../ui/widgets/legend.cpp" line="77"/>
        <source>Wärmebild: 0 bis %1 Wege je Strecke</source>
        <translation>Heat map: 0 to %1 paths per segment</translation>
    </message>
</context>
<context>
    <name>trassola::ui::LinkQrDialog</name>
    <message>
        <location filename="../web/page/app.js" line="193"/>
        <location filename="../web/page/app.js" line="194"/>
        <location filename="../ui/widgets/linkqrdialog.cpp" line="24"/>
        <source>Link als QR-Code</source>
        <translation>Link as QR code</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="195"/>
        <location filename="../ui/widgets/linkqrdialog.cpp" line="42"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../web/page/files.js" line="156"/>
        <location filename="../ui/widgets/linkqrdialog.cpp" line="95"/>
        <source>Der Link ist mit %1 Zeichen zu lang für einen QR-Code; höchstens %2 passen hinein.</source>
        <translation>At %1 characters the link is too long for a QR code; it holds %2 at most.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/linkqrdialog.cpp" line="30"/>
        <source>QR-Code des Links</source>
        <translation>QR code of the link</translation>
    </message>
    <message>
        <location filename="../ui/widgets/linkqrdialog.cpp" line="38"/>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <location filename="../ui/widgets/linkqrdialog.cpp" line="47"/>
        <source>&amp;Adresse der Seite:</source>
        <translation>Page &amp;address:</translation>
    </message>
    <message>
        <location filename="../ui/widgets/linkqrdialog.cpp" line="81"/>
        <source>Geben Sie die Adresse ein, unter der die Schüler die Seite öffnen.</source>
        <translation>Enter the address at which the students open the page.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/linkqrdialog.cpp" line="83"/>
        <source>„%1“ ist keine Adresse einer Seite: Sie beginnt nicht mit http://, https:// oder file://.</source>
        <translation>“%1” is not the address of a page: it does not begin with http://, https:// or file://.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/linkqrdialog.cpp" line="87"/>
        <source>„%1“ ist keine Adresse einer Seite: Der Name des Servers fehlt.</source>
        <translation>“%1” is not the address of a page: the name of the server is missing.</translation>
    </message>
</context>
<context>
    <name>trassola::ui::MainActions</name>
    <message>
        <location filename="../ui/mainactions.cpp" line="169"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="170"/>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="171"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="172"/>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;As …</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="173"/>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="174"/>
        <source>Bild &amp;exportieren …</source>
        <translation>&amp;Export picture …</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="175"/>
        <source>Als &amp;TikZ kopieren</source>
        <translation>Copy as &amp;TikZ</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="176"/>
        <source>&amp;Link als QR-Code …</source>
        <translation>&amp;Link as QR code …</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="177"/>
        <source>&amp;Arbeitsblatt (PDF) …</source>
        <translation>&amp;Worksheet (PDF) …</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="178"/>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="179"/>
        <source>Druck&amp;vorschau …</source>
        <translation>Print pre&amp;view …</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="180"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="181"/>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy Picture</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="182"/>
        <source>&amp;Alle Sperren aufheben</source>
        <translation>&amp;Free All Crossings</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="183"/>
        <source>&amp;Diagonalschritte</source>
        <translation>&amp;Diagonal steps</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="184"/>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="185"/>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="186"/>
        <source>&amp;Präsentation</source>
        <translation>&amp;Presentation</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="187"/>
        <source>&amp;Zahlen anzeigen</source>
        <translation>Show &amp;numbers</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="188"/>
        <source>Za&amp;hlen</source>
        <translation>N&amp;umbers</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="189"/>
        <source>Wege vom &amp;Start</source>
        <translation>Paths from the &amp;start</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="190"/>
        <source>Wege zum &amp;Ziel</source>
        <translation>Paths to the &amp;goal</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="191"/>
        <source>Wege &amp;hindurch</source>
        <translation>Paths &amp;through</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="183"/>
        <location filename="../ui/mainactions.cpp" line="192"/>
        <source>Schritt für Schri&amp;tt</source>
        <translation>S&amp;tep by step</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="193"/>
        <source>&amp;Reste modulo k</source>
        <translation>&amp;Remainders modulo k</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="194"/>
        <source>&amp;Modul k</source>
        <translation>&amp;Modulus k</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="195"/>
        <source>&amp;Wärmebild</source>
        <translation>&amp;Heat map</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="196"/>
        <source>&amp;Ein- und Ausschluss</source>
        <translation>&amp;Inclusion–exclusion</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="197"/>
        <source>Weg &amp;Nr. …</source>
        <translation>P&amp;ath no. …</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="198"/>
        <source>&amp;Verteilung</source>
        <translation>Distributi&amp;on</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="199"/>
        <source>En&amp;gpass zeigen</source>
        <translation>Show &amp;bottleneck</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="200"/>
        <source>Eng&amp;pass sperren</source>
        <translation>Block the bottlenec&amp;k</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="201"/>
        <source>&amp;Quadratische Zellen</source>
        <translation>S&amp;quare cells</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="202"/>
        <source>&amp;Koordinaten</source>
        <translation>&amp;Coordinates</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="203"/>
        <source>Zei&amp;chen in den Markierungen</source>
        <translation>&amp;Signs in the markers</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="204"/>
        <source>&amp;Lösung verbergen</source>
        <translation>Hi&amp;de the answer</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="205"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="206"/>
        <source>&amp;Bedienung</source>
        <translation>&amp;How to Use</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="207"/>
        <source>Über &amp;Trassola</source>
        <translation>&amp;About Trassola</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="212"/>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="213"/>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="214"/>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="215"/>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>trassola::ui::MarkerLetters</name>
    <message>
        <location filename="../ui/markerletters.cpp" line="9"/>
        <source>S</source>
        <comment>the letter in the start's marker: Start</comment>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../ui/markerletters.cpp" line="12"/>
        <source>Z</source>
        <comment>the letter in the goal's marker: Ziel</comment>
        <translation>G</translation>
    </message>
</context>
<context>
    <name>trassola::ui::OutputCommands</name>
    <message>
        <location filename="../ui/outputcommands.cpp" line="32"/>
        <source>Die Datei „%1“ lässt sich nicht schreiben.
%2</source>
        <translation>The file “%1” cannot be written.
%2</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="44"/>
        <source>%1, %2 × %3: %4 Wege</source>
        <translation>%1, %2 × %3: %4 paths</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="72"/>
        <source>Die Endung muss .png, .svg oder .pdf sein.</source>
        <translation>The extension must be .png, .svg or .pdf.</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="81"/>
        <location filename="../ui/outputcommands.cpp" line="87"/>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="88"/>
        <source>PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)</source>
        <translation>PNG image (*.png);;SVG graphic (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="121"/>
        <source>Wie viele Wege führen vom Start zum Ziel?</source>
        <translation>How many paths lead from start to goal?</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="124"/>
        <source>Gezählt werden die Wege vom Start %1 (gelb) zum Ziel %2 (grün) in Schritten nach rechts, nach oben und schräg nach rechts oben, die keine gesperrte Kreuzung (rot, mit Kreuz) betreten.</source>
        <translation>Count the paths from the start %1 (yellow) to the goal %2 (green) by steps to the right, up and diagonally up to the right that enter no blocked crossing (red, with a cross).</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="130"/>
        <source>Gezählt werden die Wege vom Start %1 (gelb) zum Ziel %2 (grün) in Schritten nach rechts, nach oben und schräg nach rechts oben, die keine gesperrte Kreuzung (rot, mit Kreuz) betreten und nie über die Diagonale steigen.</source>
        <translation>Count the paths from the start %1 (yellow) to the goal %2 (green) by steps to the right, up and diagonally up to the right that enter no blocked crossing (red, with a cross) and never rise above the diagonal.</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="137"/>
        <source>Gezählt werden die Wege vom Start %1 (gelb) zum Ziel %2 (grün) in Schritten nach rechts und nach oben, die keine gesperrte Kreuzung (rot, mit Kreuz) betreten.</source>
        <translation>Count the paths from the start %1 (yellow) to the goal %2 (green) by steps to the right and up that enter no blocked crossing (red, with a cross).</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="143"/>
        <source>Gezählt werden die Wege vom Start %1 (gelb) zum Ziel %2 (grün) in Schritten nach rechts und nach oben, die keine gesperrte Kreuzung (rot, mit Kreuz) betreten und nie über die Diagonale steigen.</source>
        <translation>Count the paths from the start %1 (yellow) to the goal %2 (green) by steps to the right and up that enter no blocked crossing (red, with a cross) and never rise above the diagonal.</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="151"/>
        <source>Lösung: %1 Wege</source>
        <translation>Answer: %1 paths</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="152"/>
        <source>Name: ____________________    Datum: ____________</source>
        <translation>Name: ____________________    Date: ____________</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="153"/>
        <source>Anzahl der Wege: ____________</source>
        <translation>Number of paths: ____________</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="195"/>
        <location filename="../ui/outputcommands.cpp" line="154"/>
        <source>%1 × %2 Quadrate, %3</source>
        <translation>%1 × %2 squares, %3</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="160"/>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="167"/>
        <source>Arbeitsblatt speichern</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="168"/>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="193"/>
        <location filename="../ui/outputcommands.cpp" line="198"/>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../ui/outputcommands.cpp" line="199"/>
        <source>Der Drucker nimmt die Seite nicht an. Ist er bereit?</source>
        <translation>The printer does not take the page. Is it ready?</translation>
    </message>
</context>
<context>
    <name>trassola::ui::PathWindow</name>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="86"/>
        <location filename="../ui/widgets/pathwindow.cpp" line="137"/>
        <source>Es gibt keinen Weg.</source>
        <translation>There is no path.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="87"/>
        <source>Die Nummer muss eine ganze Zahl von 1 bis %1 sein.</source>
        <translation>The number must be a whole number from 1 to %1.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="167"/>
        <source>„%1“ ist kein Schritt: erlaubt sind O (Ost), N (Nord) und D (Diagonal).</source>
        <translation>“%1” is not a step: E (east), N (north) and D (diagonal) are.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="188"/>
        <source>Schritt %1 ist diagonal, aber Diagonalschritte sind ausgeschaltet.</source>
        <translation>Step %1 is diagonal, but diagonal steps are off.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="191"/>
        <source>Schritt %1 verlässt das Gitter bei %2.</source>
        <translation>Step %1 leaves the grid at %2.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="193"/>
        <source>Schritt %1 führt auf die gesperrte Kreuzung %2.</source>
        <translation>Step %1 enters the blocked crossing %2.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="195"/>
        <source>Schritt %1 steigt über die Diagonale, nach %2.</source>
        <translation>Step %1 rises above the diagonal, to %2.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="197"/>
        <source>Schritt %1 führt über eine gesperrte Straße, nach %2.</source>
        <translation>Step %1 takes a closed street, to %2.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="199"/>
        <source>Schritt %1 lässt einen Wegpunkt aus, nach %2.</source>
        <translation>Step %1 leaves out a waypoint, to %2.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="201"/>
        <source>Der Weg endet bei %1, nicht am Ziel.</source>
        <translation>The path ends at %1, not at the goal.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="247"/>
        <source>Der Weg ist am Ziel; die Rücktaste nimmt den letzten Schritt zurück.</source>
        <translation>The path is at the goal; Backspace takes back the last step.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="252"/>
        <source>%1 ist kein Schritt von %2 aus.</source>
        <translation>%1 is not one step from %2.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="274"/>
        <source>O</source>
        <comment>Schritt nach Osten</comment>
        <translation>E</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="275"/>
        <source>N</source>
        <comment>Schritt nach Norden</comment>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="276"/>
        <source>D</source>
        <comment>Schritt diagonal</comment>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="312"/>
        <source>Weg Nr.</source>
        <translation>Path no.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="313"/>
        <source>Weg &amp;Nr.</source>
        <translation>Path &amp;no.</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="314"/>
        <source>Erster</source>
        <translation>First</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="315"/>
        <source>Vorheriger</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="316"/>
        <source>Nächster</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="317"/>
        <source>Letzter</source>
        <translation>Last</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="318"/>
        <source>&amp;Schritte (O = Ost, N = Nord, D = Diagonal):</source>
        <translation>&amp;Steps (E = east, N = north, D = diagonal):</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="319"/>
        <source>Schritte &amp;zeigen</source>
        <translation>Show s&amp;teps</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="320"/>
        <source>Schritte &amp;kopieren</source>
        <translation>&amp;Copy steps</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="321"/>
        <source>&amp;Weg zeichnen</source>
        <translation>&amp;Draw a path</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pathwindow.cpp" line="345"/>
        <source>von %1</source>
        <translation>of %1</translation>
    </message>
</context>
<context>
    <name>trassola::ui::PngSizeDialog</name>
    <message>
        <location filename="../ui/widgets/pngsizedialog.cpp" line="16"/>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pngsizedialog.cpp" line="17"/>
        <source>Breite und Höhe in Pixeln (%1 bis %2):</source>
        <translation>Width and height in pixels (%1 to %2):</translation>
    </message>
    <message>
        <location filename="../ui/widgets/pngsizedialog.cpp" line="58"/>
        <source>Erlaubt sind %1 bis %2 Pixel.</source>
        <translation>The side must be %1 to %2 pixels.</translation>
    </message>
</context>
<context>
    <name>trassola::ui::StepWindow</name>
    <message>
        <location filename="../web/page/texts.js" line="173"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="187"/>
        <source>%1: Start = 1</source>
        <translation>%1: start = 1</translation>
    </message>
    <message>
        <location filename="../web/page/texts.js" line="176"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="190"/>
        <source>%1 gesperrt: 0</source>
        <translation>%1 blocked: 0</translation>
    </message>
    <message>
        <location filename="../ui/widgets/stepwindow.cpp" line="203"/>
        <source>Schritt für Schritt</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="184"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="204"/>
        <source>Zum Anfang</source>
        <translation>First step</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="185"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="205"/>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="186"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="206"/>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="187"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="207"/>
        <source>Zum Ende</source>
        <translation>Last step</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="188"/>
        <location filename="../web/page/copy.js" line="74"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="208"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../web/page/app.js" line="191"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="209"/>
        <source>Tempo (+/−)</source>
        <translation>Speed (+/−)</translation>
    </message>
    <message>
        <location filename="../ui/widgets/stepwindow.cpp" line="210"/>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../ui/widgets/stepwindow.cpp" line="212"/>
        <source>→ oder Leertaste</source>
        <translation>→ or Space</translation>
    </message>
    <message>
        <location filename="../ui/widgets/stepwindow.cpp" line="214"/>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../ui/widgets/stepwindow.cpp" line="215"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="97"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="220"/>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="97"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="220"/>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../web/page/panels.js" line="95"/>
        <location filename="../ui/widgets/stepwindow.cpp" line="223"/>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
</TS>
