// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"
#include "lattice.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using trassola::Lattice;
using trassola::MaxSize;
using trassola::testing::LatticeFromBoard;
using trassola::testing::OpenLattice;

namespace {

// Checks the lattice path counts against four independent sources: listed numbers, closed forms at
// every size, brute-force enumeration on random blocked grids, and the state left behind after
// edits. Most tests build a lattice, run Count and then read GoalPaths, in that order, because the
// goal's number comes from the last count. This helper takes the lattice by value, so counting
// here leaves the caller's table as it was. Tests that inspect individual crossings, or what
// survives a second count, therefore call Count on their own object.
std::int64_t CountOf(Lattice lattice) {
    lattice.Count();
    return lattice.GoalPaths();
}

// ---- Listed cases -------------------------------------------------------------------

struct OpenCase {
    // Also becomes the suffix of the generated test name, so it must be unique in its list and
    // hold only letters, digits and underscores.
    const char *name;
    int sizeX;
    int sizeY;
    // Both settings allow diagonal steps; true also keeps the path at x >= y. At 1 × 1 that is the
    // difference between 3 paths (east-north, north-east, diagonal) and 2, since north-east leaves
    // the region.
    bool schroeder;
    std::int64_t expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OpenCase &c, std::ostream *os) {
    *os << c.name;
}

class OpenGridCount : public ::testing::TestWithParam<OpenCase> {};

// A fresh lattice is built for each row, so no case can depend on the count of another.
TEST_P(OpenGridCount, MatchesKnownValue) {
    const OpenCase &c = GetParam();
    EXPECT_EQ(CountOf(OpenLattice(c.sizeX, c.sizeY, c.schroeder)), c.expected);
}

// Non-square sizes come in both orientations to expose swapped axes: 25 × 1 and 1 × 25 both give 1
// + 2 · 25 = 51, but the bounded 3 × 1 gives 6 while 1 × 3 gives 0, its goal lying above the
// diagonal. The 25 × 25 rows show that the largest counts still fit 64 signed bits.
INSTANTIATE_TEST_SUITE_P(
    Known, OpenGridCount,
    ::testing::Values(
        OpenCase{"D1x1", 1, 1, false, 3}, OpenCase{"D2x2", 2, 2, false, 13},
        OpenCase{"D3x3", 3, 3, false, 63}, OpenCase{"D4x4", 4, 4, false, 321},
        OpenCase{"D5x4", 5, 4, false, 681}, OpenCase{"D10x10", 10, 10, false, 8097453},
        OpenCase{"D25x1", 25, 1, false, 51}, OpenCase{"D1x25", 1, 25, false, 51},
        OpenCase{"D25x25", 25, 25, false, 1569245074591690083}, OpenCase{"S1x1", 1, 1, true, 2},
        OpenCase{"S2x2", 2, 2, true, 6}, OpenCase{"S3x3", 3, 3, true, 22},
        OpenCase{"S4x4", 4, 4, true, 90}, OpenCase{"S10x10", 10, 10, true, 1037718},
        OpenCase{"S3x1", 3, 1, true, 6}, OpenCase{"S25x24", 25, 24, true, 69728474940096224},
        OpenCase{"S25x25", 25, 25, true, 85249942588971314}, OpenCase{"S1x3", 1, 3, true, 0}),
    [](const auto &row) { return std::string(row.param.name); });

struct BoardCase {
    const char *name;
    // Rows run from the top down, so the first string is the highest y and the last is y = 0; 'x'
    // marks a blocked crossing. A grid of size n has n + 1 crossings per side, which is why 4 × 4
    // takes five strings of five characters.
    std::vector<std::string> board;
    bool schroeder;
    std::int64_t expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BoardCase &c, std::ostream *os) {
    *os << c.name;
}

class BlockedGridCount : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BlockedGridCount, MatchesKnownValue) {
    const BoardCase &c = GetParam();
    EXPECT_EQ(CountOf(LatticeFromBoard(c.board, c.schroeder)), c.expected);
}

