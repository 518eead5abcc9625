// SPDX-License-Identifier: GPL-3.0-or-later
// The markers' signs (Ansicht → Zeichen in den Markierungen): start, goal, blocked and
// open crossings stay apart for eyes without red-green vision and on greyscale copies,
// read back from the window, the presentation, an exported PNG, the printed page and the
// worksheet; paper always carries the signs; without them the window is as before.
//
// The eyes are simulated on the pixels: deuteranopia and protanopia by the matrices of
// Machado, Oliveira and Fernandes (2009, "A physiologically-based model for simulation of
// color vision deficiency", severity 1.0) on linearised sRGB, greyscale by Rec. 709 luma.

#include "exporter.h"
#include "formfixture.h"
#include "layers.h"
#include "presentationview.h"
#include "readback.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace {

enum class Vision { Normal, Deuteranopia, Protanopia, Greyscale };

const char *NameOf(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "normal";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Greyscale:
        return "greyscale";
    }
    return "";
}

struct Lab {
    double l;
    double a;
    double b;
};

using Linear = std::array<double, 3>;

double Linearised(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// CIELAB under D65 of a linear sRGB colour.
Lab ToLab(const Linear &rgb) {
    static constexpr std::array<std::array<double, 3>, 3> ToXyz{
        {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
    std::array<double, 3> xyz{};
    std::array<double, 3> white{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            xyz[i] += ToXyz[i][k] * rgb[k];
            white[i] += ToXyz[i][k];
        }
    }
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    const double fx = f(xyz[0] / white[0]);
    const double fy = f(xyz[1] / white[1]);
    const double fz = f(xyz[2] / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// How a pixel looks to the eye simulated.
Lab Seen(QRgb pixel, Vision vision) {
    const double r = qRed(pixel) / 255.0;
    const double g = qGreen(pixel) / 255.0;
    const double b = qBlue(pixel) / 255.0;
    if (vision == Vision::Greyscale) {
        const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const double grey = Linearised(luma);
        return ToLab({grey, grey, grey});
    }
    const Linear linear{Linearised(r), Linearised(g), Linearised(b)};
    if (vision == Vision::Normal) {
        return ToLab(linear);
    }
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                                          {0.280085, 0.672501, 0.047413},
                                          {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix Protanopia{{{0.152286, 1.052583, -0.204868},
                                        {0.114503, 0.786281, 0.099216},
                                        {-0.003882, -0.048116, 1.051998}}};
    const Matrix &m = vision == Vision::Deuteranopia ? Deuteranopia : Protanopia;
    Linear seen{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            seen[i] += m[i][k] * linear[k];
        }
        seen[i] = std::clamp(seen[i], 0.0, 1.0);
    }
    return ToLab(seen);
}

double DeltaE(const Lab &p, const Lab &q) {
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// Colours clearly apart, in CIE76 ΔE*ab: a marker 17 pixels across is to be named on its
// own at a glance, not matched side by side (where about 2.3 is just noticeable). The
// plain discs' yellow start and green goal come to 20 under deuteranopia and in
// greyscale, 8 under protanopia; red and green to 28 under deuteranopia.
constexpr double Clearly = 30;

// A marker (or an open crossing) as an eye sees it: the colour filling most of it, and
// its ink, the pixels clearly of another colour, as offsets from the centre.
struct Look {
    Lab fill;
    std::set<std::pair<int, int>> ink;
    int sampled = 0;
};

// The pixels whose centres lie within radius of centre (image coordinates, a pixel's
// centre at + 0.5).
Look LookAt(const QImage &image, QPointF centre, double radius, Vision vision) {
    std::map<QRgb, int> counts;
    std::vector<std::pair<QPoint, QRgb>> pixels;
    for (int y = int(centre.y() - radius) - 1; y <= int(centre.y() + radius) + 1; ++y) {
        for (int x = int(centre.x() - radius) - 1; x <= int(centre.x() + radius) + 1; ++x) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            if (std::hypot(d.x(), d.y()) <= radius && image.valid(x, y)) {
                const QRgb p = image.pixel(x, y);
                ++counts[p];
                pixels.emplace_back(QPoint(qRound(d.x() - 0.5), qRound(d.y() - 0.5)), p);
            }
        }
    }
    QRgb mode = 0;
    int most = 0;
    for (const auto &[colour, n] : counts) {
        if (n > most) {
            mode = colour;
            most = n;
        }
    }
    Look look{Seen(mode, vision), {}, int(pixels.size())};
    for (const auto &[offset, p] : pixels) {
        if (DeltaE(Seen(p, vision), look.fill) >= Clearly) {
            look.ink.insert({offset.x(), offset.y()});
        }
    }
    return look;
}

// Shapes apart: a third of the ink of the two together lies in one and not the other. Two
// plain discs (no ink) are alike.
bool ShapesDiffer(const Look &p, const Look &q) {
    std::size_t both = 0;
    for (const auto &offset : p.ink) {
        both += q.ink.count(offset);
    }
    const std::size_t either = p.ink.size() + q.ink.size() - both;
    return either > 0 && 3 * (either - both) >= either;
}

// The pairs of looks an eye cannot tell apart, neither by colour nor by shape.
QStringList Confused(const std::map<QString, Look> &looks) {
    QStringList confused;
    for (auto p = looks.begin(); p != looks.end(); ++p) {
        for (auto q = std::next(p); q != looks.end(); ++q) {
            if (DeltaE(p->second.fill, q->second.fill) < Clearly &&
                !ShapesDiffer(p->second, q->second)) {
                confused << p->first + u'–' + q->first;
            }
        }
    }
    return confused;
}

QAction *SignsAction(TForm1 &form) {
    return form.findChild<QAction *>(QStringLiteral("signsAction"));
}

// The test grid: 4 × 4 Delannoy with (2, 2) blocked; (3, 1) stays open.
constexpr trassola::CrossingIndex Blocked{2, 2};
constexpr trassola::CrossingIndex Open{3, 1};

bool BlockTheTestCrossing(ShownForm &f) {
    QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, Blocked));
    return !f.form.LatticeState().At(Blocked.x, Blocked.y).Open;
}

// Start, goal, blocked and open crossing of a 4 × 4 picture, centre by centre.
std::map<QString, Look> LooksOf(const QImage &image,
                                const std::function<QPointF(trassola::CrossingIndex)> &centre,
                                double radius, Vision vision) {
    return {{QStringLiteral("start"), LookAt(image, centre({0, 0}), radius, vision)},
            {QStringLiteral("goal"), LookAt(image, centre({4, 4}), radius, vision)},
            {QStringLiteral("blocked"), LookAt(image, centre(Blocked), radius, vision)},
            {QStringLiteral("open"), LookAt(image, centre(Open), radius, vision)}};
}

// What is wrong with the looks of a picture: with the signs, the pairs the eye confuses
// and the markers with ink on under an eighth of their pixels; without them, start and
// goal told apart (the plain discs' fault, which the eye must find). Empty when nothing is.
QString Faults(const std::map<QString, Look> &looks, bool signs) {
    const QStringList confused = Confused(looks);
    if (!signs) {
        return confused.contains(QStringLiteral("goal–start"))
                   ? QString()
                   : QStringLiteral("plain discs told apart: ") + confused.join(u' ');
    }
    QStringList faults;
    if (!confused.isEmpty()) {
        faults << QStringLiteral("confused: ") + confused.join(u' ');
    }
    for (const char *marker : {"start", "goal", "blocked"}) {
        const Look &look = looks.at(QLatin1String(marker));
        if (look.ink.size() * 8 < std::size_t(look.sampled)) {
            faults << QStringLiteral("%1: ink on %2 of %3 pixels")
                          .arg(QLatin1String(marker))
                          .arg(look.ink.size())
                          .arg(look.sampled);
        }
    }
    return faults.join(QStringLiteral("; "));
}

// The mean position of the pixels near colour, and the farthest of them from it: a
// marker's centre and the radius of its fill, in a page rendered by another program.
std::pair<QPointF, double> DiscOf(const QImage &image, QRgb colour) {
    const auto near = [colour](QRgb p) {
        return std::abs(qRed(p) - qRed(colour)) <= 40 &&
               std::abs(qGreen(p) - qGreen(colour)) <= 40 &&
               std::abs(qBlue(p) - qBlue(colour)) <= 40;
    };
    QPointF sum;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixel(x, y))) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++n;
            }
        }
    }
    if (n == 0) {
        return {};
    }
    const QPointF centre = sum / n;
    double radius = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixel(x, y))) {
                const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
                radius = std::max(radius, std::hypot(d.x(), d.y()));
            }
        }
    }
    return {centre, radius};
}

} // namespace

