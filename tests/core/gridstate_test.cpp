// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sets on a lattice, taken off it and given to another: the same lattice, on
// a fresh one as on one that held another grid, the size clamped as the lattice clamps it.
#include "gridstate.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace trassola {
namespace {

// Blocks, closed streets and waypoints anywhere in the table, at times every crossing
// blocked; streets whose far end leaves the table are never closed.
GridState RandomState(std::mt19937 &random) {
    const auto number = [&random](int least, int most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    GridState state;
    state.sizeX = number(MinSize, MaxSize);
    state.sizeY = number(MinSize, MaxSize);
    state.family = static_cast<Family>(number(0, 3));
    const bool full = number(0, 9) == 0;
    for (auto &column : state.blocked) {
        for (bool &cell : column) {
            cell = full || number(0, 9) == 0;
        }
    }
    for (int i = number(0, 30); i > 0; --i) {
        const Street street{{number(0, MaxSize), number(0, MaxSize)},
                            static_cast<Step>(number(0, 2))};
        if (Lattice::InTable(street.To().x, street.To().y)) {
            state.SetStreet(street, true);
        }
    }
    for (int i = number(0, 6); i > 0; --i) {
        state.waypoints[static_cast<std::size_t>(number(0, MaxSize))]
                       [static_cast<std::size_t>(number(0, MaxSize))] = true;
    }
    return state;
}

// Everything a count reads of a lattice: the size, the family, and for every crossing of
// the table its flag, its waypoint and its three streets.
void ExpectSameLattice(const Lattice &a, const Lattice &b, const std::string &trace) {
    ASSERT_EQ(a.SizeX(), b.SizeX()) << trace;
    ASSERT_EQ(a.SizeY(), b.SizeY()) << trace;
    ASSERT_EQ(a.Goal(), b.Goal()) << trace;
    ASSERT_EQ(a.family, b.family) << trace;
    ASSERT_EQ(a.ClosedStreets(), b.ClosedStreets()) << trace;
    ASSERT_EQ(a.Waypoints(), b.Waypoints()) << trace;
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            ASSERT_EQ(a.At(x, y).Open, b.At(x, y).Open) << trace << " at " << x << ", " << y;
            ASSERT_EQ(a.IsWaypoint(x, y), b.IsWaypoint(x, y)) << trace;
        }
    }
}

TEST(GridStateTest, StateOfGivesBackWhatApplyGave) {
    std::mt19937 random(20261231);
    Lattice reused;
    for (int i = 0; i < 300; ++i) {
        const GridState state = RandomState(random);
        const std::string trace = "state " + std::to_string(i);
        // A fresh lattice (every crossing blocked, no size) and one that held the last state.
        Lattice fresh;
        Apply(state, fresh);
        Apply(state, reused);
        ASSERT_EQ(StateOf(fresh), state) << trace;
        ASSERT_EQ(StateOf(reused), state) << trace;
        ExpectSameLattice(fresh, reused, trace);
        fresh.Count();
        reused.Count();
        ASSERT_EQ(fresh.GoalPaths(), reused.GoalPaths()) << trace;
        // And the other way round: a lattice edited by hand, through its state, again.
        Lattice edited = fresh;
        edited.ToggleCrossing(i % TableSize, (7 * i) % TableSize);
        edited.ToggleStreet({{i % MaxSize, (3 * i) % MaxSize}, static_cast<Step>(i % 3)});
        edited.ToggleWaypoint((5 * i) % TableSize, i % TableSize);
        edited.SetSize(1 + i % MaxSize, 1 + (11 * i) % MaxSize);
        Lattice copy;
        Apply(StateOf(edited), copy);
        ExpectSameLattice(edited, copy, trace + " edited");
    }
}

// Apply on a fresh lattice gives the open grid its closed forms: D(4, 4) = 321 Delannoy
// paths, C(8, 4) = 70 lattice paths, the Catalan number 14 of Dyck paths at 4 × 4.
TEST(GridStateTest, TheDefaultStateIsTheOpenGrid) {
    for (const auto &[family, paths] :
         {std::pair{Family::Delannoy, 321}, std::pair{Family::Grid, 70},
          std::pair{Family::Dyck, 14}, std::pair{Family::Schroeder, 90}}) {
        GridState state;
        state.family = family;
        Lattice lattice;
        Apply(state, lattice);
        lattice.Count();
        EXPECT_EQ(lattice.GoalPaths(), paths) << static_cast<int>(family);
    }
}

// Sizes outside 1 to 25 are clamped as SetSize clamps them; the state taken off the
// lattice then has the clamped size. A street bit whose far end leaves the table closes
// nothing.
TEST(GridStateTest, ApplyClampsTheSizeAndClosesOnlyStreetsOfTheTable) {
    struct Row {
        int sizeX, sizeY, clampedX, clampedY;
    };
    for (const Row &row : {Row{0, 0, 1, 1}, Row{-3, 30, 1, 25}, Row{26, 25, 25, 25},
                           Row{25, 1, 25, 1}, Row{-2147483647 - 1, 2147483647, 1, 25}}) {
        GridState state;
        state.sizeX = row.sizeX;
        state.sizeY = row.sizeY;
        Lattice lattice;
        Apply(state, lattice);
        EXPECT_EQ(lattice.SizeX(), row.clampedX) << row.sizeX;
        EXPECT_EQ(lattice.SizeY(), row.clampedY) << row.sizeY;
        EXPECT_EQ(StateOf(lattice).sizeX, row.clampedX);
        EXPECT_EQ(StateOf(lattice).sizeY, row.clampedY);
    }
    GridState state;
    const std::vector<Street> leaving{{{25, 3}, Step::East},
                                      {{3, 25}, Step::North},
                                      {{25, 25}, Step::Diagonal},
                                      {{24, 25}, Step::Diagonal}};
    for (const Street street : leaving) {
        state.SetStreet(street, true);
    }
    state.SetStreet({{24, 25}, Step::East}, true);
    Lattice lattice;
    Apply(state, lattice);
    EXPECT_EQ(lattice.ClosedStreets(), (std::vector<Street>{{{24, 25}, Step::East}}));
    GridState kept;
    kept.SetStreet({{24, 25}, Step::East}, true);
    EXPECT_EQ(StateOf(lattice), kept);
}

} // namespace
} // namespace trassola
