// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <string>

namespace trassola::web {

// A scene as the page draws it, in JSON: its size, family and placement in an area of side
// × side units ("left", "top", "cellWidth", "cellHeight"), the coordinates and signs, and
// every item by kind in the scene's order, the numbers with their texts in the scene's
// number style ("text" grouped, "short" shortened from 1000 on). The same for every scene,
// the window's and the page's, so that the two can be compared item by item.
std::string SceneJson(const scene::Scene &scene, double side);

} // namespace trassola::web
