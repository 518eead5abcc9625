// SPDX-License-Identifier: GPL-3.0-or-later
#include "formfixture.h"
#include "geometry.h"
#include "latticepicture.h"
#include "layers.h"

#include <QtTest>

namespace {

// Reads one pixel at the crossing's centre: the marker's fill where there is one, otherwise
// whatever line or background is there. PixelOf uses the form's present grid size, so the image
// must have been taken at that same size.
QRgb MarkerColor(const ShownForm &f, const QImage &image, int x, int y) {
    return image.pixel(PixelOf(f, x, y));
}

// The colour halfway along the segment between two crossings.
QRgb SegmentColor(const ShownForm &f, const QImage &image, int ax, int ay, int bx, int by) {
    // The midpoint keeps clear of the markers at both ends. On the 4 × 4 grid, (0, 0) and (1, 0)
    // lie at (100, 500) and (200, 500), so (150, 500) is read, well outside the 8 pixels a marker
    // reaches.
    return image.pixel((PixelOf(f, ax, ay) + PixelOf(f, bx, by)) / 2);
}

// The click is delivered before this returns, so a test can read the count, the lattice state and
// the picture straight afterwards without waiting.
void Click(const ShownForm &f, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(f.area, button, modifiers, at);
}

using namespace LatticeColors;

} // namespace

// Each test function builds its own ShownForm, so no block or mode carries over. A fresh form
// shows the 4 × 4 Delannoy grid with 321 paths in a 600 × 600 area: crossings 100 pixels apart,
// the start at (100, 500), the goal at (500, 100), and y counted upwards from the bottom. The
// fixed pixel positions and counts below rest on that starting state.
class TestLatticeView : public QObject {
    Q_OBJECT

private slots:
    void openGridIsAllBlackWithStartAndGoal();
    void markersAreCentredAndSeventeenPixelsWide();
    void blockedCornerTurnsItsSidesGrey_data();
    void blockedCornerTurnsItsSidesGrey();
    void schroederShowsTheStaircaseOnly();
    void goalAboveTheDiagonalIsStillMarked();
    void crossingsAre22PixelsApartAt25();
    void repaintsCountNothingAndChangeNoLabel();

    void clickInTheCentreBlocksAndFrees();
    void clickSelectsTheNearestCrossing_data();
    void clickSelectsTheNearestCrossing();
    void everyButtonAndModifierToggles();
    void clickOnTheStartChangesNothingVisible();
    void hiddenCrossingShowsWhenTheGridGrows();
    void marginClicksOutsideTheTableDoNothing_data();
    void marginClicksOutsideTheTableDoNothing();
    void resetFreesEveryBlockAndKeepsSizeAndMode();
};

void TestLatticeView::openGridIsAllBlackWithStartAndGoal() {
    ShownForm f;
    const QImage image = Shown(f.area);
    QCOMPARE(image.size(), QSize(600, 600));
    // Visits all 16 squares and checks four sides and the diagonal of each. Sides shared by two
    // squares are read twice, which costs little and keeps the outer edges from needing a case of
    // their own.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            QCOMPARE(SegmentColor(f, image, x, y, x + 1, y), Black);
            QCOMPARE(SegmentColor(f, image, x, y, x, y + 1), Black);
            QCOMPARE(SegmentColor(f, image, x + 1, y, x + 1, y + 1), Black);
            QCOMPARE(SegmentColor(f, image, x, y + 1, x + 1, y + 1), Black);
            QCOMPARE(SegmentColor(f, image, x, y, x + 1, y + 1), Black);
        }
    }
    // The segment checks read single pixels; counting over the whole image also rules out a stray
    // grey side or red marker anywhere else.
    QCOMPARE(CountPixels(image, LightGrey), 0);
    QCOMPARE(CountPixels(image, Red), 0);
    QCOMPARE(image.pixel(100, 500), Yellow);
    QCOMPARE(image.pixel(500, 100), Green);
    // The margin stays white.
    QCOMPARE(image.pixel(50, 50), White);
    QCOMPARE(image.pixel(550, 550), White);
}

