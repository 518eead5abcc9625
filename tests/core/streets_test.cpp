// SPDX-License-Identifier: GPL-3.0-or-later
// Closed streets and waypoints against walking every path of small random grids: the counts,
// the onward counts, the ranking, the random paths, the steps of the count, the
// inclusion-exclusion, the product over the waypoints and the bottleneck.
#include "board.h"
#include "bottleneck.h"
#include "pathrank.h"
#include "randompath.h"
#include "teaching.h"
#include "walks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

using trassola::CrossingIndex;
using trassola::Lattice;
using trassola::Step;
using trassola::Street;

constexpr std::array<Step, 3> Steps{Step::East, Step::North, Step::Diagonal};

// Every admissible path from the start to the goal as its word, in increasing order,
// found by walking every word of steps and checking each crossing, street and waypoint
// directly (not through the lattice's gates).
std::vector<std::vector<Step>> AllPaths(const Lattice &l) {
    const std::vector<CrossingIndex> waypoints = l.Waypoints();
    std::vector<std::vector<Step>> found;
    std::vector<Step> word;
    std::vector<CrossingIndex> passed{{0, 0}};
    const auto walk = [&](const auto &self, CrossingIndex here) -> void {
        if (here == CrossingIndex{l.SizeX(), l.SizeY()}) {
            if (std::all_of(waypoints.begin(), waypoints.end(), [&](CrossingIndex w) {
                    return std::find(passed.begin(), passed.end(), w) != passed.end();
                })) {
                found.push_back(word);
            }
            return;
        }
        for (const Step step : Steps) {
            const CrossingIndex next = trassola::After(here, step);
            if ((step == Step::Diagonal && !l.Diagonals()) || !l.InFamily(next.x, next.y) ||
                !l.At(next.x, next.y).Open || l.StreetClosed({here, step})) {
                continue;
            }
            word.push_back(step);
            passed.push_back(next);
            self(self, next);
            passed.pop_back();
            word.pop_back();
        }
    };
    walk(walk, {0, 0});
    return found;
}

using trassola::testing::RandomGatedLattice;

TEST(Streets, CountsRankingAndRandomPathsFollowStreetsAndWaypoints) {
    constexpr unsigned FirstSeed = 9100;
    int gated = 0;
    for (unsigned seed = FirstSeed; seed < FirstSeed + 1500; ++seed) {
        std::mt19937 random(seed);
        const Lattice l = RandomGatedLattice(random);
        SCOPED_TRACE("seed " + std::to_string(seed));
        gated += l.Gated();
        const auto paths = AllPaths(l);
        ASSERT_EQ(l.GoalPaths(), static_cast<std::int64_t>(paths.size()));
        ASSERT_EQ(l.PathsToGoal(0, 0), l.GoalPaths());
        // Through every crossing: the count and the onward count multiply to the paths
        // that pass it.
        std::map<CrossingIndex, std::int64_t> through;
        for (const auto &word : paths) {
            for (const CrossingIndex c : trassola::CrossingsOf(word)) {
                ++through[c];
            }
        }
        for (int x = 0; x <= l.SizeX(); ++x) {
            for (int y = 0; y <= l.SizeY(); ++y) {
                ASSERT_EQ(l.PathsThrough(x, y), (through[CrossingIndex{x, y}])) << x << ", " << y;
            }
        }
        for (std::size_t i = 0; i < paths.size(); ++i) {
            ASSERT_EQ(trassola::Unrank(l, static_cast<std::int64_t>(i)), paths[i]) << i;
            ASSERT_EQ(trassola::Rank(l, paths[i]), static_cast<std::int64_t>(i));
            ASSERT_EQ(trassola::CheckWord(l, paths[i]).problem, trassola::WordCheck::None);
        }
        if (!paths.empty()) {
            std::mt19937_64 draw(seed);
            const std::set<std::vector<Step>> all(paths.begin(), paths.end());
            for (int i = 0; i < 20; ++i) {
                const auto steps = trassola::StepsOf(trassola::RandomPath(l, draw));
                ASSERT_TRUE(steps && all.count(*steps) == 1);
            }
        }
        // The count's steps add up the crossings a path may come from.
        for (const trassola::CountStep &step : trassola::CountingSteps(l)) {
            std::int64_t sum = 0;
            for (int i = 0; i < step.summands; ++i) {
                sum += step.values[static_cast<std::size_t>(i)];
            }
            ASSERT_EQ(step.value, step.start ? 1 : step.blocked ? 0 : sum);
        }
    }
    EXPECT_GT(gated, 1000); // most grids have a street closed or a waypoint
}

