// SPDX-License-Identifier: GPL-3.0-or-later
// Hints that lead on without giving a part's answer away, the score as an exact weighted
// mean in any order of the parts, and new variants of a task drawn from a seed.
#include "exercisehint.h"
#include "exercisescore.h"
#include "exercisevariant.h"
#include "seededrandom.h"

#include "walks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace trassola {
namespace {

TEST(SeededRandom, GivesSplitMix64sPublishedSequence) {
    // The first words from seed 1234567, as the algorithm's authors list them.
    SeededRandom random(1234567);
    // One generator gives all five words, so the loop pins how the state moves from call to call
    // as well as how a word is mixed.
    for (const std::uint64_t word :
         {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
          4593380528125082431ULL, 16408922859458223821ULL}) {
        EXPECT_EQ(random.Next(), word);
    }
    // SplitMix64 adds its constant to the state before mixing, so seed 0 needs no special case and
    // its first word is not zero.
    EXPECT_EQ(SeededRandom(0).Next(), 0xE220A8397B1DCDAFULL);
}

TEST(SeededRandom, DrawsEveryValueOfARangeAndNoOther) {
    SeededRandom random(5);
    std::set<int> seen;
    // The seed is fixed, so the outcome is the same on each run. A given one of eight equally
    // likely values would be missed with a chance of (7/8)^2000, practically nil.
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Between(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 4);
        seen.insert(v);
    }
    // Both ends count: 4 − (−3) + 1 = 8. With the two range checks above, eight different values
    // mean that none is left out.
    EXPECT_EQ(seen.size(), 8U);
}

// A student's answer so far to a Numbers part on every open crossing: each crossing right,
// wrong, refused or not typed at random.
PartAnswer RandomAnswer(const Lattice &l, const ExercisePart &part, std::mt19937 &random,
                        std::set<std::pair<int, int>> &typedRight) {
    PartAnswer answer;
    for (const CrossingIndex c : AskedCrossings(l, part)) {
        // The truth is the lattice's own number, so an answer is right or wrong only for the
        // lattice as it is counted now.
        const std::int64_t value = l.At(c.x, c.y).Paths;
        switch (random() % 4) {
        case 0:
            answer.crossings.push_back({c, std::to_string(value)});
            // Entries are only added here and the set is never cleared, so the caller has to pass
            // an empty one for each answer.
            typedRight.insert({c.x, c.y});
            break;
        case 1:
            // One too many is still a readable number, so this crossing is judged Wrong and not
            // Refused.
            answer.crossings.push_back({c, std::to_string(value + 1)});
            break;
        case 2:
            // No digit at all: the entry is refused as unreadable, which the hints treat like a
            // gap and not like a mistake.
            answer.crossings.push_back({c, "?"});
            break;
        default:
            // Nothing is stored for this crossing, so the check finds it Missing.
            break;
        }
    }
    return answer;
}

