// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"
#include "lattice.h"
#include "teaching.h"
#include "walks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>

using trassola::CrossingIndex;
using trassola::Lattice;
using trassola::testing::LatticeFromBoard;

namespace {

// Every admissible path from the start to the goal as its list of crossings.
std::vector<std::vector<CrossingIndex>> AllPaths(const Lattice &l) {
    // The walk looks at blocked crossings and diagonal steps, but not at closed streets or
    // waypoints, so its result can be held against a lattice's counts only where there are none of
    // those.
    std::vector<std::vector<CrossingIndex>> paths;
    std::vector<CrossingIndex> path;
    // A std::function, since the lambda has to name itself to recurse. Both early returns come
    // before the push, so a rejected crossing leaves path as it was.
    std::function<void(int, int)> walk = [&](int x, int y) {
        // The bounds come first, so that At() is asked only about crossings inside the grid and,
        // in a bounded family, on or below the diagonal.
        if (x > l.SizeX() || y > l.SizeY() || (l.Bounded() && x < y)) {
            return;
        }
        if (!(x == 0 && y == 0) && !l.At(x, y).Open) {
            return;
        }
        path.push_back({x, y});
        if (x == l.SizeX() && y == l.SizeY()) {
            paths.push_back(path);
        } else {
            walk(x + 1, y);
            walk(x, y + 1);
            if (l.Diagonals()) {
                walk(x + 1, y + 1);
            }
        }
        // path is shared by the whole recursion; taking the crossing off again hands the caller
        // its own prefix back.
        path.pop_back();
    };
    walk(0, 0);
    return paths;
}

} // namespace

TEST(CountingSteps, OrderAndSumsAt2x2) {
    Lattice l = LatticeFromBoard({"...", ".x.", "..."});
    l.Count();
    const std::vector<trassola::CountStep> steps = trassola::CountingSteps(l);
    const std::vector<CrossingIndex> order{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2},
                                           {1, 1}, {1, 2}, {2, 1}, {2, 2}};
    ASSERT_EQ(steps.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(steps[i].at, order[i]) << i;
    }
    EXPECT_TRUE(steps[0].start);
    EXPECT_EQ(steps[0].summands, 0);
    EXPECT_TRUE(steps[5].blocked);
    EXPECT_EQ(steps[5].value, 0);
    // (2, 1): left (1, 1) blocked adds 0, below (2, 0) adds 1, diagonal (1, 0) adds 1.
    const trassola::CountStep &s = steps[7];
    ASSERT_EQ(s.summands, 3);
    EXPECT_EQ(s.from[0], (CrossingIndex{1, 1}));
    EXPECT_EQ(s.from[1], (CrossingIndex{2, 0}));
    EXPECT_EQ(s.from[2], (CrossingIndex{1, 0}));
    EXPECT_EQ(s.values[0] + s.values[1] + s.values[2], s.value);
    EXPECT_EQ(s.value, 2);
    // The goal (2, 2) adds left (1, 2) with 2, below (2, 1) with 2 and the blocked diagonal (1, 1)
    // with 0, which makes 4.
    EXPECT_EQ(steps.back().value, l.GoalPaths());
}

TEST(CountingSteps, SchroederLeavesOutWhatLiesAboveTheDiagonal) {
    Lattice l = trassola::testing::OpenLattice(3, 3, true);
    l.Count();
    const std::vector<trassola::CountStep> steps = trassola::CountingSteps(l);
    // Row by row that is 4 + 3 + 2 + 1 crossings.
    EXPECT_EQ(steps.size(), 10u); // the crossings with x >= y
    for (const trassola::CountStep &s : steps) {
        EXPECT_GE(s.at.x, s.at.y);
        // The start's 1 comes from no neighbour, so the sum has to begin with it; elsewhere the
        // summands alone make the value.
        std::int64_t sum = s.start ? 1 : 0;
        for (int i = 0; i < s.summands; ++i) {
            EXPECT_GE(s.from[static_cast<std::size_t>(i)].x, s.from[static_cast<std::size_t>(i)].y);
            sum += s.values[static_cast<std::size_t>(i)];
        }
        EXPECT_EQ(sum, s.value);
    }
    // (3, 3) has no left neighbour within the family: below (3, 2) gives 16 and the diagonal (2,
    // 2) gives 6.
    EXPECT_EQ(steps.back().value, 22); // the large Schröder number
}

