// SPDX-License-Identifier: GPL-3.0-or-later
#include "randompath.h"

#include <algorithm>

namespace trassola {

// Walks from the goal back to (0, 0), one weighted draw per step, so the crossings gather in
// reverse order until the final turn.
std::vector<CrossingIndex> RandomPath(const Lattice &lattice, std::mt19937_64 &random) {
    // With no paths the first draw's range would be 0 to -1, which uniform_int_distribution does
    // not allow.
    if (lattice.GoalPaths() <= 0) {
        return {};
    }
    std::vector<CrossingIndex> path{{lattice.SizeX(), lattice.SizeY()}};
    while (path.back() != CrossingIndex{0, 0}) {
        const CrossingIndex here = path.back();
        // Paths(here) is the sum of its predecessors' Paths: pick one by a draw below it.
        std::int64_t draw = std::uniform_int_distribution<std::int64_t>(
            0, lattice.At(here.x, here.y).Paths - 1)(random);
        for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
            const CrossingIndex from{here.x - (step == Step::North ? 0 : 1),
                                     here.y - (step == Step::East ? 0 : 1)};
            // The bounds are tested first, so neither StepOpen nor At is asked about a negative
            // coordinate.
            if (from.x < 0 || from.y < 0 || (step == Step::Diagonal && !lattice.Diagonals()) ||
                !lattice.StepOpen(from.x, from.y, step)) {
                continue;
            }
            const std::int64_t paths = lattice.At(from.x, from.y).Paths;
            if (draw < paths) {
                path.push_back(from);
                break;
            }
            // With predecessors' Paths 3, 2 and 1, a draw of 4 passes East, drops to 1 and takes
            // North.
            draw -= paths;
        }
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace trassola
