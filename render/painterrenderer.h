// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painterstyle.h"
#include "scene.h"

class QPainter;

namespace trassola::render {

// The scene with QPainter, placed and sized by the style: for everything scaled (HiDPI
// screens, exports, print, the presentation). The same items in the same order as the
// raster picture.
void Paint(const scene::Scene &scene, QPainter &painter, const PainterStyle &style);

} // namespace trassola::render
