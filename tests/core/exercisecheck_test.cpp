// SPDX-License-Identifier: GPL-3.0-or-later
// A student's answers checked against brute force on small grids: every smallest cut found
// by trying every set of closures is right and every other set wrong, every path with the
// asked property right and every other word wrong, the numbers at the crossings and the
// paths through a crossing as the walks count them; numbers typed as the program writes
// them, anything else refused by its reason.
#include "exercisecheck.h"
#include "exercisehint.h"

#include "walks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace trassola {
namespace {

using testing::AllSteps;
using testing::ForGatedLattices;
using testing::Walks;

// The tuple holds the text, whether German style is used, the expected problem, its position and
// the value. The tests below count on position and value being 0 wherever they carry no meaning.
class ReadTypedTest
    : public ::testing::TestWithParam<
          std::tuple<const char *, bool, TypedNumber::Problem, std::size_t, std::int64_t>> {};

TEST_P(ReadTypedTest, AcceptsTheProgramsGroupingAndNamesTheReasonOtherwise) {
    const auto [text, german, problem, at, value] = GetParam();
    const TypedNumber typed =
        ReadTyped(text, german ? NumberStyle::German() : NumberStyle::English());
    EXPECT_EQ(typed.problem, problem);
    // Only NotDigit points at a place, the index of the first character that does not belong: 2
    // for "12a". The other problems concern the whole text and leave it at 0.
    EXPECT_EQ(typed.at, at);
    EXPECT_EQ(typed.value, value);
}

// The same text can be good in one style and bad in the other: "1,234" is 1234 in English, while
// in German the comma at index 1 is no separator. Leading zeros pass without separators ("007")
// but not in a grouped number ("0.123"). The last three rows stand at the edge of 64 bits: the
// largest value is read, one more is TooLarge, with or without separators.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTypedTest,
    ::testing::Values(std::tuple("1234", true, TypedNumber::None, 0U, 1234),
                      std::tuple("1.234", true, TypedNumber::None, 0U, 1234),
                      std::tuple("1,234", false, TypedNumber::None, 0U, 1234),
                      std::tuple("1.569.245.074.591.690.083", true, TypedNumber::None, 0U,
                                 1569245074591690083),
                      std::tuple("007", true, TypedNumber::None, 0U, 7),
                      std::tuple("", true, TypedNumber::Empty, 0U, 0),
                      std::tuple("1,234", true, TypedNumber::NotDigit, 1U, 0),
                      std::tuple("12a", true, TypedNumber::NotDigit, 2U, 0),
                      std::tuple("-3", true, TypedNumber::NotDigit, 0U, 0),
                      std::tuple(" 5", true, TypedNumber::NotDigit, 0U, 0),
                      std::tuple("5 ", true, TypedNumber::NotDigit, 1U, 0),
                      std::tuple("1 234", false, TypedNumber::NotDigit, 1U, 0),
                      std::tuple("\xc2\xb2", true, TypedNumber::NotDigit, 0U, 0),
                      std::tuple("1.23", true, TypedNumber::Grouping, 0U, 0),
                      std::tuple("12.34.567", true, TypedNumber::Grouping, 0U, 0),
                      std::tuple("0.123", true, TypedNumber::Grouping, 0U, 0),
                      std::tuple(".", true, TypedNumber::Grouping, 0U, 0),
                      std::tuple("9223372036854775807", true, TypedNumber::None, 0U, INT64_MAX),
                      std::tuple("9223372036854775808", true, TypedNumber::TooLarge, 0U, 0),
                      std::tuple("9.223.372.036.854.775.808", true, TypedNumber::TooLarge, 0U, 0)));

// Every small grid of each family, with some blocks, streets and waypoints.
template <class Check> void ForSmallLattices(int most, Check check) {
    // Sizes are filtered after the draw, so a smaller limit means fewer lattices tested and not
    // other ones. That is why two of the tests count their hits at the end: a filter that let
    // nothing through would otherwise pass unnoticed.
    ForGatedLattices(1, 400, [&](Lattice &lattice, std::mt19937 &random) {
        if (lattice.SizeX() <= most && lattice.SizeY() <= most) {
            check(lattice, random);
        }
    });
}

