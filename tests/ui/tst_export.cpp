// SPDX-License-Identifier: GPL-3.0-or-later
// Every output read back by other tools and checked against the scene it was drawn from:
// at each marker's centre its colour, at each segment's middle the segment's colour, and
// white where Schröder mode leaves a segment out.

#include "exporter.h"
#include "formfixture.h"
#include "layers.h"
#include "numberlayout.h"
#include "numberseatcheck.h"
#include "painterstyle.h"
#include "rasterrenderer.h"
#include "readback.h"
#include "scene.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <functional>
#include <random>
#include <set>

namespace {

using Mapping = std::function<QPointF(double x, double y)>;

// Compares red, green and blue separately and ignores alpha. The bound is inclusive: with a
// tolerance of 60, black matches (60, 60, 60) but not (61, 0, 0), however close the other two
// channels are.
bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Where a colour's pixels lie, on average; the start's yellow and the goal's green tell
// where the lattice lies in a page rendered by another program.
std::optional<QPointF> Centroid(const QImage &image, QRgb colour) {
    // Averages the position of every pixel within 40 per channel of colour. There is no search for
    // connected areas, so a second patch of the same colour elsewhere on the page would pull the
    // result towards it.
    double sx = 0;
    double sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Near(image.pixel(x, y), colour, 40)) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    }
    // Without a matching pixel there is no average, and the division below would be by zero.
    // Callers either test the result for a value or supply a fallback.
    if (n == 0) {
        return std::nullopt;
    }
    // The half moves from a pixel's index to its centre: a single matching pixel at (10, 20) gives
    // (10.5, 20.5). Truncating that again in a sampler leads back to pixel (10, 20).
    return QPointF(sx / n + 0.5, sy / n + 0.5);
}

// The differences between what the scene says and what the image shows.
QStringList Mismatches(const QImage &image, const scene::Scene &scene, const Mapping &at,
                       int tolerance) {
    // Collects one line of text per difference instead of stopping at the first, so a failing test
    // can print them all. An empty list means that nothing differed.
    QStringList out;
    std::set<std::pair<int, int>> markers;
    // The steps of the scene's paths, keyed as (from, to). The key has a direction: a segment is
    // found here only when its ends a and b come in the same order as the path's points.
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> onPath;
    for (const scene::Path &path : scene.paths) {
        const scene::Path *p = &path;
        {
            // Starting at 1 pairs each point with the one before it, and lets a path with no point
            // or a single one add nothing.
            for (std::size_t i = 1; i < p->points.size(); ++i) {
                onPath.insert(
                    {{p->points[i - 1].x, p->points[i - 1].y}, {p->points[i].x, p->points[i].y}});
            }
        }
    }
    // Truncates to the pixel that contains the point, so 300.7 reads column 300, and clamps to the
    // image. A position off the page thus reads the nearest edge pixel instead of asking the image
    // for an invalid one.
    const auto sample = [&](QPointF p) {
        return image.pixel(qBound(0, int(p.x()), image.width() - 1),
                           qBound(0, int(p.y()), image.height() - 1));
    };
    // The last marker drawn at a crossing is the one that shows.
    std::map<std::pair<int, int>, QRgb> shown;
    // A later marker at the same crossing overwrites the earlier entry, so the map ends up with
    // the fill of the last one in scene order.
    for (const scene::Marker &m : scene.markers) {
        shown[{m.at.x, m.at.y}] = m.fill;
    }
    for (const auto &[c, fill] : shown) {
        const QRgb got = sample(at(c.first, c.second));
        if (!Near(got, fill, tolerance)) {
            out << QStringLiteral("marker (%1, %2): %3, expected %4")
                       .arg(c.first)
                       .arg(c.second)
                       .arg(got, 8, 16)
                       .arg(fill, 8, 16);
        }
    }
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> drawn;
    for (const scene::Segment &segment : scene.segments) {
        const scene::Segment *s = &segment;
        // A segment under a path shows the path's colour instead of its own, so comparing it with
        // s->colour would report a false difference. This function does not check the path's
        // colour either.
        if (onPath.count({{s->a.x, s->a.y}, {s->b.x, s->b.y}})) {
            continue;
        }
        drawn.insert({{s->a.x, s->a.y}, {s->b.x, s->b.y}});
        // The darkest pixel next to the middle: a thin anti-aliased line may fall between
        // two pixels of a coarse rendering.
        const QPointF mid = at((s->a.x + s->b.x) / 2.0, (s->a.y + s->b.y) / 2.0);
        QRgb got = sample(mid);
        // Looks at the nine pixels around the middle and keeps the one with the lowest grey value.
        // Coloured lines are found this way as well as black ones: pure red has a grey of 87
        // against white's 255.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb p = sample(mid + QPointF(dx, dy));
                if (qGray(p) < qGray(got)) {
                    got = p;
                }
            }
        }
        if (!Near(got, s->colour, tolerance)) {
            out << QStringLiteral("segment (%1, %2)-(%3, %4): %5, expected %6")
                       .arg(s->a.x)
                       .arg(s->a.y)
                       .arg(s->b.x)
                       .arg(s->b.y)
                       .arg(got, 8, 16)
                       .arg(s->colour, 8, 16);
        }
    }
    // Where Schröder mode leaves a side out, the page is white.
    if (scene.Bounded() && scene.sizeY > 1) {
        // (0, 1.5) is the middle of the side from (0, 1) to (0, 2), which lies above the diagonal.
        // That side exists only from a height of 2 on, hence the test for sizeY > 1.
        const QRgb got = sample(at(0, 1.5));
        if (!Near(got, LatticeColors::White, tolerance)) {
            out << QStringLiteral("above the diagonal: %1").arg(got, 8, 16);
        }
    }
    return out;
}

