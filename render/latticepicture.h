// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"
#include "scene.h"

#include <QImage>
#include <QSize>

#include <optional>
#include <span>

namespace trassola::render {

// The overlay of the picture: a path (a blue line 3 pixels wide over the segments, under
// the markers) and the keyboard's ring (over everything).
using LatticeOverlay = scene::Overlay;

// The picture of the grid in use (see scene::Build), on white, in an area of the given
// size in logical pixels. At a device pixel ratio of 1 it is drawn pixel by pixel by the
// raster renderer. At any other ratio it is drawn at the device's resolution (the image
// carries the ratio): every crossing on a whole device pixel, lines round(ratio) device
// pixels wide and anti-aliased, so that they are crisp and of one width, and markers,
// path and ring scaled to match.
QImage PaintLattice(const trassola::Lattice &lattice, QSize size,
                    const LatticeOverlay &overlay = {}, qreal devicePixelRatio = 1.0);
QImage PaintScene(const scene::Scene &scene, QSize size, qreal devicePixelRatio = 1.0);
// The same picture drawn over every pixel of image (Format_RGB32), whose size in device
// pixels is the logical size times its device pixel ratio, rounded as QSizeF::toSize()
// does: the drawing area's kept surface, drawn afresh without a new allocation.
void DrawScene(const scene::Scene &scene, QImage &image);

} // namespace trassola::render
