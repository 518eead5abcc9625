// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"

#include <cstdint>

namespace trassola {

// A kind of task, for new variants of it: an exercise whose family and parts are kept,
// whose grid tells how many blocks, closed streets and waypoints a variant has, and the
// sizes a variant may have. A parameter the teacher fixes has a range of one value.
struct ExerciseTemplate {
    Exercise exercise;
    // MinSize..MaxSize each, least <= most; in the families that stay below the diagonal
    // minSizeY <= maxSizeX, so that some size has paths.
    int minSizeX = 2;
    int maxSizeX = 6;
    int minSizeY = 2;
    int maxSizeY = 6;
    // Whether a variant may have no path at all; never, unless the teacher asks for it.
    bool allowNoPaths = false;
    friend bool operator==(const ExerciseTemplate &, const ExerciseTemplate &) = default;
};

bool IsValid(const ExerciseTemplate &exerciseTemplate);

// A new task of the template's kind drawn from the seed: a size in the ranges, as many
// blocks, closed streets and waypoints (as the new grid has room for) at new places, the
// parts' crossings and k drawn anew where the template names them (a crossing paths pass,
// a k some path has), at least one path unless allowed. The same template and seed give
// the same task on every platform (SeededRandom). Where DrawsPerLikeness draws find no
// grid with paths (more blocks than a grid of the sizes can take and still have a path),
// one block, street or waypoint fewer, until an open grid. Precondition: the template is
// valid.
Exercise Variant(const ExerciseTemplate &exerciseTemplate, std::uint64_t seed);

inline constexpr int DrawsPerLikeness = 200;

} // namespace trassola