// What an output shows of the closed streets and the waypoints of scene, mapped by at: a
// closed street red with its bar across its middle (red a twelfth of a cell to either
// side, not a fifth), each waypoint a diamond of WaypointColour reaching as far as a
// marker (of radius 0.085 of a cell), white ink of its letter inside, the background
// beside its sides: the red of a blocked waypoint's marker, nothing of its own colour.
QStringList StreetsAndWaypoints(const QImage &image, const scene::Scene &scene, const Mapping &at,
                                const std::set<std::pair<int, int>> &blocked, int tolerance) {
    QStringList out;
    const auto sample = [&](QPointF p) {
        return image.pixel(qBound(0, int(p.x()), image.width() - 1),
                           qBound(0, int(p.y()), image.height() - 1));
    };
    // One cell's width is the unit for every distance below, upright ones included, so the mapping
    // passed in has to have square cells.
    const qreal cell = at(1, 0).x() - at(0, 0).x();
    const QRgb red = LatticeColors::Red;
    for (const scene::Bar &bar : scene.bars) {
        const QPointF a = at(bar.a.x, bar.a.y);
        const QPointF b = at(bar.b.x, bar.b.y);
        const QLineF along(a, b);
        // The street's direction turned by a right angle and brought to length 1. For a level
        // street from (0, 0) to (100, 0) this is (0, 1), so with cells of 100 pixels the bar is
        // sampled about 8.3 pixels above and below the middle, and its absence 20 pixels away.
        const QPointF n = QPointF(-(b - a).y(), (b - a).x()) / along.length();
        const QString where = QStringLiteral("bar (%1, %2)-(%3, %4)")
                                  .arg(bar.a.x)
                                  .arg(bar.a.y)
                                  .arg(bar.b.x)
                                  .arg(bar.b.y);
        for (const qreal side : {-1.0, 1.0}) {
            const QRgb on = sample(along.center() + n * side * cell / 12);
            if (!Near(on, red, tolerance)) {
                out << where + QStringLiteral(": %1 on it").arg(on, 8, 16);
            }
            // The distances are parts of a cell, not of the street. A diagonal street is longer by
            // the root of two, but its bar is held to the same limits as the others. The sample
            // here lies off the street's own line, so red at this point could only mean a bar that
            // is too long.
            const QRgb off = sample(along.center() + n * side * cell / 5);
            if (Near(off, red, tolerance)) {
                out << where + QStringLiteral(": red a fifth of a cell away");
            }
        }
        // The street itself, away from the bar: red somewhere across its line (a thin
        // anti-aliased line may fall between pixels).
        const QPointF quarter = along.pointAt(0.3);
        // The sample point lies 0.3 along the street, a fifth of its length before the middle. At
        // 100 pixels that is 20 pixels from the bar, far beyond the two pixels searched to each
        // side, so the bar's own red cannot stand in for a street that was not drawn.
        bool street = false;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                street = street || Near(sample(quarter + QPointF(dx, dy)), red, tolerance);
            }
        }
        if (!street) {
            out << where + QStringLiteral(": no red along the street");
        }
    }
    // The marker's radius in image pixels, 8.5 for a cell of 100. The sample offsets below are
    // multiples of it, so the same checks fit every resolution.
    const qreal r = 0.085 * cell;
    for (const scene::Waypoint &w : scene.waypoints) {
        const QPointF c = at(w.at.x, w.at.y);
        const QString where = QStringLiteral("waypoint %1 at (%2, %3)")
                                  .arg(QString::fromStdString(w.letter))
                                  .arg(w.at.x)
                                  .arg(w.at.y);
        // A point is inside the diamond when |x| + |y| is below 1 in units of r. These four have a
        // sum of 0.7, near the tips, which tells a full-sized diamond from a smaller one and keeps
        // clear of the letter in the centre.
        for (const QPointF d :
             {QPointF(0.7, 0), QPointF(-0.7, 0), QPointF(0, 0.7), QPointF(0, -0.7)}) {
            const QRgb got = sample(c + d * r);
            if (!Near(got, scene::WaypointColour, tolerance)) {
                out << where + QStringLiteral(": %1 inside its diamond").arg(got, 8, 16);
            }
        }
        // Counts letter and fill pixels in a square reaching 0.4 r from the centre, whose corners
        // (sum 0.8) are still inside the diamond. With r = 8.5 the loops take seven steps each
        // way, 49 samples, and 49 / 10 asks for at least 4 of each colour. A missing letter fails
        // by too little white, a blank patch by too little fill.
        int white = 0;
        int fill = 0;
        int all = 0;
        for (qreal y = -0.4 * r; y <= 0.4 * r; y += 1) {
            for (qreal x = -0.4 * r; x <= 0.4 * r; x += 1) {
                const QRgb p = sample(c + QPointF(x, y));
                white += Near(p, LatticeColors::White, tolerance);
                fill += Near(p, scene::WaypointColour, tolerance);
                ++all;
            }
        }
        if (white < all / 10 || fill < all / 10) {
            out << where + QStringLiteral(": %1 white and %2 filled of %3 around the letter")
                               .arg(white)
                               .arg(fill)
                               .arg(all);
        }
        // Beside the sides, between them and the marker's outline.
        const bool onRed = blocked.count({w.at.x, w.at.y}) != 0;
        // Here |x| + |y| is 1.14, outside the diamond, while the distance from the centre is about
        // 0.81, still inside a round marker of radius r. A diamond drawn too large, or a round
        // marker in the waypoint's colour, would show here. At a blocked waypoint the spot also
        // has to be red.
        for (const QPointF d : {QPointF(0.57, 0.57), QPointF(-0.57, -0.57)}) {
            const QRgb got = sample(c + d * r);
            if (Near(got, scene::WaypointColour, tolerance) ||
                (onRed && !Near(got, LatticeColors::Red, tolerance))) {
                out << where + QStringLiteral(": %1 beside its side").arg(got, 8, 16);
            }
        }
    }
    return out;
}

// Builds the scene that the export tests compare their pictures with. The size is set before the
// blocks and the count is made after them, so the lattice handed to scene::Build is complete. With
// diagonal steps fixed on, schroeder alone picks the family. A null path gives an empty overlay;
// otherwise the span only views the caller's vector, which has to live through the call.
scene::Scene MakeScene(int sx, int sy, bool schroeder, std::vector<trassola::CrossingIndex> blocks,
                       std::vector<trassola::CrossingIndex> *path = nullptr) {
    trassola::Lattice lattice;
    lattice.ResetCrossings();
    lattice.SetSize(sx, sy);
    lattice.family = trassola::FamilyOf(true, schroeder);
    for (const trassola::CrossingIndex c : blocks) {
        lattice.ToggleCrossing(c.x, c.y);
    }
    lattice.Count();
    return scene::Build(lattice,
                        scene::Overlay{path ? std::span<const trassola::CrossingIndex>(*path)
                                            : std::span<const trassola::CrossingIndex>(),
                                       std::nullopt});
}

// Maps lattice coordinates to an image by where its start and goal markers are.
Mapping ByStartAndGoal(const QImage &image, const scene::Scene &scene) {
    // A marker that is not found falls back to (0, 0). Nothing is reported at this point: the
    // samples then land in the wrong places, and the caller's comparison has to show it.
    const QPointF start = Centroid(image, LatticeColors::Yellow).value_or(QPointF());
    const QPointF goal = Centroid(image, LatticeColors::Green).value_or(QPointF());
    // Interpolates linearly from start to goal, each axis by itself. With the start at (100, 700),
    // the goal at (500, 300) and a 4 × 4 grid, (1, 1.5) maps to (200, 550): image rows grow
    // downwards, so the height term is negative. This fits a picture that is moved or scaled, not
    // one that is turned. The captures are copies because the mapping outlives this call.
    return [start, goal, scene](double x, double y) {
        return QPointF(start.x() + (goal.x() - start.x()) * x / scene.sizeX,
                       start.y() + (goal.y() - start.y()) * y / scene.sizeY);
    };
}

// Writes name.tex, an article with the picture alone (packages: its \\usepackage lines
// before TikZ's), and compiles it with pdflatex into name.pdf in folder.
bool CompileTikZ(const QString &folder, const QString &name, const QString &tikz,
                 const char *packages = "") {
    QFile tex(QDir(folder).filePath(name + QStringLiteral(".tex")));
    if (!tex.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The preamble takes the extra packages first, then TikZ. The empty page style matters to the
    // readers of the text: an article otherwise prints its page number, and pdftotext would return
    // that as one more number.
    tex.write("\\documentclass{article}\n");
    tex.write(packages);
    tex.write("\\usepackage{tikz}\n\\pagestyle{empty}\n\\begin{document}\n");
    tex.write(tikz.toUtf8());
    tex.write("\\end{document}\n");
    // Closing writes out what is still buffered, so pdflatex finds the whole document.
    tex.close();
    // nonstopmode keeps pdflatex from waiting at a prompt, and halt-on-error makes it give up at
    // the first error instead of producing a damaged page. The file is named without its folder
    // because the program is started in that folder, where name.pdf is then expected.
    return Run(QStringLiteral("pdflatex"),
               {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                name + QStringLiteral(".tex")},
               folder);
}

// The words pdftotext reads in name.pdf in folder; empty when it cannot.
QString PdfWords(const QString &folder, const QString &name) {
    // Failure and a page without words both give an empty string. Callers search the result for
    // expected words, so either one makes their check fail.
    if (!Run(QStringLiteral("pdftotext"),
             {name + QStringLiteral(".pdf"), name + QStringLiteral(".txt")}, folder)) {
        return {};
    }
    QFile text(QDir(folder).filePath(name + QStringLiteral(".txt")));
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
}

} // namespace

