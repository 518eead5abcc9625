// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The items that both renderers draw with QPainter, the raster picture in its own
// placement (RasterStyle) and the scaled outputs in theirs. Inside render/ only.

#include "painterstyle.h"
#include "scene.h"

#include <QPointF>
#include <QSizeF>

#include <array>

class QPainter;

namespace trassola::render {

// The smallest outer radius of a marker, in the painter's units (pixels on the screen and
// in images), that holds a legible sign: a letter about 4 pixels high. Smaller markers (a
// PNG under about 280 pixels square) stay plain discs.
constexpr qreal MinimumSignRadius = 4;

// The tiles, squares of 0.6 cells; the strokes with round caps, at least a line wide.
void PaintTiles(const scene::Scene &scene, QPainter &painter, const PainterStyle &style);
void PaintStrokes(const scene::Scene &scene, QPainter &painter, const PainterStyle &style);

// A marker's sign: its letter as an outline of DejaVu Sans Bold, its ink fitted into a
// square of 1.25 times the fill's radius about the centre (so its corners stay inside the
// disc), or a cross of two strokes 0.28 of that radius wide, reaching 0.65 of it from the
// centre. Nothing where the marker's outer radius is below MinimumSignRadius, or where
// the scene's signs are off.
void PaintSign(QPainter &painter, const scene::Scene &scene, const scene::Marker &marker,
               QPointF centre, qreal radius, qreal lineWidth);

// A waypoint's letter in white DejaVu Sans Bold, set as text (searchable in a PDF, a
// <text> in an SVG) at the whole pixel size that fits its ink into the square inside the
// diamond's fill (whose corners touch the fill's sides), the ink centred. Nothing where
// the diamond's outer radius is below MinimumSignRadius.
void PaintWaypointLetter(QPainter &painter, const scene::Waypoint &waypoint, QPointF centre,
                         qreal radius, qreal lineWidth);

// A closed street's bar across the middle of its segment from a to b: `length` long,
// perpendicular to the segment, as the corners of a rectangle `width` wide.
std::array<QPointF, 4> BarCorners(QPointF a, QPointF b, qreal length, qreal width);

// A bar is a quarter of the smaller cell long, and no shorter than 7 / 8.5 of a marker's
// radius (7 pixels in the window); 3 line widths thick.
qreal BarLength(QSizeF cell, qreal markerRadius);

// The highlights' rings, 3 lines wide, their middle 2 lines outside the marker's outline.
void PaintHighlights(const scene::Scene &scene, QPainter &painter, const PainterStyle &style);

// The numbers where LayOutNumbers seats them, each on its field.
void PaintNumbers(const scene::Scene &scene, QPainter &painter, const PainterStyle &style);

// The axes' numbers in the margin: each column's x centred under the bottom row, each row's
// y right-aligned left of the first column, in a font of a third of a cell (at least 6
// pixels of the painter's), clear of the markers and of the bottom row's numbers.
void PaintCoordinates(const scene::Scene &scene, QPainter &painter, const PainterStyle &style);

} // namespace trassola::render
