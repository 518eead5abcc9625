// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching views' rings (Step by step: the crossing being filled in orange, its summands
// in blue) are drawn around the numbers they mark, never over a number: no pixel of a ring
// falls on a number's field, in the window's raster picture, the QPainter outputs (an
// export, the presentation) and TikZ, at every size from 1 to 25 in all four families; and
// a ringed crossing's own field stands clear of its ring, so that the ring shows whole
// around it. The ring's pixels are read back as those that change with the ring's colour.

#include "exporter.h"
#include "lattice.h"
#include "numberlayout.h"
#include "numberseatcheck.h"
#include "numberseats.h"
#include "painterrenderer.h"
#include "presentationview.h"
#include "rasterrenderer.h"
#include "teaching.h"
#include "viewscene.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace trassola;
namespace scene = trassola::scene;
namespace render = trassola::render;

Q_DECLARE_METATYPE(trassola::Family)

namespace {

constexpr Rgb RingA = 0xffff00ff;
constexpr Rgb RingB = 0xff00c000;

// The steps shown: the start, the first of the bottom row, the first crossing inside the
// grid, one in its middle and the goal.
std::vector<std::size_t> ShownSteps(const std::vector<CountStep> &steps, int size) {
    std::vector<std::size_t> shown{0, std::min<std::size_t>(1, steps.size() - 1)};
    for (const CrossingIndex at : {CrossingIndex{1, 1}, CrossingIndex{(size + 1) / 2, size / 2}}) {
        const auto found = std::find_if(steps.begin(), steps.end(),
                                        [at](const CountStep &s) { return s.at == at; });
        if (found != steps.end()) {
            shown.push_back(static_cast<std::size_t>(found - steps.begin()));
        }
    }
    shown.push_back(steps.size() - 1);
    return shown;
}

// The open size × size grid of the family, counted.
Lattice OpenGrid(int size, Family family) {
    Lattice lattice;
    lattice.ResetCrossings();
    lattice.SetSize(size, size);
    lattice.family = family;
    lattice.Count();
    return lattice;
}

// The step view of an open size × size grid at steps[index], its rings in one colour.
scene::Scene StepScene(const Lattice &lattice, const std::vector<CountStep> &steps,
                       std::size_t index, Rgb ring) {
    scene::Scene s = scene::ViewOf(lattice, {}, {}, {}, {}, scene::StepShown{steps, index});
    for (scene::Highlight &h : s.highlights) {
        h.colour = ring;
    }
    return s;
}

// Empty when no pixel that differs between a and b (a ring's) lies wholly inside a field,
// and every ringed crossing's own field stands at least the ring's reach from it.
QString Check(const scene::Scene &scene, const render::PainterStyle &style,
              const render::NumberLayout &layout, const QImage &a, const QImage &b) {
    const render::NumberSeats seats = render::SeatsOf(scene, style);
    for (const render::NumberLayout::Entry &entry : layout.entries) {
        const QRectF field = layout.Field(entry);
        const QRect pixels = field.toAlignedRect() & a.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (field.contains(QRectF(x, y, 1, 1)) && a.pixel(x, y) != b.pixel(x, y)) {
                    return QStringLiteral("a ring at (%1, %2) over the field of (%3, %4)")
                        .arg(x)
                        .arg(y)
                        .arg(entry.at.x)
                        .arg(entry.at.y);
                }
            }
        }
        const bool ringed =
            std::any_of(scene.highlights.begin(), scene.highlights.end(),
                        [&](const scene::Highlight &h) { return h.at == entry.at; });
        const QPointF at = style.position(entry.at.x, entry.at.y);
        // A total that does not fit at its crossing stands in the margin band beside its
        // corner, kept inside the margin at the cost of the ring's edge where cells are
        // small (its field covers the ring there).
        const bool start = entry.at == CrossingIndex{0, 0};
        const bool goal = entry.at == CrossingIndex{scene.sizeX, scene.sizeY};
        const QPointF seated =
            at +
            seats.InkCorner(start ? render::NumberSeat::BelowStart : render::NumberSeat::AboveGoal,
                            entry.box.width(), entry.box.height(), false, true);
        const bool banded = entry.emphasized && (start || goal) &&
                            (entry.box.topLeft() - seated).manhattanLength() > 0.01;
        if (ringed && !banded && numberseats::DistanceToRect(at, field) < seats.ring - 0.01) {
            return QStringLiteral("the field of (%1, %2) %3 from its crossing, inside its ring")
                .arg(entry.at.x)
                .arg(entry.at.y)
                .arg(numberseats::DistanceToRect(at, field));
        }
    }
    // The rings show at all.
    return a == b ? QStringLiteral("no ring drawn") : QString();
}

