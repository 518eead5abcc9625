// SPDX-License-Identifier: GPL-3.0-or-later
// The count split by a statistic of the path, against every path of small random grids
// (blocks, closed streets, waypoints, all four families) and against closed forms for every
// open grid up to 25 × 25.
#include "board.h"
#include "distribution.h"
#include "pathrank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

namespace {

using trassola::CrossingIndex;
using trassola::Distribution;
using trassola::Family;
using trassola::Lattice;
using trassola::Statistic;
using trassola::Step;

constexpr std::array<Statistic, 3> AllStatistics{Statistic::Diagonals, Statistic::Turns,
                                                 Statistic::Peaks};

// ---- Every path of small grids ------------------------------------------------------------

// Whether a word of steps ending at the goal is an admissible path, read off the lattice's
// own state crossing by crossing: the family's region, blocks, closed streets, waypoints.
bool Admissible(const Lattice &l, const std::vector<Step> &word) {
    const std::vector<CrossingIndex> crossings = trassola::CrossingsOf(word);
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        const CrossingIndex c = crossings[i];
        if ((l.Bounded() && c.x < c.y) || !l.At(c.x, c.y).Open ||
            l.StreetClosed({crossings[i - 1], word[i - 1]})) {
            return false;
        }
    }
    const std::vector<CrossingIndex> waypoints = l.Waypoints();
    return std::all_of(waypoints.begin(), waypoints.end(), [&](CrossingIndex w) {
        return std::find(crossings.begin(), crossings.end(), w) != crossings.end();
    });
}

// The statistic counted from its definition on the word.
int Counted(const std::vector<Step> &word, Statistic statistic) {
    int value = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        switch (statistic) {
        case Statistic::Diagonals:
            value += word[i] == Step::Diagonal;
            break;
        case Statistic::Turns:
            value += i > 0 && word[i] != word[i - 1];
            break;
        case Statistic::Peaks:
            value += i > 0 && word[i - 1] == Step::East && word[i] == Step::North;
            break;
        }
    }
    return value;
}

// Every word of the family's steps from (0, 0) to the goal, admissible or not, in the
// program's order (words compared step by step, east before north before diagonal).
std::vector<std::vector<Step>> EveryWord(const Lattice &l) {
    std::vector<std::vector<Step>> words{{}};
    std::vector<std::vector<Step>> done;
    while (!words.empty()) {
        std::vector<std::vector<Step>> longer;
        for (const auto &word : words) {
            const CrossingIndex end = trassola::CrossingsOf(word).back();
            if (end == CrossingIndex{l.SizeX(), l.SizeY()}) {
                done.push_back(word);
                continue;
            }
            for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
                const CrossingIndex next = trassola::After(end, step);
                if ((step != Step::Diagonal || l.Diagonals()) && next.x <= l.SizeX() &&
                    next.y <= l.SizeY()) {
                    auto grown = word;
                    grown.push_back(step);
                    longer.push_back(grown);
                }
            }
        }
        words = std::move(longer);
    }
    std::sort(done.begin(), done.end());
    return done;
}

// A small grid in a random family with random blocks, closed streets inside the grid and
// up to three waypoints, counted.
Lattice RandomSmallGrid(unsigned seed) {
    std::mt19937 random(seed);
    Lattice l = trassola::testing::RandomLattice(random, 4, 4, 3);
    const auto upTo = [&](int most) { return std::uniform_int_distribution(0, most)(random); };
    for (int streets = upTo(4); streets > 0; --streets) {
        const Step step =
            std::array{Step::East, Step::North, Step::Diagonal}[static_cast<std::size_t>(upTo(2))];
        l.ToggleStreet({{upTo(l.SizeX()), upTo(l.SizeY())}, step});
    }
    for (int waypoints = upTo(3); waypoints > 0; --waypoints) {
        l.ToggleWaypoint(upTo(l.SizeX()), upTo(l.SizeY()));
    }
    l.Count();
    l.CountToGoal();
    return l;
}