TEST(CountingSteps, WithoutDiagonalStepsTwoSummands) {
    Lattice l = trassola::testing::OpenLattice(3, 3, trassola::Family::Dyck);
    l.Count();
    for (const trassola::CountStep &s : trassola::CountingSteps(l)) {
        EXPECT_LE(s.summands, 2);
        for (int i = 0; i < s.summands; ++i) {
            const CrossingIndex from = s.from[static_cast<std::size_t>(i)];
            EXPECT_TRUE(from.x == s.at.x || from.y == s.at.y); // no diagonal neighbour
        }
    }
    // (3, 3) is reached only from (3, 2), whose 5 is 2 from (2, 2) plus 3 from (3, 1).
    EXPECT_EQ(trassola::CountingSteps(l).back().value, 5); // Catalan 3
}

TEST(Teaching, SegmentUseAndInclusionExclusionAgainstEnumeration) {
    constexpr unsigned FirstSeed = 9100;
    for (unsigned seed = FirstSeed; seed < FirstSeed + 800; ++seed) {
        // A fresh generator per seed, so that the seed in the trace is enough to rebuild a failing
        // grid.
        std::mt19937 random(seed);
        Lattice l = trassola::testing::RandomLattice(random, 4, 4, 7);
        l.Count();
        l.CountToGoal();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto paths = AllPaths(l);
        ASSERT_EQ(static_cast<std::int64_t>(paths.size()), l.GoalPaths());
        // Each step's use, counted path by path.
        std::map<std::pair<CrossingIndex, CrossingIndex>, std::int64_t> used;
        for (const auto &path : paths) {
            for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                // The key is the step's two ends in walking order; a step not met before starts at
                // 0.
                ++used[{path[i], path[i + 1]}];
            }
        }
        for (int x = 0; x <= l.SizeX(); ++x) {
            for (int y = 0; y <= l.SizeY(); ++y) {
                // On the far edges these neighbours lie outside the grid, and in a family without
                // diagonal steps the third is no step at all: no path was recorded there, so
                // PathsAlong has to answer 0.
                for (const CrossingIndex b : {CrossingIndex{x + 1, y}, CrossingIndex{x, y + 1},
                                              CrossingIndex{x + 1, y + 1}}) {
                    const auto it = used.find({CrossingIndex{x, y}, b});
                    ASSERT_EQ(trassola::PathsAlong(l, {x, y}, b), it == used.end() ? 0 : it->second)
                        << x << "," << y << " to " << b.x << "," << b.y;
                }
            }
        }
        const trassola::InclusionExclusion ie = trassola::ExpandBlocks(l);
        if (ie.tooMany) {
            EXPECT_GT(ie.blocks.size(), 8u);
            continue;
        }
        // One term for each set of blocks, the empty one included: 3 blocks make 8 terms.
        EXPECT_EQ(ie.terms.size(), std::size_t{1} << ie.blocks.size());
        EXPECT_EQ(ie.Sum(), l.GoalPaths());
        // Each term against enumeration in the open grid of the same family.
        Lattice open = trassola::testing::OpenLattice(l.SizeX(), l.SizeY(), l.family);
        const auto openPaths = AllPaths(open);
        for (const auto &term : ie.terms) {
            std::int64_t through = 0;
            for (const auto &path : openPaths) {
                // Each path adds 1 if it passes all of the term's crossings. For the term without
                // crossings all_of is true, so that term counts every open path.
                through +=
                    std::all_of(term.through.begin(), term.through.end(), [&](CrossingIndex c) {
                        return std::find(path.begin(), path.end(), c) != path.end();
                    });
            }
            ASSERT_EQ(term.paths, through);
        }
    }
}

