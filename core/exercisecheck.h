// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"
#include "numberstyle.h"
#include "pathrank.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trassola {

// A number as a student typed it: digits only, plain or grouped by threes as the language
// writes numbers (NumberStyle's separator between every group); anything else is refused
// with its reason, which the front end words with the field's name.
struct TypedNumber {
    enum Problem {
        None,
        Empty,    // nothing typed
        NotDigit, // a character at `at` (a byte offset) that is no digit nor separator
        Grouping, // digits and separators, but not in groups of three from the right
        TooLarge, // more than 64 bits hold
    };
    Problem problem = None;
    std::size_t at = 0;
    std::int64_t value = 0;
    friend bool operator==(const TypedNumber &, const TypedNumber &) = default;
};
TypedNumber ReadTyped(std::string_view text, const NumberStyle &style);

// The rule that gives a number, for a wrong one: the front ends word it ("Addiere die
// Zahlen der Kreuzungen, von denen ein Schritt hierher führt") and never add its result.
enum class Rule {
    None,
    AddPredecessors,   // the sum of the crossings one step before it
    StartIsOne,        // the start is reached by one path, the empty one
    BlockedIsZero,     // no path passes a blocked crossing
    MultiplyLegs,      // with waypoints: the product of the legs' paths
    MultiplyToAndFrom, // through a crossing: the paths to it times the paths on from it
    SubtractThrough,   // avoiding a crossing: all paths less those through it
    DisjointPaths,     // the fewest blocks: as many as paths that share no crossing but
                       // the start and the goal (Menger)
};

enum class Verdict {
    Right,
    Wrong,
    Refused, // not a number (see TypedNumber), neither right nor wrong
    Missing, // not answered
};

struct NumberCheck {
    Verdict verdict = Verdict::Missing;
    TypedNumber typed;
    Rule rule = Rule::None; // for Wrong
    friend bool operator==(const NumberCheck &, const NumberCheck &) = default;
};

// A number typed at a crossing of a Numbers part.
struct TypedCrossing {
    CrossingIndex at;
    std::string text;
    friend bool operator==(const TypedCrossing &, const TypedCrossing &) = default;
};

// A student's answer to one part; only the fields of the part's kind count.
struct PartAnswer {
    std::string number;                   // Count, Through
    std::vector<TypedCrossing> crossings; // Numbers, in any order; the last of a crossing counts
    std::vector<CrossingIndex> blocks;    // Cut: crossings blocked by the student
    std::vector<Street> streets;          // Cut: streets closed (the 1 × 1 grid's diagonal)
    std::vector<Step> path;               // Path: the steps drawn from the start
    friend bool operator==(const PartAnswer &, const PartAnswer &) = default;
};

struct CutCheck {
    enum Problem {
        None,
        NotOpen,     // `at` is no open crossing of the family's part of the grid, or the
                     // start or the goal (a street: one the grid does not draw open)
        NotCut,      // a path remains
        NotSmallest, // every path is cut, by more closures than needed
    };
    Verdict verdict = Verdict::Missing;
    Problem problem = None;
    CrossingIndex at{};
};

struct PathCheck {
    enum Problem {
        None,
        NotAPath,   // see word
        WrongValue, // a path, with `value` of the statistic where k is asked
        MissesVia,  // a path, not through the part's crossing
    };
    Verdict verdict = Verdict::Missing;
    Problem problem = None;
    WordCheck word;
    int value = 0;
};

struct PartCheck {
    Verdict verdict = Verdict::Missing; // Right only where every asked piece is right
    NumberCheck number;                 // Count, Through
    // Numbers: one per asked crossing, in AskedCrossings' order.
    std::vector<CrossingIndex> asked;
    std::vector<NumberCheck> crossings;
    CutCheck cut;
    PathCheck path;
};

// Each needs the lattice of the exercise's grid, counted both ways (CountedLattice).
NumberCheck CheckNumber(const Lattice &lattice, const ExercisePart &part, std::string_view typed,
                        const NumberStyle &style);
NumberCheck CheckCrossing(const Lattice &lattice, CrossingIndex at, std::string_view typed,
                          const NumberStyle &style);
// Right for every set of closures as small as the bottleneck that leaves no path.
CutCheck CheckCut(const Lattice &lattice, const std::vector<CrossingIndex> &blocks,
                  const std::vector<Street> &streets);
// By the property, not against a stored path.
PathCheck CheckPath(const Lattice &lattice, const ExercisePart &part,
                    const std::vector<Step> &path);

PartCheck CheckPart(const Lattice &lattice, const ExercisePart &part, const PartAnswer &answer,
                    const NumberStyle &style);

// The rule behind a crossing's number.
Rule RuleAt(const Lattice &lattice, CrossingIndex at);

} // namespace trassola
