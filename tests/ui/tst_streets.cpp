// SPDX-License-Identifier: GPL-3.0-or-later
// Closed streets and waypoints in the window and the presentation: Shift with a click on a
// segment's middle or with a street key closes and opens a street, Ctrl with a click or
// Ctrl+Space marks and unmarks a waypoint; each is one named undo step, and the count,
// the panel's product line, the figures and the teaching panels follow. Counts are checked
// against every path walked one by one.

#include "formfixture.h"
#include "inclusionwindow.h"
#include "presentationview.h"
#include "stepwindow.h"

#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QUndoStack>
#include <QtTest>

#include <set>
#include <vector>

using trassola::CrossingIndex;
using trassola::Family;
using trassola::Step;
using trassola::Street;

namespace {

// Every path of the lattice's family from the start to the goal, walked one by one: it
// stays in the grid (and on or below the diagonal where the family says so), enters no
// blocked crossing, takes no closed street and passes every waypoint of the grid other
// than the start and the goal.
std::int64_t Walked(const trassola::Lattice &l) {
    std::set<CrossingIndex> waypoints;
    for (int x = 0; x <= l.SizeX(); ++x) {
        for (int y = 0; y <= l.SizeY(); ++y) {
            const bool end = (x == 0 && y == 0) || (x == l.SizeX() && y == l.SizeY());
            if (l.IsWaypoint(x, y) && !end) {
                waypoints.insert({x, y});
            }
        }
    }
    std::vector<CrossingIndex> path{{0, 0}};
    std::int64_t paths = 0;
    const auto walk = [&](const auto &self) -> void {
        const CrossingIndex at = path.back();
        if (at.x == l.SizeX() && at.y == l.SizeY()) {
            std::size_t passed = 0;
            for (const CrossingIndex c : path) {
                passed += waypoints.count(c);
            }
            paths += passed == waypoints.size();
            return;
        }
        for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
            const CrossingIndex to = trassola::After(at, step);
            if ((step == Step::Diagonal && !l.Diagonals()) || to.x > l.SizeX() ||
                to.y > l.SizeY() || (l.Bounded() && to.x < to.y) || !l.At(to.x, to.y).Open ||
                l.StreetClosed({at, step})) {
                continue;
            }
            path.push_back(to);
            self(self);
            path.pop_back();
        }
    };
    walk(walk);
    return paths;
}

// D(m, n) = Σ C(m, k) C(n, k) 2^k.
std::int64_t Delannoy(int m, int n) {
    std::int64_t sum = 0;
    std::int64_t cm = 1; // C(m, k)
    std::int64_t cn = 1; // C(n, k)
    for (int k = 0; k <= std::min(m, n); ++k) {
        sum += cm * cn * (std::int64_t{1} << k);
        cm = cm * (m - k) / (k + 1);
        cn = cn * (n - k) / (k + 1);
    }
    return sum;
}

trassola::Geometry GeometryOf(const ShownForm &f) {
    return {f.area->width(), f.area->height(), f.form.LatticeState().SizeX(),
            f.form.LatticeState().SizeY()};
}

