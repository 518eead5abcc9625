// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace trassola {

// The largest size along either axis; crossings run from 0 to MaxSize.
inline constexpr int MaxSize = 25;
inline constexpr int MinSize = 1;
inline constexpr int TableSize = MaxSize + 1;

struct Crossing {
    // Admissible paths from the start (0, 0) to this crossing as of the last count;
    // 0 for a blocked or unreachable crossing.
    std::int64_t Paths = 0;
    // True when paths may pass this crossing.
    bool Open = false;
};

// The families of paths the program counts: by steps east and north, with or without
// steps north-east (the diagonal of a square), and with or without the boundary that
// keeps a path on or below the main diagonal (x >= y).
enum class Family {
    Delannoy,  // all paths with diagonal steps
    Schroeder, // paths with diagonal steps, never above the diagonal
    Grid,      // all paths by steps east and north: C(X + Y, X)
    Dyck,      // paths by steps east and north, never above the diagonal (ballot numbers)
};

constexpr bool HasDiagonalSteps(Family family) {
    return family == Family::Delannoy || family == Family::Schroeder;
}
constexpr bool StaysBelowDiagonal(Family family) {
    return family == Family::Schroeder || family == Family::Dyck;
}
constexpr Family FamilyOf(bool diagonalSteps, bool staysBelowDiagonal) {
    if (diagonalSteps) {
        return staysBelowDiagonal ? Family::Schroeder : Family::Delannoy;
    }
    return staysBelowDiagonal ? Family::Dyck : Family::Grid;
}

// A path's steps. Paths are ordered as words over these steps in this order, east before
// north before diagonal (O < N < D).
enum class Step : char { East, North, Diagonal };
// The steps' letters in grid files and links, in the order of Step.
inline constexpr std::string_view StepLetters = "END";

// The crossing one step from `from`.
constexpr CrossingIndex After(CrossingIndex from, Step step) {
    return {from.x + (step == Step::North ? 0 : 1), from.y + (step == Step::East ? 0 : 1)};
}

// A street: the segment from a crossing by one step (east, north or, in the families with
// diagonal steps, north-east).
struct Street {
    CrossingIndex from;
    Step step = Step::East;
    CrossingIndex To() const { return After(from, step); }
    friend bool operator==(const Street &, const Street &) = default;
};

// Why the waypoints cannot all lie on one path.
struct WaypointCheck {
    enum Problem {
        None,
        Blocked,       // waypoint `a` is blocked
        AboveDiagonal, // waypoint `a` lies above the diagonal in a family that stays below
        Unordered,     // no path passes both `a` and `b`: b lies left of or below a
    };
    Problem problem = None;
    CrossingIndex a;
    CrossingIndex b;
};

// Indexed [x][y]: x is the column (growing east), y the row (growing north).
using CrossingTable = std::array<std::array<Crossing, TableSize>, TableSize>;

struct GoalPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const GoalPoint &, const GoalPoint &) = default;
};

// The lattice of SizeX × SizeY unit squares, its blocked crossings and the path counts.
//
// The table always has all 26 × 26 entries; the grid in use is 0..SizeX × 0..SizeY.
// Entries outside it keep their Open flags and their last Paths, so a crossing blocked
// in a larger grid is blocked again when the grid grows back over it.
//
// A fresh lattice is all zero: size 0 × 0 and every crossing blocked, until
// ResetCrossings and SetSize give it its starting state.
//
// Closed streets and waypoints are kept on the table in the same way. A path may not use a
// closed street, and must pass every waypoint of the grid in use (other than the start and
// the goal, which every path passes); the counts and the onward counts follow both.
class Lattice {
public:
    const CrossingTable &Crossings() const { return crossings_; }
    const Crossing &At(int x, int y) const { return crossings_.at(Index(x)).at(Index(y)); }

    int SizeX() const { return sizeX_; }
    int SizeY() const { return sizeY_; }
    // Always (SizeX, SizeY) once a size has been set.
    GoalPoint Goal() const { return goal_; }

