// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QImage>

namespace trassola::render {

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

} // namespace trassola::render