// Where the middle of the street's segment is drawn in the window's area.
QPoint MiddleOf(const ShownForm &f, const Street &street) {
    const trassola::Geometry g = GeometryOf(f);
    const trassola::PixelPoint a = g.CrossingPixel(street.from.x, street.from.y);
    const trassola::PixelPoint b = g.CrossingPixel(street.To().x, street.To().y);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void ShiftClick(ShownForm &f, const Street &street, QPoint off = {}) {
    QTest::mouseClick(f.area, Qt::LeftButton, Qt::ShiftModifier, MiddleOf(f, street) + off);
}

void CtrlClick(ShownForm &f, int x, int y) {
    QTest::mouseClick(f.area, Qt::LeftButton, Qt::ControlModifier, PixelOf(f, x, y));
}

void SetFamily(ShownForm &f, Family family) {
    QAction *diagonals = ActionNamed(f.form, QStringLiteral("&Diagonalschritte"));
    if (diagonals->isChecked() != trassola::HasDiagonalSteps(family)) {
        diagonals->trigger();
    }
    ShownForm::Select(trassola::StaysBelowDiagonal(family) ? f.schroeder : f.delannoy);
    QCOMPARE(f.form.LatticeState().family, family);
}

QString UndoText(ShownForm &f) {
    return f.form.Model().UndoStack()->undoText();
}

QLabel *ProductLine(ShownForm &f) {
    return f.form.findChild<QLabel *>(QStringLiteral("WaypointLabel"));
}

// The closed streets in the grid in use.
std::vector<Street> Closed(const trassola::Lattice &l) {
    std::vector<Street> closed;
    for (const Street &s : l.ClosedStreets()) {
        if (l.InGrid(s.from.x, s.from.y) && l.InGrid(s.To().x, s.To().y)) {
            closed.push_back(s);
        }
    }
    return closed;
}

char Letter(Step step) {
    return step == Step::East ? 'E' : step == Step::North ? 'N' : 'D';
}

QString Named(const std::vector<Street> &streets) {
    QStringList names;
    for (const Street &s : streets) {
        names << QStringLiteral("(%1, %2) %3").arg(s.from.x).arg(s.from.y).arg(Letter(s.step));
    }
    return names.join(QStringLiteral("; "));
}

QAction *PresentationAction(TForm1 &form) {
    return ActionNamed(form, QStringLiteral("&Präsentation"));
}

} // namespace

Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(Street)

