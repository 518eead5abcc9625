// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"
#include "pathrank.h"

#include <vector>

namespace trassola {

// A path drawn crossing by crossing from the start (0, 0), as a class points it out at the
// board. A crossing may follow the path's end when it lies one step east, north or
// diagonal from it and the path's step word with that step passes CheckWord but for
// stopping short of the goal; so the same steps are refused for the same reasons as in a
// typed word. Once at the goal the path is complete and takes no further crossing.
//
// The path holds no lattice: every call takes the one it was drawn on, which must not
// change in between (a changed grid ends the drawing).
class DrawnPath {
public:
    // Why a crossing cannot be the path's next one.
    struct Next {
        enum Problem {
            None,       // it can: the path goes on to it
            AtGoal,     // the path has reached the goal already
            NotOneStep, // it is not one step east, north or diagonal from the path's end
            Word,       // one step, but the family does not take it: see word
        };
        Problem problem = None;
        // The path's end, where the step would start.
        CrossingIndex from;
        // For Word: CheckWord's verdict on the path's word with the step, failing at the
        // step's number.
        WordCheck word;
    };

    Next Check(const Lattice &lattice, CrossingIndex to) const;
    // Goes on to `to` when Check allows it, else changes nothing; Check's verdict.
    Next Add(const Lattice &lattice, CrossingIndex to);
    // Takes back the last step; false, changing nothing, at the start.
    bool TakeBack();

    const std::vector<Step> &Steps() const { return steps_; }
    // The start first, the path's end last.
    std::vector<CrossingIndex> Crossings() const { return CrossingsOf(steps_); }
    CrossingIndex End() const { return Crossings().back(); }
    bool AtGoal(const Lattice &lattice) const;

private:
    std::vector<Step> steps_;
};

} // namespace trassola
