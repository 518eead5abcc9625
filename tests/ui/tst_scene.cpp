// SPDX-License-Identifier: GPL-3.0-or-later
// The picture as a scene: the raster renderer draws exactly what the window always drew
// (every pixel, over many random states, against the reference kept in the tests), and
// the scene holds each segment once, in lattice coordinates.

#include "latticepicture.h"
#include "layers.h"
#include "referencepicture.h"
#include "scene.h"

#include <QtTest>

#include <random>
#include <set>

namespace {

// One randomly drawn input for the pixel comparison. MakeState fills it, and the lattice goes to
// both renderers together with an overlay built from path and ring; an empty path or an unset ring
// is a case of its own.
struct RandomState {
    trassola::Lattice lattice;
    std::vector<trassola::CrossingIndex> path;
    std::optional<trassola::CrossingIndex> ring;
};

// Every value comes from the caller's generator, so the order of the pick calls is part of the
// sequence: adding or moving one changes all later states.
RandomState MakeState(std::mt19937 &random) {
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    RandomState s;
    s.lattice.ResetCrossings();
    s.lattice.SetSize(pick(1, 25), pick(1, 25));
    s.lattice.family = trassola::FamilyOf(true, pick(0, 2) == 0);
    // This is a number of toggles, not of closed crossings. Picks may repeat, and they range over
    // the whole 26 × 26 table, so some fall outside the grid in use.
    const int blocks = pick(0, 3) == 0 ? 676 : pick(0, 60);
    for (int i = 0; i < blocks; ++i) {
        s.lattice.ToggleCrossing(pick(0, 25), pick(0, 25));
    }
    s.lattice.Count();
    if (pick(0, 2) == 0) { // a staircase from the start, not necessarily admissible
        trassola::CrossingIndex c{0, 0};
        s.path.push_back(c);
        while (c.x < s.lattice.SizeX() || c.y < s.lattice.SizeY()) {
            // 0 moves in x, 1 in y, 2 in both. At an edge a step may move nothing and the same
            // crossing is pushed again: on a 1 × 1 grid, steps 0, 0, 1 give (0, 0), (1, 0), (1,
            // 0), (1, 1).
            const int step = pick(0, 2);
            if (step != 1 && c.x < s.lattice.SizeX()) {
                ++c.x;
            }
            if (step != 0 && c.y < s.lattice.SizeY()) {
                ++c.y;
            }
            s.path.push_back(c);
        }
    }
    if (pick(0, 1) == 0) {
        s.ring = trassola::CrossingIndex{pick(0, s.lattice.SizeX()), pick(0, s.lattice.SizeY())};
    }
    return s;
}

} // namespace

class TestScene : public QObject {
    Q_OBJECT

private slots:
    void rasterMatchesTheReferencePixelForPixel() {
        // The fixed seed lets a failing state be reached again by its number.
        std::mt19937 random(20261215);
        for (int n = 0; n < 400; ++n) {
            const RandomState s = MakeState(random);
            const LatticeOverlay overlay{s.path, s.ring};
            const QSize size = n % 10 == 0 ? QSize(480 + n % 7, 600 - n % 5) : QSize(600, 600);
            const QImage drawn = PaintLattice(s.lattice, size, overlay);
            const QImage expected = reference::Picture(s.lattice, size, overlay);
            if (drawn != expected) {
                for (int y = 0; y < drawn.height(); ++y) {
                    for (int x = 0; x < drawn.width(); ++x) {
                        if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                            qWarning("first difference at (%d, %d): %08x, expected %08x", x, y,
                                     drawn.pixel(x, y), expected.pixel(x, y));
                            // The break leaves only the inner loop; this ends the outer one, so
                            // just the first difference is reported.
                            y = drawn.height();
                            break;
                        }
                    }
                }
                // QFAIL returns from the test, so later states are not drawn. The blocks are
                // counted over all 676 table entries.
                QFAIL(qPrintable(
                    QStringLiteral("state %1: %2 x %3, %4 blocks")
                        .arg(n)
                        .arg(s.lattice.SizeX())
                        .arg(s.lattice.SizeY())
                        .arg(int(std::count_if(
                            &s.lattice.Crossings()[0][0], &s.lattice.Crossings()[0][0] + 676,
                            [](const trassola::Crossing &c) { return !c.Open; })))));
            }
        }
    }

    void eachSegmentOnceInLatticeCoordinates() {
        trassola::Lattice lattice;
        lattice.ResetCrossings();
        lattice.SetSize(3, 2);
        lattice.Count();
        const scene::Scene scene = scene::Build(lattice);
        std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> seen;
        int markers = 0;
        for (const scene::Segment &s : scene.segments) {
            // insert reports false for a pair of ends already present, so a repeated segment fails
            // here.
            QVERIFY(seen.insert({{s.a.x, s.a.y}, {s.b.x, s.b.y}}).second);
            QCOMPARE(s.colour, LatticeColors::Black);
        }
        markers = int(scene.markers.size());
        // 3 × 2 squares: 3 · 3 horizontal, 4 · 2 vertical, 6 diagonal sides.
        QCOMPARE(int(seen.size()), 9 + 8 + 6);
        QCOMPARE(markers, 2);
        // By number of diagonal steps, none, one or two: 10 + 12 + 3 = 25 paths.
        QCOMPARE(scene.count, 25);
    }
};

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