class TestStreets : public QObject {
    Q_OBJECT

private slots:
    // Shift with a click near a segment's middle closes its street, the same again opens
    // it: each a named step. A segment the family does not draw takes no click.
    void shiftClickClosesAndOpensAStreet_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<Street>("street");
        QTest::addColumn<QPoint>("off"); // from the middle, in pixels
        QTest::addColumn<bool>("drawn");
        QTest::newRow("east") << Family::Delannoy << Street{{1, 2}, Step::East} << QPoint(0, 0)
                              << true;
        QTest::newRow("north, a little off")
            << Family::Delannoy << Street{{3, 0}, Step::North} << QPoint(12, -15) << true;
        QTest::newRow("diagonal") << Family::Delannoy << Street{{1, 1}, Step::Diagonal}
                                  << QPoint(-10, 10) << true;
        QTest::newRow("into the goal")
            << Family::Delannoy << Street{{3, 3}, Step::Diagonal} << QPoint(0, 0) << true;
        QTest::newRow("lattice paths: north")
            << Family::Grid << Street{{2, 2}, Step::North} << QPoint(0, 0) << true;
        QTest::newRow("lattice paths: no diagonal")
            << Family::Grid << Street{{1, 1}, Step::Diagonal} << QPoint(0, 0) << false;
        QTest::newRow("Schröder: on the diagonal")
            << Family::Schroeder << Street{{0, 0}, Step::Diagonal} << QPoint(0, 0) << true;
        QTest::newRow("Schröder: above")
            << Family::Schroeder << Street{{0, 1}, Step::East} << QPoint(0, 0) << false;
        QTest::newRow("Dyck: up to the diagonal")
            << Family::Dyck << Street{{3, 2}, Step::North} << QPoint(0, 0) << true;
        QTest::newRow("Dyck: no diagonal")
            << Family::Dyck << Street{{1, 0}, Step::Diagonal} << QPoint(0, 0) << false;
        QTest::newRow("beyond the grid")
            << Family::Delannoy << Street{{4, 0}, Step::East} << QPoint(0, 0) << false;
        QTest::newRow("too far off the middle")
            << Family::Delannoy << Street{{1, 2}, Step::East} << QPoint(26, 0) << false;
    }
    void shiftClickClosesAndOpensAStreet() {
        QFETCH(Family, family);
        QFETCH(Street, street);
        QFETCH(QPoint, off);
        QFETCH(bool, drawn);
        ShownForm f;
        SetFamily(f, family);
        const trassola::Lattice &l = f.form.LatticeState();
        const QString open = f.count->text();
        const int steps = f.form.Model().UndoStack()->count();
        const trassola::GridState before = f.form.Model().State();

        ShiftClick(f, street, off);
        if (!drawn) {
            QVERIFY(f.form.Model().State() == before);
            QCOMPARE(f.form.Model().UndoStack()->count(), steps);
            QCOMPARE(f.count->text(), open);
            return;
        }
        QVERIFY2(Closed(l) == std::vector<Street>{street}, qPrintable(Named(Closed(l))));
        QCOMPARE(f.count->text(), QString::number(Walked(l)));
        QVERIFY(f.count->text() != open);
        const QString ends = QStringLiteral("(%1, %2)–(%3, %4)")
                                 .arg(street.from.x)
                                 .arg(street.from.y)
                                 .arg(street.To().x)
                                 .arg(street.To().y);
        QCOMPARE(UndoText(f), QStringLiteral("Straße %1 sperren").arg(ends));
        // No crossing changed on the way.
        QCOMPARE(f.form.Model().State().blocked, before.blocked);

        ShiftClick(f, street, off);
        QVERIFY(Closed(l).empty());
        QCOMPARE(f.count->text(), open);
        QCOMPARE(UndoText(f), QStringLiteral("Straße %1 freigeben").arg(ends));

        f.form.Model().UndoStack()->undo();
        QVERIFY(Closed(l) == std::vector<Street>{street});
        f.form.Model().UndoStack()->undo();
        QVERIFY(Closed(l).empty());
        f.form.Model().UndoStack()->redo();
        QVERIFY(Closed(l) == std::vector<Street>{street});
        QCOMPARE(f.count->text(), QString::number(Walked(l)));
    }

    // Ctrl with a click marks a waypoint and again removes it; the panel's line writes the
    // count as the product over the legs, read against closed forms and every path walked.
    // The start and the goal are refused.
    void ctrlClickMarksWaypoints() {
        ShownForm f;
        const trassola::Lattice &l = f.form.LatticeState();
        QLabel *product = ProductLine(f);
        QVERIFY(product != nullptr && !product->isVisible());
        auto *instructions = f.form.findChild<QLabel *>(QStringLiteral("Label7"));
        QVERIFY(instructions->isVisible());

        CtrlClick(f, 2, 1);
        QVERIFY(l.IsWaypoint(2, 1));
        QCOMPARE(UndoText(f), QStringLiteral("Wegpunkt (2, 1) setzen"));
        QCOMPARE(f.count->text(), QString::number(Delannoy(2, 1) * Delannoy(2, 3)));
        QCOMPARE(f.count->text(), QString::number(Walked(l)));
        QVERIFY(product->isVisible());
        QCOMPARE(product->text(), QStringLiteral("Wege = W(S→A) · W(A→Z) = 5 · 25 = 125"));
        // The line stands where the instructions stood, which give way to it.
        QVERIFY(!instructions->isVisible());

        CtrlClick(f, 3, 3);
        QCOMPARE(product->text(),
                 QStringLiteral("Wege = W(S→A) · W(A→B) · W(B→Z) = 5 · 5 · 3 = 75"));
        QCOMPARE(f.count->text(), QString::number(Walked(l)));

        // Hidden, the legs' paths are "?" as the count is (they multiply to it); their
        // names stay.
        QTest::keyClick(&f.form, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(product->text(),
                 QStringLiteral("Wege = W(S→A) · W(A→B) · W(B→Z) = ? · ? · ? = ?"));
        QTest::keyClick(&f.form, Qt::Key_L, Qt::ControlModifier);

        // Neither the start nor the goal: nothing changes.
        const int steps = f.form.Model().UndoStack()->count();
        const trassola::GridState before = f.form.Model().State();
        CtrlClick(f, 0, 0);
        CtrlClick(f, 4, 4);
        QVERIFY(f.form.Model().State() == before);
        QCOMPARE(f.form.Model().UndoStack()->count(), steps);

        CtrlClick(f, 3, 3);
        QCOMPARE(UndoText(f), QStringLiteral("Wegpunkt (3, 3) entfernen"));
        CtrlClick(f, 2, 1);
        QVERIFY(l.Waypoints().empty());
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        QVERIFY(!product->isVisible());
        QVERIFY(instructions->isVisible());
    }

    // In English: P for paths, G for the goal, numbers grouped the English way.
    void inEnglish() {
        ShownForm f;
        f.form.SetLanguage(QStringLiteral("en"));
        ShownForm::Type(f.spinX, QStringLiteral("9"));
        ShownForm::Type(f.spinY, QStringLiteral("9"));
        CtrlClick(f, 4, 5);
        QCOMPARE(ProductLine(f)->text(), QStringLiteral("Paths = P(S→A) · P(A→G) = %1 · %2 = %3")
                                             .arg(Delannoy(4, 5))
                                             .arg(Delannoy(5, 4))
                                             .arg(QStringLiteral("463,761")));
        QCOMPARE(Delannoy(4, 5) * Delannoy(5, 4), 463761);
        ShiftClick(f, {{4, 5}, Step::North});
        QTest::mouseMove(f.area, PixelOf(f, 4, 5) + QPoint(3, 2));
        const QString info = f.form.findChild<QLabel *>(QStringLiteral("Label5"))->text();
        QVERIFY2(info.startsWith(QStringLiteral("Crossing (4, 5), waypoint A\n")) &&
                     info.endsWith(QStringLiteral("\nclosed streets: north")),
                 qPrintable(info));
        QCOMPARE(UndoText(f), QStringLiteral("Close street (4, 5)–(4, 6)"));
    }

    // Where the waypoints cannot all lie on one path the count is 0 and the line says why,
    // naming the waypoints by letter and crossing; a leg without paths shows its 0.
    void theProductLineSaysWhyThereIsNoPath_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QList<QPoint>>("waypoints");
        QTest::addColumn<QList<QPoint>>("blocks");
        QTest::addColumn<QString>("line");
        QTest::newRow("no path joins two")
            << Family::Delannoy << QList<QPoint>{{3, 1}, {1, 3}} << QList<QPoint>{}
            << "Wege = 0: Kein Weg führt durch die Wegpunkte A "
               "(1, 3) und B (3, 1).";
        QTest::newRow("one left of the other")
            << Family::Grid << QList<QPoint>{{1, 1}, {3, 0}} << QList<QPoint>{}
            << "Wege = 0: Kein Weg führt durch die "
               "Wegpunkte A (1, 1) und B (3, 0).";
        QTest::newRow("blocked") << Family::Delannoy << QList<QPoint>{{1, 1}, {2, 3}}
                                 << QList<QPoint>{{2, 3}}
                                 << "Wege = 0: Wegpunkt B (2, 3) ist gesperrt.";
        QTest::newRow("above the diagonal")
            << Family::Schroeder << QList<QPoint>{{1, 2}} << QList<QPoint>{}
            << "Wege = 0: Wegpunkt A (1, 2) liegt über der "
               "Diagonale.";
        QTest::newRow("a leg cut off")
            << Family::Delannoy << QList<QPoint>{{2, 2}} << QList<QPoint>{{1, 1}, {1, 2}, {2, 1}}
            << "Wege = W(S→A) · W(A→Z) = 0 · 13 = 0";
    }
    void theProductLineSaysWhyThereIsNoPath() {
        QFETCH(Family, family);
        QFETCH(QList<QPoint>, waypoints);
        QFETCH(QList<QPoint>, blocks);
        QFETCH(QString, line);
        ShownForm f;
        for (const QPoint w : waypoints) {
            CtrlClick(f, w.x(), w.y());
        }
        for (const QPoint b : blocks) {
            QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, b.x(), b.y()));
        }
        // The family last: a waypoint above the diagonal is marked where it is drawn.
        SetFamily(f, family);
        QCOMPARE(f.count->text(), QStringLiteral("0"));
        QCOMPARE(Walked(f.form.LatticeState()), 0);
        QCOMPARE(ProductLine(f)->text(), line);
    }

    // Large counts grouped as elsewhere, in the panel and in the step-by-step panel.
    void theProductIsGroupedAndSteppedToo() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("25"));
        ShownForm::Type(f.spinY, QStringLiteral("25"));
        CtrlClick(f, 12, 12);
        const auto grouped = [](std::int64_t n) {
            QString digits = QString::number(n);
            for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
                digits.insert(at, u'.');
            }
            return digits;
        };
        const std::int64_t a = Delannoy(12, 12);
        const std::int64_t b = Delannoy(13, 13);
        const QString line = QStringLiteral("Wege = W(S→A) · W(A→Z) = %1 · %2 = %3")
                                 .arg(grouped(a), grouped(b), grouped(a * b));
        QCOMPARE(ProductLine(f)->text(), line);
        QCOMPARE(f.count->text(), QString::number(a * b));

        QTest::keyClick(&f.form, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        QVERIFY(steps != nullptr && steps->isVisible());
        QCOMPARE(steps->Product(), line);
        auto *shown = steps->findChild<QLabel *>(QStringLiteral("StepProduct"));
        QVERIFY(shown->isVisible());
        CtrlClick(f, 12, 12);
        QVERIFY(steps->Product().isEmpty());
        QVERIFY(!shown->isVisible());
        steps->close();
    }

    // Many legs: the line keeps to its room in the panel with the numbers alone, and names
    // the legs in its tooltip and to screen readers.
    void aLongProductKeepsToItsRoom() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("25"));
        ShownForm::Type(f.spinY, QStringLiteral("25"));
        QString legs;
        QString numbers;
        for (int k = 1; k <= 11; ++k) {
            CtrlClick(f, k, k);
            const QString from = k == 1 ? QStringLiteral("S") : QString(QChar(u'A' + k - 2));
            legs += QStringLiteral("W(%1→%2) · ").arg(from, QChar(u'A' + k - 1));
            numbers += QStringLiteral("3 · ");
        }
        legs += QStringLiteral("W(K→Z)");
        numbers += QStringLiteral("7.923.848.253 = 1.403.685.946.474.191");
        QLabel *line = ProductLine(f);
        QCOMPARE(line->text(), QStringLiteral("Wege = ") + numbers);
        QCOMPARE(line->toolTip(), QStringLiteral("Wege = %1 = %2").arg(legs, numbers));
        QCOMPARE(line->accessibleName(), line->toolTip());
        const QRect needed = line->fontMetrics().boundingRect(QRect(0, 0, line->width(), 0),
                                                              Qt::TextWordWrap, line->text());
        QVERIFY(needed.height() <= line->height());
        QVERIFY(line->geometry().bottom() < f.reset->geometry().top());
    }

    // With the ring on a crossing, Shift and an arrow close or open the street leaving it
    // that way, Shift+Page Up and Page Down the diagonals, Ctrl+Space marks a waypoint; a
    // key for a street the grid does not draw changes nothing.
    void keysAtTheRing() {
        ShownForm f;
        const trassola::Lattice &l = f.form.LatticeState();
        f.area->setFocus(Qt::TabFocusReason);
        const auto key = [&f](Qt::Key k, Qt::KeyboardModifiers m = Qt::ShiftModifier) {
            QTest::keyClick(f.area, k, m);
        };
        std::vector<Street> closed;
        const auto expect = [&](const char *what) {
            QVERIFY2(Closed(l) == closed,
                     qPrintable(QStringLiteral("%1: %2 instead of %3")
                                    .arg(what, Named(Closed(l)), Named(closed))));
            QCOMPARE(f.count->text(), QString::number(Walked(l)));
        };
        key(Qt::Key_Right);
        closed = {{{0, 0}, Step::East}};
        expect("Shift+Right at the start");
        QCOMPARE(UndoText(f), QStringLiteral("Straße (0, 0)–(1, 0) sperren"));
        key(Qt::Key_Up);
        key(Qt::Key_PageUp);
        closed = {{{0, 0}, Step::East}, {{0, 0}, Step::North}, {{0, 0}, Step::Diagonal}};
        expect("Shift+Up, Shift+Page Up");
        QCOMPARE(f.count->text(), QStringLiteral("0"));
        QCOMPARE(f.form.CursorCrossing(), (CrossingIndex{0, 0}));

        // Left and Down: the streets arriving from the west and the south.
        key(Qt::Key_Right, Qt::NoModifier);
        key(Qt::Key_Left);
        key(Qt::Key_Up, Qt::NoModifier);
        key(Qt::Key_PageDown);
        key(Qt::Key_Down);
        closed = {{{0, 0}, Step::North}, {{1, 0}, Step::North}};
        expect("Shift+Left at (1, 0), Shift+Page Down and Shift+Down at (1, 1)");
        QCOMPARE(UndoText(f), QStringLiteral("Straße (1, 0)–(1, 1) sperren"));

        // At the edge, no street to the west: refused.
        const int steps = f.form.Model().UndoStack()->count();
        key(Qt::Key_Left, Qt::NoModifier);
        QCOMPARE(f.form.CursorCrossing(), (CrossingIndex{0, 1}));
        key(Qt::Key_Left);
        key(Qt::Key_PageDown);
        QCOMPARE(f.form.Model().UndoStack()->count(), steps);

        // Ctrl+Space: a waypoint at the ring; not at the start.
        key(Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(l.IsWaypoint(0, 1));
        QCOMPARE(UndoText(f), QStringLiteral("Wegpunkt (0, 1) setzen"));
        QCOMPARE(f.count->text(), QString::number(Walked(l)));
        key(Qt::Key_Down, Qt::NoModifier);
        key(Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(!l.IsWaypoint(0, 0));
        QCOMPARE(f.form.Model().UndoStack()->count(), steps + 1);

        // Plain keys as ever: Space blocks the ring's crossing.
        key(Qt::Key_Right, Qt::NoModifier);
        key(Qt::Key_Space, Qt::NoModifier);
        QVERIFY(!l.At(1, 0).Open);
        QCOMPARE(f.form.CursorCrossing(), (CrossingIndex{1, 0}));

        // Without diagonal steps Shift+Page Up closes nothing.
        ActionNamed(f.form, QStringLiteral("&Diagonalschritte"))->trigger();
        f.area->setFocus(Qt::TabFocusReason);
        const int before = f.form.Model().UndoStack()->count();
        key(Qt::Key_PageUp);
        QCOMPARE(f.form.Model().UndoStack()->count(), before);

        // Undo and redo by their keys go back and forth through the same steps.
        key(Qt::Key_Z, Qt::ControlModifier); // diagonal steps back on
        key(Qt::Key_Z, Qt::ControlModifier); // the block
        key(Qt::Key_Z, Qt::ControlModifier); // the waypoint
        QVERIFY(!l.IsWaypoint(0, 1));
        QCOMPARE(UndoText(f), QStringLiteral("Straße (1, 0)–(1, 1) sperren"));
        key(Qt::Key_Z, Qt::ControlModifier);
        closed = {{{0, 0}, Step::North}};
        expect("undone");
        key(Qt::Key_Y, Qt::ControlModifier);
        closed = {{{0, 0}, Step::North}, {{1, 0}, Step::North}};
        expect("redone");
    }

    // Zurücksetzen opens every street and removes every waypoint, also outside the grid in
    // use, as one step that undo takes back.
    void resetOpensStreetsAndRemovesWaypoints() {
        ShownForm f;
        const trassola::Lattice &l = f.form.LatticeState();
        ShiftClick(f, {{1, 1}, Step::Diagonal});
        ShiftClick(f, {{2, 0}, Step::North});
        CtrlClick(f, 3, 2);
        // In the margin, (5, 4): outside the grid in use, inside the table.
        QTest::mouseClick(f.area, Qt::LeftButton, Qt::ControlModifier, QPoint(570, 100));
        QVERIFY(l.IsWaypoint(5, 4));
        const trassola::GridState marked = f.form.Model().State();
        QTest::mouseClick(f.reset, Qt::LeftButton);
        QVERIFY(l.ClosedStreets().empty());
        QVERIFY(!l.IsWaypoint(3, 2) && !l.IsWaypoint(5, 4));
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        QVERIFY(!ProductLine(f)->isVisible());
        QCOMPARE(UndoText(f), QStringLiteral("Zurücksetzen"));
        f.form.Model().UndoStack()->undo();
        QVERIFY(f.form.Model().State() == marked);
        QCOMPARE(f.count->text(), QString::number(Walked(l)));
    }

    // The figures under the pointer and the area's description for screen readers name a
    // waypoint's letter and the closed streets at a crossing; the heat map's figure of a
    // segment says that its street is closed.
    void figuresNameStreetsAndWaypoints() {
        ShownForm f;
        ShiftClick(f, {{2, 1}, Step::East});
        ShiftClick(f, {{1, 0}, Step::Diagonal});
        CtrlClick(f, 2, 1);
        auto *info = f.form.findChild<QLabel *>(QStringLiteral("Label5"));
        QTest::mouseMove(f.area, PixelOf(f, 2, 1) + QPoint(3, 2));
        QVERIFY2(info->text().startsWith(QStringLiteral("Kreuzung (2, 1), Wegpunkt A\n")),
                 qPrintable(info->text()));
        QVERIFY2(info->text().endsWith(QStringLiteral("\ngesperrte Straßen: Osten, Südwesten")),
                 qPrintable(info->text()));
        QVERIFY2(f.area->accessibleDescription().endsWith(
                     QStringLiteral("Auswahl (2, 1), Wegpunkt A, gesperrte Straßen: Osten, "
                                    "Südwesten")),
                 qPrintable(f.area->accessibleDescription()));
        QTest::mouseMove(f.area, PixelOf(f, 3, 1) + QPoint(3, 2));
        QVERIFY2(info->text().endsWith(QStringLiteral("\ngesperrte Straßen: Westen")),
                 qPrintable(info->text()));

        QTest::keyClick(&f.form, Qt::Key_H, Qt::ControlModifier);
        QTest::mouseMove(f.area, MiddleOf(f, {{2, 1}, Step::East}) + QPoint(8, 0));
        QCOMPARE(
            info->text(),
            QStringLiteral("Strecke (2, 1)–(3, 1) gesperrt: 0 von %1 Wegen").arg(f.count->text()));
        QTest::mouseMove(f.area, MiddleOf(f, {{1, 1}, Step::East}) + QPoint(8, 0));
        QVERIFY2(info->text().startsWith(QStringLiteral("Strecke (1, 1)–(2, 1): ")),
                 qPrintable(info->text()));
    }

    // The inclusion–exclusion panel writes terms along closed streets, and its sum is the
    // count; the bottleneck names the street it cuts.
    void teachingPanelsNameStreets() {
        ShownForm f;
        ShiftClick(f, {{1, 0}, Step::North});
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 3, 3));
        QTest::keyClick(&f.form, Qt::Key_I, Qt::ControlModifier);
        QListWidget *terms = f.form.Inclusion()->Terms();
        QStringList texts;
        for (int row = 0; row < terms->count(); ++row) {
            texts << terms->item(row)->text();
        }
        // The open grid's 321, less D(3, 3) · D(1, 1) through (3, 3) and 1 · D(3, 3) along
        // (1, 0)–(1, 1), plus 1 · D(2, 2) · D(1, 1) along the one and through the other.
        const QStringList expected{
            QStringLiteral("offenes Gitter: 321"),
            QStringLiteral("− durch (3, 3): %1").arg(Delannoy(3, 3) * Delannoy(1, 1)),
            QStringLiteral("− entlang (1, 0)–(1, 1): %1").arg(Delannoy(3, 3)),
            QStringLiteral("+ durch (3, 3), entlang (1, 0)–(1, 1): %1")
                .arg(Delannoy(2, 2) * Delannoy(1, 1)),
            QStringLiteral("= %1 Wege").arg(f.count->text())};
        QCOMPARE(texts, expected);
        QCOMPARE(f.count->text(), QString::number(Walked(f.form.LatticeState())));
        // Choosing the term along the street draws the street in the term's colour, its bar
        // still across it; choosing the one through (3, 3) leaves the street red.
        const QPoint along = (PixelOf(f, 1, 0) * 3 + PixelOf(f, 1, 1)) / 4;
        const QPoint bar = MiddleOf(f, {{1, 0}, Step::North});
        terms->setCurrentRow(2);
        QCOMPARE(Shown(f.area).pixel(along), QRgb{scene::TermColour});
        QCOMPARE(Shown(f.area).pixel(bar), QRgb{trassola::LatticeColors::Red});
        terms->setCurrentRow(1);
        QCOMPARE(Shown(f.area).pixel(along), QRgb{trassola::LatticeColors::Red});
        f.form.Inclusion()->close();

        QTest::mouseClick(f.reset, Qt::LeftButton);
        ShownForm::Type(f.spinX, QStringLiteral("1"));
        ShownForm::Type(f.spinY, QStringLiteral("1"));
        QTest::keyClick(&f.form, Qt::Key_B, Qt::ControlModifier);
        auto *label = f.form.findChild<QLabel *>(QStringLiteral("BottleneckLabel"));
        QCOMPARE(label->text(), QStringLiteral("Engpass: mindestens 3 Sperren nötig, darunter "
                                               "die Straße (0, 0)–(1, 1)"));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 1, 0));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 0, 1));
        QCOMPARE(label->text(),
                 QStringLiteral("Engpass: mindestens 1 Sperre nötig, die Straße (0, 0)–(1, 1)"));
    }

    // The same clicks and keys in the presentation view, also while it steps through the
    // count.
    void theSameInThePresentation() {
        ShownForm f;
        PresentationAction(f.form)->trigger();
        PresentationView *view = f.form.Presentation();
        view->showNormal();
        view->setFixedSize(1280, 800);
        QTRY_COMPARE(view->size(), QSize(1280, 800));
        const trassola::Lattice &l = f.form.LatticeState();
        const auto middle = [view](const Street &s) {
            return ((view->PositionOf(s.from.x, s.from.y) + view->PositionOf(s.To().x, s.To().y)) /
                    2)
                .toPoint();
        };
        for (const Street &street : {Street{{1, 1}, Step::Diagonal}, Street{{2, 3}, Step::East},
                                     Street{{0, 2}, Step::North}}) {
            QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, middle(street));
            QVERIFY2(l.StreetClosed(street), qPrintable(Named({street})));
        }
        QCOMPARE(f.count->text(), QString::number(Walked(l)));
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, middle({{2, 3}, Step::East}));
        QVERIFY(!l.StreetClosed({{2, 3}, Step::East}));
        QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier,
                          view->PositionOf(3, 1).toPoint());
        QVERIFY(l.IsWaypoint(3, 1));
        const int steps = f.form.Model().UndoStack()->count();
        QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier,
                          view->PositionOf(0, 0).toPoint());
        QCOMPARE(f.form.Model().UndoStack()->count(), steps);
        QCOMPARE(f.count->text(), QString::number(Walked(l)));
        QVERIFY(view->CountText().endsWith(f.count->text()));

        // The first key shows the ring; then Shift+Right closes the street east of it, also
        // while stepping, where the plain arrows step.
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_F5);
        StepWindow *stepping = f.form.Stepping();
        QVERIFY(stepping != nullptr && stepping->isVisible());
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(stepping->Index(), std::size_t{1});
        QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(l.StreetClosed({{1, 0}, Step::East}));
        QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(l.IsWaypoint(1, 0));
        QCOMPARE(f.count->text(), QString::number(Walked(l)));
        QTest::keyClick(view, Qt::Key_Escape);
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(f.form.Presentation() == nullptr);
    }
};

QTEST_MAIN(TestStreets)
#include "tst_streets.moc"
