// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "distribution.h"
#include "geometry.h"
#include "lattice.h"
#include "lessonstate.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace trassola {

// What one part of an exercise asks, of the lesson's grid as it is (family, blocks,
// streets, waypoints).
enum class PartKind {
    Count,   // the number of paths from the start to the goal
    Numbers, // the numbers (paths from the start) at chosen crossings, or at all of them
    Through, // the paths through a crossing, or those that avoid it
    Cut,     // the fewest crossings to block so that no path remains, blocked on the lattice
    Path,    // a path drawn on the lattice with a property
};

// One part, a), b), … of an exercise. Only the fields of its kind count; the others keep
// their defaults, so that two equal parts compare equal.
struct ExercisePart {
    PartKind kind = PartKind::Count;
    // Numbers: the crossings asked, each once, each in the family's part of the grid in use
    // (for Schröder and Dyck paths on or below the diagonal); empty for every open one.
    std::vector<CrossingIndex> crossings;
    // Through: the crossing, in the family's part of the grid, neither the start nor the
    // goal; avoid asks for the paths that do not pass it.
    CrossingIndex at{};
    bool avoid = false;
    // Path: the statistic the path must have exactly k of (0..MaxStatistic of the goal), or
    // any value for k = AnyValue; through `via` where set (in the family's part of the grid,
    // neither the start nor the goal).
    Statistic statistic = Statistic::Diagonals;
    int k = AnyValue;
    std::optional<CrossingIndex> via;
    // The part's weight in the score, 1..MaxPoints.
    int points = 1;

    static constexpr int AnyValue = -1;
    friend bool operator==(const ExercisePart &, const ExercisePart &) = default;
};

inline constexpr std::size_t MaxParts = 26; // a) to z)
inline constexpr int MaxPoints = 100;

// A task: parts asked on one lesson. Plain values, each within the range its comment
// states, so that a file or a link can keep it; the answers are not part of it, they
// follow from the lesson's grid as the counts do.
struct Exercise {
    LessonState lesson;
    // 1..MaxParts parts.
    std::vector<ExercisePart> parts;
    // The share of the points that passes, in percent: 0..100.
    int passPercent = 50;

    friend bool operator==(const Exercise &, const Exercise &) = default;
};

// Whether every field lies within its range (the lesson as lesson.h's IsValid wants it)
// and every part's crossings in the family's part of the grid.
bool IsValid(const Exercise &exercise);

// The lesson's grid counted both ways, from the start and on to the goal.
Lattice CountedLattice(const GridState &grid);
// The same grid with `via` a waypoint too, counted both ways: its paths are the grid's
// paths through via.
Lattice CountedThrough(const GridState &grid, CrossingIndex via);

// The crossings a Numbers part asks, in the order the count fills them (CountingSteps):
// its chosen ones, or every open crossing of the family's part of the grid.
std::vector<CrossingIndex> AskedCrossings(const Lattice &lattice, const ExercisePart &part);

// The number a Count or Through part asks for.
std::int64_t AnswerOf(const Lattice &lattice, const ExercisePart &part);

// The path "Lösung zeigen" draws for a Path part: the first in the program's order with
// the property; none where no path has it.
std::optional<std::vector<Step>> ShownPath(const GridState &grid, const ExercisePart &part);

} // namespace trassola
