// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation view: the lattice alone, full screen and thick, the count large;
// clicks and keys block and free crossings through the window's own edits; Esc returns
// with everything as it was.

#include "formfixture.h"
#include "layers.h"
#include "numberseatcheck.h"
#include "presentationview.h"
#include "stepwindow.h"

#include <QAction>
#include <QDockWidget>
#include <QMenuBar>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

QAction *PresentationAction(TForm1 &form) {
    for (QAction *action : form.menuBar()->findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("&Präsentation")) {
            return action;
        }
    }
    return nullptr;
}

// The form's presentation view, shown at the size of a screen.
PresentationView *PresentationAt(TForm1 &form, QSize screen) {
    PresentationAction(form)->trigger();
    PresentationView *view = form.Presentation();
    view->showNormal();
    view->setFixedSize(screen);
    return QTest::qWaitFor([&] { return view->size() == screen; }) ? view : nullptr;
}

// The classroom's screens.
void Screens(std::initializer_list<QSize> sizes) {
    QTest::addColumn<QSize>("screen");
    for (const QSize size : sizes) {
        QTest::addRow("%d × %d", size.width(), size.height()) << size;
    }
}

// The one crossing of the table whose block flipped between two states; none when no
// crossing or more than one flipped.
std::optional<trassola::CrossingIndex> Flipped(const trassola::GridState &before,
                                               const trassola::GridState &after) {
    std::optional<trassola::CrossingIndex> flipped;
    int count = 0;
    for (std::size_t x = 0; x < trassola::TableSize; ++x) {
        for (std::size_t y = 0; y < trassola::TableSize; ++y) {
            if (before.blocked[x][y] != after.blocked[x][y]) {
                flipped = trassola::CrossingIndex{int(x), int(y)};
                ++count;
            }
        }
    }
    return count == 1 ? flipped : std::nullopt;
}

// A view of the lattice as the user clicks it: where crossing (x, y) is drawn, how wide
// and high a cell is, and a real click at a point of the widget.
struct ClickedView {
    const char *name;
    std::function<QPointF(int x, int y)> position;
    QSizeF cell;
    std::function<void(QPoint)> click;
};

// Clicks on each side of some crossings, just inside and just outside half a cell (a
// quarter pixel of slack either way, as clicks land on whole pixels), and checks that the
// crossing toggled is the one drawn nearest, or none off the table.
void ClickAroundCrossings(ShownForm &f, const ClickedView &view) {
    const int sx = f.form.LatticeState().SizeX();
    const int sy = f.form.LatticeState().SizeY();
    const auto expected = [](int x, int y) -> std::optional<trassola::CrossingIndex> {
        if (x < 0 || y < 0 || x > trassola::MaxSize || y > trassola::MaxSize) {
            return std::nullopt;
        }
        return trassola::CrossingIndex{x, y};
    };
    for (const auto &[x, y] : {std::pair{0, 0}, std::pair{sx, sy}, std::pair{sx / 2, sy / 2},
                               std::pair{sx, 0}, std::pair{0, sy}}) {
        const QPointF at = view.position(x, y);
        const qreal halfX = view.cell.width() / 2;
        const qreal halfY = view.cell.height() / 2;
        struct Probe {
            QPoint point;
            std::optional<trassola::CrossingIndex> selects;
        };
        const int atX = qRound(at.x());
        const int atY = qRound(at.y());
        std::vector<Probe> probes = {
            {{int(std::floor(at.x() + halfX - 0.25)), atY}, expected(x, y)},
            {{int(std::ceil(at.x() + halfX + 0.25)), atY}, expected(x + 1, y)},
            {{int(std::ceil(at.x() - halfX + 0.25)), atY}, expected(x, y)},
            {{int(std::floor(at.x() - halfX - 0.25)), atY}, expected(x - 1, y)},
            {{atX, int(std::floor(at.y() + halfY - 0.25))}, expected(x, y)},
            {{atX, int(std::ceil(at.y() + halfY + 0.25))}, expected(x, y - 1)},
            {{atX, int(std::ceil(at.y() - halfY + 0.25))}, expected(x, y)},
            {{atX, int(std::floor(at.y() - halfY - 0.25))}, expected(x, y + 1)},
        };
        // Exactly half a cell away, where that is a whole pixel: the column rounds to the
        // even one, the row to the one an even number of rows below the top row.
        const auto whole = [](qreal v) { return v == std::floor(v); };
        if (whole(at.x()) && whole(halfX)) {
            const int even = x % 2 == 0 ? x : x + 1;
            probes.push_back({{int(at.x() + halfX), atY}, expected(even, y)});
            probes.push_back({{int(at.x() - halfX), atY}, expected(x % 2 == 0 ? x : x - 1, y)});
        }
        if (whole(at.y()) && whole(halfY)) {
            const int evenBelowTop = (sy - y) % 2 == 0 ? y : y - 1;
            probes.push_back({{atX, int(at.y() + halfY)}, expected(x, evenBelowTop)});
            probes.push_back(
                {{atX, int(at.y() - halfY)}, expected(x, (sy - y) % 2 == 0 ? y : y + 1)});
        }
        for (const Probe &probe : probes) {
            const trassola::GridState before = f.form.Model().State();
            view.click(probe.point);
            const trassola::GridState after = f.form.Model().State();
            const auto flipped = before == after ? std::nullopt : Flipped(before, after);
            QVERIFY2(flipped == probe.selects && (probe.selects || before == after),
                     qPrintable(QStringLiteral("%1, %2 x %3, around (%4, %5), click at %6, %7")
                                    .arg(QLatin1String(view.name))
                                    .arg(sx)
                                    .arg(sy)
                                    .arg(x)
                                    .arg(y)
                                    .arg(probe.point.x())
                                    .arg(probe.point.y())));
        }
    }
}

} // namespace