// A word that takes a closed street, or leaves a waypoint behind, is named as such.
TEST(Streets, WordsAlongAClosedStreetOrPastAWaypointAreRefused) {
    Lattice l = trassola::testing::OpenLattice(3, 3, trassola::Family::Delannoy);
    l.ToggleStreet({{1, 0}, Step::North});
    l.ToggleWaypoint(2, 1);
    l.Count();
    l.CountToGoal();
    const std::vector<Step> along{Step::East, Step::North, Step::East,
                                  Step::East, Step::North, Step::North};
    EXPECT_EQ(trassola::CheckWord(l, along).problem, trassola::WordCheck::ClosedStreet);
    EXPECT_EQ(trassola::CheckWord(l, along).step, 2);
    const std::vector<Step> past{Step::East,  Step::East,  Step::East,
                                 Step::North, Step::North, Step::North};
    const trassola::WordCheck check = trassola::CheckWord(l, past);
    EXPECT_EQ(check.problem, trassola::WordCheck::MissesWaypoint);
    EXPECT_EQ(check.step, 3); // (3, 0) leaves the waypoint (2, 1) behind
}

TEST(Streets, InclusionExclusionAndTheProductOverWaypointsGiveTheCount) {
    constexpr unsigned FirstSeed = 12400;
    for (unsigned seed = FirstSeed; seed < FirstSeed + 600; ++seed) {
        std::mt19937 random(seed);
        const Lattice l = RandomGatedLattice(random);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const trassola::InclusionExclusion ie = trassola::ExpandBlocks(l, 10);
        if (!ie.tooMany) {
            ASSERT_EQ(ie.Sum(), l.GoalPaths());
            // Each term against the open grid's paths through its blocks and along its
            // streets (and through every waypoint), walked.
            Lattice open = l;
            for (int x = 0; x <= trassola::MaxSize; ++x) {
                for (int y = 0; y <= trassola::MaxSize; ++y) {
                    if (!open.At(x, y).Open) {
                        open.ToggleCrossing(x, y);
                    }
                }
            }
            for (const Street s : open.ClosedStreets()) {
                open.ToggleStreet(s);
            }
            const auto openPaths = AllPaths(open);
            for (const auto &term : ie.terms) {
                std::int64_t count = 0;
                for (const auto &word : openPaths) {
                    const auto crossings = trassola::CrossingsOf(word);
                    const auto passes = [&](CrossingIndex c) {
                        return std::find(crossings.begin(), crossings.end(), c) != crossings.end();
                    };
                    const auto uses = [&](Street s) {
                        for (std::size_t i = 0; i < word.size(); ++i) {
                            if (crossings[i] == s.from && word[i] == s.step) {
                                return true;
                            }
                        }
                        return false;
                    };
                    count += std::all_of(term.through.begin(), term.through.end(), passes) &&
                             std::all_of(term.along.begin(), term.along.end(), uses);
                }
                ASSERT_EQ(term.paths, count);
            }
        }
        const trassola::WaypointProduct product = trassola::ProductOverWaypoints(l);
        if (l.Waypoints().empty()) {
            ASSERT_TRUE(product.legs.empty());
            continue;
        }
        std::int64_t whole = 1;
        for (const std::int64_t leg : product.legs) {
            whole *= leg;
        }
        ASSERT_EQ(whole, l.GoalPaths());
        ASSERT_EQ(product.legs.size() + 1, product.points.size());
        // The first leg against the paths to the first waypoint, walked on a grid whose
        // goal it is.
        if (l.CheckWaypoints().problem == trassola::WaypointCheck::None) {
            const CrossingIndex a = product.points[1];
            Lattice first = l;
            for (const CrossingIndex w : l.Waypoints()) {
                first.ToggleWaypoint(w.x, w.y);
            }
            first.SetSize(a.x, a.y);
            if (a.x >= 1 && a.y >= 1) {
                first.Count();
                ASSERT_EQ(product.legs[0], first.GoalPaths());
            }
        }
    }
}

