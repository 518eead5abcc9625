// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lattice.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace trassola {

// What the count is split by: a number every path has.
enum class Statistic {
    Diagonals, // its diagonal steps
    Turns,     // its changes of direction: consecutive steps that differ
    Peaks,     // an east step followed directly by a north step (below the diagonal, a peak)
};

// What the program splits a family's count by: the diagonal steps where the family has
// them, else the turns, and for Dyck paths the peaks as well; the first is the default.
std::vector<Statistic> StatisticsFor(Family family);
// The statistic shown for the one asked: it where the family offers it, else the family's
// first (a family changed under a chosen statistic falls back to its default).
Statistic OfferedStatistic(Family family, Statistic asked);

// The statistic of a path given by its steps.
int StatisticOf(const std::vector<Step> &steps, Statistic statistic);

// The largest statistic a path of the family from the start to (x, y) can have, with no
// block: min(x, y) diagonal steps (0 without them), min(x, y) peaks, 2 min(x, y) turns
// (one fewer where x = y, none at the start). Every path to (x, y) stays within it, blocks
// or not: a turn starts a new run of equal steps, and no two runs of east steps (nor two of
// north steps) follow one another without another run between them.
int MaxStatistic(Family family, Statistic statistic, int x, int y);

// The least and the greatest value of a statistic among the paths of the family from the
// start to (x, y) on the open grid (a value between may belong to none: at x = y a Dyck
// path's turns are odd). Empty (most < least) where the family has no such path: above
// the diagonal in Schröder and Dyck mode. least is 0 but for turns (1 where a path must
// change direction: x, y > 0, and x != y with diagonal steps) and Dyck paths' peaks (1
// from y = 1 on: their first north step follows an east one); most is MaxStatistic.
struct StatisticRange {
    int least = 0;
    int most = -1;
    bool Empty() const { return most < least; }
    friend bool operator==(const StatisticRange &, const StatisticRange &) = default;
};
StatisticRange RangeOf(Family family, Statistic statistic, int x, int y);

// The count split by a statistic: counts[i] paths have k = least + i, for every k of the
// goal's RangeOf, so that a bar stands for every k a path of the open grid can have and
// for no other (none where the open grid has no path).
struct Distribution {
    Statistic statistic = Statistic::Diagonals;
    int least = 0;
    std::vector<std::int64_t> counts;

    // The k of counts[i].
    int KOf(std::size_t i) const { return least + static_cast<int>(i); }
    std::int64_t Total() const;
    friend bool operator==(const Distribution &, const Distribution &) = default;
};

// The admissible paths of the lattice as it is (family, blocks, closed streets, waypoints)
// split by the statistic; the counts add up to what Count() leaves in GoalPaths(), and
// each fits in 64 bits as that does. Needs no count of its own: it walks the lattice once,
// column by column, keeping for every crossing the paths to it by their statistic so far
// (and, for turns and peaks, by their last step).
Distribution DistributionOf(const Lattice &lattice, Statistic statistic);

// The first admissible path in the program's order (the order Unrank numbers, east before
// north before diagonal) whose statistic is k; none where no path has it. The same k
// always gives the same path, so pointing at a bar again shows it again. Counts onward
// from every crossing by statistic, then walks from the start taking the smallest step
// that still leads to a path with k.
std::optional<std::vector<Step>> FirstPathWith(const Lattice &lattice, Statistic statistic, int k);

} // namespace trassola