// The width follows from the edge pixels: fill reaches 7 pixels from the centre and the outline is
// the 8th, so a marker spans 8 + 1 + 8 = 17. Checking start and goal on opposite sides covers all
// four directions, which shows that the marker is centred.
void TestLatticeView::markersAreCentredAndSeventeenPixelsWide() {
    ShownForm f;
    const QImage image = Shown(f.area);
    // The goal at (500, 100) has nothing drawn to its right or above it.
    QCOMPARE(image.pixel(507, 100), Green);
    QCOMPARE(image.pixel(508, 100), Black); // outline
    QCOMPARE(image.pixel(509, 100), White);
    QCOMPARE(image.pixel(500, 93), Green);
    QCOMPARE(image.pixel(500, 92), Black);
    QCOMPARE(image.pixel(500, 91), White);
    // The start at (100, 500) has nothing drawn to its left or below it.
    QCOMPARE(image.pixel(93, 500), Yellow);
    QCOMPARE(image.pixel(92, 500), Black);
    QCOMPARE(image.pixel(91, 500), White);
    QCOMPARE(image.pixel(100, 508), Black);
    QCOMPARE(image.pixel(100, 509), White);
}

void TestLatticeView::blockedCornerTurnsItsSidesGrey_data() {
    QTest::addColumn<QList<QPoint>>("blocked");
    QTest::addColumn<QString>("count");
    // Colours of bottom, left, right, top, diagonal of the one square.
    QTest::addColumn<QList<QRgb>>("sides");

    // On one square the three paths are right-up, up-right and the diagonal. Blocking (1, 0)
    // removes right-up and greys the bottom and right sides that end there; the diagonal touches
    // neither (1, 0) nor (0, 1), so it stays black in both rows.
    QTest::newRow("(1, 0)") << QList<QPoint>{{1, 0}} << "2"
                            << QList<QRgb>{LightGrey, Black, LightGrey, Black, Black};
    // With both corners blocked only the diagonal step is left, hence one path.
    QTest::newRow("(1, 0) and (0, 1)")
        << QList<QPoint>{{1, 0}, {0, 1}} << "1"
        << QList<QRgb>{LightGrey, LightGrey, LightGrey, LightGrey, Black};
}

void TestLatticeView::blockedCornerTurnsItsSidesGrey() {
    QFETCH(QList<QPoint>, blocked);
    QFETCH(QString, count);
    QFETCH(QList<QRgb>, sides);

    ShownForm f;
    // The size has to be set before any PixelOf call, because the crossings move when the grid
    // changes.
    ShownForm::Type(f.spinX, QStringLiteral("1"));
    ShownForm::Type(f.spinY, QStringLiteral("1"));
    QCOMPARE(f.count->text(), QStringLiteral("3"));
    for (const QPoint crossing : blocked) {
        Click(f, PixelOf(f, crossing.x(), crossing.y()));
    }
    QCOMPARE(f.count->text(), count);
    const QImage image = Shown(f.area);
    // The indices follow the order of the data column: bottom, left, right, top, diagonal.
    QCOMPARE(SegmentColor(f, image, 0, 0, 1, 0), sides[0]);
    QCOMPARE(SegmentColor(f, image, 0, 0, 0, 1), sides[1]);
    QCOMPARE(SegmentColor(f, image, 1, 0, 1, 1), sides[2]);
    QCOMPARE(SegmentColor(f, image, 0, 1, 1, 1), sides[3]);
    QCOMPARE(SegmentColor(f, image, 0, 0, 1, 1), sides[4]);
    for (const QPoint crossing : blocked) {
        QCOMPARE(MarkerColor(f, image, crossing.x(), crossing.y()), Red);
    }
}

void TestLatticeView::schroederShowsTheStaircaseOnly() {
    ShownForm f;
    ShownForm::Select(f.schroeder);
    QCOMPARE(f.count->text(), QStringLiteral("90"));
    const QImage image = Shown(f.area);
    QCOMPARE(SegmentColor(f, image, 0, 0, 1, 0), Black); // bottom
    QCOMPARE(SegmentColor(f, image, 1, 0, 1, 1), Black); // right
    QCOMPARE(SegmentColor(f, image, 0, 0, 1, 1), Black); // diagonal
    QCOMPARE(SegmentColor(f, image, 0, 0, 0, 1), White); // left, above the diagonal
    QCOMPARE(SegmentColor(f, image, 0, 1, 1, 1), White); // top, above the diagonal
    // Nothing at all above the diagonal but the start and goal markers.
    for (int py = 0; py < 600; ++py) {
        for (int px = 0; px < 600; ++px) {
            // The diagonal runs through the pixels with px + py = 600, and the allowance of 2
            // leaves room for the stroke's own width. For example (150, 400) gives 200 − 150 = 50
            // and must be white, while (150, 450) gives 0 and is skipped.
            const bool aboveDiagonal = (600 - py) - px > 2;
            // The markers sit on the diagonal and reach 8 pixels into the half above it, so a 17 ×
            // 17 box around each is left out.
            const bool nearGoal = std::abs(px - 500) <= 8 && std::abs(py - 100) <= 8;
            const bool nearStart = std::abs(px - 100) <= 8 && std::abs(py - 500) <= 8;
            if (aboveDiagonal && !nearGoal && !nearStart) {
                QCOMPARE(image.pixel(px, py), White);
            }
        }
    }
    // A block above the diagonal is neither drawn nor counted, and returns in Delannoy mode.
    Click(f, PixelOf(f, 1, 3));
    QCOMPARE(f.count->text(), QStringLiteral("90"));
    QCOMPARE(MarkerColor(f, Shown(f.area), 1, 3), White);
    ShownForm::Select(f.delannoy);
    QCOMPARE(MarkerColor(f, Shown(f.area), 1, 3), Red);
    // Paths through (1, 3) number D(1, 3) · D(3, 1) = 7 · 7 = 49, and 321 − 49 = 272. The block
    // set in Schröder mode was therefore stored, though it did not show there.
    QCOMPARE(f.count->text(), QStringLiteral("272"));
}

