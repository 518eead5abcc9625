// SPDX-License-Identifier: GPL-3.0-or-later
// One lattice through many changes of size, family and blocks, up to the table's edges:
// nothing a larger grid or another family left in the tables may reach a count, a path's
// number or a cut.
#include "board.h"
#include "bottleneck.h"
#include "lattice.h"
#include "pathrank.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>

using trassola::CrossingIndex;
using trassola::Lattice;
using trassola::MaxSize;

namespace {

bool Passable(const Lattice &l, int x, int y) {
    return x <= l.SizeX() && y <= l.SizeY() && !(l.Bounded() && x < y) &&
           ((x == 0 && y == 0) || l.At(x, y).Open);
}

// Paths from (x, y) to the goal by the family's steps, remembered per crossing: knows
// nothing of the lattice's tables or the order it fills them in.
std::int64_t Onward(const Lattice &l, int x, int y,
                    std::map<std::pair<int, int>, std::int64_t> &memo) {
    if (!Passable(l, x, y)) {
        return 0;
    }
    if (x == l.SizeX() && y == l.SizeY()) {
        return 1;
    }
    const auto [it, fresh] = memo.try_emplace({x, y}, 0);
    if (fresh) {
        it->second = Onward(l, x + 1, y, memo) + Onward(l, x, y + 1, memo) +
                     (l.Diagonals() ? Onward(l, x + 1, y + 1, memo) : 0);
    }
    return it->second;
}

// Paths from the start to (x, y), the same way backwards.
std::int64_t Into(const Lattice &l, int x, int y,
                  std::map<std::pair<int, int>, std::int64_t> &memo) {
    if (x < 0 || y < 0 || !Passable(l, x, y)) {
        return 0;
    }
    if (x == 0 && y == 0) {
        return 1;
    }
    const auto [it, fresh] = memo.try_emplace({x, y}, 0);
    if (fresh) {
        it->second = Into(l, x - 1, y, memo) + Into(l, x, y - 1, memo) +
                     (l.Diagonals() ? Into(l, x - 1, y - 1, memo) : 0);
    }
    return it->second;
}

int RandomSize(std::mt19937 &random) {
    // The smallest and the largest grid often: they meet the table's edges.
    switch (random() % 4) {
    case 0:
        return 1;
    case 1:
        return MaxSize;
    default:
        return std::uniform_int_distribution(1, MaxSize)(random);
    }
}

TEST(Changes, CountsAndPathNumbersFollowEveryChange) {
    Lattice l;
    l.ResetCrossings();
    l.SetSize(MaxSize, MaxSize);
    std::mt19937 random(20261216);
    for (int change = 0; change < 400; ++change) {
        SCOPED_TRACE("change " + std::to_string(change));
        switch (random() % 8) {
        case 0:
        case 1:
            l.SetSize(RandomSize(random), RandomSize(random));
            // Zero one step beyond the grid before any count: walks stop there.
            for (int x = 0; x <= l.SizeX() + 1; ++x) {
                ASSERT_EQ(l.PathsToGoal(x, l.SizeY() + 1), 0) << x;
            }
            for (int y = 0; y <= l.SizeY(); ++y) {
                ASSERT_EQ(l.PathsToGoal(l.SizeX() + 1, y), 0) << y;
            }
            break;
        case 2:
            l.family = static_cast<trassola::Family>(random() % 4);
            break;
        case 3: // the goal, now and then
            l.ToggleCrossing(l.SizeX(), l.SizeY());
            break;
        case 4:
            l.ResetCrossings();
            break;
        default:
            for (int i = 0; i < 6; ++i) {
                l.ToggleCrossing(std::uniform_int_distribution(0, MaxSize)(random),
                                 std::uniform_int_distribution(0, MaxSize)(random));
            }
        }
        l.Count();
        l.CountToGoal();
        std::map<std::pair<int, int>, std::int64_t> onward;
        std::map<std::pair<int, int>, std::int64_t> into;
        ASSERT_EQ(l.GoalPaths(), Onward(l, 0, 0, onward));
        for (int x = 0; x <= l.SizeX() + 1; ++x) {
            for (int y = 0; y <= l.SizeY() + 1; ++y) {
                const bool inGrid = x <= l.SizeX() && y <= l.SizeY();
                ASSERT_EQ(l.PathsToGoal(x, y), inGrid ? Onward(l, x, y, onward) : 0)
                    << x << ", " << y;
                if (inGrid) {
                    ASSERT_EQ(l.At(x, y).Paths, Into(l, x, y, into)) << x << ", " << y;
                }
            }
        }
        if (l.GoalPaths() > 0) {
            for (const std::int64_t rank :
                 {std::int64_t{0}, l.GoalPaths() / 3, l.GoalPaths() - 1}) {
                const auto word = trassola::Unrank(l, rank);
                ASSERT_TRUE(word.has_value()) << rank;
                ASSERT_EQ(trassola::CheckWord(l, *word).problem, trassola::WordCheck::None);
                ASSERT_EQ(trassola::Rank(l, *word), rank);
            }
        }
    }
}

// Every path must pass a gate at the table's right or top edge: the cut lies there, and
// the search steps off the table from it.
TEST(Changes, CutAtTheTablesEdges) {
    Lattice l = trassola::testing::OpenLattice(MaxSize, MaxSize, trassola::Family::Delannoy);
    for (int x = 0; x <= MaxSize; ++x) {
        for (const int sum : {40, 41}) {
            const int y = sum - x;
            if (y >= 0 && y <= MaxSize && x != MaxSize && y != MaxSize) {
                l.ToggleCrossing(x, y);
            }
        }
    }
    l.Count();
    const trassola::Bottleneck cut = trassola::FindBottleneck(l);
    ASSERT_EQ(cut.kind, trassola::Bottleneck::Cut);
    EXPECT_EQ(cut.crossings, (std::vector<CrossingIndex>{{16, MaxSize}, {MaxSize, 16}}));
}

} // namespace
