// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <array>
#include <cstdint>
#include <vector>

// The figures behind a count, for the views that show why a count is what it is.
namespace trassola {

// One crossing being filled, in the order the count fills them: the start, the bottom
// row from left to right, the left column upwards, then column by column from the left,
// each from the bottom up. In Schröder mode crossings above the diagonal are left out,
// as are summands that lie there.
struct CountStep {
    CrossingIndex at;
    // The start counts 1 whatever its flag says; a blocked crossing counts 0.
    bool start = false;
    bool blocked = false;
    // The crossings it adds up (left, below and, with diagonal steps, diagonally below
    // left), as many as exist and lead to it by a step paths may take (not along a closed
    // street, not past a waypoint), with their counts; blocked ones among them add 0.
    int summands = 0;
    std::array<CrossingIndex, 3> from{};
    std::array<std::int64_t, 3> values{};
    std::int64_t value = 0;
    friend bool operator==(const CountStep &, const CountStep &) = default;
};

// The steps of the lattice's last count, one per crossing of the grid in use that the
// family admits. Needs a current Count.
std::vector<CountStep> CountingSteps(const Lattice &lattice);

// Paths from the start to the goal that use the step from a to b (a neighbour of a to its
// right, above or diagonally up right): the paths to a times the paths from b onward; 0
// where the step is closed. Never more than GoalPaths(). Needs a current Count and
// CountToGoal.
std::int64_t PathsAlong(const Lattice &lattice, CrossingIndex a, CrossingIndex b);

// The count written as inclusion and exclusion over the blocks and the closed streets: the
// paths of the open grid (no block, no closed street; through every waypoint), minus those
// through each block or along each closed street, plus those through each pair, and so on.
struct InclusionExclusion {
    // The blocks that can matter: in the grid in use, not the start (which counts 1
    // whatever its flag says), in Schröder mode on or below the diagonal.
    std::vector<CrossingIndex> blocks;
    // The closed streets that can matter: both ends in the grid and admitted by the family
    // (a diagonal only with diagonal steps).
    std::vector<Street> streets;
    // More than maxBlocks blocks and streets together: no terms.
    bool tooMany = false;
    struct Term {
        // Ascending by size (blocks and streets together), then in the order of `blocks`
        // followed by `streets`; the empty set first.
        std::vector<CrossingIndex> through;
        std::vector<Street> along;
        // Paths of the open grid under the family through all of them.
        std::int64_t paths = 0;
        // +1 for an even number of blocks and streets, −1 for an odd one.
        int sign = 1;
        friend bool operator==(const Term &, const Term &) = default;
    };
    std::vector<Term> terms;
    // The signed sum of the terms; equals GoalPaths() of the lattice.
    std::int64_t Sum() const;
    friend bool operator==(const InclusionExclusion &, const InclusionExclusion &) = default;
};

InclusionExclusion ExpandBlocks(const Lattice &lattice, int maxBlocks = 8);

// The count as a product over the legs of the way: W(S→A) · W(A→B) · … · W(·→Z), the
// paths of each leg from one waypoint (or the start) to the next (or the goal) under the
// family, the blocks and the closed streets. Their product is GoalPaths(). Empty legs
// without waypoints.
struct WaypointProduct {
    // The start, the waypoints in order (A, B, …), the goal.
    std::vector<CrossingIndex> points;
    // legs[k]: the paths from points[k] to points[k + 1].
    std::vector<std::int64_t> legs;
};
WaypointProduct ProductOverWaypoints(const Lattice &lattice);

} // namespace trassola