void TestLatticeView::goalAboveTheDiagonalIsStillMarked() {
    ShownForm f;
    ShownForm::Select(f.schroeder);
    ShownForm::Type(f.spinX, QStringLiteral("2"));
    // On a 2 × 4 grid the goal (2, 4) lies above the diagonal, where no path may go, so the count
    // is zero and not an error.
    QCOMPARE(f.count->text(), QStringLiteral("0"));
    const QImage image = Shown(f.area);
    // Two cells and a margin of one cell on either side share 600 pixels, so columns are 600 / 4 =
    // 150 apart and x = 2 lies at 3 · 150 = 450.
    QCOMPARE(PixelOf(f, 2, 4), QPoint(450, 100));
    QCOMPARE(MarkerColor(f, image, 2, 4), Green);
    // Segments with both ends on or below the diagonal stay; their ends are reachable.
    QCOMPARE(SegmentColor(f, image, 1, 1, 2, 2), Black);
    // This segment starts on the diagonal but ends at (2, 3) above it; one end outside is enough
    // to leave it undrawn.
    QCOMPARE(SegmentColor(f, image, 2, 2, 2, 3), White);
}

// The 600 pixels are shared by 25 + 2 cells, and 600 / 27 is cut to 22 whole pixels. The last
// column is therefore at 22 + 25 · 22 = 572, and the remainder widens the right and top margins.
void TestLatticeView::crossingsAre22PixelsApartAt25() {
    ShownForm f;
    ShownForm::Type(f.spinX, QStringLiteral("25"));
    ShownForm::Type(f.spinY, QStringLiteral("25"));
    const QImage image = Shown(f.area);
    QCOMPARE(image.pixel(22, 578), Yellow);
    QCOMPARE(image.pixel(572, 28), Green);
    for (int k = 1; k <= 25; ++k) {
        QCOMPARE(image.pixel(22 + 22 * k, 578), Black);      // the bottom row's crossings
        QCOMPARE(image.pixel(22, 578 - 22 * k), Black);      // the left column's crossings
        // Half a cell is 11 pixels, still beyond the 8 that a marker reaches, so even beside the
        // start this reads the line.
        QCOMPARE(image.pixel(22 + 22 * k - 11, 578), Black); // between them
    }
    // One step past the last column there is no crossing, so the bottom line must have ended.
    QCOMPARE(image.pixel(22 + 22 * 26, 578), White);
}

