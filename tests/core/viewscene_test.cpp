// SPDX-License-Identifier: GPL-3.0-or-later
// The views of a lattice's picture against the walks of small random grids: each view adds
// exactly its items and changes nothing else, and the hidden answer leaves no number.
#include "viewscene.h"

#include "sceneitems.h"
#include "walks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace trassola {
namespace {

using testing::Kinds;
using testing::Text;
using testing::WalkCount;

// kinds with items added to one kind, which stays sorted.
Kinds With(Kinds kinds, const std::string &kind, const std::vector<std::string> &items) {
    // at() throws for a kind that is not there, so a misspelt name fails rather than adding a new
    // kind.
    std::vector<std::string> &texts = kinds.at(kind);
    texts.insert(texts.end(), items.begin(), items.end());
    // KindsOf sorts each kind and the comparison goes by position, so the joined list has to be
    // sorted again.
    std::sort(texts.begin(), texts.end());
    return kinds;
}

// What each view adds to the picture of one grid, worked out from its walks.
class Expected {
public:
    // Keeps references to the grid and the base scene, so both have to outlive the object; the
    // walks from start to goal are listed once here and shared by Heat and Through.
    Expected(const Lattice &l, const scene::Scene &base)
        : l_(l)
        , base_(base)
        , paths_(testing::Walks(l, {0, 0}, {l.SizeX(), l.SizeY()})) {}

    // A number at every crossing paths may pass (the start whatever its flag), the total
    // emphasized: at the goal, at the start, or at both.
    std::vector<std::string> Numbers(scene::NumberKind kind) const {
        const CrossingIndex start{0, 0};
        const CrossingIndex goal{l_.SizeX(), l_.SizeY()};
        std::vector<std::string> numbers;
        for (int x = 0; x <= l_.SizeX(); ++x) {
            for (int y = 0; y <= l_.SizeY(); ++y) {
                const CrossingIndex c{x, y};
                // The second test exempts the start, which gets its number even when blocked;
                // every other blocked crossing, and all above the diagonal of a bounded family,
                // get none.
                if ((l_.Bounded() && x < y) || (c != start && !l_.At(x, y).Open)) {
                    continue;
                }
                switch (kind) {
                case scene::NumberKind::FromStart:
                    numbers.push_back(Text(scene::Number{c, WalkCount(l_, start, c), c == goal}));
                    break;
                case scene::NumberKind::ToGoal:
                    numbers.push_back(Text(scene::Number{c, WalkCount(l_, c, goal), c == start}));
                    break;
                case scene::NumberKind::Through:
                    numbers.push_back(Text(scene::Number{c, Through(c), c == start || c == goal}));
                    break;
                }
            }
        }
        return numbers;
    }

    // A tile at every crossing of the family whose count is no multiple of the modulus.
    std::vector<std::string> Tiles(int modulus) const {
        std::vector<std::string> tiles;
        for (int x = 0; x <= l_.SizeX(); ++x) {
            for (int y = 0; y <= l_.SizeY(); ++y) {
                // A crossing that no walk reaches has count 0, so its residue is 0 and it gets no
                // tile. A count of 6 gives a tile of residue 2 for modulus 4 and none for modulus
                // 3. The modulus must not be 0; the test passes 2 to 9.
                const auto residue = static_cast<int>(WalkCount(l_, {0, 0}, {x, y}) % modulus);
                if (!(l_.Bounded() && x < y) && residue != 0) {
                    tiles.push_back(Text(scene::Tile{{x, y}, scene::RemainderColour(residue)}));
                }
            }
        }
        return tiles;
    }

    // The heat map: a stroke for every segment that paths use, by their share; the others
    // light grey.
    Kinds Heat(Kinds kinds) const {
        std::vector<std::string> segments;
        std::vector<std::string> strokes;
        for (const scene::Segment &s : base_.segments) {
            std::int64_t used = 0;
            for (const auto &path : paths_) {
                for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                    // Each path adds at most 1 to a segment, since its steps never return to a
                    // crossing; the match is from a to b only.
                    used += path[i] == s.a && path[i + 1] == s.b;
                }
            }
            // With 3 of 6 paths the share is 0.5. Without any path this is 0.0 / 0.0, not a
            // number, but then used is 0 for every segment and no stroke reads it.
            const double share = static_cast<double>(used) / static_cast<double>(paths_.size());
            segments.push_back(
                Text(scene::Segment{s.a, s.b, used == 0 ? LatticeColors::LightGrey : s.colour}));
            if (used > 0) {
                strokes.push_back(Text(
                    scene::Stroke{s.a, s.b, scene::HeatColour(share), scene::HeatWidth(share)}));
            }
        }
        // The base segments go first, since With only adds: each would otherwise be listed a
        // second time.
        kinds.at("segments").clear();
        return With(With(kinds, "segments", segments), "strokes", strokes);
    }

