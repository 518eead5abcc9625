// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercisehint.h"

#include "pathrank.h"
#include "teaching.h"

#include <algorithm>

namespace trassola {

namespace {

// The step last taken, for the statistics that look back one step: none at the start.
constexpr int NoStep = 3;

// What taking `step` after `last` adds to the statistic, as StatisticOf counts it.
int Increment(Statistic statistic, int last, Step step) {
    // Compared as a number because last can also be NoStep, which is no Step.
    const int s = static_cast<int>(step);
    switch (statistic) {
    case Statistic::Diagonals:
        return step == Step::Diagonal ? 1 : 0;
    case Statistic::Turns:
        // The first step has nothing to turn from. East, East, North, Diagonal has 2 turns: at
        // North and at Diagonal.
        return last != NoStep && last != s ? 1 : 0;
    case Statistic::Peaks:
        // Counted when the North is taken, so East, North, East, North gives 2, and an East still
        // waiting for its North adds nothing yet.
        return last == static_cast<int>(Step::East) && step == Step::North ? 1 : 0;
    }
    return 0;
}

// Whether a path may take `step` from `from`: the family, the grid, the blocks, the
// streets and the waypoints.
bool Takes(const Lattice &lattice, CrossingIndex from, Step step) {
    const CrossingIndex to = After(from, step);
    return (step != Step::Diagonal || lattice.Diagonals()) && lattice.Admissible(to.x, to.y) &&
           lattice.StepOpen(from.x, from.y, step);
}

// Whether some way on from a crossing, reached by `last`, ends at the goal with exactly
// `rest` more of the statistic (any amount for a part without k); memoised per state.
class Completion {
public:
    // Keeps a reference to the lattice, which must outlive this object. Each crossing and last
    // step gets a slot for every rest from 0 to k, or a single one when any value will do. The
    // members are initialised in the order they are declared, so any_ must stay before values_,
    // and values_ before memo_.
    Completion(const Lattice &lattice, const ExercisePart &part)
        : lattice_(lattice)
        , statistic_(part.statistic)
        , any_(part.k == ExercisePart::AnyValue)
        , values_(any_ ? 1 : part.k + 1)
        , memo_(static_cast<std::size_t>(TableSize * TableSize * 4 * values_), Unknown) {}

    bool From(CrossingIndex at, int last, int rest) {
        // No step lowers a statistic, so an overspent amount can't be made good. The test must
        // also come before the lookup, where a negative rest would hit another state's slot.
        if (rest < 0) {
            return false;
        }
        // The reference stays good through the recursion because memo_ is never resized. Every
        // step raises x or y, so no state comes back to itself while still Unknown.
        signed char &known = memo_[static_cast<std::size_t>(
            ((at.x * TableSize + at.y) * 4 + last) * values_ + (any_ ? 0 : rest))];
        if (known == Unknown) {
            bool found =
                at == CrossingIndex{lattice_.SizeX(), lattice_.SizeY()} && (any_ || rest == 0);
            for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
                // Once found is true, the || skips the other steps. For any value the rest is
                // passed on unchanged, since nothing is being counted.
                found = found || (Takes(lattice_, at, step) &&
                                  From(After(at, step), static_cast<int>(step),
                                       rest - (any_ ? 0 : Increment(statistic_, last, step))));
            }
            known = found ? 1 : 0;
        }
        return known == 1;
    }

private:
    static constexpr signed char Unknown = -1;
    const Lattice &lattice_;
    Statistic statistic_;
    bool any_;
    int values_;
    std::vector<signed char> memo_;
};

Hint SummandsOf(const Lattice &lattice, CrossingIndex at, const PartAnswer &answer,
                const NumberStyle &style) {
    Hint hint;
    hint.at = at;
    const Rule rule = RuleAt(lattice, at);
    // The start and a blocked crossing have no summands to show, so the rule is the whole hint.
    if (rule != Rule::AddPredecessors) {
        hint.kind = Hint::Rule;
        hint.rule = rule;
        return hint;
    }
    hint.kind = Hint::Summands;
    for (const CountStep &step : CountingSteps(lattice)) {
        if (step.at != at) {
            continue;
        }
        hint.summands = step.summands;
        for (std::size_t i = 0; i < static_cast<std::size_t>(step.summands); ++i) {
            hint.from[i] = step.from[i];
            // The last number typed at the summand, where it is right.
            const auto typed =
                std::find_if(answer.crossings.rbegin(), answer.crossings.rend(),
                             [&](const TypedCrossing &t) { return t.at == step.from[i]; });
            if (typed != answer.crossings.rend() &&
                CheckCrossing(lattice, step.from[i], typed->text, style).verdict ==
                    Verdict::Right) {
                // The slot is filled only once the student's own number there has been checked as
                // right; otherwise it stays empty, so that the hint gives no number away.
                hint.known[i] = step.values[i];
            }
        }
    }
    return hint;
}

Hint NumbersHint(const Lattice &lattice, const ExercisePart &part, const PartAnswer &answer,
                 const NumberStyle &style, int level) {
    const PartCheck check = CheckPart(lattice, part, answer, style);
    std::optional<CrossingIndex> wrong;
    std::optional<CrossingIndex> open;
    for (std::size_t i = 0; i < check.asked.size(); ++i) {
        const Verdict verdict = check.crossings[i].verdict;
        // Both searches keep the first crossing in the count's order. A refused number is treated
        // like an empty one, as still open.
        if (verdict == Verdict::Wrong && !wrong) {
            wrong = check.asked[i];
        } else if (verdict != Verdict::Right && verdict != Verdict::Wrong && !open) {
            open = check.asked[i];
        }
    }
    if (!wrong && !open) {
        return {};
    }
    // With the second crossing empty and the third wrong, the hint is about the third: its
    // summands at level 0, then its place and rule. With nothing wrong, the first open crossing
    // gets its summands at every level.
    if (wrong && level > 0) {
        Hint hint;
        hint.kind = Hint::WrongCrossing;
        hint.at = *wrong;
        hint.rule = RuleAt(lattice, *wrong);
        return hint;
    }
    return SummandsOf(lattice, wrong ? *wrong : *open, answer, style);
}

Hint CutHint(const Lattice &lattice, const PartAnswer &answer, int level) {
    Hint hint;
    if (CheckCut(lattice, answer.blocks, answer.streets).verdict == Verdict::Right) {
        return hint;
    }
    hint.kind = Hint::Rule;
    hint.rule = Rule::DisjointPaths;
    if (level == 0) {
        return hint;
    }
    Lattice blocked = lattice;
    for (const CrossingIndex c : answer.blocks) {
        // Asks the copy, so a crossing listed twice is blocked once and not reopened. Unlike
        // CheckCut, which stops at a closure it can't take, this passes over it and goes on with
        // the rest.
        if (blocked.InFamily(c.x, c.y) && blocked.At(c.x, c.y).Open) {
            blocked.ToggleCrossing(c.x, c.y);
        }
    }
    for (const Street street : answer.streets) {
        if (!blocked.StreetClosed(street)) {
            blocked.ToggleStreet(street);
        }
    }
    blocked.Count();
    blocked.CountToGoal();
    // When the blocks leave no path but are too many, there is none to show, and the hint stays
    // the rule set above.
    if (const std::optional<std::vector<Step>> path = Unrank(blocked, 0)) {
        hint.kind = Hint::RemainingPath;
        hint.remaining = CrossingsOf(*path);
    }
    return hint;
}

} // namespace

