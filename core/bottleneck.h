// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <vector>

namespace trassola {

// The fewest closures, open crossings (neither the start nor the goal) to block and
// streets to close, that leave no admissible path from the start to the goal. Crossings
// suffice but for a street from the start straight to the goal (the diagonal of a 1 × 1
// grid): a street anywhere else in a cut can be traded for the end of it that is neither
// the start nor the goal, so the smallest cut of crossings is as small as any. The cut
// therefore holds crossings only, and that one street where it is open.
struct Bottleneck {
    enum Kind {
        Cut,     // `crossings` and `streets` are a smallest such set
        NoPaths, // there is no path to cut
    };
    Kind kind = NoPaths;
    std::vector<CrossingIndex> crossings;
    std::vector<Street> streets;
    std::size_t Size() const { return crossings.size() + streets.size(); }
};

// A minimum vertex cut, found as a maximum flow: every crossing is split into an entry and
// an exit joined by capacity 1, every step of the family leads from an exit to an entry
// with unbounded capacity (where no closed street or waypoint forbids it), and augmenting
// paths are found depth first over this network, which is never built: steps follow from a
// crossing's place. By Menger's theorem the flow
// equals the fewest crossings that cut all paths; the cut is read off the crossings whose
// entry the last search reached and whose exit it did not, which is the same for every
// maximum flow. The flow is at most 3 (the start has three successors), so there are at
// most four searches over at most 2 × 676 nodes. Needs a current Count; the lattice's
// Gated() state is read as it is.
Bottleneck FindBottleneck(const Lattice &lattice);

} // namespace trassola
