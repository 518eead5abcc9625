// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"
#include "bottleneck.h"
#include "pathrank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>

using trassola::CrossingIndex;
using trassola::Lattice;
using trassola::Step;

namespace {

// Every admissible path's step word, in the order the walk finds them: east, then north,
// then diagonal at every crossing, which is the lexicographic order of the words.
std::vector<std::vector<Step>> AllWords(const Lattice &l) {
    // One word is shared by the whole walk: a step is added before going on and taken off after
    // coming back, so at the goal it holds exactly the steps from the start.
    std::vector<std::vector<Step>> words;
    std::vector<Step> word;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(int, int)> walk = [&](int x, int y) {
        // A crossing is judged on arrival, and the bounds come first so that At is asked only
        // about crossings of the grid. The start is exempt from the test for blocks.
        if (x > l.SizeX() || y > l.SizeY() || (l.Bounded() && x < y) ||
            (!(x == 0 && y == 0) && !l.At(x, y).Open)) {
            return;
        }
        // No step leads west or south, so a word is complete once it reaches the goal.
        if (x == l.SizeX() && y == l.SizeY()) {
            words.push_back(word);
            return;
        }
        for (const Step s : {Step::East, Step::North, Step::Diagonal}) {
            if (s == Step::Diagonal && !l.Diagonals()) {
                continue;
            }
            word.push_back(s);
            // North leaves x as it is and east leaves y; the diagonal raises both. From (1, 2) the
            // walk goes to (2, 2), (1, 3) and (2, 3).
            walk(x + (s == Step::North ? 0 : 1), y + (s == Step::East ? 0 : 1));
            word.pop_back();
        }
    };
    walk(0, 0);
    return words;
}

// The lattice is taken by value, so the blocks put in here do not reach the caller's.
bool NoPathAfterBlocking(Lattice l, const std::vector<CrossingIndex> &cut) {
    for (const CrossingIndex c : cut) {
        // The call toggles, so a crossing that is already blocked must be passed over or it would
        // open again.
        if (l.At(c.x, c.y).Open) {
            l.ToggleCrossing(c.x, c.y);
        }
    }
    // GoalPaths is asked only after a new count, as the blocks have just changed.
    l.Count();
    return l.GoalPaths() == 0;
}

// The fewest crossings to block, by trying every set of open crossings (not the start, not
// the goal) of size 0, 1, 2, … until one leaves no path.
int BruteForceCut(const Lattice &l) {
    std::vector<CrossingIndex> open;
    for (int x = 0; x <= l.SizeX(); ++x) {
        for (int y = 0; y <= l.SizeY(); ++y) {
            const bool end = (x == 0 && y == 0) || (x == l.SizeX() && y == l.SizeY());
            // Crossings above the diagonal are left out for the bounded families: no path passes
            // them, and they would only add sets to try.
            if (!end && l.At(x, y).Open && !(l.Bounded() && x < y)) {
                open.push_back({x, y});
            }
        }
    }
    // The sizes are tried upwards, so the first set that works is a smallest one. Size 0 answers
    // for a grid that has no path to begin with.
    for (int k = 0; k <= static_cast<int>(open.size()); ++k) {
        std::vector<bool> pick(open.size(), false);
        // The mask starts with its k marks in front, which is the last arrangement in sorted
        // order; prev_permutation then steps down through all the others, once each. For three
        // crossings and k = 2 these are 110, 101 and 011.
        std::fill(pick.begin(), pick.begin() + k, true);
        do {
            std::vector<CrossingIndex> cut;
            for (std::size_t i = 0; i < open.size(); ++i) {
                if (pick[i]) {
                    cut.push_back(open[i]);
                }
            }
            if (NoPathAfterBlocking(l, cut)) {
                return k;
            }
        } while (std::prev_permutation(pick.begin(), pick.end()));
    }
    return -1; // start and goal joined by one step
}

} // namespace

TEST(PathRank, EveryPathOfSmallGridsRoundTripsInIncreasingOrder) {
    constexpr unsigned FirstSeed = 4400;
    for (unsigned seed = FirstSeed; seed < FirstSeed + 600; ++seed) {
        // Every grid has a generator of its own, so the seed in a failure's trace is enough to
        // build that grid again.
        std::mt19937 random(seed);
        Lattice l = trassola::testing::RandomLattice(random, 4, 4, 6);
        // Both counts are made before any path is ranked or unranked.
        l.Count();
        l.CountToGoal();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto words = AllWords(l);
        // The number of words found by walking checks the lattice's own count, and the loop below
        // relies on the two being equal.
        ASSERT_EQ(static_cast<std::int64_t>(words.size()), l.GoalPaths());
        for (std::size_t i = 0; i < words.size(); ++i) {
            // AllWords lists the words in rank order, so the index is the expected rank.
            ASSERT_EQ(trassola::Unrank(l, static_cast<std::int64_t>(i)), words[i]) << i;
            ASSERT_EQ(trassola::CheckWord(l, words[i]).problem, trassola::WordCheck::None);
            ASSERT_EQ(trassola::Rank(l, words[i]), static_cast<std::int64_t>(i));
            if (i > 0) {
                // Compares the words by the values of Step, so those must run east, north,
                // diagonal for this to hold. Being strict, it also rules out a word listed twice.
                ASSERT_TRUE(words[i - 1] < words[i]); // strictly increasing
            }
        }
        // Ranks run from 0 to one less than the number of paths, and the neighbours on both sides
        // have no word. In a grid without paths this asks for rank 0.
        EXPECT_FALSE(trassola::Unrank(l, l.GoalPaths()).has_value());
        EXPECT_FALSE(trassola::Unrank(l, -1).has_value());
    }
}