// A paint only shows what was drawn: exposes, windows passing over the area and focus
// changes count nothing and leave every label and pixel as they were.
void TestLatticeView::repaintsCountNothingAndChangeNoLabel() {
    ShownForm f;
    Click(f, QPoint(300, 300));
    // The block, the bottleneck display and the figures for the pointer are all switched on first,
    // so that the repaints have something they could disturb.
    f.form.findChild<QAction *>(QStringLiteral("bottleneckAction"))->trigger();
    QTest::mouseMove(f.area, QPoint(5, 5));
    QTest::mouseMove(f.area, QPoint(200, 300));
    // Each text is paired with its label's object name, so a failed comparison tells which label
    // changed.
    const auto labels = [&f] {
        QStringList texts;
        for (const QLabel *label : f.form.findChildren<QLabel *>()) {
            texts << label->objectName() + u'=' + label->text();
        }
        return texts;
    };
    const QStringList shownLabels = labels();
    QVERIFY(shownLabels.join(u'\n').contains(QStringLiteral("Label5=Kreuzung (1, 2)")));
    const QImage before = Shown(f.area);
    // The baselines are read after the first Shown call, and compared again before the last one,
    // so only the events in between are measured.
    const int counts = f.form.Model().CountsMade();
    const qint64 drawn = f.area->Surface().cacheKey(); // changes with every drawing

    for (int i = 0; i < 3; ++i) {
        // repaint() paints at once, whereas update() would let the three rounds merge into a
        // single paint.
        f.area->repaint();
        f.form.repaint();
    }
    // A window passing over the area.
    QWidget passing(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    passing.setGeometry(QRect(f.area->mapToGlobal(QPoint(100, 100)), QSize(200, 200)));
    passing.show();
    // The window has to be on the screen before it moves and hides, or it would never have covered
    // the area.
    QVERIFY(QTest::qWaitForWindowExposed(&passing));
    passing.move(passing.pos() + QPoint(150, 80));
    passing.hide();
    // The focus leaving the area for a spinner and coming back by a click elsewhere.
    f.spinX->setFocus(Qt::OtherFocusReason);
    f.area->setFocus(Qt::MouseFocusReason);
    // Delivers the paint and focus events still waiting, so that their effects come before the
    // comparisons.
    QCoreApplication::processEvents();

    QCOMPARE(f.form.Model().CountsMade(), counts);
    QCOMPARE(f.area->Surface().cacheKey(), drawn);
    QCOMPARE(labels(), shownLabels);
    QCOMPARE(Shown(f.area), before);
}

void TestLatticeView::clickInTheCentreBlocksAndFrees() {
    ShownForm f;
    Click(f, QPoint(300, 300));
    QVERIFY(!f.form.LatticeState().At(2, 2).Open);
    // Paths through the centre number D(2, 2)² = 13² = 169, and 321 − 169 = 152.
    QCOMPARE(f.count->text(), QStringLiteral("152"));
    // The picture follows before the handler returns: read the surface, not a new paint.
    QCOMPARE(f.area->Surface().pixel(300, 300), Red);
    ShownForm::Select(f.schroeder);
    // In Schröder mode 6 paths lead to the centre and 6 lead on from it, so 90 − 36 = 54. The same
    // block counts in both modes.
    QCOMPARE(f.count->text(), QStringLiteral("54"));
    Click(f, QPoint(300, 300));
    QCOMPARE(f.count->text(), QStringLiteral("90"));
    ShownForm::Select(f.delannoy);
    QCOMPARE(f.count->text(), QStringLiteral("321"));
    // Once freed, the centre shows the black grid lines that cross there.
    QCOMPARE(f.area->Surface().pixel(300, 300), Black);
}

void TestLatticeView::clickSelectsTheNearestCrossing_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("crossing");
    QTest::addColumn<QString>("count");

    // The column is the pixel over the cell width, less one for the margin, then rounded: 149
    // gives 0.49 and so 0. Halves go to the even neighbour: 150 gives 0.5 and becomes 0, 250 gives
    // 1.5 and becomes 2.
    QTest::newRow("149 rounds down") << QPoint(149, 500) << QPoint(0, 0) << "321";
    QTest::newRow("150 is a half, to even") << QPoint(150, 500) << QPoint(0, 0) << "321";
    // Blocking (1, 0) removes D(1, 0) · D(3, 4) = 1 · 129 paths, leaving 192; blocking (2, 0) in
    // the next row removes 1 · 41, leaving 280.
    QTest::newRow("151 rounds up") << QPoint(151, 500) << QPoint(1, 0) << "192";
    QTest::newRow("250 is a half, to even") << QPoint(250, 500) << QPoint(2, 0) << "280";
}

void TestLatticeView::clickSelectsTheNearestCrossing() {
    QFETCH(QPoint, at);
    QFETCH(QPoint, crossing);
    QFETCH(QString, count);

    ShownForm f;
    Click(f, at);
    // The count cannot show a block on the start, which leaves it at 321, so the crossing's own
    // state is checked as well.
    QVERIFY(!f.form.LatticeState().At(crossing.x(), crossing.y()).Open);
    QCOMPARE(f.count->text(), count);
}