    // The family counted; Delannoy paths at first.
    Family family = Family::Delannoy;
    // Whether paths stay on or below the diagonal (x >= y): Schröder and Dyck paths.
    bool Bounded() const { return StaysBelowDiagonal(family); }
    // Whether paths may take the diagonal step north-east: Delannoy and Schröder paths.
    bool Diagonals() const { return HasDiagonalSteps(family); }

    // Frees all 676 entries, opens every street, removes every waypoint and clears the
    // counts; size, goal and mode stay.
    void ResetCrossings();

    // Stores the size and moves the goal to (SizeX, SizeY). Each value is clamped to
    // MinSize..MaxSize first, so the grid in use never leaves the table whatever the
    // caller passes; sets PathsToGoal one step beyond the new grid to 0. Returns true when
    // neither value had to be clamped.
    bool SetSize(int sizeX, int sizeY);

    // Flips the Open flag of crossing (x, y), which may lie outside the grid in use.
    // Returns false, and changes nothing, when (x, y) lies outside the table.
    bool ToggleCrossing(int x, int y);

    // Closes an open street or opens a closed one; both its ends may lie outside the grid in
    // use. Returns false, and changes nothing, when either end lies outside the table.
    bool ToggleStreet(Street street);
    bool StreetClosed(Street street) const;
    // Every closed street of the table, by its first crossing (column by column) and step.
    std::vector<Street> ClosedStreets() const;

    // Marks crossing (x, y) as a waypoint or unmarks it. Returns false, and changes
    // nothing, when (x, y) lies outside the table.
    bool ToggleWaypoint(int x, int y);
    bool IsWaypoint(int x, int y) const;
    // The waypoints that count: those in the grid in use other than the start and the goal,
    // in the order a path would pass them (by x + y, then by x). They are lettered A, B, …
    // in this order.
    std::vector<CrossingIndex> Waypoints() const;
    // Whether the waypoints can all lie on one path, as far as their places and blocks
    // decide (blocks elsewhere may still leave no path: then the count says 0).
    WaypointCheck CheckWaypoints() const;

    // Whether a path may take `step` from (x, y) as far as streets and waypoints decide:
    // the street is open and, with waypoints, the step stays on the way from one waypoint
    // (or the start) to the next (or the goal). Blocks, the grid's bounds and the family
    // are not part of it. (x, y) must lie in the table.
    // Whether any street in the grid is closed or any waypoint counts.
    bool Gated() const { return gated_; }
    // StepOpen's bits for every crossing (bit s for step s), laid out as OnwardCounts().
    const std::array<std::uint8_t, (TableSize + 1) * (TableSize + 1)> &StepGates() const {
        return gates_;
    }
    bool StepOpen(int x, int y, Step step) const {
        return (gates_[Index(x) * OnwardStride + Index(y)] >> static_cast<int>(step) & 1) != 0;
    }