    // The step on show: the numbers filled up to it, its own emphasized (blocked crossings
    // none), its summands' strokes and rings, its own ring.
    Kinds Step(Kinds kinds, std::span<const CountStep> steps, std::size_t index,
               bool hidden) const {
        std::vector<std::string> numbers;
        for (std::size_t i = 0; i <= index; ++i) {
            const CrossingIndex at = steps[i].at;
            if (at == CrossingIndex{0, 0} || l_.At(at.x, at.y).Open) {
                // The value comes from the walks and not from steps[i].value, so the expected
                // numbers do not lean on the steps handed to the scene.
                numbers.push_back(Text(scene::Number{at, WalkCount(l_, {0, 0}, at), i == index}));
            }
        }
        const CountStep &step = steps[index];
        std::vector<std::string> strokes;
        // The list opens with the step's own ring; the start has no summands, so there it stays
        // the only one.
        std::vector<std::string> highlights{Text(scene::Highlight{step.at, scene::CurrentColour})};
        for (int i = 0; i < step.summands; ++i) {
            const CrossingIndex from = step.from[static_cast<std::size_t>(i)];
            // Text prints the width with 17 digits, so the scene's stroke must carry exactly this
            // double.
            strokes.push_back(Text(scene::Stroke{from, step.at, scene::SummandColour, 0.08}));
            highlights.push_back(Text(scene::Highlight{from, scene::SummandColour}));
        }
        kinds = With(With(kinds, "strokes", strokes), "highlights", highlights);
        // Hiding takes away the numbers only: strokes and rings still show where the step adds
        // from.
        return hidden ? kinds : With(kinds, "numbers", numbers);
    }

private:
    std::int64_t Through(CrossingIndex c) const {
        return std::count_if(paths_.begin(), paths_.end(), [c](const auto &path) {
            return std::find(path.begin(), path.end(), c) != path.end();
        });
    }

    const Lattice &l_;
    const scene::Scene &base_;
    std::vector<std::vector<CrossingIndex>> paths_;
};

