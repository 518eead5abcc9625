// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenerenderer.h"

#include "canvas.h"
#include "numbertexts.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace trassola::render {

namespace {

// A marker is a circle of 17 × 17 pixels centred on its crossing.
constexpr int MarkerRadius = 8;
// The cursor's ring stays clear of the marker it surrounds.
constexpr int RingRadius = 12;
// The marker's pixels on its 45° diagonals reach this far from the centre.
constexpr int MarkerDiagonalReach = 6;
// The smallest outer radius of a marker, in the painter's units (pixels on the screen and
// in images), that holds a legible sign: a letter about 4 pixels high. Smaller markers (a
// PNG under about 280 pixels square) stay plain discs.
constexpr qreal MinimumSignRadius = 4;
// The smallest numbers the window sets, in logical pixels.
constexpr qreal WindowMinimumNumberPixels = 9;

QSizeF CellOf(const PainterStyle &style) {
    const QPointF origin = style.position(0, 0);
    const QPointF next = style.position(1, 1);
    return {std::abs(next.x() - origin.x()), std::abs(next.y() - origin.y())};
}

void PaintTiles(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    // Squares of 0.6 cells: clear of each other, and larger than a marker at every size
    // but the smallest cells, so a blocked crossing's missing tile does not matter.
    const QSizeF cell = CellOf(style);
    const QSizeF side = cell * 0.6;
    for (const scene::Tile &t : scene.tiles) {
        const QPointF c = style.position(t.at.x, t.at.y);
        painter.fillRect(QRectF(c - QPointF(side.width() / 2, side.height() / 2), side),
                         QColor::fromRgb(t.colour));
    }
}

void PaintStrokes(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QSizeF cell = CellOf(style);
    const qreal unit = std::min(cell.width(), cell.height());
    for (const scene::Stroke &s : scene.strokes) {
        painter.setPen(QPen(QColor::fromRgb(s.colour), std::max(style.lineWidth, s.width * unit),
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(style.position(s.a.x, s.a.y), style.position(s.b.x, s.b.y));
    }
    painter.restore();
}

// A marker's sign: its letter as an outline of DejaVu Sans Bold, its ink fitted into a
// square of 1.25 times the fill's radius about the centre (so its corners stay inside the
// disc), or a cross of two strokes 0.28 of that radius wide, reaching 0.65 of it from the
// centre. Nothing where the marker's outer radius is below MinimumSignRadius, or where
// the scene's signs are off.
void PaintSign(QPainter &painter, const scene::Scene &scene, const scene::Marker &marker,
               QPointF centre, qreal radius, qreal lineWidth) {
    const qreal inner = radius - lineWidth;
    if (!scene.signs || radius < MinimumSignRadius || inner <= 0) {
        return;
    }
    const QColor colour = QColor::fromRgb(scene::SignColour(marker.kind));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (marker.kind == scene::MarkerKind::Blocked) {
        const qreal reach = 0.65 * inner / std::sqrt(2.0);
        painter.setPen(QPen(colour, std::max(lineWidth, 0.28 * inner), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(centre + QPointF(-reach, -reach), centre + QPointF(reach, reach));
        painter.drawLine(centre + QPointF(-reach, reach), centre + QPointF(reach, -reach));
    } else {
        const std::string &letter =
            marker.kind == scene::MarkerKind::Start ? scene.signs->start : scene.signs->goal;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(100);
        QPainterPath path;
        path.addText(QPointF(0, 0), font, QString::fromStdString(letter));
        const QRectF ink = path.boundingRect();
        if (!ink.isEmpty()) {
            const qreal scale = 1.25 * inner / std::max(ink.width(), ink.height());
            QTransform fit;
            fit.translate(centre.x(), centre.y());
            fit.scale(scale, scale);
            fit.translate(-ink.center().x(), -ink.center().y());
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPath(fit.map(path));
        }
    }
    painter.restore();
}

// A waypoint's letter in white DejaVu Sans Bold, set as text (searchable in a PDF, a
// <text> in an SVG) at the whole pixel size that fits its ink into the square inside the
// diamond's fill (whose corners touch the fill's sides), the ink centred. Nothing where
// the diamond's outer radius is below MinimumSignRadius.
void PaintWaypointLetter(QPainter &painter, const scene::Waypoint &waypoint, QPointF centre,
                         qreal radius, qreal lineWidth) {
    const qreal inner = radius - lineWidth;
    if (radius < MinimumSignRadius || inner <= 0) {
        return;
    }
    const QString text = QString::fromStdString(waypoint.letter);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    const QRectF large = QFontMetricsF(font, painter.device()).tightBoundingRect(text);
    if (large.isEmpty()) {
        return;
    }
    font.setPixelSize(
        std::max(1, static_cast<int>(100 * inner / std::max(large.width(), large.height()))));
    const QRectF ink = QFontMetricsF(font, painter.device()).tightBoundingRect(text);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(LatticeColors::White));
    painter.drawText(centre - ink.center(), text);
    painter.restore();
}

// A closed street's bar across the middle of its segment from a to b: `length` long,
// perpendicular to the segment, as the corners of a rectangle `width` wide.
std::array<QPointF, 4> BarCorners(QPointF a, QPointF b, qreal length, qreal width) {
    const QPointF along = b - a;
    const qreal norm = std::hypot(along.x(), along.y());
    const QPointF unit = norm > 0 ? along / norm : QPointF(1, 0);
    const QPointF across = QPointF(-unit.y(), unit.x()) * (length / 2);
    const QPointF thick = unit * (width / 2);
    const QPointF middle = (a + b) / 2;
    return {middle - across - thick, middle + across - thick, middle + across + thick,
            middle - across + thick};
}

// A bar is a quarter of the smaller cell long, and no shorter than 7 / 8.5 of a marker's
// radius (7 pixels in the window); 3 line widths thick.
qreal BarLength(QSizeF cell, qreal markerRadius) {
    return std::max(0.25 * std::min(cell.width(), cell.height()), markerRadius * 7 / 8.5);
}

void PaintHighlights(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (const scene::Highlight &h : scene.highlights) {
        painter.setPen(QPen(QColor::fromRgb(h.colour), 3 * style.lineWidth));
        painter.drawEllipse(style.position(h.at.x, h.at.y),
                            style.markerRadius + 2 * style.lineWidth,
                            style.markerRadius + 2 * style.lineWidth);
    }
    painter.restore();
}

// Numbers are set glyph by glyph from one table of the characters they are written in
// (digits, separators, the decimal mark, the sign and superscript digits of the shortened
// form): a few hundred numbers per refresh would otherwise each be measured and shaped
// (about 8 µs apiece). They stand side by side without kerning, so a number's width is the
// sum of its glyphs' advances, the same as the text measured whole. A text with a
// character the font has no glyph for is left to QPainter's text, which falls back on
// another font.
class DigitFont {
public:
    explicit DigitFont(const QFont &font)
        : raw_(QRawFont::fromFont(font)) {
        if (!raw_.isValid()) {
            return;
        }
        QString characters = QStringLiteral("0123456789.,- ");
        for (const char16_t c : Others) {
            characters += QChar(c);
        }
        const QList<quint32> glyphs = raw_.glyphIndexesForString(characters);
        if (glyphs.size() != characters.size()) {
            return;
        }
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
        for (qsizetype i = 0; i < characters.size(); ++i) {
            const std::size_t slot = Slot(characters[i]);
            glyph_[slot] = glyphs[i];
            advance_[slot] = advances[i].x();
        }
        const QString essential = QStringLiteral("0123456789.,");
        valid_ = std::all_of(essential.begin(), essential.end(),
                             [this](QChar c) { return glyph_[Slot(c)] != 0; });
    }

    // The font has the digits and the separators.
    bool Valid() const { return valid_; }
    // Every character of text is in the table, with a glyph.
    bool Covers(const QString &text) const {
        return valid_ && std::all_of(text.begin(), text.end(),
                                     [this](QChar c) { return glyph_[Slot(c)] != 0; });
    }
    const QRawFont &Raw() const { return raw_; }
    // For a text the table covers.
    qreal Width(const QString &text) const {
        qreal width = 0;
        for (const QChar c : text) {
            width += advance_[Slot(c)];
        }
        return width;
    }
    // Adds the glyphs of a covered text with its baseline starting at origin.
    void Append(const QString &text, QPointF origin, QList<quint32> &glyphs,
                QList<QPointF> &positions) const {
        for (const QChar c : text) {
            glyphs.append(glyph_[Slot(c)]);
            positions.append(origin);
            origin.rx() += advance_[Slot(c)];
        }
    }

private:
    // The characters beyond ASCII that numbers use.
    static constexpr std::array<char16_t, 13> Others{u'·', u'×', u'⁰', u'¹', u'²', u'³', u'⁴',
                                                     u'⁵', u'⁶', u'⁷', u'⁸', u'⁹', u'⁻'};
    static constexpr std::size_t Slots = 128 + Others.size();
    // ASCII by its code, the others after it; slot 0 (NUL, no glyph) for any other.
    static std::size_t Slot(QChar c) {
        const char16_t code = c.unicode();
        if (code < 128) {
            return code;
        }
        const auto found = std::find(Others.begin(), Others.end(), code);
        return found == Others.end() ? 0 : 128 + static_cast<std::size_t>(found - Others.begin());
    }

    QRawFont raw_;
    bool valid_ = false;
    std::array<quint32, Slots> glyph_{};
    std::array<qreal, Slots> advance_{};
};

void PaintNumbers(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    // Laid out together so that they share one size.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const NumberLayout layout = LayOutNumbers(scene, style, painter.font(), painter.device());
    // On an image the plain numbers go out as one run of glyphs; vector outputs want each
    // number as text (an SVG's <text>, a PDF's searchable words).
    const DigitFont digits(layout.font);
    const bool asGlyphs = painter.device()->devType() == QInternal::Image && digits.Valid();
    const auto inRun = [&](const NumberLayout::Entry &entry) {
        return asGlyphs && !entry.emphasized && digits.Covers(entry.text);
    };
    // Each number on its field, white or, for the emphasized, yellow: clear of the lines
    // and tiles behind it.
    for (const NumberLayout::Entry &entry : layout.entries) {
        painter.fillRect(layout.Field(entry),
                         entry.emphasized ? QColor(255, 230, 120) : QColor(Qt::white));
    }
    if (asGlyphs) {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        for (const NumberLayout::Entry &entry : layout.entries) {
            if (inRun(entry)) {
                digits.Append(entry.text, entry.box.bottomLeft(), glyphs, positions);
            }
        }
        QGlyphRun run;
        run.setRawFont(digits.Raw());
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.setPen(QColor(0, 0, 160));
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    for (const NumberLayout::Entry &entry : layout.entries) {
        if (inRun(entry)) {
            continue;
        }
        QFont font = layout.font;
        font.setBold(entry.emphasized);
        painter.setFont(font);
        if (entry.emphasized) {
            painter.setPen(QColor::fromRgb(LatticeColors::Black));
        } else {
            painter.setPen(QColor(0, 0, 160));
        }
        painter.drawText(entry.box.bottomLeft(), entry.text);
    }
    painter.restore();
}

// The axes' numbers in the margin: each column's x centred under the bottom row, each row's
// y right-aligned left of the first column, in a font of a third of a cell (at least 6
// pixels of the painter's), clear of the markers and of the bottom row's numbers.
void PaintCoordinates(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    if (!scene.coordinates) {
        return;
    }
    const QPointF origin = style.position(0, 0);
    const QPointF across = style.position(1, 1) - origin;
    const qreal cellW = std::abs(across.x());
    const qreal cellH = std::abs(across.y());
    const qreal cell = std::min(cellW, cellH);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(6, qRound(cell / 3)));
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(LatticeColors::Black));
    const QFontMetricsF metrics(font);
    for (int x = 0; x <= scene.sizeX; ++x) {
        const QString text = QString::number(x);
        const QPointF p = style.position(x, 0);
        const qreal width = metrics.horizontalAdvance(text);
        painter.drawText(QPointF(p.x() - width / 2, p.y() + 0.55 * cellH + metrics.ascent()), text);
    }
    for (int y = 0; y <= scene.sizeY; ++y) {
        const QString text = QString::number(y);
        const QPointF p = style.position(0, y);
        const qreal width = metrics.horizontalAdvance(text);
        painter.drawText(QPointF(p.x() - 0.55 * cellW - width,
                                 p.y() + (metrics.ascent() - metrics.descent()) / 2),
                         text);
    }
    painter.restore();
}

} // namespace

void Raster(const scene::Scene &scene, QImage &image) {
    const trassola::Geometry geometry(image.width(), image.height(), scene.sizeX, scene.sizeY,
                                      scene.squareCells);
    // The teaching views' items are drawn with QPainter in the raster's own placement.
    const PainterStyle style = RasterStyle(scene, image.size());
    if (!scene.tiles.empty()) {
        QPainter painter(&image);
        PaintTiles(scene, painter, style);
    }
    Canvas canvas(image);
    // Where each crossing of the grid and its margin lies, and whether a marker covers it,
    // worked out once.
    struct Node {
        trassola::PixelPoint pixel;
        bool marked = false;
        // The last marker drawn there, whose sign shows.
        const scene::Marker *shown = nullptr;
    };
    constexpr int Side = trassola::TableSize + 1;
    std::array<Node, Side * Side> nodes{};
    const auto inTable = [](trassola::CrossingIndex c) {
        return c.x >= 0 && c.y >= 0 && c.x < Side && c.y < Side;
    };
    const auto node = [&nodes](trassola::CrossingIndex c) -> Node & {
        return nodes[static_cast<std::size_t>(c.x * Side + c.y)];
    };
    for (int x = 0; x <= std::min(scene.sizeX + 1, trassola::TableSize); ++x) {
        for (int y = 0; y <= std::min(scene.sizeY + 1, trassola::TableSize); ++y) {
            node({x, y}).pixel = geometry.CrossingPixel(x, y);
        }
    }
    const auto nodeAt = [&](trassola::CrossingIndex c) {
        return inTable(c) ? node(c) : Node{geometry.CrossingPixel(c.x, c.y), false};
    };
    const auto at = [&](trassola::CrossingIndex c) { return nodeAt(c).pixel; };
    // A segment's pixels under a marker at either end are drawn over by the marker, so
    // they are left out: with every crossing blocked, that is three quarters of them.
    for (const scene::Marker &m : scene.markers) {
        if (inTable(m.at)) {
            node(m.at).marked = true;
            node(m.at).shown = &m;
        }
    }
    for (const scene::Segment &s : scene.segments) {
        canvas.PenColor = s.colour;
        const Node from = nodeAt(s.a);
        const Node to = nodeAt(s.b);
        const trassola::PixelPoint a = from.pixel;
        const int dx = to.pixel.x - a.x;
        const int dy = to.pixel.y - a.y;
        // How far from its centre a marker covers such a line: the whole middle row or
        // column, and the 45° diagonal up to 6 pixels out.
        const int covered = dx == 0 || dy == 0             ? MarkerRadius
                            : std::abs(dx) == std::abs(dy) ? MarkerDiagonalReach
                                                           : -1;
        if (covered < 0) {
            canvas.MoveTo(a.x, a.y);
            canvas.LineTo(to.pixel.x, to.pixel.y);
            continue;
        }
        // The line's pixels are a + i·(step), 0 <= i < steps; draw i in [first, end).
        const int steps = std::max(std::abs(dx), std::abs(dy));
        const int first = from.marked ? covered + 1 : 0;
        const int end = to.marked ? steps - covered : steps;
        const int stepX = (dx > 0) - (dx < 0);
        const int stepY = (dy > 0) - (dy < 0);
        canvas.Run(a.x + first * stepX, a.y + first * stepY, stepX, stepY, end - first);
    }
    const qreal unit = std::min(geometry.CellWidth(), geometry.CellHeight()) * 1.0;
    // Strokes as filled quadrilaterals reaching half their width past both ends (as a
    // square cap would), so strokes meeting at a crossing join without notches; drawn by
    // the canvas, since QPainter's stroker takes milliseconds for three thousand of them.
    for (const scene::Stroke &s : scene.strokes) {
        const trassola::PixelPoint pa = at(s.a);
        const trassola::PixelPoint pb = at(s.b);
        const QPointF a(pa.x + 0.5, pa.y + 0.5);
        const QPointF b(pb.x + 0.5, pb.y + 0.5);
        const QPointF along = b - a;
        const qreal length = std::hypot(along.x(), along.y());
        if (length <= 0) {
            continue;
        }
        const QPointF d = along * (std::max(1.0, s.width * unit) / 2 / length);
        const QPointF n(-d.y(), d.x());
        const std::array<QPointF, 4> quad{a - d + n, b + d + n, b + d - n, a - d - n};
        canvas.FillConvex(quad, s.colour);
    }
    for (const scene::Path &path : scene.paths) {
        QPolygon line;
        for (const trassola::CrossingIndex c : path.points) {
            const trassola::PixelPoint p = at(c);
            line << QPoint(p.x, p.y);
        }
        QPainter painter(&image);
        painter.setPen(
            QPen(QColor::fromRgb(path.colour), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
    }
    // The rings of the teaching views under the numbers, whose fields they never cover
    // (each ringed number stands clear of its own ring; a neighbour's field, where cells
    // are small, covers the ring there). The numbers under the markers: a marker of a
    // blocked neighbour stays whole where cells are small.
    if (!scene.highlights.empty()) {
        QPainter painter(&image);
        PaintHighlights(scene, painter, style);
    }
    if (!scene.numbers.empty()) {
        QPainter painter(&image);
        PaintNumbers(scene, painter, style);
    }
    // Over the numbers' fields, bars 3 pixels thick and an odd number of pixels long,
    // centred on the middle of their segment's pixels (pixel (x, y) has its centre at
    // (x + 0.5, y + 0.5)).
    const int barLength = qRound(BarLength(QSizeF(unit, unit), MarkerRadius + 0.5)) | 1;
    for (const scene::Bar &bar : scene.bars) {
        const trassola::PixelPoint pa = at(bar.a);
        const trassola::PixelPoint pb = at(bar.b);
        const std::array<QPointF, 4> corners = BarCorners(
            QPointF(pa.x + 0.5, pa.y + 0.5), QPointF(pb.x + 0.5, pb.y + 0.5), barLength, 3);
        canvas.FillConvex(corners, bar.colour);
    }
    // Markers of one fill in a row, drawn together (a fully blocked grid has 676).
    canvas.PenColor = LatticeColors::Black;
    std::vector<QPoint> corners;
    corners.reserve(scene.markers.size());
    for (std::size_t i = 0; i < scene.markers.size();) {
        const Rgb fill = scene.markers[i].fill;
        corners.clear();
        for (; i < scene.markers.size() && scene.markers[i].fill == fill; ++i) {
            const trassola::PixelPoint p = at(scene.markers[i].at);
            corners.emplace_back(p.x - MarkerRadius, p.y - MarkerRadius);
        }
        canvas.BrushColor = fill;
        canvas.Ellipses(corners, 2 * MarkerRadius + 1, 2 * MarkerRadius + 1);
    }
    if (scene.signs) {
        // The disc of pixels p.x - 8 .. p.x + 8 has its centre in the middle of pixel p.
        QPainter painter(&image);
        for (const scene::Marker &m : scene.markers) {
            if (!inTable(m.at) || node(m.at).shown == &m) {
                const trassola::PixelPoint p = at(m.at);
                PaintSign(painter, scene, m, QPointF(p.x + 0.5, p.y + 0.5), MarkerRadius + 0.5, 1);
            }
        }
    }
    // Waypoints over the markers, reaching as far as they do: a blocked waypoint's red
    // shows beside the diamond's sides.
    if (!scene.waypoints.empty()) {
        canvas.PenColor = LatticeColors::Black;
        canvas.BrushColor = scene::WaypointColour;
        for (const scene::Waypoint &w : scene.waypoints) {
            const trassola::PixelPoint p = at(w.at);
            canvas.Diamond(p.x, p.y, MarkerRadius);
        }
        QPainter painter(&image);
        for (const scene::Waypoint &w : scene.waypoints) {
            const trassola::PixelPoint p = at(w.at);
            PaintWaypointLetter(painter, w, QPointF(p.x + 0.5, p.y + 0.5), MarkerRadius + 0.5, 1);
        }
    }
    for (const scene::Ring &ring : scene.rings) {
        const trassola::PixelPoint p = at(ring.at);
        QPainter painter(&image);
        painter.setPen(QPen(QColor::fromRgb(ring.colour), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPoint(p.x, p.y), RingRadius, RingRadius);
    }
    if (scene.coordinates) {
        QPainter painter(&image);
        PaintCoordinates(scene, painter, style);
    }
}

PainterStyle RasterStyle(const scene::Scene &scene, QSize size) {
    const trassola::Geometry geometry(size.width(), size.height(), scene.sizeX, scene.sizeY,
                                      scene.squareCells);
    PainterStyle style;
    style.position = [geometry](int x, int y) {
        const trassola::PixelPoint p = geometry.CrossingPixel(x, y);
        return QPointF(p.x, p.y);
    };
    style.markerRadius = MarkerRadius + 0.5;
    style.ringRadius = RingRadius;
    style.minimumNumberPixels = WindowMinimumNumberPixels;
    style.omitUnfitting = true;
    return style;
}

PainterStyle DeviceStyle(const scene::Scene &scene, QSize logical, qreal ratio) {
    const trassola::Geometry geometry(logical.width(), logical.height(), scene.sizeX, scene.sizeY,
                                      scene.squareCells);
    PainterStyle style;
    style.lineWidth = std::max(1, qRound(ratio));
    const qreal offset = static_cast<int>(style.lineWidth) % 2 == 1 ? 0.5 : 0.0;
    style.position = [geometry, ratio, offset](int x, int y) {
        const trassola::PixelPoint p = geometry.CrossingPixel(x, y);
        return QPointF(qRound(p.x * ratio) + offset, qRound(p.y * ratio) + offset);
    };
    style.markerRadius = (MarkerRadius + 0.5) * ratio;
    style.ringRadius = RingRadius * ratio;
    style.minimumNumberPixels = WindowMinimumNumberPixels * ratio;
    style.omitUnfitting = true;
    return style;
}

PainterStyle AreaStyle(const scene::Scene &scene, QRectF area, qreal lineScale) {
    const trassola::Placement cells =
        trassola::PlaceInArea(area.left(), area.top(), area.width(), area.height(), scene.sizeX,
                              scene.sizeY, scene.squareCells);
    const qreal cellWidth = cells.cellWidth;
    const qreal cellHeight = cells.cellHeight;
    // The bottom of the margin: the area's own, or with square cells where the cells end.
    const qreal bottom =
        scene.squareCells ? cells.top + (scene.sizeY + 2) * cellHeight : area.bottom();
    // The screen's proportions at 600 pixels: lines 1, markers 8.5, the ring 12, against
    // a cell of 600 / (size + 2); scaled with the smaller cell, within what stays legible.
    const qreal screenCell = 600.0 / (std::max(scene.sizeX, scene.sizeY) + 2);
    const qreal scale = std::min(cellWidth, cellHeight) / screenCell;
    PainterStyle style;
    style.position = [cells, bottom](int x, int y) {
        return QPointF(cells.left + (x + 1) * cells.cellWidth, bottom - (y + 1) * cells.cellHeight);
    };
    style.lineWidth = std::max(0.5, scale * lineScale);
    style.markerRadius = std::min(8.5 * scale, 0.45 * std::min(cellWidth, cellHeight));
    style.ringRadius = 12 * scale;
    return style;
}

bool NumberSeats::Fits(NumberSeat seat, qreal width, qreal ink, bool waypoint, bool ringed) const {
    // With the far corner's margin from the diagonal, a tenth of a cell.
    constexpr qreal Reach = 0.9;
    if (seat == NumberSeat::Beside || seat == NumberSeat::BesideGoal) {
        const qreal across = Corner(waypoint, ringed) + 2 * padding + width;
        const qreal along = Corner(waypoint, ringed) + 2 * padding + ink;
        return across / cell.width() + along / cell.height() <= Reach &&
               (seat == NumberSeat::Beside || across <= cell.width() - marker);
    }
    // Below the start, clear of the axis' numbers where they are shown.
    const qreal down = seat == NumberSeat::BelowStart ? below : Reach;
    return width + 2 * padding <= Reach * cell.width() &&
           Edge(ringed) + 2 * padding + ink <= down * cell.height();
}

QPointF NumberSeats::InkCorner(NumberSeat seat, qreal width, qreal ink, bool waypoint,
                               bool ringed) const {
    switch (seat) {
    case NumberSeat::BelowStart:
        return {-width / 2, Edge(ringed) + padding};
    case NumberSeat::AboveGoal:
        return {-width / 2, -Edge(ringed) - padding - ink};
    case NumberSeat::Beside:
    case NumberSeat::BesideGoal:
        break;
    }
    return {Corner(waypoint, ringed) + padding, Corner(waypoint, ringed) + padding};
}

NumberSeats SeatsOf(const scene::Scene &scene, const PainterStyle &style) {
    NumberSeats seats;
    seats.cell = CellOf(style);
    const qreal unit = std::min(seats.cell.width(), seats.cell.height());
    qreal widest = style.lineWidth;
    if (!scene.paths.empty()) {
        widest = 3 * style.lineWidth;
    }
    for (const scene::Stroke &s : scene.strokes) {
        widest = std::max(widest, s.width * unit);
    }
    seats.gap = std::min(widest / 2, 0.1 * unit);
    seats.padding = std::max(style.lineWidth / 2, 1.0);
    seats.marker = style.markerRadius;
    seats.clear = style.markerRadius / 2 + style.lineWidth;
    seats.below = scene.coordinates ? 0.5 : 0.9;
    // PaintHighlights' ring: radius markerRadius + 2 lines, 3 lines wide; half a pixel more
    // for its smoothed edge.
    seats.ring = style.markerRadius + 3.5 * style.lineWidth + 0.5;
    return seats;
}

NumberLayout LayOutNumbers(const scene::Scene &scene, const PainterStyle &style, const QFont &base,
                           const QPaintDevice *device) {
    NumberLayout layout;
    layout.font = base;
    if (scene.numbers.empty()) {
        return layout;
    }
    const QSizeF cell = CellOf(style);
    const NumberSeats seats = SeatsOf(scene, style);
    // A number's box is as high as the digits' ink: they stand on its bottom edge.
    const auto inkHeight = [](const QFontMetricsF &metrics) {
        return metrics.tightBoundingRect(QStringLiteral("0123456789")).height();
    };
    // Measures by the digit table where the font has one, else text by text.
    // The emphasized are set in bold, and their fields are as wide.
    struct Measure {
        QFontMetricsF metrics;
        QFontMetricsF boldMetrics;
        DigitFont digits;
        qreal ink;
        qreal Width(const QString &text, bool bold) const {
            if (bold) {
                return boldMetrics.horizontalAdvance(text);
            }
            return digits.Covers(text) ? digits.Width(text) : metrics.horizontalAdvance(text);
        }
    };
    const auto measure = [&](const QFont &font) {
        QFontMetricsF metrics(font, const_cast<QPaintDevice *>(device));
        QFont bold = font;
        bold.setBold(true);
        const qreal ink = inkHeight(metrics);
        return Measure{std::move(metrics), QFontMetricsF(bold, const_cast<QPaintDevice *>(device)),
                       DigitFont(font), ink};
    };
    const auto seatOf = [&scene](const scene::Number &n) {
        if (n.at.x == 0 && n.at.y == 0) {
            return NumberSeat::BelowStart;
        }
        if (n.at.y == scene.sizeY && n.at.x >= scene.sizeX - 1) {
            return n.at.x == scene.sizeX ? NumberSeat::AboveGoal : NumberSeat::BesideGoal;
        }
        return NumberSeat::Beside;
    };
    const auto atWaypoint = [&scene](const scene::Number &n) {
        return std::any_of(scene.waypoints.begin(), scene.waypoints.end(),
                           [&n](const scene::Waypoint &w) { return w.at == n.at; });
    };
    const auto ringedAt = [&scene](const scene::Number &n) {
        return std::any_of(scene.highlights.begin(), scene.highlights.end(),
                           [&n](const scene::Highlight &h) { return h.at == n.at; });
    };
    const auto fitsAt = [&](const Measure &m, const QString &text, bool bold, NumberSeat seat,
                            bool waypoint, bool ringed) {
        return seats.Fits(seat, m.Width(text, bold), m.ink, waypoint, ringed);
    };
    const auto fits = [&](const Measure &m, const QString &text, bool bold) {
        return fitsAt(m, text, bold, NumberSeat::Beside, false, false);
    };
    // The shortened texts are made only where they are used: for all numbers when every
    // one must fit (exports), else for those that do not fit in full.
    // Those in bold, at the start or the goal or at a waypoint are measured one by one,
    // the others by their shapes.
    std::vector<QString> fullTexts;
    std::vector<std::size_t> special;
    for (const scene::Number &n : scene.numbers) {
        if (n.emphasized || seatOf(n) != NumberSeat::Beside || atWaypoint(n) || ringedAt(n)) {
            special.push_back(fullTexts.size());
        }
        fullTexts.push_back(model::GroupedText(n.value, scene.numberStyle));
    }
    const auto shortText = [&](std::size_t i) {
        const std::int64_t value = scene.numbers[i].value;
        return value >= 1000 ? model::ShortenedText(value, scene.numberStyle) : fullTexts[i];
    };
    // Digits are all of one width, so texts that differ only in their digits are as wide:
    // one of each shape (a grouped number's by its length, a shortened one's also by its
    // superscript exponent, whose digits may differ in width) decides whether all fit.
    const auto oneOfEachShape = [](const std::vector<QString> &texts) {
        const auto shape = [](QString text) {
            for (QChar &c : text) {
                if (c >= u'0' && c <= u'9') {
                    c = u'0';
                }
            }
            return text;
        };
        std::vector<QString> shapes;
        std::vector<QString> candidates;
        for (const QString &t : texts) {
            QString s = shape(t);
            if (std::find(shapes.begin(), shapes.end(), s) == shapes.end()) {
                shapes.push_back(std::move(s));
                candidates.push_back(t);
            }
        }
        return candidates;
    };
    std::vector<QString> fullShapes;
    for (std::size_t i = 0; i < fullTexts.size(); ++i) {
        if (std::find(special.begin(), special.end(), i) == special.end() &&
            std::none_of(fullShapes.begin(), fullShapes.end(),
                         [&](const QString &t) { return t.size() == fullTexts[i].size(); })) {
            fullShapes.push_back(fullTexts[i]);
        }
    }
    std::vector<QString> shortTexts;
    std::vector<QString> shortShapes;
    const auto allFit = [&](const QFont &font, bool shortened) {
        if (shortened && shortTexts.empty()) {
            for (std::size_t i = 0; i < fullTexts.size(); ++i) {
                shortTexts.push_back(shortText(i));
            }
            std::vector<QString> plain;
            for (std::size_t i = 0; i < shortTexts.size(); ++i) {
                if (std::find(special.begin(), special.end(), i) == special.end()) {
                    plain.push_back(shortTexts[i]);
                }
            }
            shortShapes = oneOfEachShape(plain);
        }
        const Measure m = measure(font);
        const std::vector<QString> &texts = shortened ? shortShapes : fullShapes;
        const std::vector<QString> &all = shortened ? shortTexts : fullTexts;
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString &t) { return fits(m, t, false); }) &&
               std::all_of(special.begin(), special.end(), [&](std::size_t i) {
                   const scene::Number &n = scene.numbers[i];
                   return fitsAt(m, all[i], n.emphasized, seatOf(n), atWaypoint(n), ringedAt(n));
               });
    };
    const auto withSize = [&base](qreal pixels) {
        QFont font = base;
        font.setPixelSize(std::max(1, qRound(pixels)));
        return font;
    };
    qreal size = std::max(1.0, 0.22 * std::min(cell.width(), cell.height()));
    while (size > style.minimumNumberPixels && !allFit(withSize(size), false)) {
        size *= 0.9;
    }
    if (size < style.minimumNumberPixels) {
        size = style.minimumNumberPixels;
        if (!style.omitUnfitting) {
            while (size > 1 && !allFit(withSize(size), true)) {
                size *= 0.9;
            }
        }
    }
    layout.font = withSize(size);
    layout.padding = seats.padding;
    const Measure m = measure(layout.font);
    // Beyond the ring's reach, and beyond the bottom row's numbers below the start.
    const qreal clearance = std::max({style.ringRadius, style.markerRadius, seats.ring}) + 2;
    for (std::size_t i = 0; i < scene.numbers.size(); ++i) {
        const scene::Number &n = scene.numbers[i];
        const QPointF at = style.position(n.at.x, n.at.y);
        const NumberSeat seat = seatOf(n);
        const bool waypoint = atWaypoint(n);
        const bool ringed = ringedAt(n);
        QString text = fullTexts[i];
        const bool total =
            n.emphasized && (seat == NumberSeat::BelowStart || seat == NumberSeat::AboveGoal);
        if (style.omitUnfitting && total && !fitsAt(m, text, true, seat, false, ringed)) {
            // The total in full in the free margin band beside its corner of the grid:
            // above the top row ending a cell right of the goal, or below the bottom
            // row's numbers starting a cell left of the start. Kept inside the margin, at
            // the cost of the ring's edge where cells are small.
            const bool goal = seat == NumberSeat::AboveGoal;
            const qreal below = seats.gap + 2 * seats.padding + m.ink + 2;
            const qreal edge = seats.padding + 1;
            const qreal top =
                goal ? std::max(at.y() - clearance - m.ink, at.y() - cell.height() + edge)
                     : std::min(at.y() + std::max(clearance, below),
                                at.y() + cell.height() - m.ink - edge);
            const qreal width = m.Width(text, true);
            const qreal left =
                goal ? at.x() + cell.width() - edge - width : at.x() - cell.width() + edge;
            layout.entries.push_back({QRectF(left, top, width, m.ink), text, true, n.at});
            continue;
        }
        if (!fitsAt(m, text, n.emphasized, seat, waypoint, ringed)) {
            text = shortText(i);
        }
        if (style.omitUnfitting && !fitsAt(m, text, n.emphasized, seat, waypoint, ringed)) {
            continue; // shown by the figures on hover instead
        }
        const QPointF corner =
            seats.InkCorner(seat, m.Width(text, n.emphasized), m.ink, waypoint, ringed);
        const QRectF box(at + corner, QSizeF(m.Width(text, n.emphasized), m.ink));
        layout.entries.push_back({box, std::move(text), n.emphasized, n.at});
    }
    return layout;
}

void Paint(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, style.antialias);
    const auto at = [&style](trassola::CrossingIndex c) { return style.position(c.x, c.y); };
    PaintTiles(scene, painter, style);
    for (const scene::Segment &s : scene.segments) {
        painter.setPen(
            QPen(QColor::fromRgb(s.colour), style.lineWidth, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(at(s.a), at(s.b));
    }
    PaintStrokes(scene, painter, style);
    for (const scene::Path &path : scene.paths) {
        QPolygonF line;
        for (const trassola::CrossingIndex c : path.points) {
            line << at(c);
        }
        painter.setPen(QPen(QColor::fromRgb(path.colour), 3 * style.lineWidth, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
    }
    // The rings under the numbers, as in the raster picture.
    PaintHighlights(scene, painter, style);
    PaintNumbers(scene, painter, style);
    // Over the numbers' fields, so that a field beside a closed street leaves its bar whole.
    const qreal barLength = BarLength(CellOf(style), style.markerRadius);
    for (const scene::Bar &bar : scene.bars) {
        const std::array<QPointF, 4> corners =
            BarCorners(at(bar.a), at(bar.b), barLength, 3 * style.lineWidth);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(bar.colour));
        painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
    }
    for (const scene::Marker &m : scene.markers) {
        const qreal radius = style.markerRadius - style.lineWidth / 2;
        painter.setPen(QPen(QColor::fromRgb(LatticeColors::Black), style.lineWidth));
        painter.setBrush(QColor::fromRgb(m.fill));
        painter.drawEllipse(at(m.at), radius, radius);
        PaintSign(painter, scene, m, at(m.at), style.markerRadius, style.lineWidth);
    }
    for (const scene::Waypoint &w : scene.waypoints) {
        // The outline's middle half a line inside the outer radius, as the markers'.
        const qreal radius = style.markerRadius - style.lineWidth / 2;
        const QPointF c = at(w.at);
        const std::array<QPointF, 4> corners{c + QPointF(radius, 0), c + QPointF(0, radius),
                                             c - QPointF(radius, 0), c - QPointF(0, radius)};
        painter.setPen(QPen(QColor::fromRgb(LatticeColors::Black), style.lineWidth));
        painter.setBrush(QColor::fromRgb(scene::WaypointColour));
        painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
        PaintWaypointLetter(painter, w, c, style.markerRadius, style.lineWidth);
    }
    for (const scene::Ring &ring : scene.rings) {
        painter.setPen(QPen(QColor::fromRgb(ring.colour), 2 * style.lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(ring.at), style.ringRadius, style.ringRadius);
    }
    PaintCoordinates(scene, painter, style);
    painter.restore();
}

} // namespace trassola::render