// The centre cases follow by subtraction: paths through a crossing are the paths to it times the
// paths on from it. On 2 × 2 that is 13 − 3 · 3 = 4, on 4 × 4 it is 321 − 13 · 13 = 152, and for
// the bounded family 90 − 6 · 6 = 54. StartWalledIn blocks (1, 0), (0, 1) and (1, 1), all three
// ways out of the start.
INSTANTIATE_TEST_SUITE_P(
    Known, BlockedGridCount,
    ::testing::Values(
        BoardCase{"GoalBlockedDelannoy", {"....x", ".....", ".....", ".....", "....."}, false, 0},
        BoardCase{"GoalBlockedSchroeder", {"....x", ".....", ".....", ".....", "....."}, true, 0},
        // The start always counts 1, whatever its flag.
        BoardCase{
            "StartBlockedDelannoy", {".....", ".....", ".....", ".....", "x...."}, false, 321},
        BoardCase{"StartBlockedSchroeder", {".....", ".....", ".....", ".....", "x...."}, true, 90},
        BoardCase{"OnlyTheDiagonalStep", {"x.", ".x"}, false, 1},
        BoardCase{"CentreOf2x2", {"...", ".x.", "..."}, false, 4},
        BoardCase{"StartWalledIn", {".....", ".....", ".....", "xx...", ".x..."}, false, 0},
        BoardCase{"CentreOf4x4Delannoy", {".....", ".....", "..x..", ".....", "....."}, false, 152},
        BoardCase{"CentreOf4x4Schroeder", {".....", ".....", "..x..", ".....", "....."}, true, 54},
        // Blocks above the diagonal do not matter to Schröder paths.
        BoardCase{"AboveDiagonalIgnored", {"xxxx.", "xxx..", "xx...", "x....", "....."}, true, 90}),
    [](const auto &row) { return std::string(row.param.name); });

// ---- Closed forms on every size -------------------------------------------------------

__extension__ typedef unsigned __int128 Wide;

Wide Binomial(int n, int k) {
    // Outside 0..n there is nothing to choose, so the coefficient is 0 and the loop never sees a
    // negative factor.
    if (k < 0 || k > n) {
        return 0;
    }
    Wide result = 1;
    for (int i = 0; i < k; ++i) {
        // Multiply before dividing: after round i the value is C(n, i + 1), so the division leaves
        // no remainder. For C(5, 2) the values are 5 / 1 = 5, then 5 · 4 / 2 = 10. Dividing first
        // would truncate.
        result = result * static_cast<Wide>(n - i) / static_cast<Wide>(i + 1);
    }
    return result;
}

// D(m, n) = sum over k of C(m, k) C(n, k) 2^k.
Wide DelannoyClosedForm(int m, int n) {
    Wide sum = 0;
    // Terms past the smaller side are 0, so the sum stops there. For 2 × 2 it is 1 + 2 · 2 · 2 + 1
    // · 1 · 4 = 13.
    for (int k = 0; k <= std::min(m, n); ++k) {
        sum += Binomial(m, k) * Binomial(n, k) * (Wide{1} << k);
    }
    return sum;
}

// Paths with x >= y throughout, for m >= n:
// sum over k = 0..n of C(m+n-k, k) (m-n+1)/(m-k+1) C(m+n-2k, n-k); every term is whole.
Wide SchroederClosedForm(int m, int n) {
    // The goal is above the diagonal, so no path exists. The early return also keeps m − n + 1
    // from going negative, which would wrap to a huge number in the unsigned type.
    if (n > m) {
        return 0;
    }
    Wide sum = 0;
    for (int k = 0; k <= n; ++k) {
        // The whole product is formed before the division, because the fraction alone need not be
        // whole. For 2 × 2 the terms are 6 / 3 = 2, 6 / 2 = 3 and 1 / 1 = 1, which add up to 6.
        const Wide numerator =
            Binomial(m + n - k, k) * static_cast<Wide>(m - n + 1) * Binomial(m + n - 2 * k, n - k);
        const auto denominator = static_cast<Wide>(m - k + 1);
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(numerator % denominator, Wide{0});
        sum += numerator / denominator;
    }
    return sum;
}