// An output: draws a scene into an image and lays out its numbers as it does.
struct Output {
    const char *name;
    QSize size;
    std::function<render::PainterStyle(const scene::Scene &)> style;
    bool raster;
};

bool Run(const QString &program, const QStringList &arguments, const QString &folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

class TestRings : public QObject {
    Q_OBJECT

private slots:
    void neverOverANumber_data() {
        QTest::addColumn<Family>("family");
        QTest::newRow("Delannoy") << Family::Delannoy;
        QTest::newRow("Schröder") << Family::Schroeder;
        QTest::newRow("lattice paths") << Family::Grid;
        QTest::newRow("Dyck") << Family::Dyck;
    }
    void neverOverANumber() {
        QFETCH(Family, family);
        trassola::ui::PresentationView presentation;
        presentation.resize(1920, 1080);
        const std::vector<Output> outputs{
            {"window", QSize(600, 600),
             [](const scene::Scene &s) { return render::RasterStyle(s, QSize(600, 600)); }, true},
            {"export", QSize(1200, 1200),
             [](const scene::Scene &s) { return render::AreaStyle(s, QRectF(0, 0, 1200, 1200)); },
             false},
            {"presentation", QSize(1920, 1080),
             [&presentation](const scene::Scene &s) {
                 presentation.SetScene(s, QString());
                 return presentation.Style();
             },
             false},
        };
        for (int size = 1; size <= MaxSize; ++size) {
            const Lattice lattice = OpenGrid(size, family);
            const std::vector<CountStep> steps = CountingSteps(lattice);
            for (const std::size_t index : ShownSteps(steps, size)) {
                const scene::Scene a = StepScene(lattice, steps, index, RingA);
                const scene::Scene b = StepScene(lattice, steps, index, RingB);
                for (const Output &output : outputs) {
                    const render::PainterStyle style = output.style(a);
                    const auto draw = [&](const scene::Scene &s) {
                        QImage image(output.size, QImage::Format_RGB32);
                        image.fill(Qt::white);
                        if (output.raster) {
                            render::Raster(s, image);
                        } else {
                            QPainter painter(&image);
                            render::Paint(s, painter, style);
                        }
                        return image;
                    };
                    QImage probe(output.size, QImage::Format_RGB32);
                    QFont font;
                    {
                        QPainter painter(&probe);
                        font = painter.font();
                    }
                    const render::NumberLayout layout =
                        render::LayOutNumbers(a, style, font, &probe);
                    const QString wrong = Check(a, style, layout, draw(a), draw(b));
                    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1, %2 × %2, step at "
                                                                        "(%3, %4): %5")
                                                             .arg(QLatin1String(output.name))
                                                             .arg(size)
                                                             .arg(steps[index].at.x)
                                                             .arg(steps[index].at.y)
                                                             .arg(wrong)));
                }
            }
        }
    }

    // TikZ, compiled and rendered: the rings' pixels (those that change with their colour)
    // never fall where the fields are, read from a third picture without the rings and with
    // the fields in a colour of their own. One page for each size and family, at a step
    // inside the grid.
    void neverOverANumberInTikZ() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdflatex")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
            QSKIP("pdflatex or pdftoppm is not installed");
        }
        QTemporaryDir dir;
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("TRASSOLA_KEEP_EXPORTS"));
        qInfo("pictures in %s", qPrintable(dir.path()));
        QStringList pictures[3];
        // Sizes from the smallest to the largest cells (pdflatex takes a second for a
        // 25 × 25 picture).
        for (const Family family :
             {Family::Delannoy, Family::Schroeder, Family::Grid, Family::Dyck}) {
            for (const int size : {1, 2, 3, 5, 8, 13, 25}) {
                const Lattice lattice = OpenGrid(size, family);
                const std::vector<CountStep> steps = CountingSteps(lattice);
                const std::vector<std::size_t> shown = ShownSteps(steps, size);
                const std::size_t index = shown[3 % shown.size()];
                // Every variant in one frame a little beyond the grid (a cell at most, 1.4 cm
                // at least), where the pictures lie on their pages whatever they draw.
                const auto framed = [size](QString tikz) {
                    static const QRegularExpression begin(
                        QStringLiteral(R"((\\begin\{tikzpicture\}[^\n]*\n))"));
                    const double margin = std::min(1.0, 0.12 * size);
                    return tikz.replace(begin, QStringLiteral("\\1\\useasboundingbox (%1,%1) "
                                                              "rectangle (%2,%2);\n")
                                                   .arg(-margin)
                                                   .arg(size + margin));
                };
                const QString a = framed(
                    render::exporter::TikZ(StepScene(lattice, steps, index, RingA), QString()));
                const QString b = framed(
                    render::exporter::TikZ(StepScene(lattice, steps, index, RingB), QString()));
                QVERIFY(a.contains(QStringLiteral("useasboundingbox")));
                // The fields' white (also the yellow of the emphasized) in a colour of their
                // own, and no ring.
                QString fields = a;
                static const QRegularExpression fills(
                    QStringLiteral(R"(\{RGB\}\{255,(255,255|230,120)\})"));
                fields.replace(fills, QStringLiteral("{RGB}{0,255,255}"));
                static const QRegularExpression rings(QStringLiteral(
                    R"(\\draw\[[^\]]*line width=1\.2pt\] \([^)]*\) circle[^\n]*\n)"));
                fields.remove(rings);
                QVERIFY(fields.count(QStringLiteral("circle")) < a.count(QStringLiteral("circle")));
                pictures[0] << a;
                pictures[1] << b;
                pictures[2] << fields;
            }
        }
        std::vector<std::vector<QImage>> pages(3);
        for (int v = 0; v < 3; ++v) {
            const QString name = QStringLiteral("rings%1").arg(v);
            QFile tex(QDir(dir.path()).filePath(name + QStringLiteral(".tex")));
            QVERIFY(tex.open(QIODevice::WriteOnly));
            tex.write("\\documentclass{article}\n\\usepackage{tikz}\n\\pagestyle{empty}\n"
                      "\\begin{document}\n");
            tex.write(pictures[v].join(QStringLiteral("\n\\newpage\n")).toUtf8());
            tex.write("\\end{document}\n");
            tex.close();
            QVERIFY(Run(QStringLiteral("pdflatex"),
                        {QStringLiteral("-interaction=nonstopmode"),
                         QStringLiteral("-halt-on-error"), name + QStringLiteral(".tex")},
                        dir.path()));
            QVERIFY(Run(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                         name + QStringLiteral(".pdf"), name},
                        dir.path()));
            const QStringList files =
                QDir(dir.path())
                    .entryList({name + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
            QCOMPARE(files.size(), pictures[v].size());
            for (const QString &file : files) {
                pages[static_cast<std::size_t>(v)].push_back(
                    QImage(QDir(dir.path()).filePath(file)).convertToFormat(QImage::Format_RGB32));
            }
        }
        for (std::size_t page = 0; page < pages[0].size(); ++page) {
            const QImage &a = pages[0][page];
            const QImage &b = pages[1][page];
            const QImage &fields = pages[2][page];
            QVERIFY(a.size() == b.size() && a.size() == fields.size());
            int ringPixels = 0;
            // A ring's pixel changes clearly with its colour; where a field covers a pixel the
            // ring's smoothed edge touches, the two differ by a shade.
            const auto ring = [](QRgb p, QRgb q) {
                return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))}) > 24;
            };
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    if (!ring(a.pixel(x, y), b.pixel(x, y))) {
                        continue;
                    }
                    ++ringPixels;
                    QVERIFY2(fields.pixel(x, y) != qRgb(0, 255, 255),
                             qPrintable(QStringLiteral("page %1: a ring at (%2, %3) over a field")
                                            .arg(page + 1)
                                            .arg(x)
                                            .arg(y)));
                }
            }
            QVERIFY2(ringPixels > 0, qPrintable(QString::number(page + 1)));
        }
    }
};

QTEST_MAIN(TestRings)
#include "tst_rings.moc"