class TestMarkers : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // In the window (17-pixel markers) and an exported PNG, under each simulated eye: with
    // the signs every pair of start, goal, blocked and open crossing differs by colour or
    // by shape, and every marker holds ink. The plain discs (the default) leave start and
    // goal alike to all three eyes: the oracle tells the difference.
    void markersStayApart_data() {
        QTest::addColumn<bool>("png");
        QTest::addColumn<int>("vision");
        QTest::addColumn<bool>("signs");
        for (const bool png : {false, true}) {
            for (const Vision vision :
                 {Vision::Deuteranopia, Vision::Protanopia, Vision::Greyscale}) {
                for (const bool signs : {true, false}) {
                    QTest::addRow("%s, %s, %s", png ? "PNG" : "window", NameOf(vision),
                                  signs ? "signs" : "plain discs")
                        << png << int(vision) << signs;
                }
            }
        }
    }
    void markersStayApart() {
        QFETCH(bool, png);
        QFETCH(int, vision);
        QFETCH(bool, signs);
        ShownForm f;
        QVERIFY(BlockTheTestCrossing(f));
        QVERIFY(!SignsAction(f.form)->isChecked());
        if (signs) {
            SignsAction(f.form)->trigger();
        }
        QImage image;
        std::function<QPointF(trassola::CrossingIndex)> centre;
        double radius = 0;
        if (png) {
            // 1200 pixels: cells of 200, markers of radius 17 with an outline 2 wide.
            const QString file = dir.filePath(QStringLiteral("markers.png"));
            QVERIFY(f.form.ExportPicture(file, 1200));
            image = QImage(file).convertToFormat(QImage::Format_RGB32);
            centre = [](trassola::CrossingIndex c) {
                return QPointF((c.x + 1) * 200, 1200 - (c.y + 1) * 200);
            };
            radius = 13;
        } else {
            // The disc covers the pixels up to 8 from its centre pixel, the outer ring the
            // outline.
            image = Shown(f.area);
            centre = [&f](trassola::CrossingIndex c) {
                return QPointF(PixelOf(f, c)) + QPointF(0.5, 0.5);
            };
            radius = 6.5;
        }
        const QString faults =
            Faults(LooksOf(image, centre, radius, static_cast<Vision>(vision)), signs);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // The signs stay inside their markers' outlines, at the window's 17 pixels on any grid
    // and in PNGs down to the smallest markers that take a sign (radius 4); smaller ones
    // stay plain. Turning the signs off again gives the window back pixel for pixel.
    void signsStayInsideTheirMarkers_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("pngSide"); // 0: the window
        QTest::addColumn<bool>("drawn");
        QTest::newRow("window 4 x 4") << 4 << 0 << true;
        QTest::newRow("window 25 x 25") << 25 << 0 << true;
        QTest::newRow("PNG 25 x 25 at 1200") << 25 << 1200 << true;
        // Cells of 300 / 27 pixels, markers of radius 4.25: the smallest with signs.
        QTest::newRow("PNG 25 x 25 at 300") << 25 << 300 << true;
        // Radius 3.5: plain.
        QTest::newRow("PNG 25 x 25 at 250") << 25 << 250 << false;
    }
    void signsStayInsideTheirMarkers() {
        QFETCH(int, size);
        QFETCH(int, pngSide);
        QFETCH(bool, drawn);
        ShownForm f;
        ShownForm::Type(f.spinX, QString::number(size));
        ShownForm::Type(f.spinY, QString::number(size));
        for (int i = 1; i < size; i += 3) {
            QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, i, size - i));
        }
        const auto picture = [&]() {
            if (pngSide == 0) {
                return Shown(f.area);
            }
            const QString file = dir.filePath(QStringLiteral("inside.png"));
            return f.form.ExportPicture(file, pngSide)
                       ? QImage(file).convertToFormat(QImage::Format_RGB32)
                       : QImage();
        };
        const QImage plain = picture();
        SignsAction(f.form)->trigger();
        const QImage signed_ = picture();
        SignsAction(f.form)->trigger();
        QCOMPARE(picture(), plain);
        QCOMPARE(signed_.size(), plain.size());
        // Each marker's centre and the radius inside its outline.
        std::vector<QPointF> centres;
        double inside = 0;
        const scene::Scene scene = f.form.ExportScene();
        for (const scene::Marker &m : scene.markers) {
            if (pngSide == 0) {
                centres.push_back(QPointF(PixelOf(f, m.at)) + QPointF(0.5, 0.5));
                inside = 7.5;
            } else {
                const render::PainterStyle style =
                    render::AreaStyle(scene, QRectF(0, 0, pngSide, pngSide));
                centres.push_back(style.position(m.at.x, m.at.y));
                inside = style.markerRadius - style.lineWidth;
            }
        }
        // The changed pixels by the marker they lie in; any outside is a fault.
        std::vector<int> changed(centres.size(), 0);
        QStringList outside;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) == signed_.pixel(x, y)) {
                    continue;
                }
                const QPointF p(x + 0.5, y + 0.5);
                const auto in = std::find_if(centres.begin(), centres.end(), [&](QPointF c) {
                    return std::hypot(p.x() - c.x(), p.y() - c.y()) <= inside + 0.5;
                });
                if (in == centres.end()) {
                    outside << QStringLiteral("(%1, %2)").arg(x).arg(y);
                } else {
                    ++changed[std::size_t(in - centres.begin())];
                }
            }
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 20).join(u' ')));
        // Drawn: at least 4 pixels of every marker changed; plain: none.
        for (std::size_t i = 0; i < centres.size(); ++i) {
            QVERIFY2(drawn ? changed[i] >= 4 : changed[i] == 0,
                     qPrintable(QStringLiteral("marker at (%1, %2): %3 pixels")
                                    .arg(scene.markers[i].at.x)
                                    .arg(scene.markers[i].at.y)
                                    .arg(changed[i])));
        }
    }

    // Where two markers share a crossing only the later one's sign shows: a blocked goal
    // carries the cross of every blocked crossing, a blocked start its letter as before.
    void coveredMarkersShowTheTopSign_data() {
        QTest::addColumn<bool>("png");
        QTest::newRow("window") << false;
        QTest::newRow("PNG") << true;
    }
    void coveredMarkersShowTheTopSign() {
        QFETCH(bool, png);
        ShownForm f;
        SignsAction(f.form)->trigger();
        const auto looks = [&] {
            if (png) {
                const QString file = dir.filePath(QStringLiteral("covered.png"));
                return f.form.ExportPicture(file, 1200)
                           ? LooksOf(
                                 QImage(file).convertToFormat(QImage::Format_RGB32),
                                 [](trassola::CrossingIndex c) {
                                     return QPointF((c.x + 1) * 200, 1200 - (c.y + 1) * 200);
                                 },
                                 13, Vision::Normal)
                           : std::map<QString, Look>{};
            }
            return LooksOf(
                Shown(f.area),
                [&f](trassola::CrossingIndex c) {
                    return QPointF(PixelOf(f, c)) + QPointF(0.5, 0.5);
                },
                6.5, Vision::Normal);
        };
        QVERIFY(BlockTheTestCrossing(f));
        const std::map<QString, Look> before = looks();
        QVERIFY(!before.empty());
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 0, 0));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 4, 4));
        QVERIFY(!f.form.LatticeState().At(4, 4).Open && !f.form.LatticeState().At(0, 0).Open);
        const std::map<QString, Look> after = looks();
        QCOMPARE(after.at(QStringLiteral("start")).ink, before.at(QStringLiteral("start")).ink);
        QCOMPARE(after.at(QStringLiteral("goal")).ink, before.at(QStringLiteral("blocked")).ink);
    }

    // The presentation follows the window's setting: ink in the middle of each marker with
    // the signs, none without.
    void presentationShowsTheSigns() {
        ShownForm f;
        QVERIFY(BlockTheTestCrossing(f));
        QAction *presentation = ActionNamed(f.form, QStringLiteral("&Präsentation"));
        presentation->trigger();
        PresentationView *view = f.form.Presentation();
        QVERIFY(view != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const auto looks = [&] {
            const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            return LooksOf(
                shown, [view](trassola::CrossingIndex c) { return view->PositionOf(c.x, c.y); }, 6,
                Vision::Normal);
        };
        for (const Look &look :
             {looks().at(QStringLiteral("start")), looks().at(QStringLiteral("goal")),
              looks().at(QStringLiteral("blocked"))}) {
            QVERIFY(look.ink.empty());
        }
        SignsAction(f.form)->trigger();
        const std::map<QString, Look> signs = looks();
        for (const char *marker : {"start", "goal", "blocked"}) {
            QVERIFY2(signs.at(QLatin1String(marker)).ink.size() >= 10, marker);
        }
        QVERIFY(ShapesDiffer(signs.at(QStringLiteral("start")), signs.at(QStringLiteral("goal"))));
        QVERIFY(
            ShapesDiffer(signs.at(QStringLiteral("goal")), signs.at(QStringLiteral("blocked"))));
        view->close();
    }

    // Every output read back by another program: the exports and the copied picture follow
    // the window's setting; the worksheet's two pages and the printed page carry the signs
    // whatever it is, and the worksheet's rule names them. In greyscale, with the signs no
    // two of start, goal, blocked and open crossing are alike and each marker holds ink;
    // without them start and goal are alike.
    void outputsCarryTheSigns_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("windowSigns");
        QTest::addColumn<bool>("signs");
        for (const bool on : {true, false}) {
            for (const char *output : {"svg", "pdf", "tikz", "copy"}) {
                QTest::addRow("%s, window %s", output, on ? "with signs" : "plain")
                    << QString::fromLatin1(output) << on << on;
            }
            for (const char *output : {"worksheet-1", "worksheet-2", "print"}) {
                QTest::addRow("%s, window %s", output, on ? "with signs" : "plain")
                    << QString::fromLatin1(output) << on << true;
            }
        }
    }
    void outputsCarryTheSigns() {
        QFETCH(QString, output);
        QFETCH(bool, windowSigns);
        QFETCH(bool, signs);
        ShownForm f;
        QVERIFY(BlockTheTestCrossing(f));
        if (windowSigns) {
            SignsAction(f.form)->trigger();
        }
        const QString file = dir.filePath(output);
        const QString png = file + QStringLiteral(".png");
        if (output != u"svg" && output != u"copy") {
            REQUIRE_TOOL("pdftoppm");
            REQUIRE_TOOL("pdftotext");
        }
        const auto pdfPage = [&](const QString &pdf, int page, int dpi) {
            return Run(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                        QStringLiteral("-f"), QString::number(page), QStringLiteral("-singlefile"),
                        pdf, file},
                       dir.path());
        };
        QImage image;
        if (output == u"svg") {
            REQUIRE_TOOL("rsvg-convert");
            QVERIFY(f.form.ExportPicture(file + QStringLiteral(".svg"), 0));
            QVERIFY(Run(QStringLiteral("rsvg-convert"),
                        {QStringLiteral("-w"), QStringLiteral("1200"), QStringLiteral("-o"), png,
                         file + QStringLiteral(".svg")},
                        dir.path()));
        } else if (output == u"pdf") {
            QVERIFY(f.form.ExportPicture(file + QStringLiteral(".pdf"), 0));
            QVERIFY(pdfPage(file + QStringLiteral(".pdf"), 1, 150));
        } else if (output == u"tikz") {
            REQUIRE_TOOL("pdflatex");
            ActionNamed(f.form, QStringLiteral("Als &TikZ kopieren"))->trigger();
            QFile tex(file + QStringLiteral(".tex"));
            QVERIFY(tex.open(QIODevice::WriteOnly));
            tex.write("\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n"
                      "\\usepackage{tikz}\n\\pagestyle{empty}\n\\begin{document}\n");
            tex.write(QGuiApplication::clipboard()->text().toUtf8());
            tex.write("\\end{document}\n");
            tex.close();
            QVERIFY(Run(QStringLiteral("pdflatex"),
                        {QStringLiteral("-interaction=nonstopmode"),
                         QStringLiteral("-halt-on-error"), file + QStringLiteral(".tex")},
                        dir.path()));
            QVERIFY(pdfPage(file + QStringLiteral(".pdf"), 1, 300));
        } else if (output == u"copy") {
            ActionNamed(f.form, QStringLiteral("Bild &kopieren"))->trigger();
            image = QGuiApplication::clipboard()->image();
        } else if (output == u"print") {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file + QStringLiteral(".pdf"));
            QVERIFY(f.form.PrintTo(printer));
            QVERIFY(pdfPage(file + QStringLiteral(".pdf"), 1, 150));
        } else {
            QVERIFY(f.form.ExportWorksheet(file + QStringLiteral(".pdf")));
            QVERIFY(pdfPage(file + QStringLiteral(".pdf"), output.back().digitValue(), 150));
        }
        if (image.isNull()) {
            image = QImage(png);
        }
        image = image.convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        const auto [start, fill] = DiscOf(image, LatticeColors::Yellow);
        const auto [goal, goalFill] = DiscOf(image, LatticeColors::Green);
        QVERIFY2(fill > 5 && std::abs(goalFill - fill) < 1.5,
                 qPrintable(QStringLiteral("%1 and %2").arg(fill).arg(goalFill)));
        const auto centre = [start, goal](trassola::CrossingIndex c) {
            return QPointF(start.x() + (goal.x() - start.x()) * c.x / 4,
                           start.y() + (goal.y() - start.y()) * c.y / 4);
        };
        const QString faults = Faults(LooksOf(image, centre, 0.8 * fill, Vision::Greyscale), signs);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        if (!signs || !output.startsWith(u"worksheet")) {
            return;
        }
        const QString page = QString(output.back());
        QVERIFY(Run(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), page, QStringLiteral("-l"), page,
                     file + QStringLiteral(".pdf"), file + QStringLiteral(".txt")},
                    dir.path()));
        QFile read(file + QStringLiteral(".txt"));
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QString words = QString::fromUtf8(read.readAll()).simplified();
        for (const char *named : {"Start S (gelb)", "Ziel Z (grün)", "(rot, mit Kreuz)"}) {
            QVERIFY2(words.contains(QString::fromUtf8(named)), qPrintable(words));
        }
    }

    // In English the goal is G: in the scene, in the window's pixels (the goal's ink no
    // longer the German Z's) and in the worksheet's rule.
    void englishNamesTheGoalG() {
        ShownForm f;
        SignsAction(f.form)->trigger();
        const auto goalInk = [&f] {
            return LookAt(Shown(f.area), QPointF(PixelOf(f, 4, 4)) + QPointF(0.5, 0.5), 6.5,
                          Vision::Normal);
        };
        const Look german = goalInk();
        QCOMPARE(f.form.ExportScene().signs->goal, std::string("Z"));
        f.form.SetLanguage(QStringLiteral("en"));
        QCOMPARE(SignsAction(f.form)->text(), QStringLiteral("&Signs in the markers"));
        QVERIFY(SignsAction(f.form)->isChecked());
        const scene::Scene scene = f.form.ExportScene();
        QCOMPARE(scene.signs->start, std::string("S"));
        QCOMPARE(scene.signs->goal, std::string("G"));
        QVERIFY(ShapesDiffer(german, goalInk()));
        REQUIRE_TOOL("pdftotext");
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(f.form.ExportWorksheet(file));
        QVERIFY(Run(QStringLiteral("pdftotext"), {file, QStringLiteral("sheet.txt")}, dir.path()));
        QFile read(dir.filePath(QStringLiteral("sheet.txt")));
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QString words = QString::fromUtf8(read.readAll()).simplified();
        for (const char *named : {"start S (yellow)", "goal G (green)", "(red, with a cross)"}) {
            QVERIFY2(words.contains(QLatin1String(named)), qPrintable(words));
        }
    }
};

QTEST_MAIN(TestMarkers)
#include "tst_markers.moc"
