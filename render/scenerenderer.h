// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <functional>

class QPainter;
class QPaintDevice;

namespace trassola::render {

// Renderers of a scene.

// Pixel-exact, for the window at a device pixel ratio of 1: into an RGB32 image that
// starts white, with the picture's own rules (Canvas): segments one pixel wide from
// MoveTo/LineTo leaving out the end pixel, markers as 17-pixel circles from (px − 8,
// py − 8) to (px + 9, py + 9) (their signs, where the scene has them, set over them
// anti-aliased), waypoints as diamonds over the same 17 × 17 pixels (Canvas::Diamond, its
// letter set anti-aliased), a closed street's bar 3 pixels thick and an odd number of
// pixels long (a quarter of a cell, at least 7) across its segment's middle, the path a
// blue line 3 pixels wide, the ring of radius 12.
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

// Where a number stands against its crossing: beside it, in the free triangle of the square
// to its lower right (left of the goal too, its field ending before the goal's marker); at
// the start and the goal, whose markers take that corner, centred below the start's marker
// or above the goal's, in the margin.
enum class NumberSeat { Beside, BesideGoal, BelowStart, AboveGoal };

// The seats' rooms for a scene drawn in a style, in the style's units. A number stands in a
// field (white, yellow for the emphasized) that pads its digits' ink by `padding` on every
// side. Beside a crossing the field's corner touches the crossing, `gap` from it along each
// axis (half the widest line there: a path, a step's stroke; at most a tenth of a cell), and
// its far corner stays within 0.9 of the way to the square's diagonal (u + v <= 0.9 in
// cells from the crossing), so no two fields meet, none covers a crossing or a line, and
// the field's centre is nearer its own crossing than any other. Below the start and above
// the goal the field touches the marker's outline and stays within 0.9 of a cell of its
// crossing across and along, where the margin is free; below the start only within half
// a cell when the coordinates are shown, whose numbers stand from 0.55 of a cell under
// the row. A blocked neighbour's marker, drawn after the numbers, may cover a field's far
// corner where cells are small. A waypoint's diamond reaches no farther than a marker (it
// is the square inscribed in the marker's circle), so it covers no more of a neighbour's
// field; beside its own crossing the field's corner stands `clear` from the crossing
// along each axis, beyond the diamond's side. A ringed crossing's number (a highlight of a
// teaching view: the step's crossing and its summands, a term's blocks, the bottleneck)
// stands clear of its ring, which is drawn around it, never over it: beside the crossing
// the field's corner `ring` / √2 from it along each axis, so that the field's nearest point
// is `ring` away; below the start and above the goal the field touches the ring's outer
// edge instead of the marker's. (The rings lie under the numbers: where cells are small a
// neighbour's field covers the ring there, and never the other way round.)
struct NumberSeats {
    QSizeF cell;
    qreal gap = 0;
    qreal padding = 0;
    qreal marker = 0;
    // Half the marker's radius and a line: the corner of a field beside a waypoint.
    qreal clear = 0;
    // How far a highlight's ring reaches from its crossing, its smoothed edge included.
    qreal ring = 0;
    // How far below the start its field may reach, in cells.
    qreal below = 0.9;
    // waypoint: the number stands at a waypoint's crossing; ringed: at a highlight's.
    bool Fits(NumberSeat seat, qreal width, qreal ink, bool waypoint = false,
              bool ringed = false) const;
    // Where the top left of the ink of a number of this width and ink height lies, from
    // its crossing.
    QPointF InkCorner(NumberSeat seat, qreal width, qreal ink, bool waypoint = false,
                      bool ringed = false) const;
    // How far the field's corner stands from its crossing beside it, along each axis.
    qreal Corner(bool waypoint, bool ringed = false) const {
        return std::max({gap, waypoint ? clear : 0.0, ringed ? ring / std::sqrt(2.0) : 0.0});
    }
    // What a field below the start or above the goal touches: the marker, or its ring.
    qreal Edge(bool ringed) const { return ringed ? std::max(marker, ring) : marker; }
};
NumberSeats SeatsOf(const scene::Scene &scene, const PainterStyle &style);

// Where the numbers of a scene go, written in the scene's number style, each at its seat.
// The font is the largest (up to 0.22 of a cell) at which every number fits in full, its
// digits grouped, the emphasized ones set in bold; where that would be smaller than
// minimumPixels, the font is set at minimumPixels and a number from 1000 on that does not
// fit in full is shortened to two digits and a power of ten ("1,6 · 10¹⁸"). A number that
// still does not fit is left out when style.omitUnfitting, except the total (emphasized, at
// the start or the goal): that one stands in full in the margin beside its corner of the
// grid, clear of the rings, above the top row or below the bottom row's numbers. Without
// omitUnfitting the font is set smaller until every number fits (a 25 × 25 answer key on
// A4: about 4 pt, sharp when zoomed).
struct NumberLayout {
    QFont font;
    struct Entry {
        QRectF box;
        QString text;
        bool emphasized;
        // Whose number it is.
        trassola::CrossingIndex at;
    };
    std::vector<Entry> entries;
    // Between a box (the ink) and the field filled behind it.
    qreal padding = 0;
    QRectF Field(const Entry &entry) const {
        return entry.box.adjusted(-padding, -padding, padding, padding);
    }
};
NumberLayout LayOutNumbers(const scene::Scene &scene, const PainterStyle &style, const QFont &base,
                           const QPaintDevice *device);

} // namespace trassola::render