TEST(Hint, NumbersGiveTheSummandsThenTheFirstWrongCrossingAndOnlyNumbersTypedRight) {
    const NumberStyle style = NumberStyle::English();
    testing::ForGatedLattices(1, 300, [&](Lattice &l, std::mt19937 &random) {
        ExercisePart part;
        part.kind = PartKind::Numbers;
        std::set<std::pair<int, int>> typedRight;
        const PartAnswer answer = RandomAnswer(l, part, random, typedRight);
        const PartCheck check = CheckPart(l, part, answer, style);
        // Both are searched in the order of check.asked, whose entries match check.crossings by
        // index. The first of each is what a hint has to point at.
        std::optional<CrossingIndex> firstWrong;
        std::optional<CrossingIndex> firstOpen;
        for (std::size_t i = 0; i < check.asked.size(); ++i) {
            const Verdict v = check.crossings[i].verdict;
            if (v == Verdict::Wrong && !firstWrong) {
                firstWrong = check.asked[i];
            }
            if ((v == Verdict::Missing || v == Verdict::Refused) && !firstOpen) {
                firstOpen = check.asked[i];
            }
        }
        for (int level = 0; level < 3; ++level) {
            const Hint hint = HintFor(l, part, answer, style, level);
            // A finished part gets no hint at any level, so the expectations below hold only while
            // something is wrong or open.
            if (check.verdict == Verdict::Right) {
                ASSERT_EQ(hint.kind, Hint::None);
                continue;
            }
            // Level 0 points at the place but does not yet say that the number there is wrong;
            // levels 1 and 2 do. Without a wrong number the hint stays at the summands or the rule
            // on every level.
            if (level > 0 && firstWrong) {
                ASSERT_EQ(hint.kind, Hint::WrongCrossing);
            } else {
                ASSERT_TRUE(hint.kind == Hint::Summands || hint.kind == Hint::Rule);
            }
            // A wrong crossing goes before an open one even if it comes later. With right,
            // missing, wrong in that order, the hint is at the third crossing on all three levels.
            // If nothing is wrong, a part that is not right has something missing or refused, so
            // firstOpen is set before it is read.
            EXPECT_EQ(hint.at, firstWrong ? *firstWrong : *firstOpen);
            // Only the first hint.summands entries of from and known are in use. The comparison
            // works both ways: a summand typed right has to be shown with its number, any other
            // has to be left without one.
            for (int i = 0; i < hint.summands; ++i) {
                const CrossingIndex from = hint.from[static_cast<std::size_t>(i)];
                const auto &known = hint.known[static_cast<std::size_t>(i)];
                // A number the student has not typed right is never in a hint.
                EXPECT_EQ(known.has_value(), typedRight.count({from.x, from.y}) == 1);
                if (known) {
                    EXPECT_EQ(*known, l.At(from.x, from.y).Paths);
                }
            }
        }
    });
}

TEST(Hint, NeverHoldsTheCountACutOrAPathWithTheProperty) {
    const NumberStyle style = NumberStyle::German();
    testing::ForGatedLattices(301, 300, [&](Lattice &l, std::mt19937 &random) {
        // With no path to the goal there is nothing a hint could give away, so such lattices are
        // left out.
        if (l.GoalPaths() == 0) {
            return;
        }
        ExercisePart count;
        PartAnswer one;
        // On a lattice with a single path this answer is right, otherwise wrong. The expectation
        // covers both, since no number may appear in either case.
        one.number = "1";
        const Hint counted = HintFor(l, count, one, style, 1);
        for (const auto &known : counted.known) {
            EXPECT_FALSE(known.has_value());
        }
        ExercisePart cut;
        cut.kind = PartKind::Cut;
        PartAnswer blocks;
        // The blocks lie on the bottom row strictly between the two sides, so neither the start
        // nor the goal is among them. On a grid one cell wide the loop adds none. They are not
        // tested for being open, so some may already be blocked in the lattice.
        for (int x = 1; x < l.SizeX(); ++x) {
            if (random() % 3 == 0) {
                blocks.blocks.push_back({x, 0});
            }
        }
        for (int level = 0; level < 2; ++level) {
            const Hint hint = HintFor(l, cut, blocks, style, level);
            // Other kinds of hint pass without a look. Only a path shown to the student has to be
            // a real one that the blocks miss.
            if (hint.kind == Hint::RemainingPath) {
                // A path the blocks leave.
                const auto steps = StepsOf(hint.remaining);
                ASSERT_TRUE(steps.has_value());
                EXPECT_EQ(CheckWord(l, *steps).problem, WordCheck::None);
                for (const CrossingIndex b : blocks.blocks) {
                    EXPECT_EQ(std::count(hint.remaining.begin(), hint.remaining.end(), b), 0);
                }
            }
        }
        ExercisePart path;
        path.kind = PartKind::Path;
        path.k = 0;
        const Hint drawn = HintFor(l, path, {}, style, 1);
        EXPECT_TRUE(drawn.remaining.empty());
        // Read as an implication: if legs are listed, the lattice has waypoints. The path itself
        // has to stay out of the hint, as the line above demands.
        EXPECT_TRUE(drawn.legs.empty() || l.Waypoints().empty() == false);
    });
}

