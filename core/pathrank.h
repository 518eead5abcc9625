// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trassola {

// Paths are ordered as words over their steps (Step: O < N < D), compared from the first
// step on; no path is the beginning of another, so the order is total.

// Path number index (0 = the first) of the admissible paths in that order, found with the
// onward counts, without listing the paths before it. Nothing when index is not below
// GoalPaths(). Needs a current Count and CountToGoal.
std::optional<std::vector<Step>> Unrank(const Lattice &lattice, std::int64_t index);

// The crossings a word of steps passes, the start first.
std::vector<CrossingIndex> CrossingsOf(const std::vector<Step> &steps);

// Why a word of steps is not an admissible path; None when it is one.
struct WordCheck {
    enum Problem {
        None,
        NoDiagonalSteps, // a diagonal step in a family without them
        LeavesGrid,      // a step beyond SizeX or SizeY
        Blocked,         // a step onto a blocked crossing
        ClosedStreet,    // a step along a closed street
        MissesWaypoint,  // a step that leaves a waypoint behind unpassed
        AboveDiagonal,   // a step above the diagonal in a family that stays below it
        NotAtGoal,       // the word ends before the goal
    };
    Problem problem = None;
    // The step (1 = the first) where the word fails; for NotAtGoal, where it ends.
    int step = 0;
    CrossingIndex at;
};
WordCheck CheckWord(const Lattice &lattice, const std::vector<Step> &steps);
// The steps of a path given by its crossings from the start, one step apart each; nothing
// where it does not start at (0, 0) or two crossings are not one step apart.
std::optional<std::vector<Step>> StepsOf(const std::vector<CrossingIndex> &crossings);

// The number (0 = the first) of an admissible path in the order above; the word must pass
// CheckWord. Needs a current Count and CountToGoal.
std::int64_t Rank(const Lattice &lattice, const std::vector<Step> &steps);

} // namespace trassola
