// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawnpath.h"

#include <optional>

namespace trassola {

namespace {

// The step that leads from one crossing to the other, of any family; none when there is
// no such step.
std::optional<Step> StepBetween(CrossingIndex from, CrossingIndex to) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    if (dx == 1 && dy == 0) {
        return Step::East;
    }
    if (dx == 0 && dy == 1) {
        return Step::North;
    }
    if (dx == 1 && dy == 1) {
        return Step::Diagonal;
    }
    return std::nullopt;
}

} // namespace

DrawnPath::Next DrawnPath::Check(const Lattice &lattice, CrossingIndex to) const {
    const CrossingIndex from = End();
    // Asked before the step itself, so at the goal the answer is AtGoal whatever crossing is
    // pointed at.
    if (AtGoal(lattice)) {
        return {Next::AtGoal, from, {}};
    }
    const std::optional<Step> step = StepBetween(from, to);
    if (!step) {
        return {Next::NotOneStep, from, {}};
    }
    // The word is lengthened on a copy, so steps_ stays as it is whatever the verdict, and
    // CheckWord sees the whole path rather than the new step alone.
    std::vector<Step> longer = steps_;
    longer.push_back(*step);
    const WordCheck word = CheckWord(lattice, longer);
    // NotAtGoal only says that the word stops short, as a half-drawn path does; any other problem
    // refuses the step.
    if (word.problem != WordCheck::None && word.problem != WordCheck::NotAtGoal) {
        return {Next::Word, from, word};
    }
    return {Next::None, from, {}};
}

DrawnPath::Next DrawnPath::Add(const Lattice &lattice, CrossingIndex to) {
    const Next next = Check(lattice, to);
    if (next.problem == Next::None) {
        // Check answers None only after StepBetween found a step from this same end, so the
        // optional holds a value here.
        steps_.push_back(*StepBetween(next.from, to));
    }
    return next;
}

bool DrawnPath::TakeBack() {
    if (steps_.empty()) {
        return false;
    }
    steps_.pop_back();
    return true;
}

bool DrawnPath::AtGoal(const Lattice &lattice) const {
    return End() == CrossingIndex{lattice.SizeX(), lattice.SizeY()};
}

} // namespace trassola