// Replays the path, keeping the crossing reached, the step last taken and how much of the
// statistic is still owed, and asks Completion after each step whether the goal can still be met.
// On an open 2 × 2 grid with diagonals and k = 1 for Diagonals, two diagonal steps take the rest
// from 1 to 0 to −1, so the answer is 2.
int FirstDeadStep(const GridState &grid, const ExercisePart &part, const std::vector<Step> &path) {
    const Lattice lattice = part.via ? CountedThrough(grid, *part.via) : CountedLattice(grid);
    Completion completion(lattice, part);
    const int k = part.k == ExercisePart::AnyValue ? 0 : part.k;
    // Asked before the path is looked at: if even the start has no way on, no single step is to
    // blame.
    if (!completion.From({0, 0}, NoStep, k)) {
        return -1;
    }
    CrossingIndex at{0, 0};
    int last = NoStep;
    int rest = k;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Step step = path[i];
        // Completion judges only the crossing reached, not the step that led there, so the step
        // itself has to be tested first.
        if (!Takes(lattice, at, step)) {
            return static_cast<int>(i) + 1;
        }
        // Must use last before it is set to this step below, as turns and peaks depend on the
        // pair.
        rest -= part.k == ExercisePart::AnyValue ? 0 : Increment(part.statistic, last, step);
        at = After(at, step);
        last = static_cast<int>(step);
        if (!completion.From(at, last, rest)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

Hint HintFor(const Lattice &lattice, const ExercisePart &part, const PartAnswer &answer,
             const NumberStyle &style, int level) {
    if (CheckPart(lattice, part, answer, style).verdict == Verdict::Right) {
        return {};
    }
    Hint hint;
    switch (part.kind) {
    case PartKind::Count:
        if (!lattice.Waypoints().empty()) {
            hint.kind = Hint::Legs;
            hint.legs = ProductOverWaypoints(lattice).points;
            return hint;
        }
        // A Count answer has no numbers typed at crossings, so an empty answer is passed and no
        // summand is shown as known.
        return SummandsOf(lattice, {lattice.SizeX(), lattice.SizeY()}, {}, style);
    case PartKind::Through:
        hint.kind = Hint::Rule;
        hint.at = part.at;
        hint.rule = part.avoid ? Rule::SubtractThrough : Rule::MultiplyToAndFrom;
        return hint;
    case PartKind::Numbers:
        return NumbersHint(lattice, part, answer, style, level);
    case PartKind::Cut:
        return CutHint(lattice, answer, level);
    case PartKind::Path: {
        // The grid is passed, not the lattice, because FirstDeadStep counts anew with the part's
        // via added. Level plays no part here: the same drawing gets the same hint each time.
        const int dead = FirstDeadStep(StateOf(lattice), part, answer.path);
        hint.kind = dead > 0 ? Hint::WrongStep : Hint::Property;
        hint.step = std::max(dead, 0);
        return hint;
    }
    }
    return hint;
}

} // namespace trassola
