// SPDX-License-Identifier: GPL-3.0-or-later
#include "painterstyle.h"

#include "geometry.h"

#include <algorithm>
#include <cmath>

namespace trassola::render {

namespace {

// The smallest numbers the window sets, in logical pixels.
constexpr qreal WindowMinimumNumberPixels = 9;

} // namespace

// Builds the styles that tell the QPainter code where crossings lie and how large things are. Each
// builder stores its placement by value in the position function, so a style stays usable after
// the scene and the builder's locals are gone. Two builders take their crossings from Geometry's
// pixels, while AreaStyle computes them unrounded from a Placement. CellOf reads the cell back
// through position, so it works with each of them.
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
    // An odd line centred on a pixel boundary would blur over half pixels: width 3 at 10.5 covers
    // 9 to 12 exactly, as width 2 does 9 to 11 at 10.
    const qreal offset = static_cast<int>(style.lineWidth) % 2 == 1 ? 0.5 : 0.0;
    style.position = [geometry, ratio, offset](int x, int y) {
        const trassola::PixelPoint p = geometry.CrossingPixel(x, y);
        // Each crossing is rounded by itself, so gaps may differ by a pixel: at ratio 1.5, pixels
        // 0, 21 and 42 land on 0, 32 and 63 before the offset.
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
    // For a size of 18 the screen's cell is 30, so a cell of 15 gives a scale of 0.5 and a ring of
    // radius 6.
    const qreal scale = std::min(cellWidth, cellHeight) / screenCell;
    PainterStyle style;
    style.position = [cells, bottom](int x, int y) {
        // The added 1 skips the margin cell; y is subtracted because it grows upwards in the scene
        // but downwards in the painter.
        return QPointF(cells.left + (x + 1) * cells.cellWidth, bottom - (y + 1) * cells.cellHeight);
    };
    style.lineWidth = std::max(0.5, scale * lineScale);
    // The cap takes over from a size of 30 on and keeps neighbouring markers a tenth of a cell
    // apart.
    style.markerRadius = std::min(8.5 * scale, 0.45 * std::min(cellWidth, cellHeight));
    style.ringRadius = 12 * scale;
    return style;
}

// Needs a style whose position is set. The absolute values drop the sign of the upward y axis.
QSizeF CellOf(const PainterStyle &style) {
    const QPointF origin = style.position(0, 0);
    const QPointF next = style.position(1, 1);
    return {std::abs(next.x() - origin.x()), std::abs(next.y() - origin.y())};
}

} // namespace trassola::render
