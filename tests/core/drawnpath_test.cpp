// SPDX-License-Identifier: GPL-3.0-or-later
// A path drawn crossing by crossing on small random grids: every crossing near the path's
// end is taken or refused as the walks from the start say, for the reason a typed word
// would be refused, and the paths drawn to the goal are the grid's paths.
#include "drawnpath.h"

#include "walks.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace trassola {
namespace {

using Next = DrawnPath::Next;

// Why a word fails at its last step, from the lattice's flags alone, in the order CheckWord
// names them; None where the walk so far may go on.
WordCheck::Problem ProblemOf(const Lattice &l, const std::vector<CrossingIndex> &walk, Step step) {
    const CrossingIndex from = walk[walk.size() - 2];
    const CrossingIndex to = walk.back();
    if (step == Step::Diagonal && !l.Diagonals()) {
        return WordCheck::NoDiagonalSteps;
    }
    if (!l.InGrid(to.x, to.y)) {
        return WordCheck::LeavesGrid;
    }
    if (l.Bounded() && to.x < to.y) {
        return WordCheck::AboveDiagonal;
    }
    if (!l.At(to.x, to.y).Open) {
        return WordCheck::Blocked;
    }
    if (l.StreetClosed({from, step})) {
        return WordCheck::ClosedStreet;
    }
    return testing::OnTheWay(l, walk) ? WordCheck::None : WordCheck::MissesWaypoint;
}

TEST(DrawnPathTest, EachCrossingIsTakenOrRefusedAsTheWalksSay) {
    std::set<int> problems;
    testing::ForGatedLattices(34000, 200, [&](const Lattice &l, std::mt19937 &) {
        const CrossingIndex goal{l.SizeX(), l.SizeY()};
        std::set<std::vector<CrossingIndex>> drawn;
        // Every path that can be drawn, from each of its ends to every crossing around it.
        const auto draw = [&](const auto &self, const DrawnPath &path) -> void {
            const std::vector<CrossingIndex> crossings = path.Crossings();
            ASSERT_EQ(path.End(), crossings.back());
            ASSERT_EQ(StepsOf(crossings), path.Steps());
            if (path.AtGoal(l)) {
                drawn.insert(crossings);
            }
            for (int dx = -1; dx <= 2; ++dx) {
                for (int dy = -1; dy <= 2; ++dy) {
                    const CrossingIndex to{path.End().x + dx, path.End().y + dy};
                    std::vector<CrossingIndex> walk = crossings;
                    walk.push_back(to);
                    const std::optional<std::vector<Step>> steps = StepsOf(walk);
                    DrawnPath longer = path;
                    const Next next = longer.Add(l, to);
                    ASSERT_EQ(next.from, path.End());
                    if (path.End() == goal) {
                        ASSERT_EQ(next.problem, Next::AtGoal);
                    } else if (!steps) {
                        ASSERT_EQ(next.problem, Next::NotOneStep);
                    } else {
                        const WordCheck::Problem problem = ProblemOf(l, walk, steps->back());
                        problems.insert(problem);
                        if (problem == WordCheck::None) {
                            ASSERT_EQ(next.problem, Next::None);
                            ASSERT_EQ(longer.Steps(), *steps);
                            self(self, longer);
                            continue;
                        }
                        ASSERT_EQ(next.problem, Next::Word);
                        ASSERT_EQ(next.word.problem, problem);
                        ASSERT_EQ(next.word.step, static_cast<int>(steps->size()));
                        ASSERT_EQ(next.word.at, to);
                    }
                    ASSERT_EQ(longer.Steps(), path.Steps()) << "a refusal changes nothing";
                    ASSERT_EQ(path.Check(l, to).problem, next.problem);
                }
            }
        };
        draw(draw, DrawnPath{});
        const auto paths = testing::Walks(l, {0, 0}, goal);
        ASSERT_EQ(drawn, std::set(paths.begin(), paths.end()));
    });
    // Every reason turned up.
    EXPECT_EQ(problems.size(), 7u);
}

TEST(DrawnPathTest, TakeBackReturnsToTheStartAndStopsThere) {
    Lattice l = testing::OpenLattice(2, 1, Family::Grid);
    l.Count();
    DrawnPath path;
    EXPECT_FALSE(path.TakeBack());
    EXPECT_EQ(path.End(), (CrossingIndex{0, 0}));
    EXPECT_EQ(path.Add(l, {1, 0}).problem, Next::None);
    EXPECT_EQ(path.Add(l, {1, 1}).problem, Next::None);
    EXPECT_EQ(path.Add(l, {2, 1}).problem, Next::None);
    EXPECT_TRUE(path.AtGoal(l));
    EXPECT_EQ(path.Add(l, {3, 1}).problem, Next::AtGoal);
    EXPECT_TRUE(path.TakeBack());
    EXPECT_EQ(path.Crossings(), (std::vector<CrossingIndex>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_FALSE(path.AtGoal(l));
    EXPECT_TRUE(path.TakeBack());
    EXPECT_TRUE(path.TakeBack());
    EXPECT_TRUE(path.Steps().empty());
    EXPECT_FALSE(path.TakeBack());
}

} // namespace
} // namespace trassola
