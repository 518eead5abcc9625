// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson.h"
#include "viewscene.h"

#include <optional>
#include <span>

namespace trassola::scene {

// What a front end adds to a lesson's picture that is not part of the lesson: the
// keyboard's ring, the inclusion-exclusion term chosen in its panel, the language's number
// style and the markers' letters.
struct Extras {
    std::optional<trassola::CrossingIndex> ring;
    // A path being drawn by pointing, shown instead of the lesson's while it has a point.
    std::span<const trassola::CrossingIndex> drawing;
    TermShown term;
    trassola::NumberStyle numbers = trassola::NumberStyle::German();
    // The start's and the goal's letters ("S", "Z" in German).
    MarkerSigns letters{"S", "Z"};
};

// The lesson's picture, the same in the window and on the page: the lattice with the path
// on show, every view the lesson has on (the numbers or the step on show, the remainders,
// the heat map, the bottleneck's cut, the coordinates, square cells, the signs), the hidden
// answer's rule, and the extras.
Scene SceneOf(const trassola::Lesson &lesson, const Extras &extras = {});

// The views of a lesson as the scene's options.
ViewOptions OptionsOf(const trassola::LessonState &lesson, const MarkerSigns &letters);

} // namespace trassola::scene