TEST(Hint, ForTheCountWithWaypointsTheLegsElseTheGoalsSummands) {
    Lattice l = testing::OpenLattice(3, 2);
    l.ToggleWaypoint(1, 1);
    // Toggling a waypoint changes which paths count, so both counts are run again, in this order,
    // before a hint is asked for.
    l.Count();
    l.CountToGoal();
    const Hint legs = HintFor(l, {}, {}, NumberStyle::German(), 0);
    EXPECT_EQ(legs.kind, Hint::Legs);
    // Two legs are given by their three ends: start to waypoint, waypoint to goal.
    EXPECT_EQ(legs.legs, (std::vector<CrossingIndex>{{0, 0}, {1, 1}, {3, 2}}));
    // A second toggle takes the waypoint away again, and the same question now leads to the
    // summands.
    l.ToggleWaypoint(1, 1);
    l.Count();
    l.CountToGoal();
    const Hint summands = HintFor(l, {}, {}, NumberStyle::German(), 0);
    EXPECT_EQ(summands.kind, Hint::Summands);
    EXPECT_EQ(summands.at, (CrossingIndex{3, 2}));
    // Three steps lead into (3, 2): east from (2, 2), north from (3, 1) and diagonally from (2,
    // 1).
    EXPECT_EQ(summands.summands, 3);
}

PartProgress Progress(int checks, int hints, bool right, bool shown) {
    // The arguments fill the fields in order. Swapping the two numbers or the two flags still
    // compiles and quietly makes another case.
    return {checks, hints, right, shown};
}

TEST(Score, TheExactWeightedMeanOfThePartsInAnyOrder) {
    Exercise exercise;
    exercise.passPercent = 60;
    std::vector<PartProgress> progress;
    // Points 3, 1, 2, 5, 7: first try, after a hint, shown, after two checks, open.
    for (const int points : {3, 1, 2, 5, 7}) {
        ExercisePart part;
        part.points = points;
        exercise.parts.push_back(part);
    }
    // Each entry belongs to the part with the same index, so the order here has to follow the
    // points above.
    progress = {Progress(1, 0, true, false), Progress(1, 1, true, false),
                Progress(0, 0, false, true), Progress(2, 0, true, false),
                Progress(3, 2, false, false)};
    const Score score = ScoreOf(exercise, progress);
    EXPECT_EQ(score.results,
              (std::vector<PartResult>{PartResult::FirstTry, PartResult::Later, PartResult::Shown,
                                       PartResult::Later, PartResult::Open}));
    // 3 + 1/2 + 0 + 5/2 + 0 = 6 of 18.
    EXPECT_EQ(score.points, (Fraction{6, 1}));
    EXPECT_EQ(score.maxPoints, 18);
    EXPECT_EQ(score.total, (Fraction{1, 3}));
    EXPECT_FALSE(score.passed);
    // The fifth part is neither right nor shown, so its points can still be earned and the score
    // is not final.
    EXPECT_FALSE(score.final);
    std::vector<std::size_t> order{0, 1, 2, 3, 4};
    // Starting from the sorted order, next_permutation runs through the other 119 of the 5! = 120
    // orders and then returns false. A part and its progress move together; the total has to be
    // equal exactly, which fractions allow and rounded sums might not.
    while (std::next_permutation(order.begin(), order.end())) {
        Exercise shuffled = exercise;
        std::vector<PartProgress> moved;
        for (std::size_t i = 0; i < order.size(); ++i) {
            shuffled.parts[i] = exercise.parts[order[i]];
            moved.push_back(progress[order[i]]);
        }
        ASSERT_EQ(ScoreOf(shuffled, moved).total, score.total);
    }
    // Thirds at the threshold: 1/3 passes 33 %, not 34 %.
    exercise.passPercent = 33;
    EXPECT_TRUE(ScoreOf(exercise, progress).passed);
    exercise.passPercent = 34;
    EXPECT_FALSE(ScoreOf(exercise, progress).passed);
}

TEST(Score, ChecksHintsAndTheSolutionEndAPartOnce) {
    PartProgress p;
    Checked(p, false);
    Checked(p, true);
    Checked(p, false); // after it was right: no further check counts
    Hinted(p);
    Shown(p);
    // The third check, the hint and the solution all come after the right answer and change
    // nothing. Two checks were needed, so the result is Later and not FirstTry.
    EXPECT_EQ(p, Progress(2, 0, true, false));
    EXPECT_EQ(ResultOf(p), PartResult::Later);
    PartProgress q;
    Shown(q);
    // The solution was shown first, so a right answer typed afterwards no longer earns points.
    Checked(q, true);
    EXPECT_EQ(ResultOf(q), PartResult::Shown);
    PartProgress first;
    Checked(first, true);
    EXPECT_EQ(ResultOf(first), PartResult::FirstTry);
}