TEST(Distribution, EveryBarAndItsPathAgreeWithEveryPathOfSmallGrids) {
    constexpr unsigned FirstSeed = 4200;
    std::map<Family, int> counted;
    int withPaths = 0;
    for (unsigned seed = FirstSeed; seed < FirstSeed + 1200; ++seed) {
        const Lattice l = RandomSmallGrid(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ++counted[l.family];
        std::vector<std::vector<Step>> paths = EveryWord(l);
        std::erase_if(paths, [&](const auto &word) { return !Admissible(l, word); });
        ASSERT_EQ(static_cast<std::int64_t>(paths.size()), l.GoalPaths());
        withPaths += !paths.empty();
        for (const Statistic statistic : AllStatistics) {
            SCOPED_TRACE("statistic " + std::to_string(static_cast<int>(statistic)));
            const trassola::StatisticRange range =
                trassola::RangeOf(l.family, statistic, l.SizeX(), l.SizeY());
            const int bars = range.most + 1;
            std::vector<std::int64_t> expected(
                static_cast<std::size_t>(std::max(0, range.most - range.least + 1)));
            std::map<int, std::vector<Step>> first;
            for (const auto &word : paths) {
                const int k = Counted(word, statistic);
                ASSERT_EQ(trassola::StatisticOf(word, statistic), k);
                // No path outside the bars.
                ASSERT_GE(k, range.least);
                ASSERT_LE(k, range.most);
                ++expected[static_cast<std::size_t>(k - range.least)];
                first.try_emplace(k, word); // the paths come in the program's order
            }
            const Distribution d = trassola::DistributionOf(l, statistic);
            EXPECT_EQ(d.statistic, statistic);
            EXPECT_EQ(d.least, range.Empty() ? 0 : range.least);
            ASSERT_EQ(d.counts, expected);
            ASSERT_EQ(d.Total(), l.GoalPaths());
            for (int k = -1; k <= bars; ++k) {
                const auto path = trassola::FirstPathWith(l, statistic, k);
                if (first.count(k) == 0) {
                    ASSERT_FALSE(path.has_value()) << k;
                    continue;
                }
                ASSERT_TRUE(path.has_value()) << k;
                EXPECT_EQ(*path, first[k]) << k;
                EXPECT_EQ(trassola::CheckWord(l, *path).problem, trassola::WordCheck::None);
                EXPECT_EQ(Counted(*path, statistic), k);
            }
        }
    }
    for (const Family family : {Family::Delannoy, Family::Schroeder, Family::Grid, Family::Dyck}) {
        EXPECT_GT(counted[family], 200);
    }
    EXPECT_GT(withPaths, 500);
}

// The bars run from the least to the greatest k that any path of the open grid of that
// size and family has (a k between may have none, as an even number of turns at X = Y in
// Dyck mode), found by walking every path of the open grids up to 6 × 6 (and from
// 0 × 0, as every crossing's range is used on the way), in all four families and by every
// statistic: no bar for a k that no path of the shape can have, such as no turn or no peak
// of a Dyck path, and none at all above the diagonal in Schröder and Dyck mode.
TEST(Distribution, BarsRunOverTheKsPathsOfTheShapeHave) {
    for (const Family family : {Family::Delannoy, Family::Schroeder, Family::Grid, Family::Dyck}) {
        for (const Statistic statistic : AllStatistics) {
            for (int x = 0; x <= 6; ++x) {
                for (int y = 0; y <= 6; ++y) {
                    SCOPED_TRACE(std::to_string(static_cast<int>(family)) + " " +
                                 std::to_string(static_cast<int>(statistic)) + " " +
                                 std::to_string(x) + " × " + std::to_string(y));
                    Lattice l =
                        trassola::testing::OpenLattice(std::max(x, 1), std::max(y, 1), family);
                    std::set<int> taken;
                    // Every word to (x, y), the family's region kept.
                    const std::function<void(std::vector<Step> &, CrossingIndex)> walk =
                        [&](std::vector<Step> &word, CrossingIndex at) {
                            if (l.Bounded() && at.x < at.y) {
                                return;
                            }
                            if (at == CrossingIndex{x, y}) {
                                taken.insert(Counted(word, statistic));
                                return;
                            }
                            for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
                                const CrossingIndex next = trassola::After(at, step);
                                if ((step != Step::Diagonal || l.Diagonals()) && next.x <= x &&
                                    next.y <= y) {
                                    word.push_back(step);
                                    walk(word, next);
                                    word.pop_back();
                                }
                            }
                        };
                    std::vector<Step> word;
                    walk(word, {0, 0});
                    const trassola::StatisticRange range =
                        trassola::RangeOf(family, statistic, x, y);
                    if (taken.empty()) {
                        EXPECT_TRUE(range.Empty());
                        continue;
                    }
                    EXPECT_EQ(range.least, *taken.begin());
                    EXPECT_EQ(range.most, *taken.rbegin());
                    if (x == 0 || y == 0) {
                        continue;
                    }
                    // The split of the open grid itself: its first and last bars hold paths.
                    l.SetSize(x, y);
                    l.Count();
                    const Distribution d = trassola::DistributionOf(l, statistic);
                    EXPECT_EQ(d.least, range.least);
                    ASSERT_EQ(static_cast<int>(d.counts.size()), range.most - range.least + 1);
                    EXPECT_GT(d.counts.front(), 0);
                    EXPECT_GT(d.counts.back(), 0);
                    EXPECT_EQ(d.Total(), l.GoalPaths());
                }
            }
        }
    }
}

