// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathrank.h"

#include <array>

namespace trassola {

namespace {

// Rank adds up the steps before the taken one in this order, and Unrank subtracts in the same
// order. The two undo each other only while both orders agree.
constexpr std::array<Step, 3> Order{Step::East, Step::North, Step::Diagonal};

// Paths onward when `step` is taken from `from`: 0 where the family, the grid, a closed
// street or a waypoint forbids the step, or no path goes on.
std::int64_t Onward(const Lattice &lattice, CrossingIndex from, Step step) {
    const CrossingIndex c = After(from, step);
    // The family has to be asked about the diagonal here: the crossing to the north-east can have
    // paths onward even where no diagonal step may lead to it.
    if ((step == Step::Diagonal && !lattice.Diagonals()) || !lattice.InGrid(c.x, c.y) ||
        !lattice.StepOpen(from.x, from.y, step)) {
        return 0;
    }
    return lattice.PathsToGoal(c.x, c.y); // 0 for a blocked or excluded crossing
}

} // namespace

std::optional<std::vector<Step>> Unrank(const Lattice &lattice, std::int64_t index) {
    // Indices run from 0 to GoalPaths() - 1, so with no path at all every index is refused. Both
    // Count and CountToGoal must be current, since the range comes from one and the walk from the
    // other.
    if (index < 0 || index >= lattice.GoalPaths()) {
        return std::nullopt;
    }
    // Distances in the flat onward table: one column east is a whole stride, one row north a
    // single entry.
    constexpr std::size_t East = Lattice::OnwardStride;
    constexpr std::size_t North = 1;
    const auto sx = static_cast<std::size_t>(lattice.SizeX());
    const auto sy = static_cast<std::size_t>(lattice.SizeY());
    const bool diagonals = lattice.Diagonals();
    const std::int64_t *onward = lattice.OnwardCounts().data();
    // Where streets are closed or waypoints count, a step the gates forbid leads nowhere.
    const std::uint8_t *gates = lattice.StepGates().data();
    const bool gated = lattice.Gated();
    const auto through = [&](std::size_t here, Step step, std::size_t offset) {
        const bool open =
            !gated || (static_cast<unsigned>(gates[here]) >> static_cast<unsigned>(step) & 1U) != 0;
        return open ? onward[here + offset] : 0;
    };
    std::vector<Step> steps;
    // The longest path has no diagonal step; each diagonal replaces one step east and one north.
    steps.reserve(sx + sy);
    // The onward counts are 0 one step beyond the grid, so the walk needs no bounds.
    for (std::size_t here = 0, goal = sx * East + sy; here != goal;) {
        // The paths that go on by a smaller step all come before those by a larger one.
        const std::int64_t east = through(here, Step::East, East);
        if (index < east) {
            steps.push_back(Step::East);
            here += East;
            continue;
        }
        // Skips all paths that go on by east; index now counts among the rest. In an open 1 × 1
        // Delannoy lattice index 2 becomes 1 after east and 0 after north, which leaves the
        // diagonal.
        index -= east;
        const std::int64_t north = through(here, Step::North, North);
        if (index < north) {
            steps.push_back(Step::North);
            here += North;
            continue;
        }
        index -= north;
        if (!diagonals || index >= through(here, Step::Diagonal, East + North)) {
            return std::nullopt; // counts not current: cannot happen with a fresh count
        }
        steps.push_back(Step::Diagonal);
        here += East + North;
    }
    return steps;
}

// Gives one crossing more than there are steps, the start included. Neither bounds nor blocks are
// looked at.
std::vector<CrossingIndex> CrossingsOf(const std::vector<Step> &steps) {
    std::vector<CrossingIndex> crossings{{0, 0}};
    for (const Step step : steps) {
        crossings.push_back(After(crossings.back(), step));
    }
    return crossings;
}

std::optional<std::vector<Step>> StepsOf(const std::vector<CrossingIndex> &crossings) {
    if (crossings.empty() || crossings.front() != CrossingIndex{0, 0}) {
        return std::nullopt;
    }
    std::vector<Step> steps;
    // Neighbours in the list must be exactly one step apart, so a repeated crossing, a jump or a
    // move back gives no result. The start alone gives an empty list of steps. Whether the lattice
    // allows the steps is for CheckWord to say.
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        const int dx = crossings[i].x - crossings[i - 1].x;
        const int dy = crossings[i].y - crossings[i - 1].y;
        if (dx == 1 && dy == 0) {
            steps.push_back(Step::East);
        } else if (dx == 0 && dy == 1) {
            steps.push_back(Step::North);
        } else if (dx == 1 && dy == 1) {
            steps.push_back(Step::Diagonal);
        } else {
            return std::nullopt;
        }
    }
    return steps;
}

WordCheck CheckWord(const Lattice &lattice, const std::vector<Step> &steps) {
    CrossingIndex here{0, 0};
    int number = 0;
    for (const Step step : steps) {
        ++number;
        const CrossingIndex from = here;
        // Moves before the tests, so a failure reports the crossing the step leads to, along with
        // the step's number counted from 1.
        here = After(here, step);
        const auto fail = [&](WordCheck::Problem problem) {
            return WordCheck{problem, number, here};
        };
        if (step == Step::Diagonal && !lattice.Diagonals()) {
            return fail(WordCheck::NoDiagonalSteps);
        }
        // Must come before At, which throws for a crossing beyond the table, as after a step east
        // from x = 25.
        if (!lattice.InGrid(here.x, here.y)) {
            return fail(WordCheck::LeavesGrid);
        }
        if (lattice.Bounded() && here.x < here.y) {
            return fail(WordCheck::AboveDiagonal);
        }
        if (!lattice.At(here.x, here.y).Open) {
            return fail(WordCheck::Blocked);
        }
        if (lattice.StreetClosed({from, step})) {
            return fail(WordCheck::ClosedStreet);
        }
        // StepOpen is false for a closed street too. With that case already returned above, only
        // the waypoints can be the reason here.
        if (!lattice.StepOpen(from.x, from.y, step)) {
            return fail(WordCheck::MissesWaypoint);
        }
    }
    // An empty word ends here as well, with number 0 at the start, unless the size is still 0 × 0.
    if (here != CrossingIndex{lattice.SizeX(), lattice.SizeY()}) {
        return WordCheck{WordCheck::NotAtGoal, number, here};
    }
    return {};
}

std::int64_t Rank(const Lattice &lattice, const std::vector<Step> &steps) {
    // The rank is the number of paths that come earlier: at each crossing, those that share the
    // steps so far and go on by a smaller one. In an open 1 × 1 Delannoy lattice the single
    // diagonal step has one path by east and one by north before it, so its rank is 2. The steps
    // are not checked here; they should have passed CheckWord, and the onward counts must be
    // current.
    std::int64_t rank = 0;
    CrossingIndex here{0, 0};
    for (const Step taken : steps) {
        for (const Step step : Order) {
            if (step == taken) {
                break;
            }
            rank += Onward(lattice, here, step);
        }
        here = After(here, taken);
    }
    return rank;
}

} // namespace trassola
