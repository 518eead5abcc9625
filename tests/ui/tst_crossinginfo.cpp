// SPDX-License-Identifier: GPL-3.0-or-later
#include "formfixture.h"
#include "geometry.h"
#include "layers.h"

#include <QtTest>

// The figures shown for the crossing under the pointer.
class TestCrossingInfo : public QObject {
    Q_OBJECT

private:
    // The label is found by its object name, so these tests depend on it staying Label5.
    static QLabel *Info(ShownForm &f) {
        return f.form.findChild<QLabel *>(QStringLiteral("Label5"));
    }

    // The text is read straight after the move with no retry, so the label has to be up to date
    // once mouseMove returns.
    static QString Hover(ShownForm &f, int x, int y) {
        QTest::mouseMove(f.area, PixelOf(f, x, y) + QPoint(3, -2)); // near, not on, the crossing
        return Info(f)->text();
    }

private slots:
    void figuresOfHoveredCrossings_data() {
        QTest::addColumn<bool>("schroeder");
        QTest::addColumn<QPoint>("crossing");
        QTest::addColumn<QString>("text");

        // 13 paths reach (2, 2) and, by symmetry, 13 lead on to (4, 4), so 13 · 13 = 169 pass
        // through.
        QTest::newRow("centre, Delannoy")
            << false << QPoint(2, 2)
            << "Kreuzung (2, 2)\nWege bis hierher: 13\nWege hindurch: 169 von 321 (52,6 %)";
        QTest::newRow("start, Delannoy")
            << false << QPoint(0, 0)
            << "Kreuzung (0, 0)\nWege bis hierher: 1\nWege hindurch: 321 von 321 (100,0 %)";
        // Only the straight run north gets here and only the straight run east goes on: 1 · 1 of
        // 321.
        QTest::newRow("corner, Delannoy")
            << false << QPoint(0, 4)
            << "Kreuzung (0, 4)\nWege bis hierher: 1\nWege hindurch: 1 von 321 (0,3 %)";
        QTest::newRow("centre, Schröder")
            << true << QPoint(2, 2)
            << "Kreuzung (2, 2)\nWege bis hierher: 6\nWege hindurch: 36 von 90 (40,0 %)";
        // Below the diagonal, (1, 1), (2, 1) and (3, 1) are reached in 2, 4 and 6 ways; 6 more
        // lead on, giving 36.
        QTest::newRow("below the diagonal, Schröder")
            << true << QPoint(3, 1)
            << "Kreuzung (3, 1)\nWege bis hierher: 6\nWege hindurch: 36 von 90 (40,0 %)";
        // A crossing with x < y is off limits to this family, so the label stays empty.
        QTest::newRow("above the diagonal, Schröder") << true << QPoint(1, 3) << "";
        QTest::newRow("outside the grid") << false << QPoint(5, 2) << "";
    }

    void figuresOfHoveredCrossings() {
        QFETCH(bool, schroeder);
        QFETCH(QPoint, crossing);
        QFETCH(QString, text);

        // A new form per row; the Delannoy rows rely on it opening with that family at 4 × 4.
        ShownForm f;
        if (schroeder) {
            ShownForm::Select(f.schroeder);
        }
        QCOMPARE(Hover(f, crossing.x(), crossing.y()), text);
    }

    void blockedCrossingShowsWhatFreeingItGains() {
        ShownForm f;
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
        // The click refreshes the figures of the crossing under the pointer at once.
        QCOMPARE(Info(f)->text(),
                 QStringLiteral("Kreuzung (2, 2)\ngesperrt\nFreigeben: +169 Wege"));
        // 321 − 169 = 152 paths remain. From (1, 1), 63 − 3 · 13 = 24 avoid the block, and 3 · 24
        // = 72.
        QCOMPARE(Hover(f, 1, 1),
                 QStringLiteral(
                     "Kreuzung (1, 1)\nWege bis hierher: 3\nWege hindurch: 72 von 152 (47,4 %)"));
        // The block outlives the change of family.
        ShownForm::Select(f.schroeder);
        QCOMPARE(Hover(f, 2, 2), QStringLiteral("Kreuzung (2, 2)\ngesperrt\nFreigeben: +36 Wege"));
        // A blocked goal: nothing gets through, and freeing it brings back every path.
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 4, 4));
        // With (2, 2) still blocked, 90 − 36 = 54 paths are at stake.
        QCOMPARE(Info(f)->text(), QStringLiteral("Kreuzung (4, 4)\ngesperrt\nFreigeben: +54 Wege"));
        // Of 22 ways to (3, 3), 6 · 2 = 12 used the blocked centre. With a total of 0 no
        // percentage is written.
        QCOMPARE(Hover(f, 3, 3),
                 QStringLiteral("Kreuzung (3, 3)\nWege bis hierher: 10\nWege hindurch: 0 von 0"));
        // A blocked start counts as open.
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 0, 0));
        QCOMPARE(Info(f)->text(),
                 QStringLiteral("Kreuzung (0, 0)\nWege bis hierher: 1\nWege hindurch: 0 von 0"));
    }

    void leavingTheAreaEmptiesTheLabel() {
        ShownForm f;
        // Without this check, a label that was never filled would pass the test below.
        QVERIFY(!Hover(f, 2, 2).isEmpty());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.area, &leave);
        QCOMPARE(Info(f)->text(), QString());
        QCOMPARE(f.count->text(), QStringLiteral("321"));
    }
};

QTEST_MAIN(TestCrossingInfo)
#include "tst_crossinginfo.moc"
