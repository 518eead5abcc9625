<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>trassola::ui::DistributionWindow</name>
    <message numerus="yes">
        <location filename="../ui/widgets/distributionwindow.cpp" line="170"/>
        <source>%n Diagonalschritte</source>
        <translation>
            <numerusform>%n Diagonalschritt</numerusform>
            <numerusform>%n Diagonalschritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/widgets/distributionwindow.cpp" line="172"/>
        <source>%n Richtungswechsel</source>
        <translation>
            <numerusform>%n Richtungswechsel</numerusform>
            <numerusform>%n Richtungswechsel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/widgets/distributionwindow.cpp" line="174"/>
        <source>%n Gipfel</source>
        <translation>
            <numerusform>%n Gipfel</numerusform>
            <numerusform>%n Gipfel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>trassola::ui::InclusionWindow</name>
    <message numerus="yes">
        <location filename="../ui/widgets/inclusionwindow.cpp" line="118"/>
        <source>Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, zuzüglich der Wege durch je zwei, und so fort (%n Sperren, %1 Terme):</source>
        <translation>
            <numerusform>Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, zuzüglich der Wege durch je zwei, und so fort (%n Sperre, %1 Terme):</numerusform>
            <numerusform>Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, zuzüglich der Wege durch je zwei, und so fort (%n Sperren, %1 Terme):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/widgets/inclusionwindow.cpp" line="124"/>
        <source>Wege des offenen Gitters, abzüglich der Wege durch jede gesperrte Kreuzung und entlang jeder gesperrten Straße, zuzüglich der Wege durch oder entlang je zwei, und so fort (%n Sperren, %1 Terme):</source>
        <translation>
            <numerusform>Wege des offenen Gitters, abzüglich der Wege durch jede gesperrte Kreuzung und entlang jeder gesperrten Straße, zuzüglich der Wege durch oder entlang je zwei, und so fort (%n Sperre, %1 Terme):</numerusform>
            <numerusform>Wege des offenen Gitters, abzüglich der Wege durch jede gesperrte Kreuzung und entlang jeder gesperrten Straße, zuzüglich der Wege durch oder entlang je zwei, und so fort (%n Sperren, %1 Terme):</numerusform>
        </translation>
    </message>
</context>
</TS>