// The reason a count with waypoints is 0 where they cannot lie on one path.
TEST(Streets, WaypointsThatNoPathJoinsAreNamed) {
    Lattice l = trassola::testing::OpenLattice(4, 4, trassola::Family::Dyck);
    l.ToggleWaypoint(3, 1);
    l.ToggleWaypoint(1, 2);
    l.Count();
    EXPECT_EQ(l.GoalPaths(), 0);
    const trassola::WaypointCheck check = l.CheckWaypoints();
    EXPECT_EQ(check.problem, trassola::WaypointCheck::AboveDiagonal);
    EXPECT_EQ(check.a, (CrossingIndex{1, 2}));
    l.family = trassola::Family::Grid;
    l.Count();
    EXPECT_EQ(l.GoalPaths(), 0);
    EXPECT_EQ(l.CheckWaypoints().problem, trassola::WaypointCheck::Unordered);
    l.ToggleCrossing(3, 1);
    EXPECT_EQ(l.CheckWaypoints().problem, trassola::WaypointCheck::Blocked);
    // Marking the start or the goal changes nothing: every path passes them.
    Lattice ends = trassola::testing::OpenLattice(2, 2, trassola::Family::Grid);
    ends.ToggleWaypoint(0, 0);
    ends.ToggleWaypoint(2, 2);
    ends.Count();
    EXPECT_EQ(ends.GoalPaths(), 6);
    EXPECT_FALSE(ends.Gated());
}

TEST(Streets, TheBottleneckCutsAroundClosedStreetsAndThroughWaypoints) {
    constexpr unsigned FirstSeed = 15800;
    for (unsigned seed = FirstSeed; seed < FirstSeed + 300; ++seed) {
        std::mt19937 random(seed);
        Lattice l = RandomGatedLattice(random);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const trassola::Bottleneck cut = trassola::FindBottleneck(l);
        if (l.GoalPaths() == 0) {
            EXPECT_EQ(cut.kind, trassola::Bottleneck::NoPaths);
            continue;
        }
        ASSERT_EQ(cut.kind, trassola::Bottleneck::Cut);
        // No path is left, and no smaller set of crossings (with the same streets) does it.
        Lattice after = l;
        for (const CrossingIndex c : cut.crossings) {
            ASSERT_TRUE(after.At(c.x, c.y).Open);
            after.ToggleCrossing(c.x, c.y);
        }
        for (const Street s : cut.streets) {
            after.ToggleStreet(s);
        }
        after.Count();
        ASSERT_EQ(after.GoalPaths(), 0);
        std::vector<CrossingIndex> open;
        for (int x = 0; x <= l.SizeX(); ++x) {
            for (int y = 0; y <= l.SizeY(); ++y) {
                const bool end = (x == 0 && y == 0) || (x == l.SizeX() && y == l.SizeY());
                if (!end && l.At(x, y).Open && l.InFamily(x, y)) {
                    open.push_back({x, y});
                }
            }
        }
        const std::size_t smaller = cut.crossings.size() - 1;
        if (cut.crossings.empty() || open.size() < smaller) {
            continue;
        }
        std::vector<bool> pick(open.size(), false);
        std::fill(pick.begin(), pick.begin() + static_cast<std::ptrdiff_t>(smaller), true);
        do {
            Lattice tried = l;
            for (const Street s : cut.streets) {
                tried.ToggleStreet(s);
            }
            for (std::size_t i = 0; i < open.size(); ++i) {
                if (pick[i]) {
                    tried.ToggleCrossing(open[i].x, open[i].y);
                }
            }
            tried.Count();
            ASSERT_GT(tried.GoalPaths(), 0);
        } while (std::prev_permutation(pick.begin(), pick.end()));
    }
}

} // namespace
