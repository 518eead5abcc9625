// SPDX-License-Identifier: GPL-3.0-or-later
#include "painterrenderer.h"

#include "itempainters.h"

#include <QPainter>
#include <QPolygonF>

#include <array>

namespace trassola::render {

// Draws a scene back to front in one pass, so the order of the steps is the stacking order:
// whatever comes later covers what came before. Positions come from style.position and sizes from
// the style's widths and radii, so one pass serves any placement. Each loop sets its own pen, and
// a brush for closed shapes, because the step before leaves its own in the painter. The outer save
// and restore hand the painter back to the caller as it came.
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
        // Without a pen the bar keeps exactly the size of its corners; an outline would add half
        // its width on every side.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(bar.colour));
        painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
    }
    for (const scene::Marker &m : scene.markers) {
        const qreal radius = style.markerRadius - style.lineWidth / 2;
        painter.setPen(QPen(QColor::fromRgb(LatticeColors::Black), style.lineWidth));
        painter.setBrush(QColor::fromRgb(m.fill));
        painter.drawEllipse(at(m.at), radius, radius);
        // Set inside the loop, so where two markers share a crossing the later disc also covers
        // the earlier sign.
        PaintSign(painter, scene, m, at(m.at), style.markerRadius, style.lineWidth);
    }
    for (const scene::Waypoint &w : scene.waypoints) {
        // The outline's middle half a line inside the outer radius, as the markers'.
        const qreal radius = style.markerRadius - style.lineWidth / 2;
        const QPointF c = at(w.at);
        // The corners go round the centre in order; any other order would make the outline cross
        // itself.
        const std::array<QPointF, 4> corners{c + QPointF(radius, 0), c + QPointF(0, radius),
                                             c - QPointF(radius, 0), c - QPointF(0, radius)};
        painter.setPen(QPen(QColor::fromRgb(LatticeColors::Black), style.lineWidth));
        painter.setBrush(QColor::fromRgb(scene::WaypointColour));
        painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
        PaintWaypointLetter(painter, w, c, style.markerRadius, style.lineWidth);
    }
    for (const scene::Ring &ring : scene.rings) {
        // Half of the pen falls on each side of the radius: with the default sizes the ring covers
        // 11 to 13, clear of a marker ending at 8.5.
        painter.setPen(QPen(QColor::fromRgb(ring.colour), 2 * style.lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(ring.at), style.ringRadius, style.ringRadius);
    }
    PaintCoordinates(scene, painter, style);
    painter.restore();
}

} // namespace trassola::render
