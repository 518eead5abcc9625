// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floors the core's hot paths are measured against: the least code that computes the
// same results from a flat copy of the lattice. They share nothing with core/ but its
// types, so a fault in one shows as a mismatch against the other (Check* abort with a
// message before anything is timed).

#include "bottleneck.h"
#include "lattice.h"
#include "pathrank.h"

#include <array>
#include <cstdint>
#include <vector>

namespace floors {

// Crossing (x, y) at x * Stride + y. One row and column more than the table, so the
// crossings one step beyond any grid exist and hold nothing.
inline constexpr int Stride = trassola::TableSize + 1;
using Flat = std::array<std::int64_t, Stride * Stride>;

// The lattice as the floors read it: all ones where a path may pass (in the grid, in the
// family's region, open or the start), zero elsewhere, the border included.
struct MaskedGrid {
    int sizeX = 0;
    int sizeY = 0;
    bool diagonal = false;
    Flat mask{};
};
MaskedGrid MaskOf(const trassola::Lattice &lattice);

// Paths from the start to every crossing of the grid.
void CountForward(const MaskedGrid &grid, Flat &paths);
// Paths from every crossing of the grid to the goal.
void CountBackward(const MaskedGrid &grid, Flat &onward);

// The path with this number: the onward table (CountBackward's, zero beyond the grid)
// read step by step, east before north before diagonal. index must be below the paths at
// the start.
std::vector<trassola::Step> UnrankWalk(const MaskedGrid &grid, const Flat &onward,
                                       std::int64_t index);

// The crossings of a smallest vertex cut between the start and the goal, column by
// column, by a maximum flow with unit capacities on the split crossings, augmented by
// depth-first searches over the implicit graph. Empty when no path exists. The start and
// goal must not be one step apart.
std::vector<trassola::CrossingIndex> SmallestCut(const MaskedGrid &grid);

// Compare the floor's results with the core's on this lattice (after its Count and
// CountToGoal) and abort with a message on the first difference.
void CheckCount(const trassola::Lattice &lattice);
void CheckCountToGoal(const trassola::Lattice &lattice);
void CheckBottleneck(const trassola::Lattice &lattice);
void CheckUnrank(const trassola::Lattice &lattice, const std::vector<std::int64_t> &indices);

} // namespace floors
