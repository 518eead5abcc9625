// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <vector>

namespace trassola {

// The fewest open crossings (neither the start nor the goal) whose blocking leaves no
// admissible path from the start to the goal.
struct Bottleneck {
    enum Kind {
        Cut,      // `crossings` is a smallest such set
        NoPaths,  // there is no path to cut
        Adjacent, // one step leads from the start to the goal: no set of crossings cuts it
    };
    Kind kind = NoPaths;
    std::vector<CrossingIndex> crossings;
};

// A minimum vertex cut, found as a maximum flow: every crossing is split into an entry and
// an exit joined by capacity 1, every step of the family leads from an exit to an entry
// with unbounded capacity, and augmenting paths are found depth first over this network,
// which is never built: steps follow from a crossing's place. By Menger's theorem the flow
// equals the fewest crossings that cut all paths; the cut is read off the crossings whose
// entry the last search reached and whose exit it did not, which is the same for every
// maximum flow. The flow is at most 3 (the start has three successors), so there are at
// most four searches over at most 2 × 676 nodes. Needs a current Count.
Bottleneck FindBottleneck(const Lattice &lattice);

} // namespace trassola
