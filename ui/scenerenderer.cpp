// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenerenderer.h"

#include "canvas.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace render {

namespace {

// A marker is a circle of 17 × 17 pixels centred on its crossing.
constexpr int MarkerRadius = 8;
// The cursor's ring stays clear of the marker it surrounds.
constexpr int RingRadius = 12;
// The marker's pixels on its 45° diagonals reach this far from the centre.
constexpr int MarkerDiagonalReach = 6;

} // namespace

// Draws straight into the image's pixels, kind after kind, so that later kinds cover earlier ones.
// Canvas and the short-lived QPainters take turns on the same image; each painter ends with its
// block, before the canvas draws again.
void Raster(const scene::Scene &scene, QImage &image) {
    const trassola::Geometry geometry(image.width(), image.height(), scene.sizeX, scene.sizeY);
    Canvas canvas(image);
    // Where each crossing of the grid and its margin lies, worked out once.
    std::array<std::array<trassola::PixelPoint, trassola::TableSize + 1>, trassola::TableSize + 1>
        pixel{};
    // The table is filled up to one crossing beyond the grid, the margin. Entries past that stay
    // at their initial value, so the scene's items must not lie farther out than size + 1.
    for (int x = 0; x <= std::min(scene.sizeX + 1, trassola::TableSize); ++x) {
        for (int y = 0; y <= std::min(scene.sizeY + 1, trassola::TableSize); ++y) {
            pixel[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                geometry.CrossingPixel(x, y);
        }
    }
    const auto at = [&pixel, &geometry](trassola::CrossingIndex c) {
        // An index outside the table is computed directly, since reading the array there would be
        // out of bounds.
        if (c.x < 0 || c.y < 0 || c.x > trassola::TableSize || c.y > trassola::TableSize) {
            return geometry.CrossingPixel(c.x, c.y);
        }
        return pixel[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
    };
    // A segment's pixels under a marker at either end are drawn over by the marker, so
    // they are left out: with every crossing blocked, that is three quarters of them.
    std::array<std::array<bool, trassola::TableSize + 1>, trassola::TableSize + 1> marked{};
    const auto isMarked = [&marked](trassola::CrossingIndex c) {
        return c.x >= 0 && c.y >= 0 && c.x <= trassola::TableSize && c.y <= trassola::TableSize &&
               marked[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
    };
    for (const scene::Marker &m : scene.markers) {
        if (m.at.x >= 0 && m.at.y >= 0 && m.at.x <= trassola::TableSize &&
            m.at.y <= trassola::TableSize) {
            marked[static_cast<std::size_t>(m.at.x)][static_cast<std::size_t>(m.at.y)] = true;
        }
    }
    for (const scene::Segment &s : scene.segments) {
        canvas.PenColor = s.colour;
        const trassola::PixelPoint a = at(s.a);
        const trassola::PixelPoint b = at(s.b);
        const bool markedA = isMarked(s.a);
        const bool markedB = isMarked(s.b);
        const int dx = b.x - a.x;
        const int dy = b.y - a.y;
        // How far from its centre a marker covers such a line: the whole middle row or
        // column, and the 45° diagonal up to 6 pixels out.
        const int covered = dx == 0 || dy == 0              ? MarkerRadius
                            : std::abs(dx) == std::abs(dy) ? MarkerDiagonalReach
                                                           : -1;
        // Lines of another slope, as when a cell's width and height differ, are drawn whole: how
        // many of their pixels a marker hides isn't known here, and the marker covers them later
        // anyway.
        if ((!markedA && !markedB) || covered < 0) {
            canvas.MoveTo(a.x, a.y);
            canvas.LineTo(b.x, b.y);
            continue;
        }
        // The line's pixels are a + i·(step), 0 <= i < steps; draw i in [first, end).
        const int steps = std::max(std::abs(dx), std::abs(dy));
        // With dx = 100, dy = 0 and both ends marked, first is 9 and end is 92, so pixels 9 to 91
        // are drawn; the markers cover 0 to 8 and 92 to 100. On a 45° diagonal of 100 steps it is
        // 7 to 93. Where only one end is marked, the other keeps its full length.
        const int first = markedA ? covered + 1 : 0;
        const int end = markedB ? steps - covered : steps;
        // Markers that meet leave nothing between them: 16 steps give first = 9 and end = 8, which
        // would otherwise be drawn backwards.
        if (first >= end) {
            continue;
        }
        const int stepX = (dx > 0) - (dx < 0);
        const int stepY = (dy > 0) - (dy < 0);
        canvas.MoveTo(a.x + first * stepX, a.y + first * stepY);
        canvas.LineTo(a.x + end * stepX, a.y + end * stepY);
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
    // The segments left their own colour in the pen; the outlines need black.
    canvas.PenColor = LatticeColors::Black;
    for (const scene::Marker &m : scene.markers) {
        const trassola::PixelPoint p = at(m.at);
        canvas.BrushColor = m.fill;
        // The right and bottom edges are exclusive, hence the + 1: a centre at 100 gives the box
        // 92 to 109, which is pixels 92 to 108, 17 in all.
        canvas.Ellipse(p.x - MarkerRadius, p.y - MarkerRadius, p.x + MarkerRadius + 1,
                       p.y + MarkerRadius + 1);
    }
    for (const scene::Ring &ring : scene.rings) {
        const trassola::PixelPoint p = at(ring.at);
        QPainter painter(&image);
        painter.setPen(QPen(QColor::fromRgb(ring.colour), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPoint(p.x, p.y), RingRadius, RingRadius);
    }
    // The window shows no numbers yet.
}

// Takes the window's own pixel positions from Geometry and scales them by ratio, rounding to whole
// device pixels so that the lines stay sharp. The style's function holds its own copy of the
// geometry and can outlive this call.
PainterStyle DeviceStyle(const scene::Scene &scene, QSize logical, qreal ratio) {
    const trassola::Geometry geometry(logical.width(), logical.height(), scene.sizeX, scene.sizeY);
    PainterStyle style;
    style.lineWidth = std::max(1, qRound(ratio));
    // A line of odd width is centred on the middle of a pixel, one of even width on the edge
    // between two; otherwise it would cover pixels by halves. At ratio 1.25 the width is 1 and the
    // offset 0.5; at 1.5 the width is 2 and the offset 0.
    const qreal offset = static_cast<int>(style.lineWidth) % 2 == 1 ? 0.5 : 0.0;
    style.position = [geometry, ratio, offset](int x, int y) {
        const trassola::PixelPoint p = geometry.CrossingPixel(x, y);
        return QPointF(qRound(p.x * ratio) + offset, qRound(p.y * ratio) + offset);
    };
    style.markerRadius = (MarkerRadius + 0.5) * ratio;
    style.ringRadius = RingRadius * ratio;
    return style;
}

// Places the crossings in any rectangle, with a margin of one cell on each side and y turned
// upwards: in a 600 × 600 area a grid of size 4 has its start at (100, 500). For 600 × 300 the
// cells are 100 × 50, so scale is 0.5, the markers' radius 4.25 and the ring's 6. lineScale
// changes the line width alone.
PainterStyle AreaStyle(const scene::Scene &scene, QRectF area, qreal lineScale) {
    const qreal cellWidth = area.width() / (scene.sizeX + 2);
    const qreal cellHeight = area.height() / (scene.sizeY + 2);
    // The screen's proportions at 600 pixels: lines 1, markers 8.5, the ring 12, against
    // a cell of 600 / (size + 2); scaled with the smaller cell, within what stays legible.
    const qreal screenCell = 600.0 / (std::max(scene.sizeX, scene.sizeY) + 2);
    const qreal scale = std::min(cellWidth, cellHeight) / screenCell;
    PainterStyle style;
    style.position = [area, cellWidth, cellHeight](int x, int y) {
        return QPointF(area.left() + (x + 1) * cellWidth, area.bottom() - (y + 1) * cellHeight);
    };
    style.lineWidth = std::max(0.5, scale * lineScale);
    style.markerRadius = std::min(8.5 * scale, 0.45 * std::min(cellWidth, cellHeight));
    style.ringRadius = 12 * scale;
    return style;
}

namespace {

// Gives one decimal and an exponent without the plus sign: 1000 becomes "1.0e03". Every value from
// 1000 up comes out six characters long, so the width no longer grows with the count. The cast to
// double costs no digit that is shown.
QString Shortened(std::int64_t value) {
    QString text = QString::number(static_cast<double>(value), 'e', 1); // 1.6e+18
    text.replace(QStringLiteral("e+"), QStringLiteral("e"));
    return text;
}

} // namespace

// Finds one font size for all the numbers and a box for each. Exact digits are tried first; if
// they would need a font below minimumPixels, the counts from 1000 up are shortened and the size
// is sought afresh. The second result isn't held against the minimum again.
NumberLayout LayOutNumbers(const scene::Scene &scene, const PainterStyle &style, const QFont &base,
                           qreal minimumPixels, const QPaintDevice *device) {
    NumberLayout layout;
    const QPointF origin = style.position(0, 0);
    const QPointF next = style.position(1, 1);
    const qreal cellWidth = std::abs(next.x() - origin.x());
    const qreal cellHeight = std::abs(next.y() - origin.y());
    // The free triangle u + v < 1 (in cells, from the crossing) of the square to the lower
    // right holds this box, from (0.1, 0.1), clear of a small marker's edge, to a far
    // corner at u + v = 0.98.
    const QSizeF room(0.56 * cellWidth, 0.22 * cellHeight);
    std::vector<const scene::Number *> numbers;
    for (const scene::Number &n : scene.numbers) {
        numbers.push_back(&n);
    }
    const auto widest = [&](const QFont &font, bool shortened) {
        // Text is measured for the device it will be drawn on, as its metrics can differ from the
        // screen's. QFontMetricsF wants a non-const pointer, hence the cast.
        const QFontMetricsF metrics(font, const_cast<QPaintDevice *>(device));
        qreal width = 0;
        for (const scene::Number *n : numbers) {
            const QString text =
                shortened && n->value >= 1000 ? Shortened(n->value) : QString::number(n->value);
            width = std::max(width, metrics.horizontalAdvance(text));
        }
        return std::pair{width, metrics.height()};
    };
    const auto fit = [&](bool shortened) {
        QFont font = base;
        // For cells of 100 × 100 the room is 56 × 22 and the search starts at 22 pixels.
        qreal size = std::max(1.0, std::min(room.height(), 0.25 * cellWidth));
        font.setPixelSize(std::max(1, qRound(size)));
        for (int i = 0; i < 40; ++i) {
            const auto [width, height] = widest(font, shortened);
            if (width <= room.width() && height <= room.height() * 1.25) {
                break;
            }
            // The unrounded size is what shrinks. Shrinking the rounded one would stall: 4 × 0.9 =
            // 3.6 rounds to 4 again, while here the next step, 3.24, gives 3. The pixel size never
            // goes below 1, because QFont takes only positive ones.
            size *= 0.9;
            font.setPixelSize(std::max(1, qRound(size)));
        }
        return font;
    };
    layout.font = fit(false);
    const bool shorten = layout.font.pixelSize() < minimumPixels;
    if (shorten) {
        layout.font = fit(true);
    }
    for (const scene::Number *n : numbers) {
        const QPointF at = style.position(n->at.x, n->at.y);
        // Device y grows downwards, so adding to both coordinates moves the box to the lower right
        // of its crossing.
        const QRectF box(at.x() + 0.1 * cellWidth, at.y() + 0.1 * cellHeight, room.width(),
                         room.height());
        layout.entries.push_back(
            {box, shorten && n->value >= 1000 ? Shortened(n->value) : QString::number(n->value),
             n->emphasized});
    }
    return layout;
}

// Draws the scene at whatever scale style describes. save() and restore() bracket the whole, so
// callers such as PresentationView find their own font, pen and brush unchanged afterwards.
void Paint(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, style.antialias);
    const auto at = [&style](trassola::CrossingIndex c) { return style.position(c.x, c.y); };
    for (const scene::Segment &s : scene.segments) {
        // Square caps run half a line width past each end, which closes the corners where segments
        // meet.
        painter.setPen(
            QPen(QColor::fromRgb(s.colour), style.lineWidth, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(at(s.a), at(s.b));
    }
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
    for (const scene::Marker &m : scene.markers) {
        // The pen straddles the ellipse's edge, so half its width comes off: at markerRadius 8.5
        // and width 1 the ellipse has radius 8 and the outline ends at 8.5.
        const qreal radius = style.markerRadius - style.lineWidth / 2;
        painter.setPen(QPen(QColor::fromRgb(LatticeColors::Black), style.lineWidth));
        painter.setBrush(QColor::fromRgb(m.fill));
        painter.drawEllipse(at(m.at), radius, radius);
    }
    for (const scene::Ring &ring : scene.rings) {
        painter.setPen(QPen(QColor::fromRgb(ring.colour), 2 * style.lineWidth));
        // The brush still holds the last marker's fill; left in place, it would paint the ring's
        // inside over the marker.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(ring.at), style.ringRadius, style.ringRadius);
    }
    // The numbers last, over the lines, laid out together so that they share one size.
    const NumberLayout layout =
        LayOutNumbers(scene, style, painter.font(), style.minimumNumberPixels, painter.device());
    for (const NumberLayout::Entry &entry : layout.entries) {
        QFont font = layout.font;
        font.setBold(entry.emphasized);
        painter.setFont(font);
        if (entry.emphasized) {
            // The background goes in before the text and hides the lines beneath the box.
            painter.fillRect(entry.box, QColor(255, 230, 120));
            painter.setPen(QColor::fromRgb(LatticeColors::Black));
        } else {
            painter.setPen(QColor(0, 0, 160));
        }
        painter.drawText(entry.box, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
    painter.restore();
}

} // namespace render