TEST(ClosedForm, EveryOpenSizeInBothFamilies) {
    for (int m = 1; m <= MaxSize; ++m) {
        for (int n = 1; n <= MaxSize; ++n) {
            SCOPED_TRACE(std::to_string(m) + " x " + std::to_string(n));
            const Wide delannoy = DelannoyClosedForm(m, n);
            const Wide schroeder = SchroederClosedForm(m, n);
            // Guards the narrowing casts below. One bound serves both families, because the
            // bounded paths are a subset of the unbounded ones and so never outnumber them.
            ASSERT_LE(delannoy, static_cast<Wide>(INT64_MAX));
            EXPECT_EQ(CountOf(OpenLattice(m, n, false)), static_cast<std::int64_t>(delannoy));
            EXPECT_EQ(CountOf(OpenLattice(m, n, true)), static_cast<std::int64_t>(schroeder));
        }
    }
}

// Without diagonal steps: C(m + n, m) paths in all, and (m − n + 1) / (m + 1) · C(m + n, n)
// never above the diagonal (the ballot numbers; the Catalan numbers at m = n).
TEST(ClosedForm, EveryOpenSizeWithoutDiagonalSteps) {
    for (int m = 1; m <= MaxSize; ++m) {
        for (int n = 1; n <= MaxSize; ++n) {
            SCOPED_TRACE(std::to_string(m) + " x " + std::to_string(n));
            // No range check is needed here: the largest value, C(50, 25), is about 1.26 · 10^14.
            EXPECT_EQ(CountOf(OpenLattice(m, n, trassola::Family::Grid)),
                      static_cast<std::int64_t>(Binomial(m + n, m)));
            Wide ballot = 0;
            // For m < n the expected value stays 0. Otherwise, at 3 × 1, it is 3 · C(4, 1) / 4 =
            // 3.
            if (m >= n) {
                const Wide numerator = static_cast<Wide>(m - n + 1) * Binomial(m + n, n);
                ASSERT_EQ(numerator % static_cast<Wide>(m + 1), Wide{0});
                ballot = numerator / static_cast<Wide>(m + 1);
            }
            EXPECT_EQ(CountOf(OpenLattice(m, n, trassola::Family::Dyck)),
                      static_cast<std::int64_t>(ballot));
        }
    }
    // A written-out number, so this one value does not depend on the Binomial helper above.
    EXPECT_EQ(CountOf(OpenLattice(25, 25, trassola::Family::Dyck)), 4861946401452); // Catalan 25
}

// ---- Brute force with random blocks -----------------------------------------------------

// Walks every path by the family's steps from (x, y) and counts those that reach (tx, ty)
// through open, admissible crossings. Knows nothing of the count's table or its order.
std::int64_t EnumeratePaths(const Lattice &lattice, int x, int y, int tx, int ty) {
    // Steps only increase x and y, so a walk past the target can never return. Testing this first
    // also keeps At from being asked for a crossing beyond the target.
    if (x > tx || y > ty) {
        return 0;
    }
    const bool isStart = x == 0 && y == 0;
    // Tested before arrival, so a blocked target, or one above the diagonal in a bounded family,
    // counts 0. The start is exempt, matching the rule that it counts 1 whatever its flag.
    if (!isStart && (!lattice.At(x, y).Open || (lattice.Bounded() && x < y))) {
        return 0;
    }
    if (x == tx && y == ty) {
        return 1;
    }
    // Each path is walked separately with nothing remembered, so the cost grows with the number of
    // paths; keep the grids small.
    return EnumeratePaths(lattice, x + 1, y, tx, ty) + EnumeratePaths(lattice, x, y + 1, tx, ty) +
           (lattice.Diagonals() ? EnumeratePaths(lattice, x + 1, y + 1, tx, ty) : 0);
}

