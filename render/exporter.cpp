// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporter.h"

#include "atomicfile.h"
#include "numbertexts.h"
#include "painterrenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <map>

namespace trassola::render {

namespace exporter {

namespace {

// Lets write fill a buffer in memory, then writes it whole to path (AtomicFile).
template <class Write> bool Atomically(const QString &path, QString *reason, Write write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) {
        *reason = QCoreApplication::translate("exporter", "Das Bild lässt sich nicht erzeugen.");
        return false;
    }
    buffer.close();
    return model::AtomicFile::Write(path, buffer.data(), reason);
}

QString TikZColourName(QRgb colour) {
    switch (colour) {
    case LatticeColors::Black:
        return QStringLiteral("trassolaBlack");
    case LatticeColors::LightGrey:
        return QStringLiteral("trassolaGrey");
    case LatticeColors::Green:
        return QStringLiteral("trassolaGreen");
    case LatticeColors::Red:
        return QStringLiteral("trassolaRed");
    case LatticeColors::Yellow:
        return QStringLiteral("trassolaYellow");
    case LatticeColors::Blue:
        return QStringLiteral("trassolaBlue");
    case LatticeColors::White:
        return QStringLiteral("trassolaWhite");
    default:
        return QStringLiteral("trassola%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
    }
}

// A count for TikZ in the scene's number style, in LaTeX that needs no package: grouped in
// text mode, or shortened as "$1{,}6 \cdot 10^{18}$" (the decimal comma braced, so that
// math mode sets no space after it).
QString TikZNumber(std::int64_t value, const NumberStyle &style, bool shortened) {
    if (!shortened) {
        return model::GroupedText(value, style);
    }
    const trassola::ShortForm form = trassola::ShortFormOf(value, style);
    QString mantissa = QString::fromStdString(form.mantissa);
    mantissa.replace(u',', QStringLiteral("{,}"));
    return QStringLiteral("$%1%2 %3 10^{%4}$")
        .arg(form.negative ? QStringLiteral("-") : QString(), mantissa,
             style.timesSign == "·" ? QStringLiteral("\\cdot") : QStringLiteral("\\times"))
        .arg(form.exponent);
}

// About how wide TikZ sets a count in full, in em of its font (Computer Modern): a digit
// half an em, a separator 0.28.
double TikZWidth(std::int64_t value, const NumberStyle &style) {
    const std::string text = trassola::Grouped(value, style);
    const auto digits = static_cast<double>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
    return 0.5 * digits + 0.28 * (static_cast<double>(text.size()) - digits);
}

} // namespace

std::optional<Format> FormatOf(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png") {
        return Format::Png;
    }
    if (suffix == u"svg") {
        return Format::Svg;
    }
    if (suffix == u"pdf") {
        return Format::Pdf;
    }
    return std::nullopt;
}

bool WritePng(const scene::Scene &scene, const QString &path, int side, QString *reason) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(LatticeColors::White);
    {
        QPainter painter(&image);
        render::Paint(scene, painter, render::AreaStyle(scene, QRectF(0, 0, side, side)));
    }
    return Atomically(path, reason, [&image](QBuffer &out) { return image.save(&out, "PNG"); });
}

bool WriteSvg(const scene::Scene &scene, const QString &path, QString *reason) {
    return Atomically(path, reason, [&scene](QBuffer &out) {
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(QSize(600, 600));
        svg.setViewBox(QRect(0, 0, 600, 600));
        svg.setTitle(QStringLiteral("Trassola"));
        QPainter painter;
        if (!painter.begin(&svg)) {
            return false;
        }
        painter.fillRect(QRect(0, 0, 600, 600), Qt::white);
        render::Paint(scene, painter, render::AreaStyle(scene, QRectF(0, 0, 600, 600)));
        return painter.end();
    });
}