TEST(PathRank, RandomRanksAt25x25RoundTrip) {
    for (const auto family : {trassola::Family::Delannoy, trassola::Family::Schroeder,
                              trassola::Family::Grid, trassola::Family::Dyck}) {
        // Far too many paths to walk: without diagonal steps an open 25 × 25 grid has C(50, 25),
        // about 1.26 · 10^14. The first, the last and two random ranks stand for the rest.
        Lattice l = trassola::testing::OpenLattice(25, 25, family);
        // Below the diagonal, so that the block is in the way of paths in all four families.
        l.ToggleCrossing(12, 7);
        l.Count();
        l.CountToGoal();
        std::mt19937_64 random(20261215);
        for (const std::int64_t rank :
             {std::int64_t{0}, l.GoalPaths() - 1,
              std::uniform_int_distribution<std::int64_t>(0, l.GoalPaths() - 1)(random),
              std::uniform_int_distribution<std::int64_t>(0, l.GoalPaths() - 1)(random)}) {
            const auto word = trassola::Unrank(l, rank);
            ASSERT_TRUE(word.has_value());
            EXPECT_EQ(trassola::CheckWord(l, *word).problem, trassola::WordCheck::None);
            EXPECT_EQ(trassola::Rank(l, *word), rank);
        }
    }
}

TEST(PathRank, InvalidWordsSayWhy) {
    // Three crossings a side, so the goal is (2, 2), with the middle one blocked.
    Lattice l = trassola::testing::LatticeFromBoard({"...", ".x.", "..."});
    l.Count();
    using W = trassola::WordCheck;
    const auto check = [&l](std::vector<Step> word) { return trassola::CheckWord(l, word); };
    // The third step would reach x = 3.
    EXPECT_EQ(check({Step::East, Step::East, Step::East}).problem, W::LeavesGrid);
    EXPECT_EQ(check({Step::Diagonal}).problem, W::Blocked);
    EXPECT_EQ(check({Step::Diagonal}).at, (CrossingIndex{1, 1}));
    EXPECT_EQ(check({Step::East, Step::East}).problem, W::NotAtGoal);
    // Only the family changes, with no new count: the checks below depend on the family and the
    // grid alone.
    l.family = trassola::Family::Schroeder;
    EXPECT_EQ(check({Step::North}).problem, W::AboveDiagonal);
    l.family = trassola::Family::Grid;
    // The diagonal from (1, 0) would end on the open crossing (2, 1), so nothing but the family
    // forbids it. Steps are numbered from 1, which makes this one step 2.
    const W diagonal = check({Step::East, Step::Diagonal});
    EXPECT_EQ(diagonal.problem, W::NoDiagonalSteps);
    EXPECT_EQ(diagonal.step, 2);
}

// A path given by its crossings: from the start, one step east, north or diagonal apart.
TEST(PathRank, StepsOfTakesOnlyPathsFromTheStartByOneStepEach) {
    using Steps = std::optional<std::vector<Step>>;
    // Two results must be told apart: the start alone is a path of no steps, an empty word, while
    // no crossings at all are not a path.
    const std::vector<std::tuple<const char *, std::vector<CrossingIndex>, Steps>> rows = {
        {"nothing", {}, std::nullopt},
        {"the start alone", {{0, 0}}, std::vector<Step>{}},
        {"every step",
         {{0, 0}, {1, 0}, {1, 1}, {2, 2}},
         std::vector<Step>{Step::East, Step::North, Step::Diagonal}},
        {"from another crossing", {{1, 0}, {2, 0}}, std::nullopt},
        {"from above the start", {{0, 1}, {1, 1}}, std::nullopt},
        {"a crossing alone", {{3, 3}}, std::nullopt},
        {"two apart", {{0, 0}, {2, 0}}, std::nullopt},
        {"standing still", {{0, 0}, {0, 0}}, std::nullopt},
        {"back west", {{0, 0}, {1, 0}, {0, 0}}, std::nullopt},
        {"south-east", {{0, 0}, {0, 1}, {1, 0}}, std::nullopt},
        {"a knight's move", {{0, 0}, {1, 2}}, std::nullopt},
    };
    for (const auto &[name, crossings, expected] : rows) {
        EXPECT_EQ(trassola::StepsOf(crossings), expected) << name;
    }
    // Every word of up to four steps, through its crossings and back.
    std::vector<std::vector<Step>> words{{}};
    // The list grows while it is read, so the loop goes by index and asks for the size anew each
    // time; iterators would not survive the additions.
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(trassola::StepsOf(trassola::CrossingsOf(words[i])), words[i]);
        if (words[i].size() < 4) {
            for (const Step s : {Step::East, Step::North, Step::Diagonal}) {
                words.push_back(words[i]);
                words.back().push_back(s);
            }
        }
    }
    // The sum of 3^0 to 3^4, 121 words, shows that the loop reached them all.
    EXPECT_EQ(words.size(), 1u + 3 + 9 + 27 + 81);
}