TEST(BruteForce, RandomBlocksOnSmallGrids) {
    constexpr unsigned FirstSeed = 20261215;
    constexpr unsigned Cases = 4000;
    for (unsigned seed = FirstSeed; seed < FirstSeed + Cases; ++seed) {
        // Each case has its own generator, so the seed in a failure message is enough to rebuild
        // that lattice alone.
        std::mt19937 random(seed);
        Lattice lattice = trassola::testing::RandomLattice(random, 5, 6, 12);
        lattice.Count();
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Every crossing of the grid, not only the goal, holds its own number of paths.
        for (int x = 0; x <= lattice.SizeX(); ++x) {
            for (int y = 0; y <= lattice.SizeY(); ++y) {
                ASSERT_EQ(lattice.At(x, y).Paths, EnumeratePaths(lattice, 0, 0, x, y))
                    << "crossing (" << x << ", " << y << ")";
            }
        }
    }
}

// ---- State across changes -----------------------------------------------------------------

TEST(State, FreshLatticeIsAllBlockedUntilReset) {
    Lattice lattice;
    EXPECT_EQ(lattice.SizeX(), 0);
    EXPECT_EQ(lattice.SizeY(), 0);
    for (const auto &column : lattice.Crossings()) {
        for (const auto &c : column) {
            EXPECT_FALSE(c.Open);
            EXPECT_EQ(c.Paths, 0);
        }
    }
    // Setting a size does not open anything: every crossing but the exempt start is still blocked,
    // hence 0 until the reset.
    lattice.SetSize(4, 4);
    lattice.Count();
    EXPECT_EQ(lattice.GoalPaths(), 0);
    lattice.ResetCrossings();
    lattice.Count();
    EXPECT_EQ(lattice.GoalPaths(), 321);
}

TEST(State, ResetFreesTheWholeTableAndKeepsSizeAndMode) {
    Lattice lattice = OpenLattice(3, 2, true);
    // One block lies far outside the 3 × 2 grid and one inside, and the count fills in path
    // numbers, so the reset has both flags and counts to clear across the whole table.
    lattice.ToggleCrossing(25, 25);
    lattice.ToggleCrossing(1, 1);
    lattice.Count();
    lattice.ResetCrossings();
    for (const auto &column : lattice.Crossings()) {
        for (const auto &c : column) {
            EXPECT_TRUE(c.Open);
            EXPECT_EQ(c.Paths, 0);
        }
    }
    EXPECT_EQ(lattice.SizeX(), 3);
    EXPECT_EQ(lattice.SizeY(), 2);
    EXPECT_TRUE(lattice.Bounded());
}

TEST(State, BlocksOutsideTheGridSurviveShrinkingAndReturnOnGrowing) {
    Lattice lattice = OpenLattice(4, 4);
    lattice.ToggleCrossing(4, 4);
    lattice.SetSize(3, 3);
    // Counted on a copy; the blocked (4, 4) no longer matters because the goal is now (3, 3).
    EXPECT_EQ(CountOf(lattice), 63);
    EXPECT_FALSE(lattice.At(4, 4).Open);
    lattice.SetSize(4, 4);
    EXPECT_EQ(CountOf(lattice), 0);
}

TEST(State, EntriesOutsideTheGridKeepTheirLastCount) {
    Lattice lattice = OpenLattice(4, 4);
    lattice.Count();
    lattice.SetSize(2, 2);
    lattice.ToggleCrossing(1, 1);
    // This count rewrites only the 2 × 2 grid. The entry at (3, 1) keeps 7 from the open 4 × 4
    // count, where a recount with (1, 1) blocked would give 7 − 3 = 4.
    lattice.Count();
    EXPECT_EQ(lattice.At(1, 1).Paths, 0);
    EXPECT_EQ(lattice.At(4, 4).Paths, 321);
    EXPECT_EQ(lattice.At(3, 1).Paths, 7);
}