TEST(CheckCut, EverySmallestCutFoundByTryingEverySetIsRightAndNoOtherSet) {
    int cuts = 0;
    ForSmallLattices(3, [&](Lattice &l, std::mt19937 &) {
        // The closures a student may make: the open inner crossings of the family, and on a
        // 1 × 1 grid the open diagonal from the start to the goal.
        std::vector<CrossingIndex> items;
        for (int x = 0; x <= l.SizeX(); ++x) {
            for (int y = 0; y <= l.SizeY(); ++y) {
                const bool end = (x == 0 && y == 0) || (x == l.SizeX() && y == l.SizeY());
                if (!end && l.InFamily(x, y) && l.At(x, y).Open) {
                    items.push_back({x, y});
                }
            }
        }
        // On a 1 × 1 grid this step runs from the start straight to the goal and meets no inner
        // crossing, so only closing the street can stop it. On a larger grid each path has an
        // inner crossing that can be blocked.
        const Street diagonal{{0, 0}, Step::Diagonal};
        const bool street =
            l.SizeX() == 1 && l.SizeY() == 1 && l.Diagonals() && !l.StreetClosed(diagonal);
        // Each closure is one bit of a set. A 3 × 3 grid has at most 16 − 2 = 14 inner crossings,
        // so at most 16384 sets are tried.
        const std::size_t bits = items.size() + (street ? 1 : 0);
        // Each walk as the set of closures that cut it.
        std::vector<unsigned> walks;
        for (const auto &walk : Walks(l, {0, 0}, {l.SizeX(), l.SizeY()})) {
            unsigned mask = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                mask |= std::find(walk.begin(), walk.end(), items[i]) != walk.end() ? 1U << i : 0U;
            }
            // A walk of two crossings is the single step from start to goal. Its bit comes right
            // after those of the crossings. On an open 1 × 1 grid with diagonals the three walks
            // have the masks 1, 2 and 4, so only the set 7 cuts them all.
            if (street && walk.size() == 2) {
                mask |= 1U << items.size();
            }
            walks.push_back(mask);
        }
        // A set cuts a walk when they share a bit. If there is no walk at all, all_of is true even
        // for the empty set, and the smallest cut is then no closure.
        const auto cutsAll = [&](unsigned set) {
            return std::all_of(walks.begin(), walks.end(),
                               [&](unsigned w) { return (w & set) != 0; });
        };
        // Any number above the 14 possible closures would do as a start; the first cut found
        // replaces it.
        int fewest = 99;
        for (unsigned set = 0; set < 1U << bits; ++set) {
            fewest = cutsAll(set) ? std::min(fewest, std::popcount(set)) : fewest;
        }
        // A second pass is needed because whether a set is smallest is known only after all sets
        // have been measured.
        for (unsigned set = 0; set < 1U << bits; ++set) {
            std::vector<CrossingIndex> blocks;
            std::vector<Street> streets;
            for (std::size_t i = 0; i < bits; ++i) {
                if ((set >> i & 1U) != 0) {
                    if (i < items.size()) {
                        blocks.push_back(items[i]);
                    } else {
                        streets.push_back(diagonal);
                    }
                }
            }
            const CutCheck check = CheckCut(l, blocks, streets);
            const bool smallest = cutsAll(set) && std::popcount(set) == fewest;
            ASSERT_EQ(check.verdict == Verdict::Right, smallest) << "set " << set;
            cuts += smallest ? 1 : 0;
            // The empty set is left out, since an answer without closures is judged Missing and
            // not by a reason. A cut with too many closures and a set that lets a path through
            // have to be told apart.
            if (!smallest && set != 0) {
                EXPECT_EQ(check.problem, cutsAll(set) ? CutCheck::NotSmallest : CutCheck::NotCut);
            }
        }
    });
    // Guards against a run in which hardly any lattice had a cut to find.
    EXPECT_GT(cuts, 100);
}

TEST(CheckCut, RefusesTheStartTheGoalAndCrossingsNotOpen) {
    Lattice l = testing::LatticeFromBoard({"...", ".x.", "..."});
    l.Count();
    l.CountToGoal();
    // Start, goal, a crossing already blocked and one outside the 2 × 2 grid are refused for the
    // same reason, and the answer names the crossing at fault.
    for (const CrossingIndex c : {CrossingIndex{0, 0}, {2, 2}, {1, 1}, {3, 1}}) {
        const CutCheck check = CheckCut(l, {c}, {});
        EXPECT_EQ(check.problem, CutCheck::NotOpen);
        EXPECT_EQ(check.at, c);
    }
    // This street is open, but it is not the diagonal of a 1 × 1 grid, so closing it is no move a
    // student has.
    EXPECT_EQ(CheckCut(l, {}, {{{1, 0}, Step::East}}).problem, CutCheck::NotOpen);
    EXPECT_EQ(CheckCut(l, {}, {}).verdict, Verdict::Missing);
}