// Each test builds a scene or a window, writes it in one format, has another program turn it into
// pixels or words, and compares those with the scene. All tests share one folder, and some names
// are used more than once: bild.pdf comes from the PDF export in one test and from pdflatex in
// another. A test therefore has to write its files before it reads them.
class TestExport : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // QtTest calls this once, before the first test. The folder is removed at the end when the
    // variable is unset or empty; any other value, even 0, keeps it.
    void initTestCase() {
        // TRASSOLA_KEEP_EXPORTS=1 keeps the files for a look (the folder is printed).
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("TRASSOLA_KEEP_EXPORTS"));
        qInfo("exports in %s", qPrintable(dir.path()));
    }

    // The rows shared by the SVG, PDF and TikZ tests. Those tests block (2, 1), (3, 3) and (1, 0),
    // so a row added here has to be at least 3 × 3 and must not have its goal at (3, 3):
    // ByStartAndGoal needs the start's and the goal's own colours on the page.
    void scenes_data() {
        QTest::addColumn<int>("sizeX");
        QTest::addColumn<int>("sizeY");
        QTest::addColumn<bool>("schroeder");
        QTest::newRow("4 x 4 with blocks") << 4 << 4 << false;
        QTest::newRow("Schröder 6 x 5") << 6 << 5 << true;
        QTest::newRow("25 x 25") << 25 << 25 << false;
    }

    void pngAtTwiceTheScreen() {
        // A path from start to goal that goes round the three blocks and has level, upright and
        // diagonal steps, so the overlay is drawn in each direction.
        std::vector<trassola::CrossingIndex> path{{0, 0}, {1, 0}, {2, 1}, {2, 2}, {3, 3}, {4, 4}};
        const scene::Scene scene = MakeScene(4, 4, false, {{2, 0}, {1, 2}, {4, 1}}, &path);
        const QString file = dir.filePath(QStringLiteral("bild.png"));
        QString reason;
        QVERIFY2(exporter::WritePng(scene, file, exporter::DefaultPngSide, &reason),
                 qPrintable(reason));
        const QImage image(file);
        QCOMPARE(image.size(), QSize(1200, 1200));
        // The grid has a margin of one cell on each side, so 4 × 4 takes six cells of 200 pixels.
        // The start is at (200, 1000) and the goal at (1000, 200).
        const auto at = [](double x, double y) {
            return QPointF((x + 1) * 200, 1200 - (y + 1) * 200);
        };
        const QStringList wrong = Mismatches(image, scene, at, 60);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // Lines twice as wide as on screen, anti-aliased; the path blue.
        QCOMPARE(image.pixel(300, 1000), LatticeColors::Blue);
        // Column 700 is x = 2.5 and row 800 is y = 1, so this cuts the segment from (2, 1) to (3,
        // 1) in its middle, away from the path and the blocks. Of the eleven rows around it
        // exactly two may be dark, which fixes the line's width.
        int dark = 0;
        for (int y = 795; y <= 805; ++y) {
            dark += qGray(image.pixel(700, y)) < 128;
        }
        QCOMPARE(dark, 2);
    }

    void svgIsVectorAndLooksTheSame_data() { scenes_data(); }
    void svgIsVectorAndLooksTheSame() {
        QFETCH(int, sizeX);
        QFETCH(int, sizeY);
        QFETCH(bool, schroeder);
        const scene::Scene scene = MakeScene(sizeX, sizeY, schroeder, {{2, 1}, {3, 3}, {1, 0}});
        REQUIRE_TOOL("rsvg-convert");
        const QString file = dir.filePath(QStringLiteral("bild.svg"));
        QString reason;
        QVERIFY2(exporter::WriteSvg(scene, file, &reason), qPrintable(reason));
        // Real vector elements: at least one a segment and one a marker.
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        // Counts start tags by name. A bitmap wrapped in an SVG file would look right once
        // rasterised but would have next to none of these elements.
        int lines = 0;
        int ellipses = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                lines +=
                    xml.name() == u"polyline" || xml.name() == u"line" || xml.name() == u"path";
                ellipses += xml.name() == u"ellipse" || xml.name() == u"circle";
            }
        }
        QVERIFY(!xml.hasError());
        const int segments = int(scene.segments.size());
        const int markers = int(scene.markers.size());
        // Only a lower bound, since the file may hold further lines and shapes beyond those of the
        // segments and markers.
        QVERIFY2(lines >= segments,
                 qPrintable(QStringLiteral("%1 lines for %2 segments").arg(lines).arg(segments)));
        QVERIFY2(ellipses >= markers,
                 qPrintable(QStringLiteral("%1 for %2 markers").arg(ellipses).arg(markers)));
        // Rasterised by librsvg at twice the size.
        QVERIFY(Run(QStringLiteral("rsvg-convert"),
                    {QStringLiteral("-w"), QStringLiteral("1200"), QStringLiteral("-o"),
                     QStringLiteral("svg.png"), file},
                    dir.path()));
        const QImage image(dir.filePath(QStringLiteral("svg.png")));
        QCOMPARE(image.size(), QSize(1200, 1200));
        // The width is divided into sizeX + 2 cells and the height into sizeY + 2, each by itself.
        // For 6 × 5 a cell is 150 pixels wide and about 171 high, so cells in this square picture
        // need not be square.
        const auto at = [&scene](double x, double y) {
            return QPointF((x + 1) * 1200.0 / (scene.sizeX + 2),
                           1200 - (y + 1) * 1200.0 / (scene.sizeY + 2));
        };
        const QStringList wrong =
            Mismatches(image.convertToFormat(QImage::Format_RGB32), scene, at, 60);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    void pdfIsOneA4PageWithCaption_data() { scenes_data(); }
    void pdfIsOneA4PageWithCaption() {
        QFETCH(int, sizeX);
        QFETCH(int, sizeY);
        QFETCH(bool, schroeder);
        const scene::Scene scene = MakeScene(sizeX, sizeY, schroeder, {{2, 1}, {3, 3}, {1, 0}});
        REQUIRE_TOOL("pdftoppm");
        REQUIRE_TOOL("pdftotext");
        const QString file = dir.filePath(QStringLiteral("bild.pdf"));
        QString reason;
        // The caption is a fixed text, the same for every row whatever its size. What is tested is
        // that a caption with a non-ASCII sign gets onto the page, not that its number is right.
        QVERIFY2(exporter::WritePdf(scene, file, QStringLiteral("Delannoy-Wege, 4 × 4: 99 Wege"),
                                    &reason),
                 qPrintable(reason));
        QVERIFY(Run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), file,
                     QStringLiteral("page")},
                    dir.path()));
        // pdftoppm adds the page number to the given prefix, so page-1.png is the first page, and
        // a page-2.png would mean that the picture or its caption ran over.
        const QImage page(dir.filePath(QStringLiteral("page-1.png")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("page-2.png"))));
        // A4 at 100 dpi.
        QVERIFY(std::abs(page.width() - 827) <= 2 && std::abs(page.height() - 1169) <= 2);
        const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
        const QStringList wrong = Mismatches(rgb, scene, ByStartAndGoal(rgb, scene), 60);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // Centred across the page.
        const Mapping at = ByStartAndGoal(rgb, scene);
        // The outer edges of the two margin cells average to the middle of the grid. The limit of
        // 10 pixels at 100 dpi is a tenth of an inch.
        const double middle = (at(-1, 0).x() + at(scene.sizeX + 1, 0).x()) / 2;
        QVERIFY2(std::abs(middle - page.width() / 2.0) < 10, qPrintable(QString::number(middle)));
        QVERIFY(Run(QStringLiteral("pdftotext"), {file, QStringLiteral("text.txt")}, dir.path()));
        QFile text(dir.filePath(QStringLiteral("text.txt")));
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(text.readAll()).contains(QStringLiteral("4 × 4: 99 Wege")));
    }

    // The teaching views' items (tiles, strokes, highlights, numbers) compile too, and the
    // numbers come out as text.
    void tikzWithTheTeachingViewsCompiles() {
        trassola::Lattice lattice;
        lattice.ResetCrossings();
        lattice.SetSize(4, 3);
        lattice.ToggleCrossing(2, 1);
        // Both counts are made once the block is set and before the views are added, since those
        // views are built from the lattice.
        lattice.Count();
        lattice.CountToGoal();
        scene::Scene scene = scene::Build(lattice);
        scene::AddRemainders(lattice, scene, 3);
        scene::AddHeat(lattice, scene);
        scene.highlights.push_back(scene::Highlight{{2, 1}, scene::TermColour});
        scene::AddNumbers(lattice, scene, scene::NumberKind::FromStart);
        scene.coordinates = true;
        // Makes sure there is something to compile: without tiles and strokes the TikZ for them
        // would not be tried at all.
        QVERIFY(!scene.tiles.empty() && !scene.strokes.empty());
        REQUIRE_TOOL("pdflatex");
        REQUIRE_TOOL("pdftotext");
        QVERIFY(CompileTikZ(dir.path(), QStringLiteral("views"),
                            exporter::TikZ(scene, QStringLiteral("views"))));
        const QString words = PdfWords(dir.path(), QStringLiteral("views"));
        // An open 4 × 3 grid has 129 paths, and 5 · 13 = 65 of them go through (2, 1), which
        // leaves 64 with that crossing blocked. The number is below a thousand, so it has no
        // grouping sign and can be looked up as plain digits.
        QVERIFY2(words.contains(QString::number(lattice.GoalPaths())), qPrintable(words));
        // The coordinates 0..4 along and 0..3 up.
        for (const char *axis : {"0", "1", "2", "3", "4"}) {
            // Splitting at white space asks for the digit as a word of its own, so the 4 within 64
            // does not count as a coordinate.
            QVERIFY2(words.split(QRegularExpression(QStringLiteral("\\s+")))
                         .contains(QLatin1String(axis)),
                     axis);
        }
    }

    // Beside a waypoint its number's field starts beyond the diamond's side (half its
    // radius out along each axis), the others' a line's width from their crossings; the
    // picture with a closed street, a waypoint and the numbers compiles.
    void tikzNumbersStandClearOfWaypoints() {
        trassola::Lattice lattice;
        lattice.ResetCrossings();
        lattice.SetSize(4, 4);
        lattice.ToggleStreet({{2, 2}, trassola::Step::East});
        lattice.ToggleWaypoint(2, 1);
        lattice.Count();
        lattice.CountToGoal();
        scene::Scene scene = scene::Build(lattice);
        scene::AddNumbers(lattice, scene, scene::NumberKind::FromStart);
        const QString tikz = exporter::TikZ(scene, QStringLiteral("waypoint"));
        // The marker's radius at 4 × 4: 8.5 · 6 / 600 of a cell.
        const double radius = 0.085;
        // Captures x, y and the number of a node whose upper left corner is its anchor. Only plain
        // digits match, which is enough here because the counts of a 4 × 4 grid stay below a
        // thousand.
        const QRegularExpression node(
            QStringLiteral(R"(anchor=north west.*\] at \(([\d.]+),([\d.]+)\) \{(\d+)\};)"));
        int seen = 0;
        for (const QString &line : tikz.split(u'\n')) {
            const QRegularExpressionMatch m = node.match(line);
            if (!m.hasMatch()) {
                continue;
            }
            const double x = m.captured(1).toDouble();
            const double y = m.captured(2).toDouble();
            // How far the field's corner lies from its crossing, to the right and below. A corner
            // at (2.05, 0.95) belongs to crossing (2, 1), found by rounding x down and y up, and
            // is 0.05 away on both axes. That is past half the radius, 0.0425, as a waypoint
            // demands; at another crossing it would be too far.
            const double corner = x - std::floor(x);
            QVERIFY2(std::abs((std::ceil(y) - y) - corner) < 2e-3, qPrintable(line)); // 3 decimals
            const bool atWaypoint = std::floor(x) == 2 && std::ceil(y) == 1;
            QVERIFY2(atWaypoint ? corner >= radius / 2 : corner < radius / 2, qPrintable(line));
            seen += atWaypoint;
        }
        // Guards against a loop that checks nothing: if the pattern stopped matching the
        // exporter's text, no line would fail above, but the waypoint's number would not be seen
        // either.
        QCOMPARE(seen, 1);
        QVERIFY(tikz.contains(QStringLiteral("{A};")));
        REQUIRE_TOOL("pdflatex");
        REQUIRE_TOOL("pdftotext");
        QVERIFY(CompileTikZ(dir.path(), QStringLiteral("waypoint"), tikz));
        const QStringList words = PdfWords(dir.path(), QStringLiteral("waypoint"))
                                      .split(QRegularExpression(QStringLiteral("\\s+")));
        QVERIFY2(words.contains(QStringLiteral("A")) &&
                     words.contains(QString::number(lattice.GoalPaths())),
                 qPrintable(words.join(u' ')));
    }

    // Numbers in either language's style compile: grouped where they fit, shortened to
    // "$1{,}3 \\cdot 10^{6}$" where not. At 10 × 10 a field beside a crossing takes about
    // 3.75 em beside the digits' height: D(8, 8) = 265.729 (3.3 em) stands in full, D(10,
    // 8) = 1.256.465 (4.1 em) is shortened; the total above the goal has a cell's width.
    void tikzWritesGroupedAndShortenedNumbers_data() {
        // The braces in {,} keep TeX from putting the space after the comma that it sets in math
        // mode. Both styles round 1256465 to 1.3 million and differ in the decimal sign and the
        // multiplication sign.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("shortened");
        QTest::newRow("German") << false << "265.729"
                                << "$1{,}3 \\cdot 10^{6}$";
        QTest::newRow("English") << true << "265,729"
                                 << "$1.3 \\times 10^{6}$";
    }
    void tikzWritesGroupedAndShortenedNumbers() {
        QFETCH(bool, english);
        QFETCH(QString, grouped);
        QFETCH(QString, shortened);
        trassola::Lattice lattice;
        lattice.ResetCrossings();
        lattice.SetSize(10, 10);
        lattice.Count();
        lattice.CountToGoal();
        scene::Scene scene = scene::Build(lattice);
        scene.numberStyle =
            english ? trassola::NumberStyle::English() : trassola::NumberStyle::German();
        scene::AddNumbers(lattice, scene, scene::NumberKind::FromStart);
        const QString tikz = exporter::TikZ(scene, QStringLiteral("numbers"));
        // The braces and the semicolon make this the whole content of a node, so a longer number
        // that merely contains the same digits does not pass.
        QVERIFY2(tikz.contains(QStringLiteral("{%1};").arg(grouped)), qPrintable(tikz));
        QVERIFY2(tikz.contains(QStringLiteral("{%1};").arg(shortened)), qPrintable(tikz));
        REQUIRE_TOOL("pdflatex");
        REQUIRE_TOOL("pdftotext");
        QVERIFY(CompileTikZ(dir.path(), QStringLiteral("numbers"), tikz));
        const QString words = PdfWords(dir.path(), QStringLiteral("numbers"));
        // The exponent raised but read in line: "1,3 · 106".
        const QString mantissa = english ? QStringLiteral("1\\.3") : QStringLiteral("1,3");
        // The single dot in the pattern stands for whichever multiplication sign the language
        // uses. The English mantissa escapes its own dot, so that only a real decimal point
        // matches.
        QVERIFY2(words.contains(grouped) &&
                     words.contains(QRegularExpression(mantissa + QStringLiteral(" . 106"))),
                 qPrintable(words));
    }

    void tikzCompilesAndLooksTheSame_data() { scenes_data(); }
    void tikzCompilesAndLooksTheSame() {
        QFETCH(int, sizeX);
        QFETCH(int, sizeY);
        QFETCH(bool, schroeder);
        std::vector<trassola::CrossingIndex> path{{0, 0}, {1, 1}, {2, 1}};
        // Only the 4-wide row carries a path. In the others nothing is drawn over the lattice, so
        // Mismatches compares every segment with its own colour.
        const scene::Scene scene = MakeScene(sizeX, sizeY, schroeder, {{2, 1}, {3, 3}, {1, 0}},
                                             sizeX == 4 ? &path : nullptr);
        const QString tikz =
            exporter::TikZ(scene, QStringLiteral("Delannoy-Wege, 4 × 4: 321 Wege"));
        QVERIFY(tikz.startsWith(QStringLiteral("% Trassola: Delannoy-Wege, 4 × 4: 321 Wege\n")));
        // At most one command may draw in plain black: the segments have to share it instead of
        // each bringing its own, which keeps the copied text short at 25 × 25.
        QVERIFY(tikz.count(QStringLiteral("\\draw[trassolaBlack")) <= 1);
        REQUIRE_TOOL("pdflatex");
        REQUIRE_TOOL("pdftoppm");
        QVERIFY(CompileTikZ(dir.path(), QStringLiteral("bild"), tikz,
                            "\\usepackage[utf8]{inputenc}\n"));
        // TikZ decides where the picture stands on the page, so the test renders the page and
        // finds the lattice by its start and goal markers.
        QVERIFY(Run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                     QStringLiteral("bild.pdf"), QStringLiteral("tikz")},
                    dir.path()));
        const QImage page = QImage(dir.filePath(QStringLiteral("tikz-1.png")))
                                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        const QStringList wrong = Mismatches(page, scene, ByStartAndGoal(page, scene), 70);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The window with closed streets (along, up and across a square) and two waypoints,
    // the second one blocked: its picture on screen, the PNG, SVG, PDF, printed page and
    // TikZ each show the streets red with their bars and the diamonds with their letters
    // (as text where the output has text), read back by other programs.
    void streetsAndWaypointsShowInEveryOutput_data() {
        QTest::addColumn<QString>("output");
        for (const char *output : {"window", "png", "svg", "pdf", "print", "tikz"}) {
            QTest::newRow(output) << QString::fromLatin1(output);
        }
    }
    void streetsAndWaypointsShowInEveryOutput() {
        QFETCH(QString, output);
        ShownForm f;
        trassola::model::GridModel &model = f.form.Model();
        // A street is given by the crossing it leaves and its step, so the three run from (1, 0)
        // to (2, 0), from (3, 1) to (3, 2) and from (0, 2) to (1, 3). The bars thus get all three
        // directions, for which StreetsAndWaypoints turns its samples.
        QVERIFY(model.ToggleStreet({{1, 0}, trassola::Step::East}));
        QVERIFY(model.ToggleStreet({{3, 1}, trassola::Step::North}));
        QVERIFY(model.ToggleStreet({{0, 2}, trassola::Step::Diagonal}));
        QVERIFY(model.ToggleWaypoint({2, 1}));
        QVERIFY(model.ToggleWaypoint({3, 3}));
        // Blocks the second waypoint. The order of the calls matters: (3, 3) has to come second to
        // carry the letter B, and it has to be the one listed in blocked below.
        QVERIFY(model.Toggle({3, 3}));
        const scene::Scene scene = scene::Build(model.Lattice());
        QCOMPARE(scene.bars.size(), std::size_t{3});
        QCOMPARE(scene.waypoints.size(), std::size_t{2});
        QCOMPARE(scene.waypoints[1].letter, std::string("B"));
        const std::set<std::pair<int, int>> blocked{{3, 3}};
        QImage image;
        QString words; // the output's text, where it has text
        const QString base = dir.filePath(QStringLiteral("wege-") + output);
        if (output == u"window") {
            image = Shown(f.area);
            image.save(base + QStringLiteral(".png")); // for a look
            // The bar pixel for pixel: 3 wide, a quarter of a cell long (odd), centred.
            const QPoint a = PixelOf(f, 1, 0);
            const QPoint b = PixelOf(f, 2, 0);
            const int cell = b.x() - a.x();
            // Setting the lowest bit makes an even length odd, so the bar has a middle row on the
            // street. A cell of 100 pixels gives 25, one of 96 gives 24 and then 25; 7 is the
            // least.
            const int length = std::max(7, qRound(cell / 4.0)) | 1;
            const int middle = (a.x() + b.x()) / 2;
            // Goes one row past each end of the bar and one column past each side. A length of 25
            // covers rows -12 to 12, so rows -13 and 13 must not be red, and columns -2 and 2 only
            // where the street itself passes at dy = 0.
            for (int dy = -length / 2 - 1; dy <= length / 2 + 1; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const bool bar = std::abs(dx) <= 1 && std::abs(dy) <= length / 2;
                    const bool street = dy == 0;
                    QCOMPARE(image.pixel(middle + dx, a.y() + dy) == LatticeColors::Red,
                             bar || street);
                }
            }
            // The diamond pixel for pixel along a row outside the letter.
            const QPoint w = PixelOf(f, 2, 1);
            // Five rows below the centre the diamond is cut where |dx| + 5 reaches 8: dx from -2
            // to 2 is filled, 3 to either side is the black outline, and 4 is already background.
            for (int dx = -4; dx <= 4; ++dx) {
                const QRgb want = std::abs(dx) + 5 > 8    ? LatticeColors::White
                                  : std::abs(dx) + 5 == 8 ? LatticeColors::Black
                                                          : scene::WaypointColour;
                QCOMPARE(image.pixel(w.x() + dx, w.y() + 5), want);
            }
        } else if (output == u"png" || output == u"svg" || output == u"pdf") {
            const QString file = base + u'.' + output;
            QVERIFY(f.form.ExportPicture(file, 1200));
            if (output == u"png") {
                image = QImage(file);
            } else if (output == u"svg") {
                REQUIRE_TOOL("rsvg-convert");
                QVERIFY(Run(QStringLiteral("rsvg-convert"),
                            {QStringLiteral("-w"), QStringLiteral("1200"), QStringLiteral("-o"),
                             base + QStringLiteral("-svg.png"), file},
                            dir.path()));
                image = QImage(base + QStringLiteral("-svg.png"));
                QFile svg(file);
                QVERIFY(svg.open(QIODevice::ReadOnly));
                QXmlStreamReader xml(&svg);
                // Gathers the content of the text elements, so a letter turned into outlines would
                // be missed here. readElementText moves the reader to the closing tag and raises
                // an error on a nested element, which the check after the loop would report.
                while (!xml.atEnd()) {
                    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
                        words += xml.readElementText() + u' ';
                    }
                }
                QVERIFY(!xml.hasError());
            }
        } else if (output == u"print") {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(base + QStringLiteral(".pdf"));
            QVERIFY(f.form.PrintTo(printer));
        } else {
            // Emptied first, so that text left by an earlier copy cannot pass for this one.
            QGuiApplication::clipboard()->clear();
            ActionNamed(f.form, QStringLiteral("Als &TikZ kopieren"))->trigger();
            const QString tikz = QGuiApplication::clipboard()->text();
            // Each diamond is a closed outline, so two waypoints give two of these endings.
            QCOMPARE(tikz.count(QStringLiteral("--cycle;")), 2);
            REQUIRE_TOOL("pdflatex");
            // The name equals the last part of base for this output, so the steps below find the
            // PDF under base just as they do for the other two.
            QVERIFY(CompileTikZ(dir.path(), QStringLiteral("wege-tikz"), tikz,
                                "\\usepackage[utf8]{inputenc}\n"));
        }
        if (output == u"pdf" || output == u"print" || output == u"tikz") {
            REQUIRE_TOOL("pdftoppm");
            REQUIRE_TOOL("pdftotext");
            QVERIFY(Run(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"),
                         output == u"tikz" ? QStringLiteral("300") : QStringLiteral("200"),
                         QStringLiteral("-png"), base + QStringLiteral(".pdf"), base},
                        dir.path()));
            image = QImage(base + QStringLiteral("-1.png"));
            words = PdfWords(dir.path(), QStringLiteral("wege-") + output);
        }
        QVERIFY(!image.isNull());
        image = image.convertToFormat(QImage::Format_RGB32);
        // Where the grid lies is read from each picture by its markers, so one check serves the
        // window, the square pictures and the pages alike.
        const QStringList wrong =
            StreetsAndWaypoints(image, scene, ByStartAndGoal(image, scene), blocked, 70);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // A screen picture and a PNG hold no text, so there the letters are checked only by their
        // white ink. Elsewhere A and B have to be words of their own; letters within the caption
        // do not count.
        if (output != u"window" && output != u"png") {
            const QStringList said = words.split(QRegularExpression(QStringLiteral("\\s+")));
            QVERIFY2(said.contains(QStringLiteral("A")) && said.contains(QStringLiteral("B")),
                     qPrintable(words));
        }
    }

    void worksheetHasTaskAndAnswer() {
        REQUIRE_TOOL("pdftoppm");
        REQUIRE_TOOL("pdftotext");
        ShownForm f;
        // In the 600-pixel area a cell is 100 pixels, so this is the middle crossing of the 4 × 4
        // grid. It has 321 paths when open, 13 · 13 = 169 of them through (2, 2), which leaves
        // 152.
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300)); // (2, 2): 152 paths
        const QString file = dir.filePath(QStringLiteral("blatt.pdf"));
        QVERIFY(f.form.ExportWorksheet(file));
        QVERIFY(Run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), file,
                     QStringLiteral("blatt")},
                    dir.path()));
        // Exactly two pages: the task and its answer.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("blatt-2.png"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("blatt-3.png"))));
        // Gives the same number as first and last page, so the words of the two pages stay apart.
        // That separation is what lets the test ask that the answer is missing from the task.
        const auto pageText = [&](int page) {
            const QString out = dir.filePath(QStringLiteral("blatt-%1.txt").arg(page));
            Run(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                 QString::number(page), file, out},
                dir.path());
            QFile text(out);
            return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
        };
        const QString task = pageText(1);
        QVERIFY2(task.contains(QStringLiteral("Wie viele Wege führen vom Start zum Ziel?")),
                 qPrintable(task));
        // In the students' words, with a line for name and date and one for the answer.
        QVERIFY2(task.contains(QStringLiteral("schräg nach rechts oben")), qPrintable(task));
        QVERIFY(task.contains(QStringLiteral("Name:")) && task.contains(QStringLiteral("Datum:")));
        QVERIFY(task.contains(QStringLiteral("Anzahl der Wege:")));
        QVERIFY(!task.contains(QStringLiteral("152")));
        // simplified turns line breaks and runs of blanks into single spaces. The phrase is then
        // found even if the page breaks it over two lines, and the split at blanks below gives
        // clean words.
        const QString answer = pageText(2).simplified();
        QVERIFY2(answer.contains(QStringLiteral("Lösung: 152 Wege")), qPrintable(answer));
        // Every count of the grid stands on the answer page.
        const trassola::Lattice &lattice = f.form.LatticeState();
        QStringList words = answer.split(u' ');
        for (int x = 0; x <= 4; ++x) {
            for (int y = 0; y <= 4; ++y) {
                const qint64 paths = lattice.At(x, y).Paths;
                // A crossing that no path reaches, such as the blocked one, has a count of zero
                // and is not looked up. The others have to appear as whole words, so a 13 is not
                // satisfied by a longer number that contains it.
                if (paths != 0) {
                    QVERIFY2(words.contains(QString::number(paths)),
                             qPrintable(QString::number(paths)));
                }
            }
        }
        // The goal's count highlighted.
        const QImage page = QImage(dir.filePath(QStringLiteral("blatt-2.png")))
                                .convertToFormat(QImage::Format_RGB32);
        // The start's yellow cannot be mistaken for this highlight: its blue is 0 against 120
        // here, well beyond the 40 that Centroid allows.
        QVERIFY(Centroid(page, qRgb(255, 230, 120)).has_value());
    }

    // The task's grid as large as the page allows, in square cells: a tall 3 × 9 grid
    // reaches down most of the page, with the answer's line below it.
    void worksheetGridFillsThePage() {
        REQUIRE_TOOL("pdftoppm");
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("3"));
        ShownForm::Type(f.spinY, QStringLiteral("9"));
        const QString file = dir.filePath(QStringLiteral("hoch.pdf"));
        QVERIFY(f.form.ExportWorksheet(file));
        QVERIFY(Run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                     QStringLiteral("-png"), file, QStringLiteral("hoch")},
                    dir.path()));
        const QImage page = QImage(dir.filePath(QStringLiteral("hoch-1.png")))
                                .convertToFormat(QImage::Format_RGB32);
        const auto start = Centroid(page, qRgb(255, 255, 0));
        const auto goal = Centroid(page, qRgb(0, 255, 0));
        QVERIFY(start && goal);
        // Image rows grow downwards and the goal lies above the start, so the subtraction runs
        // from start to goal for the height and the other way round for the width.
        const qreal high = start->y() - goal->y();
        const qreal wide = goal->x() - start->x();
        // Measured between the marker centres, without margins. On a page 585 pixels high the nine
        // cells have to span more than about 321 pixels, some 36 each.
        QVERIFY2(high > 0.55 * page.height(), qPrintable(QString::number(high / page.height())));
        // Nine cells up and three across: the two quotients are the height and the width of one
        // cell, and may differ by less than 2 pixels.
        QVERIFY2(std::abs(high / 9 - wide / 3) < 2, "square cells");
    }

    // At every size in every family and for every kind of number, each number stands at its
    // own crossing (numberseatcheck.h: nearer it than any other, touching it or its marker, no
    // two fields meeting, none covering a crossing), each field holds its text, and the
    // font stays legible: on paper long numbers are shortened; in the window those that do
    // not fit even shortened are left to the figures on hover.
    void numbersNeverOverlap_data() {
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("kind");
        // On paper, the smallest font set: at 25 × 25 the number left of the goal
        // shortened, "5,9 · 10¹⁷" (4.62 em in DejaVu Sans), its field ending before the
        // goal's marker: within a cell of 2200 / 27 = 81.5 units less the marker's radius
        // (31.2), the gap (1.8) and the padding (2 × 1.8), 44.8 units, which the sizes tried
        // from 21 down by tenths reach at 9 pixels.
        QTest::addColumn<int>("minimumPixels");
        // Three kinds of number by three outputs give nine rows. The kind travels as an int, which
        // QtTest can store without registering a type, and is cast back in the test. At ratio 2
        // the font has to have 18 device pixels, the same size to the eye as 9 at ratio 1.
        for (const auto &[name, kind] : {std::pair{"from start", scene::NumberKind::FromStart},
                                         std::pair{"to goal", scene::NumberKind::ToGoal},
                                         std::pair{"through", scene::NumberKind::Through}}) {
            QTest::addRow("A4 answer key, %s", name) << 0 << int(kind) << 9;
            QTest::addRow("window, %s", name) << 1 << int(kind) << 9;
            QTest::addRow("window at ratio 2, %s", name) << 2 << int(kind) << 18;
        }
    }

    void numbersNeverOverlap() {
        QFETCH(int, output);
        QFETCH(int, kind);
        QFETCH(int, minimumPixels);
        // Nothing is painted on this image. It only serves as the device whose metrics the layout
        // and the checks measure text with.
        QImage device(2480, 3508, QImage::Format_RGB32); // A4 at 300 dpi
        QFont base(QStringLiteral("DejaVu Sans"));
        int omitted = 0;
        int firstOmitted = 0;
        int firstShortened = 0;
        for (const trassola::Family family :
             {trassola::Family::Delannoy, trassola::Family::Schroeder, trassola::Family::Grid,
              trassola::Family::Dyck}) {
            // True for Schröder, Gitter and Dyck alike. It is used only to keep the two sizes
            // reported at the end to the Delannoy family.
            const bool schroeder = family != trassola::Family::Delannoy;
            for (int size = 1; size <= 25; ++size) {
                trassola::Lattice lattice;
                lattice.ResetCrossings();
                lattice.SetSize(size, size);
                lattice.family = family;
                lattice.Count();
                lattice.CountToGoal();
                scene::Scene scene = scene::Build(lattice);
                scene::AddNumbers(lattice, scene, static_cast<scene::NumberKind>(kind));
                const render::PainterStyle style =
                    output == 0   ? render::AreaStyle(scene, QRectF(0, 0, 2200, 2200))
                    : output == 1 ? render::RasterStyle(scene, QSize(600, 600))
                                  : render::DeviceStyle(scene, QSize(600, 600), 2.0);
                // The raised minimum goes into a copy that only the layout gets; the seats are
                // checked against the plain style. The font may still come out smaller than 21
                // pixels where the numbers would not fit, so the row asks for 9.
                render::PainterStyle paper = style;
                paper.minimumNumberPixels = 21;
                const render::NumberLayout layout =
                    render::LayOutNumbers(scene, output == 0 ? paper : style, base, &device);
                QVERIFY2(layout.font.pixelSize() >= minimumPixels,
                         qPrintable(QString::number(layout.font.pixelSize())));
                // On paper no number may be dropped, as a reader cannot hover over it; long ones
                // have to be shortened instead. In the window the missing ones are only added up.
                if (output == 0) {
                    QCOMPARE(layout.entries.size(), scene.numbers.size());
                }
                omitted += int(scene.numbers.size() - layout.entries.size());
                // Zero stands for not yet found, which works because the sizes start at 1. The
                // first size that leaves a number out is then kept.
                if (!schroeder && !firstOmitted && layout.entries.size() < scene.numbers.size()) {
                    firstOmitted = size;
                }
                if (!schroeder && !firstShortened &&
                    std::any_of(layout.entries.begin(), layout.entries.end(), [](const auto &e) {
                        return e.text.contains(QStringLiteral(" · 10"));
                    })) {
                    firstShortened = size;
                }
                const QFontMetricsF metrics(layout.font, &device);
                for (const auto &a : layout.entries) {
                    // Emphasised numbers are set in bold, which is usually wider, so each text is
                    // measured in the weight it is drawn with. Half a pixel is allowed for
                    // rounding.
                    QFont font = layout.font;
                    font.setBold(a.emphasized);
                    QVERIFY2(QFontMetricsF(font, &device).horizontalAdvance(a.text) <=
                                 a.box.width() + 0.5,
                             qPrintable(a.text));
                }
                // The side of the drawing area in the layout's own units: at ratio 2 the 600-pixel
                // window has 1200 device pixels.
                const qreal side = output == 0 ? 2200 : output == 1 ? 600 : 1200;
                const QString wrong =
                    numberseats::Check(scene, style, layout, QRectF(0, 0, side, side));
                QVERIFY2(
                    wrong.isEmpty(),
                    qPrintable(QStringLiteral("%1 × %1, family %2: ").arg(size).arg(int(family)) +
                               wrong));
            }
        }
        // For information only, no check depends on it. A size of 0 means that it did not happen
        // up to 25 × 25.
        qInfo("Delannoy: shortened from %d x %d, left out from %d x %d; %d left out in all",
              firstShortened, firstShortened, firstOmitted, firstOmitted, omitted);
    }

    // Numbers beside waypoints: a staircase of waypoints (1, 0), (2, 1), … through the grid,
    // every neighbour's number beside one. Each number stands at its own crossing
    // (numberseatcheck.h), the one at a waypoint on its diamond's side, never under it; and in
    // the window's raster no pixel of the diamonds falls on a field but where a marker on
    // that crossing would cover it too.
    void numbersStandClearOfWaypoints_data() {
        QTest::addColumn<int>("output");
        QTest::newRow("A4 answer key") << 0;
        QTest::newRow("window") << 1;
        QTest::newRow("window at ratio 2") << 2;
    }

    void numbersStandClearOfWaypoints() {
        QFETCH(int, output);
        QImage device(2480, 3508, QImage::Format_RGB32);
        int atWaypoints = 0;
        for (const trassola::Family family : {trassola::Family::Delannoy, trassola::Family::Dyck}) {
            for (const int size : {2, 4, 7, 12, 25}) {
                trassola::Lattice lattice;
                lattice.ResetCrossings();
                lattice.SetSize(size, size);
                lattice.family = family;
                // Sets size - 1 waypoints from (1, 0) up to (size - 1, size - 2); size 2 gets just
                // (1, 0). All lie below the diagonal and each can be reached from the one before,
                // so Dyck paths can visit them too.
                for (int k = 0; k + 1 < size; ++k) {
                    lattice.ToggleWaypoint(k + 1, k);
                }
                lattice.Count();
                lattice.CountToGoal();
                scene::Scene scene = scene::Build(lattice);
                scene::AddNumbers(lattice, scene, scene::NumberKind::FromStart);
                const QString where =
                    QStringLiteral("%1 × %1, family %2: ").arg(size).arg(int(family));
                QVERIFY2(scene.waypoints.size() == std::size_t(size - 1), qPrintable(where));
                const render::PainterStyle style =
                    output == 0   ? render::AreaStyle(scene, QRectF(0, 0, 2200, 2200))
                    : output == 1 ? render::RasterStyle(scene, QSize(600, 600))
                                  : render::DeviceStyle(scene, QSize(600, 600), 2.0);
                const render::NumberLayout layout = render::LayOutNumbers(
                    scene, style, QFont(QStringLiteral("DejaVu Sans")), &device);
                if (output == 0) {
                    QCOMPARE(layout.entries.size(), scene.numbers.size());
                }
                const qreal side = output == 2 ? 1200 : output == 0 ? 2200 : 600;
                const QString wrong =
                    numberseats::Check(scene, style, layout, QRectF(0, 0, side, side));
                QVERIFY2(wrong.isEmpty(), qPrintable(where + wrong));
                for (const auto &e : layout.entries) {
                    // Adds one for each number whose crossing is a waypoint. The sum over all
                    // grids is tested at the end.
                    atWaypoints += std::any_of(scene.waypoints.begin(), scene.waypoints.end(),
                                               [&e](const auto &w) { return w.at == e.at; });
                }
                // The pixel check below needs the window's raster, whose coordinates match the
                // layout only for the 600-pixel style. The other two outputs end with the seat
                // check.
                if (output != 1) {
                    continue;
                }
                QImage image(600, 600, QImage::Format_RGB32);
                // A new QImage holds undefined pixels, and a stray one in the waypoints' colour
                // would count as part of a diamond.
                image.fill(LatticeColors::White);
                render::Raster(scene, image);
                for (const auto &e : layout.entries) {
                    const QRectF field = layout.Field(e);
                    // Goes over the whole pixels around the field, whose edges may fall between
                    // pixels, and keeps those whose centre is inside. The raster is compared with
                    // the exact colour, as no tolerance is needed for pixels the window sets
                    // itself.
                    for (int y = int(field.top()); y <= int(field.bottom()); ++y) {
                        for (int x = int(field.left()); x <= int(field.right()); ++x) {
                            if (!field.contains(QPointF(x + 0.5, y + 0.5)) ||
                                image.pixel(x, y) != scene::WaypointColour) {
                                continue;
                            }
                            // Within the 17-pixel circle of a waypoint's crossing, not its own.
                            const bool underAMarker = std::any_of(
                                scene.waypoints.begin(), scene.waypoints.end(), [&](const auto &w) {
                                    // position gives the crossing's pixel, so half a pixel is
                                    // added to compare centre with centre; 8.5 is half of 17. The
                                    // number's own waypoint is left out, so a number lying on its
                                    // own diamond fails even within that circle.
                                    const QPointF c = style.position(w.at.x, w.at.y);
                                    return !(w.at == e.at) &&
                                           QLineF(c + QPointF(0.5, 0.5), QPointF(x + 0.5, y + 0.5))
                                                   .length() <= 8.5;
                                });
                            QVERIFY2(
                                underAMarker,
                                qPrintable(where + QStringLiteral("the diamond on the number of "
                                                                  "(%1, %2) at pixel (%3, %4)")
                                                       .arg(e.at.x)
                                                       .arg(e.at.y)
                                                       .arg(x)
                                                       .arg(y)));
                        }
                    }
                }
            }
        }
        // The staircases have 1 + 3 + 6 + 11 + 24 = 45 waypoints per family, 90 in all. The window
        // may leave some numbers out, so the limit is low, but it shows that the checks above met
        // numbers at waypoints.
        QVERIFY(atWaypoints > 20); // numbers stand at waypoints, not only beside them
    }

    // Drucken and Druckvorschau paint through PrintTo: one page with the picture and its
    // caption, read back by poppler; a printer that refuses the page is reported.
    void printingPutsThePictureOnAPage() {
        ShownForm f;
        // Blocks a crossing so that the page has something red to find beside the yellow start and
        // the green goal.
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 2));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("gedruckt.pdf")));
        QVERIFY(f.form.PrintTo(printer));
        REQUIRE_TOOL("pdftoppm");
        REQUIRE_TOOL("pdftotext");
        QVERIFY(Run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                     QStringLiteral("gedruckt.pdf"), QStringLiteral("gedruckt")},
                    dir.path()));
        const QImage page = QImage(dir.filePath(QStringLiteral("gedruckt-1.png")))
                                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("gedruckt-2.png"))));
        // Stops at the first pixel that satisfies the condition. The limits are wide because at 40
        // dpi the markers are small and their edges mix with the background; one pixel from the
        // inside of a marker is enough.
        const auto has = [&page](auto wanted) {
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    if (wanted(page.pixel(x, y))) {
                        return true;
                    }
                }
            }
            return false;
        };
        QVERIFY(has([](QRgb p) { return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) < 40; }));
        QVERIFY(has([](QRgb p) { return qRed(p) < 40 && qGreen(p) > 230 && qBlue(p) < 40; }));
        QVERIFY(has([](QRgb p) { return qRed(p) > 230 && qGreen(p) < 40 && qBlue(p) < 40; }));
        QVERIFY(Run(QStringLiteral("pdftotext"),
                    {QStringLiteral("gedruckt.pdf"), QStringLiteral("gedruckt.txt")}, dir.path()));
        QFile text(dir.filePath(QStringLiteral("gedruckt.txt")));
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(
            QString::fromUtf8(text.readAll())
                .contains(QStringLiteral("Delannoy-Wege, 4 × 4: %1 Wege").arg(f.count->text())));
        // The folder does not exist, so the PDF cannot be created and painting cannot begin.
        // PrintTo has to answer false rather than act as if the page had been printed.
        QPrinter refusing(QPrinter::HighResolution);
        refusing.setOutputFormat(QPrinter::PdfFormat);
        refusing.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
        QVERIFY(!f.form.PrintTo(refusing));
    }

    // Through the window: the extension picks the format, a failed write says why.
    void theWindowExportsAndReportsFailures() {
        ShownForm f;
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
        // The upper-case ending checks that the format is chosen without regard to case.
        for (const char *name : {"a.png", "b.SVG", "c.pdf"}) {
            QVERIFY(f.form.ExportPicture(dir.filePath(QLatin1String(name)), 600));
        }
        QCOMPARE(QImage(dir.filePath(QStringLiteral("a.png"))).size(), QSize(600, 600));
        QVERIFY(QFile(dir.filePath(QStringLiteral("b.SVG"))).size() > 1000);
        // A folder that bears the file's name makes the write fail, whatever rights the user
        // running the test has.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
        QString said;
        // Arranged before the export, because the message box comes up while ExportPicture is
        // still running and would otherwise wait for a click. The same holds for the second call,
        // which reuses said for the new message.
        AnswerNextMessageBox(QStringLiteral("OK"), &said);
        QVERIFY(!f.form.ExportPicture(dir.filePath(QStringLiteral("folder.png")), 600));
        QVERIFY2(said.contains(QStringLiteral("folder.png")), qPrintable(said));
        AnswerNextMessageBox(QStringLiteral("OK"), &said);
        // An ending that names no known format is refused too, and the message has to tell the
        // user at least one that works.
        QVERIFY(!f.form.ExportPicture(dir.filePath(QStringLiteral("bild.gif")), 600));
        QVERIFY2(said.contains(QStringLiteral(".png")), qPrintable(said));
        // TikZ to the clipboard names the grid.
        QGuiApplication::clipboard()->clear();
        // Finds the action by its full text, including the & of its shortcut key. If no action
        // matches, nothing is triggered, the clipboard stays empty and the check below fails.
        for (QAction *action : f.form.findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("Als &TikZ kopieren")) {
                action->trigger();
            }
        }
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(
            QStringLiteral("% Trassola: Delannoy-Wege, 4 × 4: 152 Wege")));
    }
};

// Supplies main with the application object that the windows in these tests need. The class is
// defined in a .cpp file, so the moc output for its Q_OBJECT is included right after it.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