TEST(State, NoValueOfAnEarlierCountOrModeSurvivesInsideTheGrid) {
    Lattice lattice = OpenLattice(5, 5);
    lattice.Count();
    lattice.ToggleCrossing(2, 1);
    // The family changes between two counts on one object, so any entry the second count skipped
    // inside the grid would still show the first family's number. The fresh lattice, with the same
    // block at (2, 1), supplies the right values.
    lattice.family = trassola::FamilyOf(true, true);
    lattice.Count();
    Lattice fresh =
        LatticeFromBoard({"......", "......", "......", "......", "..x...", "......"}, true);
    fresh.Count();
    for (int x = 0; x <= 5; ++x) {
        for (int y = 0; y <= 5; ++y) {
            EXPECT_EQ(lattice.At(x, y).Paths, fresh.At(x, y).Paths) << x << ", " << y;
        }
    }
    // Held 1 after the first count, the single path straight north; it is now above the permitted
    // region and must be overwritten with 0.
    EXPECT_EQ(lattice.At(0, 3).Paths, 0);
    EXPECT_EQ(lattice.At(2, 1).Paths, 0);
}

TEST(State, GoalFollowsTheSize) {
    Lattice lattice = OpenLattice(5, 4);
    EXPECT_EQ(lattice.Goal(), (trassola::GoalPoint{5, 4}));
    lattice.SetSize(25, 1);
    EXPECT_EQ(lattice.Goal(), (trassola::GoalPoint{25, 1}));
}

// The window relies on this as its second line of defence against sizes typed in.
TEST(State, SizeIsClampedIntoTheTable) {
    struct Case {
        int x, y, expectedX, expectedY;
        bool accepted;
    };
    // Each axis is clamped to 1..25 by itself, and the call reports true only if neither value had
    // to change: (0, 26) becomes (1, 25) and returns false.
    for (const Case &c :
         {Case{1, 25, 1, 25, true}, Case{0, 26, 1, 25, false}, Case{-3, 30, 1, 25, false},
          Case{INT32_MIN, INT32_MAX, 1, 25, false}, Case{26, 0, 25, 1, false}}) {
        Lattice lattice;
        lattice.ResetCrossings();
        EXPECT_EQ(lattice.SetSize(c.x, c.y), c.accepted);
        EXPECT_EQ(lattice.SizeX(), c.expectedX);
        EXPECT_EQ(lattice.SizeY(), c.expectedY);
        EXPECT_EQ(lattice.Goal(), (trassola::GoalPoint{c.expectedX, c.expectedY}));
        lattice.Count();
        // The clamped size must be usable for a count, not merely stored; the reset above is what
        // opens the crossings.
        EXPECT_GT(lattice.GoalPaths(), 0);
    }
}

TEST(State, ToggleOutsideTheTableChangesNothing) {
    Lattice lattice = OpenLattice(4, 4);
    // One step past each end of each axis, plus the extreme integers. The scan afterwards covers
    // the whole table, since a bad index could flip some other crossing.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {26, 3}, {3, 26}, {INT32_MIN, INT32_MAX}}) {
        EXPECT_FALSE(lattice.ToggleCrossing(x, y));
    }
    for (const auto &column : lattice.Crossings()) {
        for (const auto &c : column) {
            EXPECT_TRUE(c.Open);
        }
    }
    // The limit is the table, not the 4 × 4 grid in use, so (25, 0) can be toggled; a second
    // toggle restores it.
    EXPECT_TRUE(lattice.ToggleCrossing(25, 0));
    EXPECT_FALSE(lattice.At(25, 0).Open);
    EXPECT_TRUE(lattice.ToggleCrossing(25, 0));
    EXPECT_TRUE(lattice.At(25, 0).Open);
}

} // namespace