class TestPresentation : public QObject {
    Q_OBJECT

private slots:
    void blocksByMouseAndKeyboardAndReturns() {
        ShownForm f;
        QAction *start = PresentationAction(f.form);
        QVERIFY(start);
        QCOMPARE(start->shortcut(), QKeySequence(Qt::Key_F11));
        start->trigger();
        PresentationView *view = f.form.Presentation();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(view->windowState() & Qt::WindowFullScreen);

        // A click a little off crossing (2, 2) blocks it, in the window too.
        const QPointF at = view->PositionOf(2, 2);
        QTest::mouseClick(view, Qt::LeftButton, {}, (at + QPointF(7, -5)).toPoint());
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        QImage shown = view->grab().toImage();
        QCOMPARE(shown.pixel(at.toPoint()), LatticeColors::Red);
        // Lines at least 3 pixels wide.
        const QPointF a = view->PositionOf(0, 0);
        const QPointF b = view->PositionOf(1, 0);
        int dark = 0;
        for (int dy = -6; dy <= 6; ++dy) {
            dark += qGray(shown.pixel(int((a.x() + b.x()) / 2), int(a.y()) + dy)) < 128;
        }
        QVERIFY2(dark >= 3, qPrintable(QString::number(dark)));
        // The count in large type, top left: dark pixels there.
        int text = 0;
        for (int y = 0; y < view->height() / 8; ++y) {
            for (int x = 0; x < view->width() / 6; ++x) {
                text += qGray(shown.pixel(x, y)) < 128;
            }
        }
        QVERIFY(text > 100);

        // The keyboard: the ring from the start, right, right, up, up, Space frees it.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up}) {
            QTest::keyClick(view, key);
        }
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        // A change in the window shows in the view.
        ShownForm::Type(f.spinX, QStringLiteral("5"));
        QVERIFY(view->CrossingAt(view->PositionOf(5, 4)) == (trassola::CrossingIndex{5, 4}));

        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(f.form.Presentation() == nullptr);
        QCOMPARE(f.count->text(), QString::number(f.form.LatticeState().GoalPaths()));
        QVERIFY(!f.form.LatticeState().At(2, 2).Open);
        QCOMPARE(f.form.LatticeState().SizeX(), 5);
    }

    // The window's drawing area and the presentation view, at several grid and view
    // sizes, select by one rule: the crossing drawn nearest to the click, within half a
    // cell on each axis.
    void clicksSelectTheNearestCrossingInEveryView_data() {
        QTest::addColumn<int>("sizeX");
        QTest::addColumn<int>("sizeY");
        QTest::addColumn<QSize>("viewSize");
        QTest::newRow("4 x 4 on 800 x 600") << 4 << 4 << QSize(800, 600);
        QTest::newRow("1 x 1 on 500 x 700") << 1 << 1 << QSize(500, 700);
        QTest::newRow("7 x 13 on 1019 x 733") << 7 << 13 << QSize(1019, 733);
        QTest::newRow("25 x 25 on 800 x 600") << 25 << 25 << QSize(800, 600);
        QTest::newRow("25 x 3 on 1280 x 1024") << 25 << 3 << QSize(1280, 1024);
        QTest::newRow("4 x 19 on 641 x 479") << 4 << 19 << QSize(641, 479);
        QTest::newRow("2 x 3 on 900 x 500") << 2 << 3 << QSize(900, 500);
    }

    void clicksSelectTheNearestCrossingInEveryView() {
        QFETCH(int, sizeX);
        QFETCH(int, sizeY);
        QFETCH(QSize, viewSize);
        ShownForm f;
        f.form.Model().SetSize(sizeX, sizeY);

        const trassola::Geometry window(f.area->width(), f.area->height(), sizeX, sizeY);
        ClickAroundCrossings(
            f, {"window", [&f](int x, int y) { return QPointF(PixelOf(f, x, y)); },
                QSizeF(window.CellWidth(), window.CellHeight()),
                [&f](QPoint at) { QTest::mouseClick(f.area, Qt::LeftButton, {}, at); }});

        PresentationAction(f.form)->trigger();
        PresentationView *view = f.form.Presentation();
        QVERIFY(view);
        view->showNormal();
        view->setFixedSize(viewSize);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_COMPARE(view->size(), viewSize);
        // The lattice's square below the count's band.
        const QRectF area = view->Arrangement().lattice;
        QCOMPARE(area.width(), area.height());
        ClickAroundCrossings(
            f, {"presentation", [view](int x, int y) { return view->PositionOf(x, y); },
                QSizeF(area.width() / (sizeX + 2), area.height() / (sizeY + 2)),
                [view](QPoint at) { QTest::mouseClick(view, Qt::LeftButton, {}, at); }});
        view->close();
    }

    // The count's band (and the step's sum) never meet the lattice, at every size on the
    // classroom's screens, even with the longest count (25 × 25: 19 digits).
    void theCountStandsApartFromTheLattice_data() {
        Screens({QSize(1024, 768), QSize(1600, 1000), QSize(1920, 1080)});
    }

    void theCountStandsApartFromTheLattice() {
        QFETCH(QSize, screen);
        ShownForm f;
        PresentationView *view = PresentationAt(f.form, screen);
        QVERIFY(view);
        for (int size = 1; size <= 25; ++size) {
            f.form.Model().SetSize(size, size);
            for (const bool stepping : {false, true}) {
                if (stepping) {
                    QTest::keyClick(view, Qt::Key_F5);
                    QTest::keyClick(view, Qt::Key_End);
                } else if (f.form.Stepping() != nullptr) {
                    f.form.Stepping()->close();
                }
                const QString where = QStringLiteral("%1 × %1%2")
                                          .arg(size)
                                          .arg(stepping ? QStringLiteral(", stepping") : QString());
                const QRectF count = view->CountBounds();
                const QRectF lattice = view->LatticeBounds();
                QVERIFY2(!count.isEmpty() && QRectF(view->rect()).contains(count),
                         qPrintable(where));
                QVERIFY2(!count.intersects(lattice), qPrintable(where));
                QVERIFY2(QRectF(view->rect()).contains(lattice), qPrintable(where));
                const QRectF sum = view->SumBounds();
                QCOMPARE(sum.isEmpty(), !stepping);
                if (stepping) {
                    QVERIFY2(!sum.intersects(lattice) && !sum.intersects(count) &&
                                 QRectF(view->rect()).contains(sum),
                             qPrintable(where));
                }
            }
        }
        // What is drawn keeps to these rectangles: no dark pixel outside the count's and the
        // sum's text and the lattice's square.
        const QImage shown = view->grab().toImage();
        const QRect count = view->CountBounds().toAlignedRect();
        const QRect sum = view->SumBounds().toAlignedRect();
        const QRect lattice = view->LatticeBounds().toAlignedRect();
        int stray = 0;
        int text = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (qGray(shown.pixel(x, y)) < 160 && !lattice.contains(x, y)) {
                    (count.contains(x, y) || sum.contains(x, y) ? text : stray) += 1;
                }
            }
        }
        QVERIFY(text > 100);
        QCOMPARE(stray, 0);
    }

    // Each number stands at its own crossing (numberseatcheck.h) on the classroom's screens, at
    // every size, in every family and for every kind of number; a total that does not fit
    // at its crossing stands in the margin beside its corner, inside the lattice's square.
    void eachNumberStandsAtItsOwnCrossing_data() { Screens({QSize(1024, 768), QSize(1920, 1080)}); }

    void eachNumberStandsAtItsOwnCrossing() {
        QFETCH(QSize, screen);
        ShownForm f;
        PresentationView *view = PresentationAt(f.form, screen);
        QVERIFY(view);
        QTest::keyClick(&f.form, Qt::Key_N, Qt::ControlModifier);
        int banded = 0;
        for (const trassola::Family family :
             {trassola::Family::Delannoy, trassola::Family::Schroeder, trassola::Family::Grid,
              trassola::Family::Dyck}) {
            f.form.Model().SetFamily(family);
            for (const char *kind : {"Wege vom &Start", "Wege zum &Ziel", "Wege &hindurch"}) {
                ActionNamed(f.form, QString::fromUtf8(kind))->trigger();
                for (int size = 1; size <= 25; ++size) {
                    f.form.Model().SetSize(size, size);
                    const render::NumberLayout numbers = view->Numbers();
                    const QString where = QStringLiteral("%1 × %1, family %2, %3")
                                              .arg(size)
                                              .arg(int(family))
                                              .arg(QString::fromUtf8(kind));
                    QVERIFY2(!numbers.entries.empty(), qPrintable(where));
                    int band = 0;
                    const QString wrong = numberseats::Check(view->ShownScene(), view->Style(),
                                                             numbers, view->LatticeBounds(), &band);
                    QVERIFY2(wrong.isEmpty(), qPrintable(where + u' ' + wrong));
                    banded += band;
                }
            }
        }
        qInfo("%d totals set in the margin band", banded);
    }

    // Every shortcut of the window works in the view: undo, the views, hiding the answer,
    // and F5, whose sum stands large beside the lattice and whose steps the keys take.
    void theWindowsShortcutsWorkInTheView() {
        ShownForm f;
        PresentationAction(f.form)->trigger();
        PresentationView *view = f.form.Presentation();
        view->showNormal();
        view->setFixedSize(1920, 1080);
        QTRY_COMPARE(view->size(), QSize(1920, 1080));
        QTest::mouseClick(view, Qt::LeftButton, {}, view->PositionOf(2, 2).toPoint());
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!view->Numbers().entries.empty());
        QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(f.count->text(), QStringLiteral("?"));
        QVERIFY(view->Numbers().entries.empty());
        // A click on the hidden count reveals it.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->CountBounds().center().toPoint());
        QCOMPARE(f.count->text(), QStringLiteral("321"));

        QTest::keyClick(view, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        QVERIFY(steps != nullptr && steps->isVisible());
        QVERIFY(!view->SumBounds().isEmpty());
        // Beside the lattice on a wide screen, not in the band.
        QVERIFY(view->SumBounds().left() >= view->LatticeBounds().right());
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(steps->Index(), std::size_t{2});
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(steps->Index(), std::size_t{1});
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(steps->SumText(), QStringLiteral("(4, 4): 129 + 129 + 63 = 321"));
        // Esc ends the stepping first, then the view.
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!steps->isVisible());
        QVERIFY(view->SumBounds().isEmpty());
        QVERIFY(f.form.Presentation() != nullptr);
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(f.form.Presentation() == nullptr);
    }

    // A view's shortcut pressed in the presentation acts there: a tool panel that opens
    // floats over the presentation, a window the window system keeps above it (its
    // transient parent), and the presentation's keys go on working; Esc still ends it, and
    // the panels dock in the window again. (That the presentation stays in front with the
    // keyboard takes a window manager: tests/e2e. The offscreen platform activates every
    // window it shows.)
    void theViewsShortcutsLeaveItInFront_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("panel");
        QTest::newRow("numbers") << QKeySequence(Qt::CTRL | Qt::Key_N) << QString();
        QTest::newRow("step by step") << QKeySequence(Qt::Key_F5) << QString();
        QTest::newRow("mod k") << QKeySequence(Qt::CTRL | Qt::Key_M) << QString();
        QTest::newRow("heat map") << QKeySequence(Qt::CTRL | Qt::Key_H) << QString();
        QTest::newRow("inclusion-exclusion")
            << QKeySequence(Qt::CTRL | Qt::Key_I) << QStringLiteral("InclusionWindowDock");
        QTest::newRow("path no.") << QKeySequence(Qt::CTRL | Qt::Key_G)
                                  << QStringLiteral("PathWindowDock");
        QTest::newRow("distribution")
            << QKeySequence(Qt::CTRL | Qt::Key_J) << QStringLiteral("DistributionWindowDock");
        QTest::newRow("bottleneck") << QKeySequence(Qt::CTRL | Qt::Key_B) << QString();
        QTest::newRow("diagonal steps") << QKeySequence(Qt::CTRL | Qt::Key_D) << QString();
        QTest::newRow("hide answer") << QKeySequence(Qt::CTRL | Qt::Key_L) << QString();
    }
    void theViewsShortcutsLeaveItInFront() {
        QFETCH(QKeySequence, key);
        QFETCH(QString, panel);
        ShownForm f;
        PresentationAction(f.form)->trigger();
        PresentationView *view = f.form.Presentation();
        QTRY_COMPARE(QApplication::activeWindow(), view);
        const QKeyCombination combination = key[0];
        QTest::keyClick(view, combination.key(), combination.keyboardModifiers());
        QDockWidget *dock = nullptr;
        if (!panel.isEmpty()) {
            dock = f.form.findChild<QDockWidget *>(panel);
            QVERIFY(dock != nullptr && dock->isVisible() && dock->isFloating());
            QVERIFY(dock->windowHandle() != nullptr);
            QCOMPARE(dock->windowHandle()->transientParent(), view->windowHandle());
            QVERIFY(view->frameGeometry().contains(dock->frameGeometry()));
        }
        // The view's own keys: the ring one crossing right, Space blocks it.
        const std::int64_t before = f.form.LatticeState().GoalPaths();
        const bool stepping = key == QKeySequence(Qt::Key_F5);
        if (!stepping) {
            QTest::keyClick(view, Qt::Key_Right);
            QTest::keyClick(view, Qt::Key_Space);
            QVERIFY(f.form.LatticeState().GoalPaths() != before);
        } else {
            QTest::keyClick(view, Qt::Key_Right);
            QCOMPARE(f.form.Stepping()->Index(), std::size_t{1});
            QTest::keyClick(view, Qt::Key_Escape);
        }
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(f.form.Presentation() == nullptr);
        // Back with the window: docked, or beside it where the screen (800 × 600) has no
        // room for the panel beside the lattice.
        if (dock != nullptr) {
            QTRY_VERIFY(dock->isVisible());
            QCOMPARE(f.form.dockWidgetArea(dock), Qt::RightDockWidgetArea);
            QVERIFY(!dock->isFloating() ||
                    dock->windowHandle()->transientParent() == f.form.windowHandle());
        }
    }

    // The ring in its own colour; numbers at least 14 pixels at 1920 × 1080 up to 12 × 12.
    void aRingOfItsOwnAndNumbersReadableFromTheBack() {
        ShownForm f;
        QTest::keyClick(&f.form, Qt::Key_N, Qt::ControlModifier);
        PresentationAction(f.form)->trigger();
        PresentationView *view = f.form.Presentation();
        view->showNormal();
        view->setFixedSize(1920, 1080);
        QTRY_COMPARE(view->size(), QSize(1920, 1080));
        QTest::keyClick(view, Qt::Key_Right);
        const QImage shown = view->grab().toImage();
        int ring = 0;
        int blue = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                ring += shown.pixel(x, y) == QRgb(scene::PresentationRingColour);
                blue += shown.pixel(x, y) == QRgb(LatticeColors::Blue);
            }
        }
        QVERIFY(ring > 50);
        QCOMPARE(blue, 0);
        for (int size = 1; size <= 12; ++size) {
            f.form.Model().SetSize(size, size);
            const render::NumberLayout numbers = view->Numbers();
            QVERIFY(!numbers.entries.empty());
            QVERIFY2(numbers.font.pixelSize() >= 14,
                     qPrintable(
                         QStringLiteral("%1 × %1: %2 px").arg(size).arg(numbers.font.pixelSize())));
        }
    }

    // The keyboard's ring moves alike in both views, and a change of family that leaves
    // it above the diagonal brings it down to a drawn crossing in both: Space then
    // toggles the same crossing.
    void theRingStaysOnDrawnCrossingsInEveryView() {
        ShownForm f;
        PresentationAction(f.form)->trigger();
        PresentationView *view = f.form.Presentation();
        QVERIFY(view && QTest::qWaitForWindowExposed(view));
        for (QWidget *widget : {static_cast<QWidget *>(view), static_cast<QWidget *>(f.area)}) {
            widget->setFocus(Qt::TabFocusReason);
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                                      Qt::Key_Right, Qt::Key_Left, Qt::Key_Up}) {
                QTest::keyClick(widget, key);
            }
        }
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{1, 4}));
        ShownForm::Select(f.schroeder);
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{1, 1}));
        for (QWidget *widget : {static_cast<QWidget *>(view), static_cast<QWidget *>(f.area)}) {
            const trassola::GridState before = f.form.Model().State();
            QTest::keyClick(widget, Qt::Key_Space);
            QCOMPARE(Flipped(before, f.form.Model().State()), (trassola::CrossingIndex{1, 1}));
            f.form.Model().UndoStack()->undo();
        }
        view->close();
    }
};

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