// Each click toggles what the previous one left, so the counts alternate between blocked and free
// and the order of the clicks matters.
void TestLatticeView::everyButtonAndModifierToggles() {
    ShownForm f;
    Click(f, QPoint(300, 300), Qt::RightButton);
    QCOMPARE(f.count->text(), QStringLiteral("152"));
    Click(f, QPoint(300, 300), Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(f.count->text(), QStringLiteral("321"));
    // Alt and Meta as well; Shift alone and Ctrl alone close streets and mark waypoints
    // (tst_streets).
    Click(f, QPoint(300, 300), Qt::BackButton, Qt::AltModifier | Qt::MetaModifier);
    QCOMPARE(f.count->text(), QStringLiteral("152"));
}

void TestLatticeView::clickOnTheStartChangesNothingVisible() {
    ShownForm f;
    const QImage before = Shown(f.area);
    Click(f, QPoint(100, 500));
    // The block is stored, yet the start keeps its yellow marker and the paths are counted as
    // before.
    QVERIFY(!f.form.LatticeState().At(0, 0).Open);
    QCOMPARE(f.count->text(), QStringLiteral("321"));
    QCOMPARE(Shown(f.area), before);
}

void TestLatticeView::hiddenCrossingShowsWhenTheGridGrows() {
    ShownForm f;
    const QImage before = Shown(f.area);
    Click(f, QPoint(580, 100)); // the right margin: crossing (5, 4), outside the 4 x 4 grid
    QVERIFY(!f.form.LatticeState().At(5, 4).Open);
    QCOMPARE(f.count->text(), QStringLiteral("321"));
    QCOMPARE(Shown(f.area), before);
    ShownForm::Type(f.spinX, QStringLiteral("5"));
    // Unlike the start, a blocked goal does count: no path can end there, and its marker is red
    // instead of green.
    QCOMPARE(f.count->text(), QStringLiteral("0")); // it is the goal now
    QCOMPARE(MarkerColor(f, Shown(f.area), 5, 4), Red);
}

void TestLatticeView::marginClicksOutsideTheTableDoNothing_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("at");

    // The pixel lies a full margin left of column 0 and gives index −1. At size 4 the right and
    // top margins still reach index 5, which can be blocked, so those edges are tried at 25, where
    // they give 26.
    QTest::newRow("left edge") << 4 << QPoint(0, 300);
    QTest::newRow("bottom edge") << 4 << QPoint(300, 599);
    QTest::newRow("top edge at 25") << 25 << QPoint(300, 0);
    QTest::newRow("right edge at 25") << 25 << QPoint(599, 300);
}

void TestLatticeView::marginClicksOutsideTheTableDoNothing() {
    QFETCH(int, size);
    QFETCH(QPoint, at);

    ShownForm f;
    ShownForm::Type(f.spinX, QString::number(size));
    ShownForm::Type(f.spinY, QString::number(size));
    // This must be a copy: a reference would show the state after the click and the comparison
    // would always hold.
    const trassola::CrossingTable before = f.form.LatticeState().Crossings();
    const QImage picture = Shown(f.area);
    const QString count = f.count->text();
    Click(f, at);
    const trassola::CrossingTable &after = f.form.LatticeState().Crossings();
    // Runs over the whole table and not just the visible grid, since a wrongly blocked crossing
    // outside the grid would change neither the picture nor the count.
    for (std::size_t x = 0; x < before.size(); ++x) {
        for (std::size_t y = 0; y < before[x].size(); ++y) {
            QCOMPARE(after[x][y].Open, before[x][y].Open);
        }
    }
    QCOMPARE(f.count->text(), count);
    QCOMPARE(Shown(f.area), picture);
}

void TestLatticeView::resetFreesEveryBlockAndKeepsSizeAndMode() {
    ShownForm f;
    // This block shows in neither count nor picture, so only the walk over the whole table below
    // can tell whether the reset freed it.
    Click(f, QPoint(580, 100)); // (5, 4), outside the grid
    Click(f, QPoint(300, 300)); // (2, 2)
    ShownForm::Select(f.schroeder);
    QCOMPARE(f.count->text(), QStringLiteral("54"));
    QTest::mouseClick(f.reset, Qt::LeftButton);
    QCOMPARE(f.count->text(), QStringLiteral("90"));
    for (const auto &column : f.form.LatticeState().Crossings()) {
        for (const trassola::Crossing &c : column) {
            QVERIFY(c.Open);
        }
    }
    QVERIFY(f.schroeder->isChecked());
    QCOMPARE(f.form.LatticeState().SizeX(), 4);
    QCOMPARE(f.form.LatticeState().SizeY(), 4);
    QCOMPARE(CountPixels(Shown(f.area), Red), 0);
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLatticeView)
#include "tst_latticeview.moc"