TEST(Teaching, InclusionExclusionAtFullSizeAndItsLimit) {
    // Eight blocks on a 25 × 25 grid: terms far beyond 64 bits in sum, the total exact.
    for (const bool schroeder : {false, true}) {
        Lattice l = trassola::testing::OpenLattice(25, 25, schroeder);
        // The blocks run (3, 2), (6, 4) up to (24, 16). Each lies right of and above the one
        // before, so one path can join any set of them and no term is 0; all have x > y, so they
        // lie within the Schröder family too.
        for (int i = 1; i <= 8; ++i) {
            l.ToggleCrossing(3 * i, 2 * i);
        }
        l.Count();
        const trassola::InclusionExclusion ie = trassola::ExpandBlocks(l);
        ASSERT_FALSE(ie.tooMany);
        Lattice open = trassola::testing::OpenLattice(25, 25, schroeder);
        open.Count();
        // The first term is the one without blocks, the count of the open grid.
        EXPECT_EQ(ie.terms.front().paths, open.GoalPaths());
        EXPECT_EQ(ie.Sum(), l.GoalPaths());
        l.ToggleCrossing(20, 1);
        l.Count();
        EXPECT_TRUE(trassola::ExpandBlocks(l).tooMany);
    }
}

// The start counts 1 whatever its flag says: its step is the start's, never a blocked one,
// and a blocked start leaves every step of the count as an open one does.
TEST(CountingSteps, ABlockedStartCountsOne) {
    for (const trassola::Family family : {trassola::Family::Delannoy, trassola::Family::Schroeder,
                                          trassola::Family::Grid, trassola::Family::Dyck}) {
        Lattice open = trassola::testing::OpenLattice(3, 2, family);
        // A blocked crossing besides the start, on the allowed side of the diagonal, so that the
        // two lists also compare a step that is blocked.
        open.ToggleCrossing(2, 1);
        Lattice blocked = open;
        blocked.ToggleCrossing(0, 0);
        open.Count();
        blocked.Count();
        const std::vector<trassola::CountStep> steps = trassola::CountingSteps(blocked);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front(), (trassola::CountStep{{0, 0}, true, false, 0, {}, {}, 1}))
            << static_cast<int>(family);
        EXPECT_EQ(steps, trassola::CountingSteps(open)) << static_cast<int>(family);
    }
}

// Each leg of the product over the waypoints against the walks from one waypoint to the
// next: a blocked waypoint leaves no path into it and none out of it.
TEST(WaypointProduct, EachLegCountsTheWalksBetweenItsEnds) {
    Lattice l = trassola::testing::OpenLattice(3, 3, trassola::Family::Delannoy);
    l.ToggleWaypoint(1, 1);
    l.ToggleCrossing(1, 1);
    l.Count();
    const trassola::WaypointProduct blocked = trassola::ProductOverWaypoints(l);
    EXPECT_EQ(blocked.points, (std::vector<CrossingIndex>{{0, 0}, {1, 1}, {3, 3}}));
    EXPECT_EQ(blocked.legs, (std::vector<std::int64_t>{0, 0}));
    l.ToggleCrossing(1, 1);
    l.Count();
    // (1, 1) is 3 ways from the start, and the 2 × 2 rest up to the goal has 13.
    EXPECT_EQ(trassola::ProductOverWaypoints(l).legs, (std::vector<std::int64_t>{3, 13}));

    int fromBlocked = 0;
    trassola::testing::ForGatedLattices(4700, 1500, [&](Lattice &g, std::mt19937 &random) {
        if (random() % 2 == 0 && !g.Waypoints().empty()) {
            const CrossingIndex w = g.Waypoints()[random() % g.Waypoints().size()];
            // A toggle would open a waypoint that is blocked already.
            if (g.At(w.x, w.y).Open) {
                g.ToggleCrossing(w.x, w.y);
                g.Count();
            }
        }
        const trassola::WaypointProduct product = trassola::ProductOverWaypoints(g);
        const std::vector<CrossingIndex> waypoints = g.Waypoints();
        if (waypoints.empty()) {
            EXPECT_TRUE(product.points.empty() && product.legs.empty());
            return;
        }
        std::vector<CrossingIndex> points{{0, 0}};
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        points.push_back({g.SizeX(), g.SizeY()});
        ASSERT_EQ(product.points, points);
        ASSERT_EQ(product.legs.size() + 1, points.size());
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            ASSERT_EQ(product.legs[k], trassola::testing::WalkCount(g, points[k], points[k + 1]))
                << "leg " << k;
            // Counts the legs that leave a blocked waypoint; k = 0 is left out, being the leg from
            // the start.
            fromBlocked += k > 0 && !g.At(points[k].x, points[k].y).Open;
        }
    });
    // Without this the test could pass even if the random grids hardly ever had a blocked waypoint
    // to leave.
    EXPECT_GT(fromBlocked, 50);
}