TEST(ViewSceneTest, EachViewAddsExactlyItsItems) {
    testing::ForGatedLattices(33000, 300, [&](const Lattice &l, std::mt19937 &random) {
        // Draws from the whole grid, edges included, blocked or above the diagonal alike. The
        // braces fix the order of the two draws, x before y, so that the same generator state
        // gives the same crossing.
        const auto crossing = [&] {
            return CrossingIndex{static_cast<int>(random() % static_cast<unsigned>(l.SizeX() + 1)),
                                 static_cast<int>(random() % static_cast<unsigned>(l.SizeY() + 1))};
        };
        // The last point is drawn freely, so this need not be a path of the grid. The base scene
        // and every view get the same overlay, so its items are already in plain and only the
        // view's own have to be added.
        const std::vector<CrossingIndex> path{{0, 0}, {1, 0}, crossing()};
        const scene::Overlay overlay{path, crossing()};
        const scene::Scene base = scene::Build(l, overlay);
        const Kinds plain = testing::KindsOf(base);
        const Expected expected(l, base);

        const int modulus = 2 + static_cast<int>(random() % 8);
        // The two may coincide; both highlights are then expected, as the lists keep duplicates.
        const std::vector<CrossingIndex> through{crossing(), crossing()};
        // The street may start on the far edge and lead out of the grid; its stroke is expected
        // all the same.
        const std::vector<Street> along{{crossing(), testing::AllSteps[random() % 3]}};
        const std::vector<CrossingIndex> cut{crossing()};
        const std::vector<CountStep> steps = CountingSteps(l);
        // The start has a step even when it is blocked, so the list is not empty and the division
        // is not by 0.
        const std::size_t index = random() % steps.size();
        const scene::StepShown step{steps, index};
        const scene::TermShown term{through, along};
        std::vector<std::string> termHighlights;
        for (const CrossingIndex c : through) {
            termHighlights.push_back(Text(scene::Highlight{c, scene::TermColour}));
        }
        const std::vector<std::string> termStrokes{Text(scene::Stroke{
            along[0].from, along[0].To(), scene::TermColour, scene::TermStreetWidth})};
        const std::vector<std::string> cutHighlights{
            Text(scene::Highlight{cut[0], scene::CutColour})};
        const auto withTerm = [&](const Kinds &kinds) {
            return With(With(kinds, "highlights", termHighlights), "strokes", termStrokes);
        };

        scene::ViewOptions numbers;
        numbers.numbers = true;
        scene::ViewOptions hidden;
        hidden.answerHidden = true;
        scene::ViewOptions remainders;
        remainders.modulus = modulus;
        scene::ViewOptions heat;
        heat.heat = true;
        scene::ViewOptions all;
        all.numbers = true;
        all.modulus = modulus;
        all.heat = true;
        scene::ViewOptions allHidden = all;
        allHidden.answerHidden = true;
        // Heat replaces only the segments and the others only add, so the order of the nesting
        // does not matter. The numbers come from the step alone, although the numbers option is on
        // as well: they end at the step on show.
        const Kinds everything = With(
            expected.Step(withTerm(With(expected.Heat(plain), "tiles", expected.Tiles(modulus))),
                          steps, index, false),
            "highlights", cutHighlights);

        Kinds everythingHidden = everything;
        // The tiles, the heat strokes and the marks of term, cut and step stay; hiding the answer
        // empties the numbers alone.
        everythingHidden.at("numbers").clear();

        struct Row {
            std::string name;
            scene::ViewOptions options;
            scene::TermShown term;
            std::vector<CrossingIndex> cut;
            std::optional<scene::StepShown> step;
            Kinds expected;
        };
        // Each row gives the options, term, cut and step for ViewOf and what the picture then has
        // to hold. A step over the numbers expects the same as a step alone, because the numbers
        // up to the step take the place of the full set.
        std::vector<Row> rows{
            {"no view", {}, {}, {}, {}, plain},
            {"the hidden answer alone", hidden, {}, {}, {}, plain},
            {"the remainders",
             remainders,
             {},
             {},
             {},
             With(plain, "tiles", expected.Tiles(modulus))},
            {"the heat map", heat, {}, {}, {}, expected.Heat(plain)},
            {"a term", {}, term, {}, {}, withTerm(plain)},
            {"a cut", {}, {}, cut, {}, With(plain, "highlights", cutHighlights)},
            {"a step", {}, {}, {}, step, expected.Step(plain, steps, index, false)},
            {"a step over the numbers",
             numbers,
             {},
             {},
             step,
             expected.Step(plain, steps, index, false)},
            {"a step hidden", hidden, {}, {}, step, expected.Step(plain, steps, index, true)},
            {"everything", all, term, cut, step, everything},
            {"everything hidden", allHidden, term, cut, step, everythingHidden},
        };
        for (const auto kind : {scene::NumberKind::FromStart, scene::NumberKind::ToGoal,
                                scene::NumberKind::Through}) {
            scene::ViewOptions shown = numbers;
            shown.numberKind = kind;
            rows.push_back({"numbers of kind " + std::to_string(static_cast<int>(kind)),
                            shown,
                            {},
                            {},
                            {},
                            With(plain, "numbers", expected.Numbers(kind))});
            // The row before holds its own copy of the options, so this changes only the next one.
            shown.answerHidden = true;
            rows.push_back({"numbers hidden", shown, {}, {}, {}, plain});
        }
        for (const Row &row : rows) {
            const scene::Scene s =
                scene::ViewOf(l, overlay, row.options, row.term, row.cut, row.step);
            // Kinds covers the untouched kinds too, so an item too many anywhere fails just as a
            // missing one does.
            ASSERT_EQ(testing::KindsOf(s), row.expected) << row.name;
            ASSERT_EQ(s.count, base.count) << row.name;
            ASSERT_FALSE(s.squareCells || s.coordinates || s.signs) << row.name;
        }
    });
}

// Square cells, the coordinates and the signs are the scene's settings; they add no item.
TEST(ViewSceneTest, TheSettingsAddNoItem) {
    Lattice l = testing::OpenLattice(3, 2, Family::Schroeder);
    l.ToggleCrossing(2, 1);
    l.Count();
    l.CountToGoal();
    scene::ViewOptions options;
    options.squareCells = true;
    options.coordinates = true;
    options.signs = scene::MarkerSigns{"S", "Z"};
    const scene::Scene s = scene::ViewOf(l, {}, options);
    // The reference is built without an overlay as well, so that the settings are all that differ.
    EXPECT_EQ(testing::KindsOf(s), testing::KindsOf(scene::Build(l)));
    EXPECT_TRUE(s.squareCells);
    EXPECT_TRUE(s.coordinates);
    ASSERT_TRUE(s.signs);
    EXPECT_EQ(s.signs->start, "S");
    EXPECT_EQ(s.signs->goal, "Z");
}

} // namespace
} // namespace trassola
