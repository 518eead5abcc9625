// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSizeF>

#include <functional>

class QPainter;
class QPaintDevice;

namespace trassola::render {

// Renderers of a scene.

// Pixel-exact, for the window at a device pixel ratio of 1: into an RGB32 image that
// starts white, with the picture's own rules (Canvas): segments one pixel wide from
// MoveTo/LineTo leaving out the end pixel, markers as 17-pixel circles from (px − 8,
// py − 8) to (px + 9, py + 9) (their signs, where the scene has them, set over them
// anti-aliased), the path a blue line 3 pixels wide, the ring of radius 12.
// The crossings lie where Geometry puts them for the image's size.
void Raster(const scene::Scene &scene, QImage &image);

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

void Paint(const scene::Scene &scene, QPainter &painter, const PainterStyle &style);

// Where the numbers of a scene go, written in the scene's number style: each in the
// triangle of the square to its crossing's lower right that the diagonal leaves free (its
// box from a tenth of a cell right of and below the crossing, its far corner inside the
// triangle), so no two boxes meet and none covers a crossing. The font is the largest (up
// to 0.22 of a cell) at which every number fits in full, its digits grouped, the
// emphasized ones set in bold; where that would be smaller than minimumPixels, the font is
// set at minimumPixels and a number from 1000 on that does not fit in full is shortened
// to two digits and a power of ten ("1,6 · 10¹⁸"). A number that still does not fit
// is left out when style.omitUnfitting, except the total (emphasized, at the start or the
// goal): that one stands in full in the margin beside its corner of the grid, clear of
// the rings, above the top row or below the bottom row's numbers. Without omitUnfitting
// the font is set smaller until every number fits (a 25 × 25 answer key on A4: about
// 4 pt, sharp when zoomed).
struct NumberLayout {
    QFont font;
    struct Entry {
        QRectF box;
        QString text;
        bool emphasized;
    };
    std::vector<Entry> entries;
};
NumberLayout LayOutNumbers(const scene::Scene &scene, const PainterStyle &style, const QFont &base,
                           const QPaintDevice *device);

} // namespace trassola::render