// A template of every kind of part on a 4 × 3 grid with two blocks, a closed street and a
// waypoint, sizes 3..7 × 2..6.
ExerciseTemplate EveryKind(Family family) {
    ExerciseTemplate t;
    GridState &grid = t.exercise.lesson.grid;
    grid.family = family;
    grid.sizeX = 4;
    grid.sizeY = 3;
    // Indices are x, then y. The crossings used in this template all have x ≥ y, so they also lie
    // on or below the diagonal and one template serves all four families.
    grid.blocked[2][1] = grid.blocked[3][0] = true;
    grid.SetStreet({{1, 0}, Step::East}, true);
    grid.waypoints[2][2] = true;
    ExercisePart part;
    t.exercise.parts.push_back(part);
    part.kind = PartKind::Numbers;
    part.crossings = {{1, 0}, {2, 2}};
    t.exercise.parts.push_back(part);
    // The reset keeps the crossings of the Numbers part, and later at and avoid, from leaking into
    // the next part. The order of the parts matters too: the tests reach for Numbers as 1, Through
    // as 2 and Path as 4.
    part = {};
    part.kind = PartKind::Through;
    part.at = {3, 2};
    part.avoid = true;
    t.exercise.parts.push_back(part);
    part = {};
    part.kind = PartKind::Cut;
    t.exercise.parts.push_back(part);
    part = {};
    part.kind = PartKind::Path;
    part.statistic = StatisticsFor(family).front();
    part.k = 1;
    part.via = CrossingIndex{3, 1};
    t.exercise.parts.push_back(part);
    t.minSizeX = 3;
    t.maxSizeX = 7;
    t.minSizeY = 2;
    t.maxSizeY = 6;
    return t;
}

struct Like {
    int blocks = 0;
    int streets = 0;
    int waypoints = 0;
};

Like LikeOf(const GridState &grid) {
    const Lattice l = CountedLattice(grid);
    Like like;
    for (int x = 0; x <= l.SizeX(); ++x) {
        for (int y = 0; y <= l.SizeY(); ++y) {
            // In a family bounded by the diagonal, the crossings above it are not counted, as
            // nobody blocked them.
            like.blocks += l.InFamily(x, y) && !l.At(x, y).Open ? 1 : 0;
        }
    }
    like.streets = static_cast<int>(l.ClosedStreets().size());
    like.waypoints = static_cast<int>(l.Waypoints().size());
    return like;
}

TEST(Variant, EverySeedGivesAValidTaskOfTheSameKindWithPaths) {
    for (const Family family : {Family::Delannoy, Family::Schroeder, Family::Grid, Family::Dyck}) {
        const ExerciseTemplate t = EveryKind(family);
        ASSERT_TRUE(IsValid(t));
        std::vector<Exercise> distinct;
        for (std::uint64_t seed = 0; seed < 100; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            const Exercise variant = Variant(t, seed);
            ASSERT_TRUE(IsValid(variant));
            // Drawing again from the same seed has to give the same task in every field.
            ASSERT_EQ(variant, Variant(t, seed));
            const GridState &grid = variant.lesson.grid;
            EXPECT_EQ(grid.family, family);
            EXPECT_GE(grid.sizeX, 3);
            EXPECT_LE(grid.sizeX, 7);
            EXPECT_GE(grid.sizeY, 2);
            EXPECT_LE(grid.sizeY, 6);
            const Like like = LikeOf(grid);
            EXPECT_EQ(like.blocks, 2);
            EXPECT_EQ(like.streets, 1);
            EXPECT_EQ(like.waypoints, 1);
            const Lattice l = CountedLattice(grid);
            ASSERT_GT(l.GoalPaths(), 0);
            ASSERT_EQ(variant.parts.size(), t.exercise.parts.size());
            for (std::size_t i = 0; i < variant.parts.size(); ++i) {
                EXPECT_EQ(variant.parts[i].kind, t.exercise.parts[i].kind);
            }
            EXPECT_EQ(variant.parts[1].crossings.size(), 2U);
            // At least one path passes the crossing asked about, so the part is not answered by a
            // plain 0.
            EXPECT_GT(l.PathsThrough(variant.parts[2].at.x, variant.parts[2].at.y), 0);
            // The path asked exists: "Lösung zeigen" has one to show.
            EXPECT_TRUE(ShownPath(grid, variant.parts[4]).has_value());
            if (std::find(distinct.begin(), distinct.end(), variant) == distinct.end()) {
                distinct.push_back(variant);
            }
        }
        // Two seeds, as a rule, two tasks.
        EXPECT_GE(distinct.size(), 95U);
    }
}

