// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a lattice as a scene, against the walks of small random grids: each side
// of the grid in use once, in the colour the walks give it, the markers, the waypoints'
// letters and the overlay; the numbers of the answer key; the letters and colours.
#include "scene.h"

#include "sceneitems.h"
#include "walks.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace trassola {
namespace {

using testing::Text;
using testing::Texts;
using testing::WalkCount;
using testing::Walks;

// The sides of the grid in use that the family draws, each once: every step from every
// crossing to another of the grid, in the families that stay below the diagonal only
// between crossings on or below it.
std::vector<Street> DrawnSides(const Lattice &l) {
    std::vector<Street> sides;
    for (int x = 0; x <= l.SizeX(); ++x) {
        for (int y = 0; y <= l.SizeY(); ++y) {
            for (const Step step : testing::AllSteps) {
                const CrossingIndex to = After({x, y}, step);
                if (l.InGrid(to.x, to.y) && (step != Step::Diagonal || l.Diagonals()) &&
                    !(l.Bounded() && (x < y || to.x < to.y))) {
                    sides.push_back({{x, y}, step});
                }
            }
        }
    }
    return sides;
}

std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST(SceneTest, BuildAgainstTheWalksOfSmallGrids) {
    std::map<Rgb, int> colours;
    testing::ForGatedLattices(31000, 800, [&](const Lattice &l, std::mt19937 &random) {
        const CrossingIndex start{0, 0};
        const CrossingIndex goal{l.SizeX(), l.SizeY()};
        // Any crossings for the overlay's path (none, one, or a few), and a ring or none.
        std::vector<CrossingIndex> path(random() % 4);
        for (CrossingIndex &c : path) {
            c = {static_cast<int>(random() % 6), static_cast<int>(random() % 6)};
        }
        std::optional<CrossingIndex> ring;
        if (random() % 2 == 0) {
            ring = CrossingIndex{static_cast<int>(random() % 6), static_cast<int>(random() % 6)};
        }
        const scene::Scene s = scene::Build(l, {path, ring});

        EXPECT_EQ(s.sizeX, l.SizeX());
        EXPECT_EQ(s.sizeY, l.SizeY());
        EXPECT_EQ(s.family, l.family);
        EXPECT_EQ(s.count, WalkCount(l, start, goal));
        // A side is black where a walk from the start ends along it, red with a bar where
        // its street is closed, light grey elsewhere.
        std::vector<std::string> segments;
        std::vector<std::string> bars;
        for (const Street side : DrawnSides(l)) {
            const CrossingIndex to = side.To();
            Rgb colour = LatticeColors::LightGrey;
            if (l.StreetClosed(side)) {
                colour = LatticeColors::Red;
                bars.push_back(Text(scene::Bar{side.from, to, colour}));
            } else {
                for (const auto &walk : Walks(l, start, to)) {
                    if (walk.size() >= 2 && walk[walk.size() - 2] == side.from) {
                        colour = LatticeColors::Black;
                    }
                }
            }
            ++colours[colour];
            segments.push_back(Text(scene::Segment{side.from, to, colour}));
        }
        ASSERT_EQ(Sorted(Texts(s.segments)), Sorted(segments));
        ASSERT_EQ(Sorted(Texts(s.bars)), Sorted(bars));
        // The goal first, then the blocked crossings the family admits row by row (a blocked
        // goal's red over its green), the start last.
        std::vector<std::string> markers{
            Text(scene::Marker{goal, LatticeColors::Green, scene::MarkerKind::Goal})};
        for (int y = 0; y <= l.SizeY(); ++y) {
            for (int x = 0; x <= l.SizeX(); ++x) {
                if (!l.At(x, y).Open && !(l.Bounded() && x < y)) {
                    markers.push_back(Text(
                        scene::Marker{{x, y}, LatticeColors::Red, scene::MarkerKind::Blocked}));
                }
            }
        }
        markers.push_back(
            Text(scene::Marker{start, LatticeColors::Yellow, scene::MarkerKind::Start}));
        ASSERT_EQ(Texts(s.markers), markers);
        // The waypoints of the grid in use but the start and the goal, lettered in the order
        // a path passes them: by x + y, then by x.
        std::vector<std::pair<int, CrossingIndex>> order;
        for (int x = 0; x <= l.SizeX(); ++x) {
            for (int y = 0; y <= l.SizeY(); ++y) {
                if (l.IsWaypoint(x, y) && CrossingIndex{x, y} != start &&
                    CrossingIndex{x, y} != goal) {
                    order.push_back({(x + y) * TableSize + x, {x, y}});
                }
            }
        }
        std::sort(order.begin(), order.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<std::string> waypoints;
        for (std::size_t i = 0; i < order.size(); ++i) {
            waypoints.push_back(
                Text(scene::Waypoint{order[i].second, std::string(1, static_cast<char>('A' + i))}));
        }
        ASSERT_EQ(Texts(s.waypoints), waypoints);
        // The overlay: a path of two crossings or more, the ring.
        ASSERT_EQ(Texts(s.paths), path.size() >= 2
                                      ? std::vector{Text(scene::Path{path, LatticeColors::Blue})}
                                      : std::vector<std::string>{});
        ASSERT_EQ(Texts(s.rings), ring ? std::vector{Text(scene::Ring{*ring, LatticeColors::Blue})}
                                       : std::vector<std::string>{});
        // Nothing of the views.
        ASSERT_TRUE(s.tiles.empty() && s.strokes.empty() && s.highlights.empty() &&
                    s.numbers.empty());
        ASSERT_FALSE(s.squareCells || s.coordinates || s.signs);
    });
    EXPECT_GT(colours[LatticeColors::Black], 1000);
    EXPECT_GT(colours[LatticeColors::LightGrey], 1000);
    EXPECT_GT(colours[LatticeColors::Red], 200);
}

// The answer key's numbers: the paths to every crossing that paths reach, and at the goal
// its count, emphasized, also where it is 0.
TEST(SceneTest, TheAnswerKeyCountsEveryCrossingThatPathsReach) {
    testing::ForGatedLattices(32000, 300, [&](const Lattice &l, std::mt19937 &) {
        scene::Scene s = scene::Build(l);
        scene::AddCounts(l, s);
        std::vector<std::string> numbers;
        for (int x = 0; x <= l.SizeX(); ++x) {
            for (int y = 0; y <= l.SizeY(); ++y) {
                const std::int64_t paths = WalkCount(l, {0, 0}, {x, y});
                const bool goal = x == l.SizeX() && y == l.SizeY();
                if ((paths > 0 || goal) && !(l.Bounded() && x < y)) {
                    numbers.push_back(Text(scene::Number{{x, y}, paths, goal}));
                }
            }
        }
        ASSERT_EQ(Sorted(Texts(s.numbers)), Sorted(numbers));
    });
}

TEST(SceneTest, LettersAndColours) {
    for (const auto &[index, letters] :
         std::vector<std::pair<std::size_t, std::string>>{{0, "A"},
                                                          {1, "B"},
                                                          {25, "Z"},
                                                          {26, "AA"},
                                                          {27, "AB"},
                                                          {51, "AZ"},
                                                          {52, "BA"},
                                                          {701, "ZZ"},
                                                          {702, "AAA"}}) {
        EXPECT_EQ(scene::WaypointLetter(index), letters) << index;
    }
    EXPECT_EQ(scene::SignColour(scene::MarkerKind::Start), LatticeColors::Black);
    EXPECT_EQ(scene::SignColour(scene::MarkerKind::Goal), LatticeColors::Black);
    EXPECT_EQ(scene::SignColour(scene::MarkerKind::Blocked), LatticeColors::White);
    // Okabe and Ito's palette, residue 1 to 8.
    const std::vector<Rgb> palette{0xffe69f00, 0xff56b4e9, 0xff009e73, 0xfff0e442,
                                   0xff0072b2, 0xffd55e00, 0xffcc79a7, 0xff999999};
    for (int residue = 1; residue <= 8; ++residue) {
        EXPECT_EQ(scene::RemainderColour(residue), palette[static_cast<std::size_t>(residue - 1)]);
    }
    // From a light orange (250, 190, 120) to a dark red (150, 0, 0), 0.03 to 0.3 cells wide,
    // shares outside 0 to 1 taken as the nearest.
    EXPECT_EQ(scene::HeatColour(0), 0xfffabe78u);
    EXPECT_EQ(scene::HeatColour(0.5), 0xffc85f3cu);
    EXPECT_EQ(scene::HeatColour(1), 0xff960000u);
    EXPECT_EQ(scene::HeatColour(-1), scene::HeatColour(0));
    EXPECT_EQ(scene::HeatColour(2), scene::HeatColour(1));
    EXPECT_DOUBLE_EQ(scene::HeatWidth(0), 0.03);
    EXPECT_DOUBLE_EQ(scene::HeatWidth(1), 0.3);
    EXPECT_DOUBLE_EQ(scene::HeatWidth(7), 0.3);
}

} // namespace
} // namespace trassola