// The bars stay where the open grid has them, whatever blocks take away: the same number
// of bars with every crossing but the start and the goal blocked, all 0 but what the one
// remaining step (1 × 1 with diagonals) gives.
TEST(Distribution, BarsCoverTheOpenGridsRangeWhateverIsBlocked) {
    for (const Family family : {Family::Delannoy, Family::Schroeder, Family::Grid, Family::Dyck}) {
        for (const Statistic statistic : trassola::StatisticsFor(family)) {
            Lattice l = trassola::testing::OpenLattice(6, 4, family);
            l.Count();
            const Distribution open = trassola::DistributionOf(l, statistic);
            EXPECT_NE(open.counts.back(), 0);
            for (int x = 0; x <= 6; ++x) {
                for (int y = 0; y <= 4; ++y) {
                    if (!(x == 0 && y == 0) && !(x == 6 && y == 4)) {
                        l.ToggleCrossing(x, y);
                    }
                }
            }
            l.Count();
            const Distribution closed = trassola::DistributionOf(l, statistic);
            EXPECT_EQ(closed.counts.size(), open.counts.size());
            EXPECT_EQ(closed.Total(), 0);
            EXPECT_FALSE(trassola::FirstPathWith(l, statistic, 0).has_value());
        }
    }
}

TEST(Distribution, FamiliesSplitByTheirOwnStatistics) {
    using V = std::vector<Statistic>;
    EXPECT_EQ(trassola::StatisticsFor(Family::Delannoy), V{Statistic::Diagonals});
    EXPECT_EQ(trassola::StatisticsFor(Family::Schroeder), V{Statistic::Diagonals});
    EXPECT_EQ(trassola::StatisticsFor(Family::Grid), V{Statistic::Turns});
    EXPECT_EQ(trassola::StatisticsFor(Family::Dyck), (V{Statistic::Turns, Statistic::Peaks}));
}

// ---- Closed forms on open grids -------------------------------------------------------------

// Wide enough for every product of the closed forms at 25 × 25 (below 10^28).
__extension__ typedef __int128 Wide;

Wide Binomial(int n, int k) {
    if (n < 0 || k < 0 || k > n) {
        return 0;
    }
    Wide value = 1;
    for (int i = 1; i <= k; ++i) {
        value = value * (n - k + i) / i; // exact: a binomial coefficient at every step
    }
    return value;
}

// Ballot paths by east and north steps from (0, 0) to (a, b), never above the diagonal.
Wide Ballot(int a, int b) {
    if (b < 0 || a < b) {
        return 0;
    }
    return (a - b + 1) * Binomial(a + b, b) / (a + 1);
}

// Paths of the family on the open X × Y grid with statistic k.
//  - Delannoy, diagonal steps: (X + Y − k)! / (k! (X − k)! (Y − k)!), the multinomial of
//    the steps.
//  - Schröder, diagonal steps: the k diagonal steps go into any of the X + Y − 2k + 1 gaps
//    of a ballot path to (X − k, Y − k) (a diagonal step keeps x − y), so
//    C(X + Y − k, k) · Ballot(X − k, Y − k); at X = Y = n, C(2n − k, k) · Catalan(n − k).
//  - Lattice paths, turns: k = 2r − 1 turns, the path starting and ending alike:
//    2 C(X − 1, r − 1) C(Y − 1, r − 1); k = 2r: C(X − 1, r) C(Y − 1, r − 1) +
//    C(X − 1, r − 1) C(Y − 1, r).
//  - Lattice paths, peaks: C(X, k) C(Y, k) (choose the k east steps before a north one's
//    run and the k north steps after).
//  - Dyck paths, peaks: (X − Y + 1) / (X + 1) · C(X + 1, k) C(Y − 1, k − 1), the
//    Narayana number C(n, k) C(n, k − 1) / n at X = Y = n; Y = 0 has one path, no peak.
//  - Dyck paths, turns: a Dyck path starts east, and its runs alternate. Ending east
//    (only where X > Y), it is a path to (X − 1, Y) and one more east step, with p peaks
//    and 2p turns; ending north, it has p peaks and 2p − 1 turns.
Wide ClosedForm(Family family, Statistic statistic, int x, int y, int k) {
    switch (family) {
    case Family::Delannoy:
        return Binomial(x + y - k, k) * Binomial(x + y - 2 * k, x - k);
    case Family::Schroeder:
        return Binomial(x + y - k, k) * Ballot(x - k, y - k);
    case Family::Grid:
        if (statistic == Statistic::Peaks) {
            return Binomial(x, k) * Binomial(y, k);
        }
        if (k % 2 == 1) {
            const int r = (k + 1) / 2;
            return 2 * Binomial(x - 1, r - 1) * Binomial(y - 1, r - 1);
        }
        return Binomial(x - 1, k / 2) * Binomial(y - 1, k / 2 - 1) +
               Binomial(x - 1, k / 2 - 1) * Binomial(y - 1, k / 2);
    case Family::Dyck: {
        const auto peaks = [](int a, int b, int p) -> Wide {
            if (a < b || b < 0) {
                return 0;
            }
            if (b == 0) {
                return p == 0 ? 1 : 0;
            }
            const Wide numerator = (a - b + 1) * Binomial(a + 1, p) * Binomial(b - 1, p - 1);
            EXPECT_TRUE(numerator % (a + 1) == 0);
            return numerator / (a + 1);
        };
        if (statistic == Statistic::Peaks) {
            return peaks(x, y, k);
        }
        if (k % 2 == 0) {
            return peaks(x - 1, y, k / 2);
        }
        return peaks(x, y, (k + 1) / 2) - peaks(x - 1, y, (k + 1) / 2);
    }
    }
    return 0;
}

} // namespace