// Every word of exactly `length` steps.
std::vector<std::vector<Step>> Words(int length) {
    // It begins with the one empty word and not with no word at all, or there would be nothing to
    // lengthen. Each round replaces the words by all their extensions, so with the steps East,
    // North and Diagonal there are 3^n words of n steps.
    std::vector<std::vector<Step>> words{{}};
    for (int i = 0; i < length; ++i) {
        std::vector<std::vector<Step>> longer;
        for (const auto &word : words) {
            for (const Step step : AllSteps) {
                longer.push_back(word);
                longer.back().push_back(step);
            }
        }
        words = std::move(longer);
    }
    return words;
}

TEST(CheckPath, RightForEveryPathWithTheDiagonalsAndViaAskedAndNoOtherWord) {
    int right = 0;
    ForSmallLattices(3, [&](Lattice &l, std::mt19937 &random) {
        const auto walks = Walks(l, {0, 0}, {l.SizeX(), l.SizeY()});
        // The longest path uses only steps east and north, and each diagonal saves one step. So
        // words of 1 to this many steps include every path; on a 3 × 3 grid that is 3 + 9 + … +
        // 729 = 1092 words.
        const int length = l.SizeX() + l.SizeY();
        std::vector<std::vector<Step>> words;
        for (int n = 1; n <= length; ++n) {
            for (const auto &word : Words(n)) {
                words.push_back(word);
            }
        }
        ExercisePart part;
        part.kind = PartKind::Path;
        part.k = static_cast<int>(random() % 3);
        if (random() % 2 == 0) {
            // The crossing is not tested for being open or in the family. A draw may therefore ask
            // for something no path has, and that case is wanted below.
            part.via = CrossingIndex{static_cast<int>(random() % 2), 1};
        }
        const auto property = [&](const std::vector<CrossingIndex> &walk) {
            const auto steps = *StepsOf(walk);
            const bool via =
                !part.via || std::find(walk.begin(), walk.end(), *part.via) != walk.end();
            return via && std::count(steps.begin(), steps.end(), Step::Diagonal) == part.k;
        };
        // The beginnings of the paths with the property.
        std::set<std::vector<Step>> beginnings;
        // Beginnings are collected only from paths with the property, whole paths included. A word
        // is still alive as long as it is in this set, even if it stops before the goal.
        for (const auto &walk : walks) {
            if (property(walk)) {
                const auto steps = *StepsOf(walk);
                for (std::size_t n = 1; n <= steps.size(); ++n) {
                    beginnings.insert(
                        {steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(n)});
                }
            }
        }
        int tried = 0;
        for (const auto &word : words) {
            const auto crossings = CrossingsOf(word);
            // A word may lead off the grid or over a closed street. Its crossings then match no
            // walk, so no separate test is needed.
            const bool isWalk = std::find(walks.begin(), walks.end(), crossings) != walks.end();
            const PathCheck check = CheckPath(l, part, word);
            // A word that is a path but lacks the property has to be judged not right as well;
            // which problem it gets is left open here.
            ASSERT_EQ(check.verdict == Verdict::Right, isWalk && property(crossings));
            right += check.verdict == Verdict::Right ? 1 : 0;
            if (!isWalk) {
                EXPECT_EQ(check.problem, PathCheck::NotAPath);
            }
            // The first step after which the word cannot go on to such a path: where its
            // beginning stops being the beginning of one. (Every third word: each counts the
            // grid anew.)
            if (++tried % 3 != 0) {
                continue;
            }
            // Steps are counted from 1, so 0 is free to mean that no step is dead. If no diagonal
            // is allowed on an open grid, the word East, Diagonal still lives after one step and
            // is dead at 2.
            int dead = 0;
            for (std::size_t n = 1; n <= word.size() && dead == 0; ++n) {
                const std::vector<Step> begun(word.begin(),
                                              word.begin() + static_cast<std::ptrdiff_t>(n));
                dead = beginnings.count(begun) == 1 ? 0 : static_cast<int>(n);
            }
            const bool any = std::any_of(walks.begin(), walks.end(), property);
            // If no path has the property at all, there is no first dead step to name and −1 is
            // expected for every word.
            ASSERT_EQ(FirstDeadStep(StateOf(l), part, word), any ? dead : -1);
        }
        // Which path is shown is left open: it has to exist exactly when some walk has the
        // property, and it has to pass the same check as a student's answer.
        const auto shown = ShownPath(StateOf(l), part);
        ASSERT_EQ(shown.has_value(), std::any_of(walks.begin(), walks.end(), property));
        if (shown) {
            EXPECT_EQ(CheckPath(l, part, *shown).verdict, Verdict::Right);
        }
    });
    EXPECT_GT(right, 50);
}

