// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <functional>

namespace trassola::render {

// How a QPainter output places and sizes things.
struct PainterStyle {
    // Where crossing (x, y) lies, in the painter's coordinates.
    std::function<QPointF(int x, int y)> position;
    qreal lineWidth = 1;
    // The markers' outer radius, the ring's radius.
    qreal markerRadius = 8.5;
    qreal ringRadius = 12;
    bool antialias = true;
    // Below this font size (in the painter's units) long numbers are shortened.
    qreal minimumNumberPixels = 7;
    // Whether a number that does not fit its room at the minimum size, even shortened, is
    // left out (the window: its figures show on hover) or everything is set smaller
    // (exports, which are zoomed and printed).
    bool omitUnfitting = false;
};

// The window's picture at a device pixel ratio of 1: a marker is a circle of 17 × 17
// pixels centred on its crossing; the cursor's ring stays clear of the marker it surrounds.
constexpr int MarkerRadius = 8;
constexpr int RingRadius = 12;

// The window's placement at a device pixel ratio of 1 (the raster picture's own).
PainterStyle RasterStyle(const scene::Scene &scene, QSize size);

// The screen's placement scaled by ratio, each crossing on a whole device pixel (plus
// half a pixel for odd line widths), lines round(ratio) pixels wide: crisp on HiDPI
// screens, like the raster picture scaled.
PainterStyle DeviceStyle(const scene::Scene &scene, QSize logical, qreal ratio);
// Ideal placement in an area of any size (exports, print, presentation): one cell of
// margin on every side, cells square or not as the area is, lines and markers scaled
// with the cell, at least minimumLine wide.
PainterStyle AreaStyle(const scene::Scene &scene, QRectF area, qreal lineScale = 1.0);

// The size of one cell in the style: the distance between neighbouring crossings across
// and along.
QSizeF CellOf(const PainterStyle &style);

} // namespace trassola::render