    static bool InTable(int x, int y) { return InRange(x) && InRange(y); }
    // Whether a crossing can be marked as a waypoint: in the table, and neither the start
    // nor the goal, which every path passes already.
    bool CanMarkWaypoint(CrossingIndex c) const {
        return InTable(c.x, c.y) && c != CrossingIndex{0, 0} && c != CrossingIndex{sizeX_, sizeY_};
    }
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x <= sizeX_ && y <= sizeY_; }
    // In the grid in use and, for the families that stay below the diagonal, on or below it:
    // where the family's paths may go at all.
    bool InFamily(int x, int y) const { return InGrid(x, y) && !(Bounded() && x < y); }
    // Where paths may pass: InFamily and open, or the start, which counts whatever its
    // flag says.
    bool Admissible(int x, int y) const {
        return InFamily(x, y) && ((x == 0 && y == 0) || At(x, y).Open);
    }

    // Rewrite Paths of every crossing of the grid in use, blocked ones to 0. The start
    // counts 1 whatever its flag says. Entries outside the grid are left untouched.
    void CountDelannoy();
    void CountSchroeder();
    // Without diagonal steps: all paths (binomial coefficients) and those never above the
    // diagonal (ballot numbers, the Catalan numbers where SizeX = SizeY).
    void CountGrid();
    void CountDyck();
    // Runs the count of the current family.
    void Count();

    // Paths at the goal as of the last count.
    std::int64_t GoalPaths() const { return crossings_[Index(sizeX_)][Index(sizeY_)].Paths; }

    // The count the other way round: for every crossing of the grid in use, the paths from
    // it onward to the goal under the same family and blocks (a blocked goal leaves 0
    // everywhere; the start's own flag is ignored, as in the forward count).
    void CountToGoal();
    // As of the last CountToGoal; (x, y) must lie in the grid in use or one step beyond it
    // (x = SizeX + 1 or y = SizeY + 1), where it is always 0, counted or not.
    std::int64_t PathsToGoal(int x, int y) const {
        return toGoal_[Index(x) * OnwardStride + Index(y)];
    }
    // The same counts as one array, for walks that step through it by offsets:
    // PathsToGoal(x, y) is OnwardCounts()[x * OnwardStride + y].
    static constexpr std::size_t OnwardStride = TableSize + 1;
    using OnwardTable = std::array<std::int64_t, OnwardStride * OnwardStride>;
    const OnwardTable &OnwardCounts() const { return toGoal_; }
    // Paths from the start to the goal that pass (x, y): at most GoalPaths(), so the
    // product cannot overflow. Needs a current Count and CountToGoal.
    std::int64_t PathsThrough(int x, int y) const { return At(x, y).Paths * PathsToGoal(x, y); }
    // How much GoalPaths() would grow if (x, y) alone were opened: the paths into it from
    // its predecessors times the paths from it onward. 0 for an open crossing, the start,
    // or one the family excludes. Needs a current Count and CountToGoal.
    std::int64_t GainIfFreed(int x, int y) const;

private:
    static bool InRange(int v) { return v >= 0 && v <= MaxSize; }
    static std::size_t Index(int v) { return static_cast<std::size_t>(v); }
    template <bool KeepBelow, bool WithDiagonal, bool Gated> void CountFromStart();
    template <bool KeepBelow, bool WithDiagonal, bool Gated> void CountOnward();
    // Works out gates_, gated_ and every crossing's flows from the streets, the waypoints
    // and the size.
    void UpdateGates();
    // Works out the flows of crossing (x, y) from gates_, the blocks and the goal.
    void UpdateFlows(std::size_t x, std::size_t y);

    // Paths onward from (x, y) through its successors' PathsToGoal; 1 at the goal itself.
    std::int64_t Onward(std::size_t x, std::size_t y) const;

    CrossingTable crossings_{};
    // Per crossing of the table, bit s set where a path may take step s from it (StepOpen),
    // indexed x * OnwardStride + y; a row and a column more, all clear.
    std::array<std::uint8_t, OnwardStride * OnwardStride> gates_{};
    // Whether any street in the grid is closed or any waypoint counts: the counts then
    // read gates_.
    bool gated_ = false;
    // For the counts where gated_: per crossing, all ones where a path may come into it by
    // each step (from the west, the south, the south-west: the step's gate open and the
    // crossing open) and where one may leave it by each step (the gate open and the
    // crossing open; at the goal, `north` is its own open mask, for the one path that ends
    // there). Kept with every toggle, so that a count reads three masks, not gates and flags.
    struct Flows {
        std::int64_t east = 0;
        std::int64_t north = 0;
        std::int64_t diagonal = 0;
    };
    std::array<std::array<Flows, TableSize>, TableSize> inflow_{};
    std::array<std::array<Flows, TableSize>, TableSize> outflow_{};
    // Closed streets by their first crossing, bit s for step s; waypoints.
    std::array<std::array<std::uint8_t, TableSize>, TableSize> closed_{};
    std::array<std::array<bool, TableSize>, TableSize> waypoints_{};
    // How many crossings of the table are waypoints: none, as a rule, and then Waypoints()
    // has nothing to look for.
    int waypointCount_ = 0;
    // One row and column more than the table, for the zeros one step beyond the grid.
    OnwardTable toGoal_{};
    int sizeX_ = 0;
    int sizeY_ = 0;
    GoalPoint goal_{};
};

} // namespace trassola
