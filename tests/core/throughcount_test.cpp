// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"
#include "lattice.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using trassola::Lattice;
using trassola::testing::LatticeFromBoard;

namespace {

// All paths by the family's steps from (x, y) to the goal through open, admissible crossings;
// when `through` is given, only those that pass it.
std::int64_t Enumerate(const Lattice &l, int x, int y, const std::pair<int, int> *through,
                       bool passed) {
    // This must come first: the recursion steps one past the edge, and At is not to be asked
    // there.
    if (x > l.SizeX() || y > l.SizeY()) {
        return 0;
    }
    const bool isStart = x == 0 && y == 0;
    if (!isStart && (!l.At(x, y).Open || (l.Bounded() && x < y))) {
        return 0;
    }
    // Once set, passed stays set for the rest of the path. It is set only after the block test, so
    // a blocked through crossing yields 0.
    passed = passed || (through && through->first == x && through->second == y);
    if (x == l.SizeX() && y == l.SizeY()) {
        return (!through || passed) ? 1 : 0;
    }
    return Enumerate(l, x + 1, y, through, passed) + Enumerate(l, x, y + 1, through, passed) +
           (l.Diagonals() ? Enumerate(l, x + 1, y + 1, through, passed) : 0);
}

TEST(ThroughCount, ListedExampleAt4x4) {
    Lattice open = LatticeFromBoard({".....", ".....", ".....", ".....", "....."});
    open.Count();
    open.CountToGoal();
    // 13 paths lead from the start to (2, 2) and 13 from there to the goal, and 13 * 13 = 169.
    EXPECT_EQ(open.PathsThrough(2, 2), 169);
    // Every path passes the start and the goal, so both show the whole count.
    EXPECT_EQ(open.PathsThrough(0, 0), 321);
    EXPECT_EQ(open.PathsThrough(4, 4), 321);

    Lattice blocked = LatticeFromBoard({".....", ".....", "..x..", ".....", "....."});
    blocked.Count();
    blocked.CountToGoal();
    // The gain equals the paths through the same crossing in the open grid, 13 * 13, although none
    // passes it now.
    EXPECT_EQ(blocked.GainIfFreed(2, 2), 169);
    EXPECT_EQ(blocked.PathsThrough(2, 2), 0);
    EXPECT_EQ(blocked.GainIfFreed(1, 1), 0); // open already
}

TEST(ThroughCount, BlockedGoalLeavesNothingOnward) {
    Lattice l = LatticeFromBoard({"...x", "....", "...."});
    l.Count();
    l.CountToGoal();
    for (int x = 0; x <= 3; ++x) {
        for (int y = 0; y <= 2; ++y) {
            // The goal's own onward count is 0 as well, and so is that of every crossing before
            // it.
            EXPECT_EQ(l.PathsToGoal(x, y), 0);
        }
    }
    // The onward counts are all 0 here, so a product with them could not give this gain.
    EXPECT_EQ(l.GainIfFreed(3, 2), 25); // every path of the open 3 x 2 grid
}

TEST(ThroughCount, RandomBlocksAgainstBruteForce) {
    constexpr unsigned FirstSeed = 7000;
    for (unsigned seed = FirstSeed; seed < FirstSeed + 1500; ++seed) {
        std::mt19937 random(seed);
        Lattice l = trassola::testing::RandomLattice(random, 4, 4, 8);
        l.Count();
        l.CountToGoal();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::int64_t total = Enumerate(l, 0, 0, nullptr, false);
        ASSERT_EQ(l.PathsThrough(0, 0), total);
        for (int x = 0; x <= l.SizeX(); ++x) {
            for (int y = 0; y <= l.SizeY(); ++y) {
                const std::pair<int, int> here{x, y};
                // The start is admissible even when marked as blocked; any other crossing that is
                // blocked or above the diagonal must have the onward count 0.
                const bool admissible =
                    (x == 0 && y == 0) || (l.At(x, y).Open && !(l.Bounded() && x < y));
                ASSERT_EQ(l.PathsToGoal(x, y), admissible ? Enumerate(l, x, y, nullptr, false) : 0)
                    << x << ", " << y;
                // The walk covers whole paths from the start, so this checks the part before the
                // crossing together with the part after it.
                ASSERT_EQ(l.PathsThrough(x, y), Enumerate(l, 0, 0, &here, false)) << x << ", " << y;
                // Freeing a blocked crossing grows the count by exactly its gain.
                if (!l.At(x, y).Open && !(x == 0 && y == 0)) {
                    // Only the copy is changed, so the next crossings are still tested against the
                    // original blocks.
                    Lattice freed = l;
                    freed.ToggleCrossing(x, y);
                    // The copy needs no new Count, because Enumerate reads only the size, the
                    // family's rules and the open flags. A block above the diagonal in a bounded
                    // family gains 0.
                    ASSERT_EQ(l.GainIfFreed(x, y), Enumerate(freed, 0, 0, nullptr, false) - total)
                        << x << ", " << y;
                }
            }
        }
    }
}

} // namespace
