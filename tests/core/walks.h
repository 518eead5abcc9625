// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Walks on small grids, found by trying every word of steps and checking each crossing,
// street and waypoint directly, not through the lattice's gates or counts.

#include "board.h"
#include "lattice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace trassola::testing {

inline constexpr std::array<Step, 3> AllSteps{Step::East, Step::North, Step::Diagonal};

// A random small grid with random blocks, closed streets (also diagonal ones in families
// without them, and some leaving the grid) and up to three waypoints; counted both ways.
inline Lattice RandomGatedLattice(std::mt19937 &random) {
    Lattice l = RandomLattice(random, 4, 5, 4);
    const auto coordinate = [&] { return std::uniform_int_distribution(0, 5)(random); };
    for (int i = std::uniform_int_distribution(0, 5)(random); i > 0; --i) {
        l.ToggleStreet({{coordinate(), coordinate()}, AllSteps[random() % 3]});
    }
    for (int i = std::uniform_int_distribution(0, 3)(random); i > 0; --i) {
        l.ToggleWaypoint(std::uniform_int_distribution(0, l.SizeX())(random),
                         std::uniform_int_distribution(0, l.SizeY())(random));
    }
    l.Count();
    l.CountToGoal();
    return l;
}

// Runs check(lattice, random) on `count` random gated lattices from seed `first` on, the
// lattice's own generator passed on, each run traced by its seed, until the first fatal
// failure.
template <class Check> void ForGatedLattices(unsigned first, unsigned count, Check check) {
    for (unsigned seed = first; seed < first + count && !::testing::Test::HasFatalFailure();
         ++seed) {
        std::mt19937 random(seed);
        Lattice lattice = RandomGatedLattice(random);
        SCOPED_TRACE("seed " + std::to_string(seed));
        check(lattice, random);
    }
}

// Whether a path may take `step` from `from` as far as the family, the grid, the blocks
// and the streets decide: onto an open crossing of the family, along an open street.
inline bool Takes(const Lattice &l, CrossingIndex from, Step step) {
    const CrossingIndex to = After(from, step);
    return (step != Step::Diagonal || l.Diagonals()) && l.InFamily(to.x, to.y) &&
           l.At(to.x, to.y).Open && !l.StreetClosed({from, step});
}

// Whether a walk (crossings one step apart) can be a piece of a path of the open grid from
// the start through every waypoint to the goal: the waypoints follow one another, and the
// walk passes every waypoint from its first crossing's x + y to its last's, lies above and
// right of every waypoint before, below and left of every waypoint after.
inline bool OnTheWay(const Lattice &l, const std::vector<CrossingIndex> &walk) {
    const std::vector<CrossingIndex> waypoints = l.Waypoints();
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        if (waypoints[i].x < waypoints[i - 1].x || waypoints[i].y < waypoints[i - 1].y) {
            return false;
        }
    }
    const CrossingIndex first = walk.front();
    const CrossingIndex last = walk.back();
    for (const CrossingIndex w : waypoints) {
        const int sum = w.x + w.y;
        if (sum < first.x + first.y) {
            if (w.x > first.x || w.y > first.y) {
                return false;
            }
        } else if (sum > last.x + last.y) {
            if (w.x < last.x || w.y < last.y) {
                return false;
            }
        } else if (std::find(walk.begin(), walk.end(), w) == walk.end()) {
            return false;
        }
    }
    return true;
}

// Every walk from `from` to `to` (both in the grid in use) that paths may take: each step by
// Takes, the first crossing open, OnTheWay. A walk of no steps at the start counts whatever
// the start's flag and the waypoints say, one at the goal when the goal is open.
inline std::vector<std::vector<CrossingIndex>> Walks(const Lattice &l, CrossingIndex from,
                                                     CrossingIndex to) {
    const CrossingIndex start{0, 0};
    const CrossingIndex goal{l.SizeX(), l.SizeY()};
    if (from == to && (from == start || from == goal)) {
        return from == start || l.At(goal.x, goal.y).Open
                   ? std::vector<std::vector<CrossingIndex>>{{from}}
                   : std::vector<std::vector<CrossingIndex>>{};
    }
    std::vector<std::vector<CrossingIndex>> found;
    if (!l.InFamily(from.x, from.y) || (from != start && !l.At(from.x, from.y).Open)) {
        return found;
    }
    std::vector<CrossingIndex> walk{from};
    const auto extend = [&](const auto &self) -> void {
        const CrossingIndex here = walk.back();
        if (here == to) {
            if (OnTheWay(l, walk)) {
                found.push_back(walk);
            }
            return;
        }
        for (const Step step : AllSteps) {
            const CrossingIndex next = After(here, step);
            if (next.x <= to.x && next.y <= to.y && Takes(l, here, step)) {
                walk.push_back(next);
                self(self);
                walk.pop_back();
            }
        }
    };
    extend(extend);
    return found;
}

inline std::int64_t WalkCount(const Lattice &l, CrossingIndex from, CrossingIndex to) {
    return static_cast<std::int64_t>(Walks(l, from, to).size());
}

} // namespace trassola::testing
