// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <random>
#include <vector>

namespace trassola {

// One path from the start to the goal, chosen uniformly at random among the GoalPaths()
// paths of the last count: walking back from the goal, each predecessor is taken with
// probability proportional to its Paths. Crossings from the start to the goal; empty when
// the count is 0. Needs a current count.
std::vector<CrossingIndex> RandomPath(const Lattice &lattice, std::mt19937_64 &random);

} // namespace trassola
