// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <QImage>
#include <QSize>

#include <optional>
#include <span>

namespace LatticeColors {
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb LightGrey = 0xffe0e0e0;
inline constexpr QRgb Green = 0xff00ff00;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb Yellow = 0xffffff00;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Blue = 0xff0000ff;
} // namespace LatticeColors

// The picture of the grid in use, on white, in an area of the given size: every unit
// square's bottom, left, right, top and diagonal, black where both ends are reachable
// from the start (non-zero Paths) and light grey elsewhere; then the goal marker (green),
// the blocked crossings (red) and the start marker (yellow), in that order. In Schröder
// mode nothing with an end above the diagonal is drawn, segments nor blocks; the goal is
// drawn wherever it lies. Reads the lattice as last counted.
//
// The overlay adds a path (a blue line 3 pixels wide over the segments, under the markers)
// and a cursor crossing (a blue ring around it, over everything).
struct LatticeOverlay {
    std::span<const trassola::CrossingIndex> path;
    std::optional<trassola::CrossingIndex> cursor;
};

// size is in logical pixels. At a device pixel ratio of 1 the picture is drawn pixel by
// pixel with the exact rules of Canvas. At any other ratio it is drawn at the device's
// resolution (the image carries the ratio): every crossing on a whole device pixel, lines
// round(ratio) device pixels wide and anti-aliased, so that they are crisp and of one
// width, and markers, path and ring scaled to match.
QImage PaintLattice(const trassola::Lattice &lattice, QSize size,
                    const LatticeOverlay &overlay = {}, qreal devicePixelRatio = 1.0);
