// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercisecheck.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace trassola {

// The next step towards a part's answer, for "Tipp": never the answer itself. A hint
// carries crossings, rules and positions, and of the lattice's numbers only those the
// student has typed right already; a Cut part's hint never holds a cut, a Path part's
// never a path with the property.
struct Hint {
    enum Kind {
        None,          // nothing to hint: the part is answered right
        Summands,      // at: the crossings `from` whose numbers add up to at's
        WrongCrossing, // at: the first wrong crossing, in the order the count fills them
        Rule,          // rule: the rule to use (at: where it applies, if anywhere)
        Legs,          // legs: the start, the waypoints and the goal, whose legs multiply
        RemainingPath, // remaining: crossings of a path that the student's blocks leave
        WrongStep,     // step: the first step (1 = the first) after which no path with the
                       // property goes on
        Property,      // the drawn path can still go on to a path with the property
    };
    Kind kind = None;
    CrossingIndex at{};
    int summands = 0;
    std::array<CrossingIndex, 3> from{};
    // The summands' numbers where the student has typed them right, else none.
    std::array<std::optional<std::int64_t>, 3> known{};
    trassola::Rule rule = trassola::Rule::None;
    std::vector<CrossingIndex> legs;
    std::vector<CrossingIndex> remaining;
    int step = 0;
};

// The hint for a part, given the student's answer so far, for the level-th time of asking
// (0 first): a Numbers part gets the summands of one crossing, then the first wrong
// crossing; a Cut part the rule, then a path its blocks leave; a Path part the first step
// where it goes wrong. Needs the lattice of the exercise's grid, counted both ways.
Hint HintFor(const Lattice &lattice, const ExercisePart &part, const PartAnswer &answer,
             const NumberStyle &style, int level);

// The first step of `path` (1 = the first) after which no path through the part's via with
// exactly k of its statistic goes on; 0 where every step so far can go on, −1 where no path
// has the property at all. On the plain lattice (CountedLattice), via added here.
int FirstDeadStep(const GridState &grid, const ExercisePart &part, const std::vector<Step> &path);

} // namespace trassola
