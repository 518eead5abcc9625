// SPDX-License-Identifier: GPL-3.0-or-later
#include "rasterrenderer.h"

#include "canvas.h"
#include "geometry.h"
#include "itempainters.h"
#include "painterstyle.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace trassola::render {

namespace {

// The marker's pixels on its 45° diagonals reach this far from the centre.
constexpr int MarkerDiagonalReach = 6;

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

} // namespace trassola::render