TEST(Variant, NeverWithoutPathsEvenWhereTheBlocksAskedLeaveNone) {
    ExerciseTemplate t;
    t.exercise.parts.push_back({});
    GridState &grid = t.exercise.lesson.grid;
    grid.family = Family::Dyck;
    grid.sizeX = grid.sizeY = 3;
    t.minSizeX = t.minSizeY = 2;
    t.maxSizeX = t.maxSizeY = 3;
    // Five blocks: a Dyck path of 3 × 3 or 3 × 2 passes 4 of the 8 or 7 inner crossings
    // and (1, 0) always, so at most 3 blocks leave one.
    for (const int x : {1, 2, 3}) {
        // A Dyck path has to begin with a step east, so blocking (1, 0) alone already leaves the
        // template without a path.
        grid.blocked[static_cast<std::size_t>(x)][0] = true;
    }
    grid.blocked[1][1] = grid.blocked[2][1] = true;
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        const GridState drawn = Variant(t, seed).lesson.grid;
        EXPECT_GT(CountedLattice(drawn).GoalPaths(), 0) << seed;
        // Blocks are given up rather than paths: the variant may hold fewer than the five asked
        // for.
        EXPECT_LE(LikeOf(drawn).blocks, 3) << seed;
    }
    // Where asked, no path, and all five blocks where the grid has room for them: not on
    // the 4 inner crossings of 2 × 2.
    t.allowNoPaths = true;
    // The width is now fixed at 3 and the height is 2 or 3, which leaves 7 or 8 inner crossings,
    // enough for five blocks.
    t.minSizeX = 3;
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        const GridState drawn = Variant(t, seed).lesson.grid;
        EXPECT_EQ(CountedLattice(drawn).GoalPaths(), 0) << seed;
        EXPECT_EQ(LikeOf(drawn).blocks, 5) << seed;
    }
}

TEST(Variant, ASeedGivesTheSameTaskOnEveryPlatform) {
    // Pinned: a change here changes every variant a link has kept.
    const Exercise variant = Variant(EveryKind(Family::Delannoy), 2027);
    const GridState &grid = variant.lesson.grid;
    std::vector<CrossingIndex> blocks;
    // The whole table is searched and not just the grid in use, so a block left outside the drawn
    // size would show up in the text.
    for (int x = 0; x < TableSize; ++x) {
        for (int y = 0; y < TableSize; ++y) {
            if (grid.blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                blocks.push_back({x, y});
            }
        }
    }
    std::string text = std::to_string(grid.sizeX) + "x" + std::to_string(grid.sizeY);
    for (const CrossingIndex b : blocks) {
        text += " " + std::to_string(b.x) + "." + std::to_string(b.y);
    }
    const Lattice l = CountedLattice(grid);
    for (const CrossingIndex w : l.Waypoints()) {
        text += " w" + std::to_string(w.x) + "." + std::to_string(w.y);
    }
    for (const Street s : l.ClosedStreets()) {
        text += " s" + std::to_string(s.from.x) + "." + std::to_string(s.from.y) +
                std::string(1, StepLetters[static_cast<std::size_t>(s.step)]);
    }
    text += " at " + std::to_string(variant.parts[2].at.x) + "." +
            std::to_string(variant.parts[2].at.y) + " k " + std::to_string(variant.parts[4].k);
    // To be read as a 3 × 3 grid with blocks at (0, 3) and (3, 0), a waypoint at (3, 1), the
    // street north from (0, 2) closed, the Through part at (1, 0) and k = 1 for the path.
    EXPECT_EQ(text, "3x3 0.3 3.0 w3.1 s0.2N at 1.0 k 1");
}

} // namespace
} // namespace trassola