TEST(CheckNumbers, CrossingsCountAndThroughAsTheWalksCountThem) {
    const NumberStyle style = NumberStyle::German();
    ForSmallLattices(4, [&](Lattice &l, std::mt19937 &) {
        const CrossingIndex goal{l.SizeX(), l.SizeY()};
        const std::int64_t all = testing::WalkCount(l, {0, 0}, goal);
        ExercisePart count;
        EXPECT_EQ(CheckNumber(l, count, std::to_string(all), style).verdict, Verdict::Right);
        const NumberCheck wrong = CheckNumber(l, count, std::to_string(all + 1), style);
        EXPECT_EQ(wrong.verdict, Verdict::Wrong);
        // The order of the cases counts: with waypoints the rule is to multiply the legs, even if
        // the goal is blocked. Only without them does it matter whether the goal is open.
        EXPECT_EQ(wrong.rule, !l.Waypoints().empty()      ? Rule::MultiplyLegs
                              : l.At(goal.x, goal.y).Open ? Rule::AddPredecessors
                                                          : Rule::BlockedIsZero);
        ExercisePart numbers;
        numbers.kind = PartKind::Numbers;
        PartAnswer answer;
        const auto walks = Walks(l, {0, 0}, goal);
        for (const CrossingIndex c : AskedCrossings(l, numbers)) {
            // The numbers at the crossings are the paths from the start, as far as the
            // waypoints let a path come.
            const std::int64_t to = testing::WalkCount(l, {0, 0}, c);
            const NumberCheck check = CheckCrossing(l, c, std::to_string(to), style);
            EXPECT_EQ(check.verdict, Verdict::Right) << c.x << "," << c.y;
            // The start has no predecessors to add, so a mistake there gets a rule of its own.
            EXPECT_EQ(CheckCrossing(l, c, std::to_string(to + 1), style).rule,
                      (c == CrossingIndex{0, 0} ? Rule::StartIsOne : Rule::AddPredecessors));
            // The single check above reads plain digits; here the number is written with the
            // style's separators, so the check of the whole part also reads back what Grouped
            // writes.
            answer.crossings.push_back({c, Grouped(to, style)});
            // Every path passes the start and the goal, so asking for the paths through them would
            // ask for the plain count.
            if (c != CrossingIndex{0, 0} && c != goal) {
                ExercisePart through;
                through.kind = PartKind::Through;
                through.at = c;
                const auto passing = std::count_if(walks.begin(), walks.end(), [&](auto &w) {
                    return std::find(w.begin(), w.end(), c) != w.end();
                });
                EXPECT_EQ(CheckNumber(l, through, std::to_string(passing), style).verdict,
                          Verdict::Right);
                through.avoid = true;
                EXPECT_EQ(CheckNumber(l, through, std::to_string(all - passing), style).verdict,
                          Verdict::Right);
                // The number of paths avoiding the crossing is at most all, so passing + all + 1
                // is too large on every lattice and surely wrong.
                EXPECT_EQ(CheckNumber(l, through, std::to_string(passing + all + 1), style).rule,
                          Rule::SubtractThrough);
            }
        }
        ASSERT_EQ(CheckPart(l, numbers, answer, style).verdict, Verdict::Right);
        if (answer.crossings.size() > 1) {
            // In any order the student likes, and one wrong field makes the part wrong.
            std::reverse(answer.crossings.begin(), answer.crossings.end());
            EXPECT_EQ(CheckPart(l, numbers, answer, style).verdict, Verdict::Right);
            // This crossing already has a right entry, so a second, wrong one for it has to count.
            // A million is far above the count of any grid up to 4 × 4, which is at most 321 even
            // with diagonals.
            answer.crossings.push_back({answer.crossings.front().at, "1.000.000"});
            EXPECT_EQ(CheckPart(l, numbers, answer, style).verdict, Verdict::Wrong);
        }
    });
}

TEST(CheckNumbers, ABlockedCrossingAskedIsZeroByItsRule) {
    Lattice l = testing::LatticeFromBoard({"...", ".x.", "..."});
    l.Count();
    l.CountToGoal();
    const NumberStyle style = NumberStyle::English();
    // Zero is a proper answer here and has to be typed: an empty field stays Missing and is not
    // taken as 0.
    EXPECT_EQ(CheckCrossing(l, {1, 1}, "0", style).verdict, Verdict::Right);
    EXPECT_EQ(CheckCrossing(l, {1, 1}, "3", style).rule, Rule::BlockedIsZero);
    // Whether the text is a number is decided before it is compared, so a blocked crossing refuses
    // bad input like any other.
    EXPECT_EQ(CheckCrossing(l, {1, 1}, "x", style).verdict, Verdict::Refused);
    EXPECT_EQ(CheckCrossing(l, {1, 1}, "", style).verdict, Verdict::Missing);
}

} // namespace
} // namespace trassola