void PaintPage(const scene::Scene &scene, QPainter &painter, QRectF page, const QString &caption) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(8, qRound(page.width() / 45)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal captionHeight = QFontMetricsF(font).height() * 1.6;
    painter.drawText(QRectF(page.left(), page.top(), page.width(), captionHeight),
                     Qt::AlignHCenter | Qt::AlignTop, caption);
    const QRectF rest(page.left(), page.top() + captionHeight, page.width(),
                      page.height() - captionHeight);
    const qreal side = std::min(rest.width(), rest.height());
    const QRectF square(rest.left() + (rest.width() - side) / 2, rest.top(), side, side);
    render::Paint(scene, painter, render::AreaStyle(scene, square));
}

bool WritePdf(const scene::Scene &scene, const QString &path, const QString &caption,
              QString *reason) {
    constexpr int Dpi = 300;
    return WritePdf(scene, path, caption,
                    QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter),
                    Dpi, reason);
}

bool WritePdf(const scene::Scene &scene, const QString &path, const QString &caption,
              const QPageLayout &layout, int resolution, QString *reason) {
    return Atomically(path, reason, [&](QBuffer &out) {
        QPdfWriter pdf(&out);
        pdf.setPageLayout(layout);
        pdf.setResolution(resolution);
        pdf.setTitle(caption);
        pdf.setCreator(QStringLiteral("Trassola"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            return false;
        }
        PaintPage(scene, painter,
                  QRectF(QPointF(0, 0), pdf.pageLayout().paintRectPixels(resolution).size()),
                  caption);
        return painter.end();
    });
}

bool WriteWorksheet(const scene::Scene &task, const scene::Scene &answer,
                    const WorksheetTexts &texts, const QString &path, QString *reason) {
    return Atomically(path, reason, [&](QBuffer &out) {
        QPdfWriter pdf(&out);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        constexpr int Dpi = 300;
        pdf.setResolution(Dpi);
        pdf.setTitle(texts.heading);
        pdf.setCreator(QStringLiteral("Trassola"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            return false;
        }
        const QRectF page(QPointF(0, 0), pdf.pageLayout().paintRectPixels(Dpi).size());
        QFont heading(QStringLiteral("DejaVu Sans"));
        heading.setPixelSize(Dpi * 16 / 72); // 16 pt
        heading.setBold(true);
        QFont body(QStringLiteral("DejaVu Sans"));
        body.setPixelSize(Dpi * 11 / 72);
        const qreal gap = Dpi / 6.0;
        // Text set from the top of room down; the rectangle below it.
        const auto write = [&](const QRectF &room, const QFont &font, const QString &text) {
            painter.setFont(font);
            QRectF used;
            painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
            return QRectF(room.left(), used.bottom() + gap, room.width(),
                          room.bottom() - used.bottom() - gap);
        };
        const auto pageWith = [&](const scene::Scene &scene, const QString &top,
                                  const QString &title, const QString &bottom) {
            painter.setPen(Qt::black);
            QRectF rest = page;
            if (!top.isEmpty()) {
                rest = write(rest, body, top);
            }
            rest = write(rest, heading, title);
            rest = write(rest, body, texts.rule + u'\n' + texts.caption);
            if (!bottom.isEmpty()) {
                // The answer's line at the foot of the page, the grid above it.
                painter.setFont(body);
                const qreal line = QFontMetricsF(body, &pdf).height() + gap;
                painter.drawText(QRectF(rest.left(), rest.bottom() - line, rest.width(), line),
                                 Qt::AlignLeft | Qt::AlignBottom, bottom);
                rest.setBottom(rest.bottom() - line - gap);
            }
            // Square cells, as large as the room allows, the grid in its middle.
            render::PainterStyle style = render::AreaStyle(scene, rest);
            style.minimumNumberPixels = Dpi * 5.0 / 72; // 5 pt
            painter.setFont(body);
            render::Paint(scene, painter, style);
        };
        pageWith(task, texts.nameLine, texts.heading, texts.answerLine);
        pdf.newPage();
        pageWith(answer, QString(), texts.answer, QString());
        return painter.end();
    });
}

QString TikZ(const scene::Scene &scene, const QString &comment) {
    // One unit a cell; the whole picture 12 cm wide or high, within an article's text. The markers
    // keep the screen's proportion: 8.5 pixels of a cell of 600 / (size + 2).
    const int largest = std::max({scene.sizeX, scene.sizeY, 1});
    const double unit = 12.0 / largest;
    const double radius = std::min(0.45, 8.5 * (largest + 2) / 600.0);
    QString out;
    out += QStringLiteral("% Trassola: %1\n").arg(comment);
    std::map<QString, QRgb> colours;
    std::map<QString, QString> segments; // by colour name, in first-drawn order of colours
    std::vector<QString> colourOrder;
    QString body;
    const auto point = [](trassola::CrossingIndex c) {
        return QStringLiteral("(%1,%2)").arg(c.x).arg(c.y);
    };
    // The colour's TikZ name, defined once at the top.
    const auto use = [&colours](QRgb rgb) {
        const QString name = TikZColourName(rgb);
        colours[name] = rgb;
        return name;
    };
    for (const scene::Tile &t : scene.tiles) {
        body += QStringLiteral("\\fill[%1] (%2,%3) rectangle (%4,%5);\n")
                    .arg(use(t.colour))
                    .arg(t.at.x - 0.3, 0, 'f', 2)
                    .arg(t.at.y - 0.3, 0, 'f', 2)
                    .arg(t.at.x + 0.3, 0, 'f', 2)
                    .arg(t.at.y + 0.3, 0, 'f', 2);
    }
    for (const scene::Segment &s : scene.segments) {
        const QString name = use(s.colour);
        if (!segments.count(name)) {
            colourOrder.push_back(name);
        }
        segments[name] += QStringLiteral(" %1--%2").arg(point(s.a), point(s.b));
    }
    for (const QString &name : colourOrder) {
        body += QStringLiteral("\\draw[%1, line width=0.4pt]%2;\n").arg(name, segments[name]);
    }
    for (const scene::Stroke &k : scene.strokes) {
        body += QStringLiteral("\\draw[%1, line width=%2cm, line cap=round] %3--%4;\n")
                    .arg(use(k.colour))
                    .arg(k.width * unit, 0, 'f', 3)
                    .arg(point(k.a), point(k.b));
    }
    for (const scene::Path &p : scene.paths) {
        const QString name = use(p.colour);
        QStringList points;
        for (const trassola::CrossingIndex c : p.points) {
            points << point(c);
        }
        body += QStringLiteral("\\draw[%1, line width=1.2pt, line cap=round, line join=round] "
                               "%2;\n")
                    .arg(name, points.join(QStringLiteral("--")));
    }
    // The teaching views' rings under the numbers, as on screen: a ringed crossing's number
    // stands clear of its ring (the field's corner ringReach / √2 from the crossing, or
    // below or above the ring at the start and the goal), and any other field covers a ring
    // where cells are small.
    const double ringRadius = radius * 1.25;
    const double ringReach = ringRadius + 0.6 / 28.45 / unit; // half its 1.2 pt
    for (const scene::Highlight &h : scene.highlights) {
        body += QStringLiteral("\\draw[%1, line width=1.2pt] %2 circle[radius=%3];\n")
                    .arg(use(h.colour), point(h.at))
                    .arg(ringRadius, 0, 'f', 3);
    }
    // Numbers on white fields (yellow for the emphasized) under the markers, as on screen:
    // beside a crossing to its lower right, the field's corner at the crossing, the digits
    // (about 0.7 em high) and the field within 0.9 of the way to the diagonal, and short
    // of the goal's marker; the start's centred below its marker, the goal's above it;
    // beside a waypoint the corner half the diamond's radius further out, clear of it. A
    // number from 1000 on that does not fit in full is shortened.
    const double numberPt = std::clamp(unit * 28.45 * 0.18, 3.0, 10.0);
    const double cellEm = unit * 28.45 / numberPt;
    constexpr double SepPt = 0.5;
    constexpr double Gap = 0.02;
    for (const scene::Number &n : scene.numbers) {
        const bool start = n.at.x == 0 && n.at.y == 0;
        const bool goal = n.at.x == scene.sizeX && n.at.y == scene.sizeY;
        const double sepEm = 2 * SepPt / numberPt;
        const bool besideGoal = n.at.y == scene.sizeY && n.at.x == scene.sizeX - 1;
        const bool waypoint = std::any_of(scene.waypoints.begin(), scene.waypoints.end(),
                                          [&n](const scene::Waypoint &w) { return w.at == n.at; });
        const bool ringed = std::any_of(scene.highlights.begin(), scene.highlights.end(),
                                        [&n](const scene::Highlight &h) { return h.at == n.at; });
        const double corner = std::max(
            {Gap, waypoint ? radius / 2 + 0.02 : 0.0, ringed ? ringReach / std::sqrt(2.0) : 0.0});
        const double edge = ringed ? std::max(radius, ringReach) : radius;
        double roomEm =
            start || goal ? 0.9 * cellEm - sepEm : (0.9 - 2 * corner) * cellEm - 2 * sepEm - 0.7;
        if (besideGoal) {
            // Ending before the goal's marker.
            roomEm = std::min(roomEm, (1 - radius - corner) * cellEm - sepEm);
        }
        const bool shortened = n.value >= 1000 && TikZWidth(n.value, scene.numberStyle) > roomEm;
        const QString anchor = start  ? QStringLiteral("north")
                               : goal ? QStringLiteral("south")
                                      : QStringLiteral("north west");
        const double x = start || goal ? n.at.x : n.at.x + corner;
        const double y = start ? n.at.y - edge : goal ? n.at.y + edge : n.at.y - corner;
        body += QStringLiteral("\\node[anchor=%1, fill=%2, inner sep=%3pt, font=\\fontsize{%4}{%4}"
                               "\\selectfont%5] at (%6,%7) {%8};\n")
                    .arg(anchor, n.emphasized ? use(qRgb(255, 230, 120)) : use(qRgb(255, 255, 255)))
                    .arg(SepPt, 0, 'f', 1)
                    .arg(numberPt, 0, 'f', 1)
                    .arg(n.emphasized ? QStringLiteral("\\bfseries") : QString())
                    .arg(x, 0, 'f', 3)
                    .arg(y, 0, 'f', 3)
                    .arg(TikZNumber(n.value, scene.numberStyle, shortened));
    }
    // The bars over the numbers' fields, as the other outputs draw them: a quarter of a
    // cell long, no shorter than 7 / 8.5 of a marker's radius, three lines thick.
    const double barHalf = std::max(0.25, radius * 7 / 8.5) / 2;
    for (const scene::Bar &b : scene.bars) {
        const double dx = b.b.x - b.a.x;
        const double dy = b.b.y - b.a.y;
        const double norm = std::hypot(dx, dy);
        const double mx = (b.a.x + b.b.x) / 2.0;
        const double my = (b.a.y + b.b.y) / 2.0;
        const double ax = -dy / norm * barHalf;
        const double ay = dx / norm * barHalf;
        body += QStringLiteral("\\draw[%1, line width=1.2pt] (%2,%3)--(%4,%5);\n")
                    .arg(use(b.colour))
                    .arg(mx - ax, 0, 'f', 3)
                    .arg(my - ay, 0, 'f', 3)
                    .arg(mx + ax, 0, 'f', 3)
                    .arg(my + ay, 0, 'f', 3);
    }
    for (const scene::Marker &m : scene.markers) {
        const QString name = use(m.fill);
        body += QStringLiteral("\\filldraw[fill=%1, draw=trassolaBlack, line width=0.4pt] %2 "
                               "circle[radius=%3];\n")
                    .arg(name, point(m.at))
                    .arg(radius, 0, 'f', 3);
        // The signs as the other outputs draw them (PaintSign), the marker's fill
        // radius taken as the whole radius: the outline is 0.4 pt. Sans-serif bold capitals
        // stand about 0.7 em high. The smallest markers (25 × 25) are 3.7 mm across, ample
        // for a letter.
        if (!scene.signs) {
            continue;
        }
        const QString sign = use(scene::SignColour(m.kind));
        if (m.kind == scene::MarkerKind::Blocked) {
            const double reach = 0.65 * radius / std::sqrt(2.0);
            body +=
                QStringLiteral("\\draw[%1, line width=%2cm] (%3,%4)--(%5,%6) (%3,%6)--(%5,%4);\n")
                    .arg(sign)
                    .arg(0.28 * radius * unit, 0, 'f', 3)
                    .arg(m.at.x - reach, 0, 'f', 3)
                    .arg(m.at.y - reach, 0, 'f', 3)
                    .arg(m.at.x + reach, 0, 'f', 3)
                    .arg(m.at.y + reach, 0, 'f', 3);
            continue;
        }
        const std::string &letter =
            m.kind == scene::MarkerKind::Start ? scene.signs->start : scene.signs->goal;
        const double letterPt = 1.25 * radius * unit * 28.45 / 0.7;
        body += QStringLiteral("\\node[text=%1, inner sep=0pt, font=\\sffamily\\bfseries"
                               "\\fontsize{%2}{%2}\\selectfont] at %3 {%4};\n")
                    .arg(sign)
                    .arg(letterPt, 0, 'f', 1)
                    .arg(point(m.at), QString::fromStdString(letter));
    }
    // Waypoints over the markers: diamonds reaching as far as a marker, the letter's capital
    // (about 0.7 em high) as high as the square inside the diamond.
    for (const scene::Waypoint &w : scene.waypoints) {
        body += QStringLiteral("\\filldraw[fill=%1, draw=trassolaBlack, line width=0.4pt] "
                               "(%2,%3)--(%4,%5)--(%6,%3)--(%4,%7)--cycle;\n")
                    .arg(use(scene::WaypointColour))
                    .arg(w.at.x + radius, 0, 'f', 3)
                    .arg(static_cast<double>(w.at.y), 0, 'f', 3)
                    .arg(static_cast<double>(w.at.x), 0, 'f', 3)
                    .arg(w.at.y + radius, 0, 'f', 3)
                    .arg(w.at.x - radius, 0, 'f', 3)
                    .arg(w.at.y - radius, 0, 'f', 3);
        body += QStringLiteral("\\node[text=%1, inner sep=0pt, font=\\sffamily\\bfseries"
                               "\\fontsize{%2}{%2}\\selectfont] at %3 {%4};\n")
                    .arg(use(LatticeColors::White))
                    .arg(radius * unit * 28.45 / 0.7 * 0.9, 0, 'f', 1)
                    .arg(point(w.at), QString::fromStdString(w.letter));
    }
    if (scene.coordinates) {
        // The axes' numbers in the margin, as on screen: x under the bottom row, y left of
        // the first column, a third of a cell high.
        const double axisPt = std::clamp(unit * 28.45 / 3, 3.0, 12.0);
        for (int x = 0; x <= scene.sizeX; ++x) {
            body += QStringLiteral("\\node[anchor=north, inner sep=0pt, font=\\fontsize{%1}{%1}"
                                   "\\selectfont] at (%2,-0.55) {%2};\n")
                        .arg(axisPt, 0, 'f', 1)
                        .arg(x);
        }
        for (int y = 0; y <= scene.sizeY; ++y) {
            body += QStringLiteral("\\node[anchor=east, inner sep=0pt, font=\\fontsize{%1}{%1}"
                                   "\\selectfont] at (-0.55,%2) {%2};\n")
                        .arg(axisPt, 0, 'f', 1)
                        .arg(y);
        }
    }
    colours[QStringLiteral("trassolaBlack")] = LatticeColors::Black;
    for (const auto &[name, rgb] : colours) {
        out += QStringLiteral("\\definecolor{%1}{RGB}{%2,%3,%4}\n")
                   .arg(name)
                   .arg(qRed(rgb))
                   .arg(qGreen(rgb))
                   .arg(qBlue(rgb));
    }
    out += QStringLiteral("\\begin{tikzpicture}[x=%1cm, y=%1cm]\n").arg(unit, 0, 'f', 3);
    out += body;
    out += QStringLiteral("\\end{tikzpicture}\n");
    return out;
}

} // namespace exporter

} // namespace trassola::render