TEST(Distribution, OpenGridsUpTo25By25MatchTheClosedForms) {
    for (const Family family : {Family::Delannoy, Family::Schroeder, Family::Grid, Family::Dyck}) {
        std::vector<Statistic> statistics = trassola::StatisticsFor(family);
        if (family == Family::Grid) {
            statistics.push_back(Statistic::Peaks);
        }
        for (const Statistic statistic : statistics) {
            for (int x = 1; x <= trassola::MaxSize; ++x) {
                for (int y = 1; y <= trassola::MaxSize; ++y) {
                    Lattice l = trassola::testing::OpenLattice(x, y, family);
                    l.Count();
                    const Distribution d = trassola::DistributionOf(l, statistic);
                    ASSERT_EQ(d.Total(), l.GoalPaths()) << x << " × " << y;
                    for (std::size_t i = 0; i < d.counts.size(); ++i) {
                        const Wide expected = ClosedForm(family, statistic, x, y, d.KOf(i));
                        ASSERT_TRUE(expected >= 0 && expected <= INT64_MAX);
                        ASSERT_EQ(d.counts[i], static_cast<std::int64_t>(expected))
                            << static_cast<int>(family) << " " << static_cast<int>(statistic) << " "
                            << x << " × " << y << ", k = " << d.KOf(i);
                    }
                    // Before the first bar and beyond the last the closed form has nothing
                    // either.
                    for (int k = 0; k < d.least; ++k) {
                        ASSERT_TRUE(ClosedForm(family, statistic, x, y, k) == 0) << k;
                    }
                    ASSERT_TRUE(ClosedForm(family, statistic, x, y, d.KOf(d.counts.size())) == 0);
                }
            }
        }
    }
}

// Known rows: the Narayana numbers and the Delannoy triangle, written out.
TEST(Distribution, KnownRows) {
    Lattice dyck = trassola::testing::OpenLattice(5, 5, Family::Dyck);
    dyck.Count();
    // From one peak and one turn on: no Dyck path has none.
    EXPECT_EQ(trassola::DistributionOf(dyck, Statistic::Peaks),
              (Distribution{Statistic::Peaks, 1, {1, 10, 20, 10, 1}}));
    // Turns are 2 peaks − 1 at X = Y.
    EXPECT_EQ(trassola::DistributionOf(dyck, Statistic::Turns),
              (Distribution{Statistic::Turns, 1, {1, 0, 10, 0, 20, 0, 10, 0, 1}}));
    Lattice delannoy = trassola::testing::OpenLattice(3, 3, Family::Delannoy);
    delannoy.Count();
    EXPECT_EQ(trassola::DistributionOf(delannoy, Statistic::Diagonals).counts,
              (std::vector<std::int64_t>{20, 30, 12, 1}));
    Lattice schroeder = trassola::testing::OpenLattice(3, 3, Family::Schroeder);
    schroeder.Count();
    EXPECT_EQ(trassola::DistributionOf(schroeder, Statistic::Diagonals).counts,
              (std::vector<std::int64_t>{5, 10, 6, 1}));
    Lattice grid = trassola::testing::OpenLattice(2, 2, Family::Grid);
    grid.Count();
    EXPECT_EQ(trassola::DistributionOf(grid, Statistic::Turns),
              (Distribution{Statistic::Turns, 1, {2, 2, 2}}));
    // The first path with 2 turns: east, north twice, east.
    EXPECT_EQ(trassola::FirstPathWith(grid, Statistic::Turns, 2),
              (std::vector<Step>{Step::East, Step::North, Step::North, Step::East}));
}
