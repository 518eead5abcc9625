// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise.h"

#include "lesson.h"
#include "pathrank.h"
#include "teaching.h"

#include <algorithm>

namespace trassola {

namespace {

// Checks that an exercise's values are in range and works out from its lesson's grid what its
// parts ask for. A part is tested against that grid by its kind, so fields of other kinds go
// unchecked. The answers come from a lattice counted in both directions: CountedLattice builds it,
// and AskedCrossings and AnswerOf read one they are given. ShownPath takes the grid instead,
// because a part's via has to be added as a waypoint before counting.
bool InFamily(const GridState &grid, CrossingIndex c) {
    return c.x >= 0 && c.y >= 0 && c.x <= grid.sizeX && c.y <= grid.sizeY &&
           !(StaysBelowDiagonal(grid.family) && c.x < c.y);
}

// In the family's part of the grid, neither the start nor the goal.
bool Inner(const GridState &grid, CrossingIndex c) {
    return InFamily(grid, c) && c != CrossingIndex{0, 0} &&
           c != CrossingIndex{grid.sizeX, grid.sizeY};
}

bool IsValid(const GridState &grid, const ExercisePart &part) {
    if (part.points < 1 || part.points > MaxPoints) {
        return false;
    }
    switch (part.kind) {
    case PartKind::Count:
    case PartKind::Cut:
        return true;
    case PartKind::Numbers: {
        // Sorting a copy puts equal crossings side by side for adjacent_find and leaves the part's
        // own order alone. An empty list passes, as it asks for every open crossing.
        std::vector<CrossingIndex> sorted = part.crossings;
        std::sort(sorted.begin(), sorted.end());
        return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() &&
               std::all_of(sorted.begin(), sorted.end(),
                           [&](CrossingIndex c) { return InFamily(grid, c); });
    }
    case PartKind::Through:
        return Inner(grid, part.at);
    case PartKind::Path: {
        const std::vector<Statistic> offered = StatisticsFor(grid.family);
        const int most = MaxStatistic(grid.family, part.statistic, grid.sizeX, grid.sizeY);
        return std::find(offered.begin(), offered.end(), part.statistic) != offered.end() &&
               (part.k == ExercisePart::AnyValue || (part.k >= 0 && part.k <= most)) &&
               (!part.via || Inner(grid, *part.via));
    }
    }
    return false;
}

} // namespace

bool IsValid(const Exercise &exercise) {
    const GridState &grid = exercise.lesson.grid;
    // The lesson is tested first: && stops there when it fails, so the parts are measured only
    // against a grid already found valid.
    return IsValid(exercise.lesson) && !exercise.parts.empty() &&
           exercise.parts.size() <= MaxParts && exercise.passPercent >= 0 &&
           exercise.passPercent <= 100 &&
           std::all_of(exercise.parts.begin(), exercise.parts.end(),
                       [&](const ExercisePart &part) { return IsValid(grid, part); });
}

Lattice CountedLattice(const GridState &grid) {
    Lattice lattice;
    lattice.ResetCrossings();
    Apply(grid, lattice);
    lattice.Count();
    lattice.CountToGoal();
    return lattice;
}

Lattice CountedThrough(const GridState &grid, CrossingIndex via) {
    GridState through = grid;
    // The coordinates index waypoints with no check here, so via must lie in the grid. The mark
    // goes on a copy, and the caller's grid keeps its own waypoints.
    through.waypoints[static_cast<std::size_t>(via.x)][static_cast<std::size_t>(via.y)] = true;
    return CountedLattice(through);
}

std::vector<CrossingIndex> AskedCrossings(const Lattice &lattice, const ExercisePart &part) {
    std::vector<CrossingIndex> asked;
    // Walking the count's steps, not part.crossings, gives the result the count's order, whatever
    // order the crossings were chosen in.
    for (const CountStep &step : CountingSteps(lattice)) {
        const bool chosen = part.crossings.empty()
                                ? lattice.Admissible(step.at.x, step.at.y)
                                : std::find(part.crossings.begin(), part.crossings.end(),
                                            step.at) != part.crossings.end();
        if (chosen) {
            asked.push_back(step.at);
        }
    }
    return asked;
}

std::int64_t AnswerOf(const Lattice &lattice, const ExercisePart &part) {
    if (part.kind != PartKind::Through) {
        return lattice.GoalPaths();
    }
    const std::int64_t through = lattice.PathsThrough(part.at.x, part.at.y);
    // On an open 3 × 3 grid with only east and north steps there are 20 paths; 2 · 6 = 12 pass (1,
    // 1), so avoiding it leaves 20 − 12 = 8.
    return part.avoid ? lattice.GoalPaths() - through : through;
}

std::optional<std::vector<Step>> ShownPath(const GridState &grid, const ExercisePart &part) {
    const Lattice lattice = part.via ? CountedThrough(grid, *part.via) : CountedLattice(grid);
    // AnyValue is −1, a marker and no amount, so it must not reach FirstPathWith as a value to
    // look for.
    if (part.k == ExercisePart::AnyValue) {
        return Unrank(lattice, 0);
    }
    return FirstPathWith(lattice, part.statistic, part.k);
}

} // namespace trassola