TEST(Bottleneck, SmallestCutAgainstBruteForceInAllFamilies) {
    constexpr unsigned FirstSeed = 5100;
    for (unsigned seed = FirstSeed; seed < FirstSeed + 400; ++seed) {
        std::mt19937 random(seed);
        Lattice l = trassola::testing::RandomLattice(random, 3, 3, 4);
        l.Count();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const trassola::Bottleneck cut = trassola::FindBottleneck(l);
        // A grid without paths has a kind of its own and is not reported as a cut of size 0.
        if (l.GoalPaths() == 0) {
            EXPECT_EQ(cut.kind, trassola::Bottleneck::NoPaths);
            continue;
        }
        const int fewest = BruteForceCut(l);
        ASSERT_EQ(cut.kind, trassola::Bottleneck::Cut);
        // BruteForceCut gives -1 when even all the crossings together leave a path, which is then
        // the single step from start to goal.
        if (fewest < 0) {
            // The diagonal of a 1 × 1 grid: its street is closed, and crossings cut the rest.
            ASSERT_EQ(cut.streets.size(), 1u);
            // With that street closed, crossings alone can cut the grid, so the brute force has an
            // answer to compare with.
            l.ToggleStreet(cut.streets[0]);
            l.Count();
            EXPECT_EQ(static_cast<int>(cut.crossings.size()), BruteForceCut(l));
            EXPECT_TRUE(NoPathAfterBlocking(l, cut.crossings));
            continue;
        }
        EXPECT_TRUE(cut.streets.empty());
        // Smallest cuts need not be unique, so the size is compared, and the set itself is tried
        // on the grid.
        EXPECT_EQ(static_cast<int>(cut.crossings.size()), fewest);
        EXPECT_TRUE(NoPathAfterBlocking(l, cut.crossings));
        for (const CrossingIndex c : cut.crossings) {
            EXPECT_TRUE(l.At(c.x, c.y).Open);
            EXPECT_FALSE(c == (CrossingIndex{0, 0}) || c == (CrossingIndex{l.SizeX(), l.SizeY()}));
        }
    }
}

TEST(Bottleneck, KnownCuts) {
    // Open 4 × 4 with diagonal steps: the start's three neighbours; without them its two.
    Lattice open = trassola::testing::OpenLattice(4, 4);
    open.Count();
    EXPECT_EQ(trassola::FindBottleneck(open).crossings.size(), 3u);
    // A change of family changes the paths, so a new count comes before the next question.
    open.family = trassola::Family::Grid;
    open.Count();
    EXPECT_EQ(trassola::FindBottleneck(open).crossings.size(), 2u);
    // Dyck paths must pass (1, 0) first.
    open.family = trassola::Family::Dyck;
    open.Count();
    EXPECT_EQ(trassola::FindBottleneck(open).crossings, (std::vector<CrossingIndex>{{1, 0}}));
    // 1 × 1 with diagonal steps: the diagonal's street and both other crossings; with the
    // street already closed, the crossings alone.
    Lattice one = trassola::testing::OpenLattice(1, 1);
    one.Count();
    const trassola::Bottleneck cut = trassola::FindBottleneck(one);
    EXPECT_EQ(cut.kind, trassola::Bottleneck::Cut);
    EXPECT_EQ(cut.streets, (std::vector<trassola::Street>{{{0, 0}, trassola::Step::Diagonal}}));
    // Comparing the lists also fixes their order: (0, 1) before (1, 0).
    EXPECT_EQ(cut.crossings, (std::vector<CrossingIndex>{{0, 1}, {1, 0}}));
    one.ToggleStreet({{0, 0}, trassola::Step::Diagonal});
    one.Count();
    EXPECT_TRUE(trassola::FindBottleneck(one).streets.empty());
    EXPECT_EQ(trassola::FindBottleneck(one).crossings.size(), 2u);
}
