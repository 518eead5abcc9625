// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"
#include "layers.h"

#include <QtTest>

#include <cmath>
#include <random>
#include <vector>

// Reads a canvas back as text: '#' for pen, 'o' for brush, '.' for untouched.
static QStringList Picture(const QImage &image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The match is exact, so a pixel of some other colour also reads as '.'. Tests that
            // fill a shape set the brush to this red first.
            row += p == qRgb(0, 0, 0) ? u'#' : p == qRgb(255, 0, 0) ? u'o' : u'.';
        }
        rows << row;
    }
    return rows;
}

// A new QImage has undefined contents; the white fill is what the tests take as untouched.
static QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Most tests draw on a small white image and compare it with a picture written out as text, so a
// failure shows as differing rows. The two random tests instead check the canvas against a second
// way to get the result: single ellipses for Ellipses, a half-plane test for FillConvex.
class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void lineLeavesOutItsEndPixel_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("picture");

        QTest::newRow("east") << QPoint(1, 1) << QPoint(5, 1)
                              << QStringList{".....", ".####", ".....", "....."};
        QTest::newRow("west") << QPoint(4, 1) << QPoint(0, 1)
                              << QStringList{".....", ".####", ".....", "....."};
        // Image rows count downwards, so going north lowers y. The end pixel in row 0 stays blank.
        QTest::newRow("north") << QPoint(2, 3) << QPoint(2, 0)
                               << QStringList{".....", "..#..", "..#..", "..#.."};
        QTest::newRow("north-east")
            << QPoint(0, 3) << QPoint(3, 0) << QStringList{".....", "..#..", ".#...", "#...."};
        // Four steps along x and two up: columns 0 and 1 lie on row 3, columns 2 and 3 on row 2,
        // and the end (4, 1) is left out.
        QTest::newRow("shallow") << QPoint(0, 3) << QPoint(4, 1)
                                 << QStringList{".....", ".....", "..##.", "##..."};
        // A line that ends where it starts has no pixel besides its end, so nothing is drawn.
        QTest::newRow("empty") << QPoint(2, 2) << QPoint(2, 2)
                               << QStringList{".....", ".....", ".....", "....."};
    }

    void lineLeavesOutItsEndPixel() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QStringList, picture);
        // The size must match the rows above: four strings of five characters.
        QImage image = Blank(5, 4);
        Canvas canvas(image);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
        QCOMPARE(Picture(image), picture);
    }

    // The corner (3, 0) is left out by the first line and painted by the second, which starts
    // there; (3, 3) stays blank as the last end.
    void linesContinueFromTheEnd() {
        QImage image = Blank(5, 4);
        Canvas canvas(image);
        canvas.MoveTo(0, 0);
        canvas.LineTo(3, 0);
        canvas.LineTo(3, 3);
        QCOMPARE(Picture(image), (QStringList{"####.", "...#.", "...#.", "....."}));
    }

    void linesAreClippedToTheImage() {
        QImage image = Blank(3, 3);
        Canvas canvas(image);
        // Both ends lie outside the image, so the line must still reach the three pixels in
        // between, the last column included.
        canvas.MoveTo(-5, 1);
        canvas.LineTo(100, 1);
        QCOMPARE(Picture(image), (QStringList{"...", "###", "..."}));
    }

    // A marker's circle: 17 pixels across, outline in the pen colour, inside in the brush.
    void markerCoversExactlySeventeenPixels() {
        QImage image = Blank(21, 21);
        Canvas canvas(image);
        canvas.BrushColor = qRgb(255, 0, 0);
        // The right and lower bounds are excluded: from 2 up to 19 makes 17 pixels centred on 10.
        canvas.Ellipse(10 - 8, 10 - 8, 10 + 9, 10 + 9);
        const QStringList expected{".....................", // 0
                                   ".....................", // 1
                                   "........#####........", // 2: the top row, py - 8
                                   "......##ooooo##......", //
                                   "....##ooooooooo##....", //
                                   "....#ooooooooooo#....", //
                                   "...#ooooooooooooo#...", //
                                   "...#ooooooooooooo#...", //
                                   "..#ooooooooooooooo#..", //
                                   "..#ooooooooooooooo#..", //
                                   "..#ooooooooooooooo#..", // 10: the centre row, px - 8 .. px + 8
                                   "..#ooooooooooooooo#..", //
                                   "..#ooooooooooooooo#..", //
                                   "...#ooooooooooooo#...", //
                                   "...#ooooooooooooo#...", //
                                   "....#ooooooooooo#....", //
                                   "....##ooooooooo##....", //
                                   "......##ooooo##......", //
                                   "........#####........", // 18: the bottom row, py + 8
                                   ".....................", //
                                   "....................."};
        QCOMPARE(Picture(image), expected);
    }

    // Markers drawn together leave every pixel as drawn one by one: rows of markers that
    // overlap their neighbours (cells smaller than a marker), leave the image at its edges,
    // and share lines or not.
    void markersTogetherAsOneByOne() {
        // The fixed seed gives the same markers on each run, so a failing round can be repeated.
        std::mt19937 random(20261216);
        for (int round = 0; round < 50; ++round) {
            std::vector<QPoint> corners;
            for (int row = 0; row < 6; ++row) {
                // One y serves the whole row, so its markers share their lines. It runs from -10
                // to 59: markers of 17 pixels can stick out above the image of 64 and below it.
                const int y = static_cast<int>(random() % 70) - 10;
                // A row gets 0 to 7 markers, so empty rows occur too. Their x values, from -10 to
                // 69, come unsorted, and from 64 on a marker lies wholly outside.
                for (int n = static_cast<int>(random() % 8); n > 0; --n) {
                    corners.emplace_back(static_cast<int>(random() % 80) - 10, y);
                }
            }
            QImage together = Blank(64, 64);
            QImage alone = Blank(64, 64);
            Canvas a(together);
            Canvas b(alone);
            for (Canvas *canvas : {&a, &b}) {
                canvas->BrushColor = qRgb(255, 0, 0);
            }
            // Ellipses takes upper left corners and one common size, where Ellipse takes two
            // bounds. Overlapping markers must come out as if painted in the order of the list, a
            // later one over an earlier one.
            a.Ellipses(corners, 17, 17);
            for (const QPoint p : corners) {
                b.Ellipse(p.x(), p.y(), p.x() + 17, p.y() + 17);
            }
            QCOMPARE(together, alone);
        }
    }

    // A waypoint's diamond: over the marker's 17 × 17 pixels, its outline the one-pixel
    // staircase |dx| + |dy| = 8, so it stays inside the marker's circle; clipped at the
    // image's edge.
    void diamondCoversTheSquareTurnedWithinTheMarker() {
        QImage image = Blank(21, 21);
        Canvas canvas(image);
        canvas.BrushColor = qRgb(255, 0, 0);
        // Centre and radius, unlike the bounds of Ellipse: the tips lie at 2 and 18, on the
        // marker's outermost pixels.
        canvas.Diamond(10, 10, 8);
        const QStringList expected{".....................", // 0
                                   ".....................", // 1
                                   "..........#..........", // 2: the top, py - 8
                                   ".........#o#.........", //
                                   "........#ooo#........", //
                                   ".......#ooooo#.......", //
                                   "......#ooooooo#......", //
                                   ".....#ooooooooo#.....", //
                                   "....#ooooooooooo#....", //
                                   "...#ooooooooooooo#...", //
                                   "..#ooooooooooooooo#..", // 10: px - 8 .. px + 8
                                   "...#ooooooooooooo#...", //
                                   "....#ooooooooooo#....", //
                                   ".....#ooooooooo#.....", //
                                   "......#ooooooo#......", //
                                   ".......#ooooo#.......", //
                                   "........#ooo#........", //
                                   ".........#o#.........", //
                                   "..........#..........", // 18: the bottom, py + 8
                                   ".....................", //
                                   "....................."};
        QCOMPARE(Picture(image), expected);
        // Every pixel of it lies in the marker's circle.
        QImage marker = Blank(21, 21);
        Canvas circle(marker);
        circle.BrushColor = qRgb(255, 0, 0);
        circle.Ellipse(10 - 8, 10 - 8, 10 + 9, 10 + 9);
        for (int y = 0; y < 21; ++y) {
            for (int x = 0; x < 21; ++x) {
                // A pixel passes if the diamond left it white or the circle painted it, in either
                // colour. The circle may cover more than the diamond, not less.
                QVERIFY(image.pixel(x, y) == qRgb(255, 255, 255) ||
                        marker.pixel(x, y) != qRgb(255, 255, 255));
            }
        }
        QImage corner = Blank(5, 4);
        Canvas clipped(corner);
        clipped.BrushColor = qRgb(255, 0, 0);
        // Centred on the image's corner, so one quarter is visible. Its outline is where x + y =
        // 2: (2, 0), (1, 1) and (0, 2).
        clipped.Diamond(0, 0, 2);
        QCOMPARE(Picture(corner), (QStringList{"oo#..", "o#...", "#....", "....."}));
    }

    // A filled convex polygon covers exactly the pixels whose centres lie inside it, the
    // parts beyond the image clipped: random quadrilaterals (the heat map's strokes) and
    // triangles against the half-plane test at every pixel centre.
    void convexFillCoversThePixelCentresInside() {
        // The seed fixes the engine's numbers, but the distribution's results and the order in
        // which a constructor's arguments are evaluated may differ between compilers, so the same
        // n can be another shape elsewhere.
        std::mt19937 random(20261215);
        // Reaches past all four sides of the 21 × 19 image, so that many shapes need clipping.
        std::uniform_real_distribution<double> coordinate(-6.3, 26.7);
        for (int n = 0; n < 300; ++n) {
            // A random segment widened into a quadrilateral, or a random triangle.
            std::vector<QPointF> corners;
            // Multiples of 3 become triangles, 100 of the 300 shapes; the others are segments
            // widened into rectangles at any angle.
            if (n % 3 != 0) {
                const QPointF a(coordinate(random), coordinate(random));
                QPointF b(coordinate(random), coordinate(random));
                if (n % 5 == 1) { // level and upright ones, as rectangles
                    b.setY(a.y());
                } else if (n % 5 == 2) {
                    b.setX(a.x());
                }
                const QPointF along = b - a;
                const double length = std::hypot(along.x(), along.y());
                // Along the segment, but with the length of half the stroke's width, 0.4 to 4. It
                // also extends both ends. From (2, 5) to (10, 5) with half width 1, d is (1, 0),
                // normal is (0, 1), and the corners are (1, 6), (11, 6), (11, 4) and (1, 4).
                const QPointF d =
                    along * (std::uniform_real_distribution<double>(0.4, 4.0)(random) / length);
                const QPointF normal(-d.y(), d.x());
                // Listed around the outline, since the check below takes consecutive corners as
                // edges.
                corners = {a - d + normal, b + d + normal, b + d - normal, a - d - normal};
            } else {
                corners = {QPointF(coordinate(random), coordinate(random)),
                           QPointF(coordinate(random), coordinate(random)),
                           QPointF(coordinate(random), coordinate(random))};
            }
            QImage image = Blank(21, 19);
            Canvas canvas(image);
            canvas.FillConvex(corners, qRgb(0, 0, 0));
            // Inside: on one side of every edge, the same side for all (either winding).
            const auto inside = [&corners](QPointF p) {
                int positive = 0;
                int negative = 0;
                for (std::size_t i = 0; i < corners.size(); ++i) {
                    const QPointF a = corners[i];
                    // The remainder joins the last corner to the first, closing the outline.
                    const QPointF b = corners[(i + 1) % corners.size()];
                    const double cross =
                        (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
                    positive += cross > 0;
                    negative += cross < 0;
                }
                // A centre exactly on an edge gives a cross product of 0, counts for neither side
                // and so passes as inside. With the corners (1, 6), (11, 6), (11, 4) and (1, 4),
                // the point (5.5, 5.5) gives -5, -11, -15 and -9: none positive, so it is inside.
                return positive == 0 || negative == 0;
            };
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Compares both ways: a missing pixel inside fails as much as a painted one
                    // outside.
                    QCOMPARE(image.pixel(x, y) == qRgb(0, 0, 0), inside(QPointF(x + 0.5, y + 0.5)));
                }
            }
        }
    }
};

// Drawing into a QImage needs no window, so the test runs without a display.
QTEST_GUILESS_MAIN(TestCanvas)
#include "tst_canvas.moc"
