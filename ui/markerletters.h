// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

namespace trassola::ui {

// The letters in the start's and the goal's markers, in the interface language (S and Z
// in German, S and G in English), with the blocked crossings' cross: the signs of every
// output that shows them.
scene::MarkerSigns MarkerLetters();

} // namespace trassola::ui
