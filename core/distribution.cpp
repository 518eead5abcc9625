// SPDX-License-Identifier: GPL-3.0-or-later
#include "distribution.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace trassola {

namespace {

constexpr std::array<Step, 3> Order{Step::East, Step::North, Step::Diagonal};

// A path so far falls into a class by its last step, as far as what the next step adds to
// the statistic depends on it: diagonal steps have one class, peaks two (after an east
// step or not), turns one for each step.
int Classes(Statistic statistic, bool diagonals) {
    switch (statistic) {
    case Statistic::Diagonals:
        return 1;
    case Statistic::Peaks:
        return 2;
    case Statistic::Turns:
        return diagonals ? 3 : 2;
    }
    return 1;
}

int ClassOf(Statistic statistic, Step step) {
    switch (statistic) {
    case Statistic::Diagonals:
        return 0;
    case Statistic::Peaks:
        return step == Step::East ? 0 : 1;
    case Statistic::Turns:
        return static_cast<int>(step);
    }
    return 0;
}

// The first step's class: -1.
constexpr int None = -1;

// What `step` adds to the statistic after a step of class `last`.
int Increment(Statistic statistic, int last, Step step) {
    switch (statistic) {
    case Statistic::Diagonals:
        return step == Step::Diagonal ? 1 : 0;
    case Statistic::Peaks:
        return last == 0 && step == Step::North ? 1 : 0;
    case Statistic::Turns:
        return last != None && last != static_cast<int>(step) ? 1 : 0;
    }
    return 0;
}

// Whether a path at `from` may go on by `step` to a crossing it may pass.
bool MayStep(const Lattice &lattice, CrossingIndex from, Step step) {
    const CrossingIndex to = After(from, step);
    return (step != Step::Diagonal || lattice.Diagonals()) && lattice.InGrid(to.x, to.y) &&
           lattice.Admissible(to.x, to.y) && lattice.StepOpen(from.x, from.y, step);
}

} // namespace

std::vector<Statistic> StatisticsFor(Family family) {
    switch (family) {
    case Family::Delannoy:
    case Family::Schroeder:
        return {Statistic::Diagonals};
    case Family::Grid:
        return {Statistic::Turns};
    case Family::Dyck:
        return {Statistic::Turns, Statistic::Peaks};
    }
    return {};
}

Statistic OfferedStatistic(Family family, Statistic asked) {
    const std::vector<Statistic> offered = StatisticsFor(family);
    return std::find(offered.begin(), offered.end(), asked) != offered.end() ? asked
                                                                             : offered.front();
}

int StatisticOf(const std::vector<Step> &steps, Statistic statistic) {
    int value = 0;
    int last = None;
    for (const Step step : steps) {
        value += Increment(statistic, last, step);
        last = ClassOf(statistic, step);
    }
    return value;
}

int MaxStatistic(Family family, Statistic statistic, int x, int y) {
    const int least = std::min(x, y);
    switch (statistic) {
    case Statistic::Diagonals:
        return HasDiagonalSteps(family) ? least : 0;
    case Statistic::Peaks:
        return least;
    case Statistic::Turns:
        return std::max(0, 2 * least - (x == y ? 1 : 0));
    }
    return 0;
}

StatisticRange RangeOf(Family family, Statistic statistic, int x, int y) {
    if (StaysBelowDiagonal(family) && x < y) {
        return {};
    }
    int least = 0;
    switch (statistic) {
    case Statistic::Diagonals:
        break;
    case Statistic::Turns:
        least = x > 0 && y > 0 && !(HasDiagonalSteps(family) && x == y) ? 1 : 0;
        break;
    case Statistic::Peaks:
        least = family == Family::Dyck && y > 0 ? 1 : 0;
        break;
    }
    return {least, MaxStatistic(family, statistic, x, y)};
}

std::int64_t Distribution::Total() const {
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

namespace {

// The count split by Statistic S for a family with or without diagonal steps: column by
// column, each crossing's paths by the class of their last step (see Classes) and their
// statistic k, from the crossings one step before it. Returns the goal's, k = 0 to
// MaxStatistic of the goal.
template <Statistic S, bool WithDiagonal>
std::vector<std::int64_t> SplitCount(const Lattice &lattice) {
    constexpr int ClassCount = S == Statistic::Diagonals               ? 1
                               : S == Statistic::Turns && WithDiagonal ? 3
                                                                       : 2;
    const int sx = lattice.SizeX();
    const int sy = lattice.SizeY();
    const Family family = lattice.family;
    const int bars = MaxStatistic(family, S, sx, sy) + 1;
    // A crossing's paths: for each class a row of slots, slot 1 + k for statistic k and
    // slot 0 always 0, so that "k − 1" reads 0 at k = 0 without a test.
    const auto width = static_cast<std::size_t>(bars + 1);
    const std::size_t cell = ClassCount * width;
    // Two columns, the one being counted and the one to its left, taking turns. A crossing
    // writes the slots up to its own MaxStatistic, which never shrinks from a column to the
    // next, nor do the rows written (all, or those on or below the diagonal), so whatever
    // lies beyond them holds 0 from the start.
    std::vector<std::int64_t> left(static_cast<std::size_t>(sy + 1) * cell);
    std::vector<std::int64_t> column(left.size());
    // Where a step is not open, its paths come from nowhere.
    const std::vector<std::int64_t> none(cell);
    for (int x = 0; x <= sx; ++x) {
        std::swap(left, column);
        const int lastRow = lattice.Bounded() ? std::min(x, sy) : sy;
        for (int y = 0; y <= lastRow; ++y) {
            const auto at = [&](const std::vector<std::int64_t> &from, int row, int dx, Step step) {
                const bool open = x - dx >= 0 && row >= 0 && lattice.Admissible(x, y) &&
                                  lattice.StepOpen(x - dx, row, step);
                return (open ? &from[static_cast<std::size_t>(row) * cell] : none.data()) + 1;
            };
            const std::int64_t *w = at(left, y, 1, Step::East);
            const std::int64_t *s = at(column, y - 1, 0, Step::North);
            const std::int64_t *d =
                WithDiagonal ? at(left, y - 1, 1, Step::Diagonal) : none.data() + 1;
            std::int64_t *out = &column[static_cast<std::size_t>(y) * cell] + 1;
            const int slots = MaxStatistic(family, S, x, y) + 1;
            const auto row = [width](auto *block, int c) {
                return block + static_cast<std::size_t>(c) * width;
            };
            if constexpr (S == Statistic::Diagonals) {
                for (int k = 0; k < slots; ++k) {
                    out[k] = w[k] + s[k] + d[k - 1];
                }
            } else if constexpr (S == Statistic::Peaks) {
                // Class 0: after an east step; 1: after any other (or none).
                const std::int64_t *w0 = row(w, 0), *w1 = row(w, 1), *s0 = row(s, 0),
                                   *s1 = row(s, 1), *d0 = row(d, 0), *d1 = row(d, 1);
                std::int64_t *o0 = row(out, 0), *o1 = row(out, 1);
                for (int k = 0; k < slots; ++k) {
                    o0[k] = w0[k] + w1[k];
                }
                for (int k = 0; k < slots; ++k) {
                    o1[k] = s1[k] + s0[k - 1] + (WithDiagonal ? d0[k] + d1[k] : 0);
                }
            } else {
                // Class c: after a step c (east, north, diagonal).
                const std::int64_t *w0 = row(w, 0), *w1 = row(w, 1), *s0 = row(s, 0),
                                   *s1 = row(s, 1);
                std::int64_t *o0 = row(out, 0), *o1 = row(out, 1);
                if constexpr (WithDiagonal) {
                    const std::int64_t *w2 = row(w, 2), *s2 = row(s, 2), *d0 = row(d, 0),
                                       *d1 = row(d, 1), *d2 = row(d, 2);
                    std::int64_t *o2 = row(out, 2);
                    for (int k = 0; k < slots; ++k) {
                        o0[k] = w0[k] + w1[k - 1] + w2[k - 1];
                        o1[k] = s1[k] + s0[k - 1] + s2[k - 1];
                        o2[k] = d2[k] + d0[k - 1] + d1[k - 1];
                    }
                } else {
                    for (int k = 0; k < slots; ++k) {
                        o0[k] = w0[k] + w1[k - 1];
                    }
                    for (int k = 0; k < slots; ++k) {
                        o1[k] = s1[k] + s0[k - 1];
                    }
                }
            }
            // The first step: from the start, whose own rows hold nothing.
            if (x <= 1 && y <= 1 && lattice.Admissible(x, y) && (x != 0 || y != 0)) {
                const Step step = x == 0 ? Step::North : y == 0 ? Step::East : Step::Diagonal;
                if ((WithDiagonal || step != Step::Diagonal) && lattice.StepOpen(0, 0, step)) {
                    row(out, ClassOf(S, step))[Increment(S, None, step)] += 1;
                }
            }
        }
    }
    std::vector<std::int64_t> counts(static_cast<std::size_t>(bars));
    const std::int64_t *goal = &column[static_cast<std::size_t>(sy) * cell] + 1;
    for (int c = 0; c < ClassCount; ++c) {
        for (int k = 0; k < bars; ++k) {
            counts[static_cast<std::size_t>(k)] +=
                goal[static_cast<std::size_t>(c) * width + static_cast<std::size_t>(k)];
        }
    }
    return counts;
}

template <Statistic S> std::vector<std::int64_t> SplitCount(const Lattice &lattice) {
    return lattice.Diagonals() ? SplitCount<S, true>(lattice) : SplitCount<S, false>(lattice);
}

} // namespace

Distribution DistributionOf(const Lattice &lattice, Statistic statistic) {
    std::vector<std::int64_t> counts;
    switch (statistic) {
    case Statistic::Diagonals:
        counts = SplitCount<Statistic::Diagonals>(lattice);
        break;
    case Statistic::Turns:
        counts = SplitCount<Statistic::Turns>(lattice);
        break;
    case Statistic::Peaks:
        counts = SplitCount<Statistic::Peaks>(lattice);
        break;
    }
    // The split runs from 0 to MaxStatistic; below the range every count is 0.
    const StatisticRange range =
        RangeOf(lattice.family, statistic, lattice.SizeX(), lattice.SizeY());
    if (range.Empty()) {
        return {statistic, 0, {}};
    }
    counts.erase(counts.begin(), counts.begin() + range.least);
    return {statistic, range.least, std::move(counts)};
}

std::optional<std::vector<Step>> FirstPathWith(const Lattice &lattice, Statistic statistic, int k) {
    const int sx = lattice.SizeX();
    const int sy = lattice.SizeY();
    const int bars = MaxStatistic(lattice.family, statistic, sx, sy) + 1;
    if (k < 0 || k >= bars) {
        return std::nullopt;
    }
    const int classes = Classes(statistic, lattice.Diagonals());
    // onward[(crossing, class of the step that reached it), j]: the ways on to the goal
    // that add j to the statistic.
    std::vector<std::int64_t> onward(
        static_cast<std::size_t>((sx + 1) * (sy + 1) * classes * bars));
    const auto at = [&](CrossingIndex c, int cls, int j) -> std::int64_t & {
        return onward[static_cast<std::size_t>(((c.x * (sy + 1) + c.y) * classes + cls) * bars +
                                               j)];
    };
    // The ways on from `from`, reached by a step of class `last`, by `step`, adding j.
    const auto by = [&](CrossingIndex from, int last, Step step, int j) -> std::int64_t {
        const int rest = j - Increment(statistic, last, step);
        return rest >= 0 && MayStep(lattice, from, step)
                   ? at(After(from, step), ClassOf(statistic, step), rest)
                   : 0;
    };
    const CrossingIndex goal{sx, sy};
    for (int x = sx; x >= 0; --x) {
        for (int y = sy; y >= 0; --y) {
            const CrossingIndex here{x, y};
            if (!lattice.Admissible(x, y)) {
                continue;
            }
            for (int cls = 0; cls < classes; ++cls) {
                for (int j = 0; j < bars; ++j) {
                    std::int64_t ways = here == goal && j == 0 ? 1 : 0;
                    for (const Step step : Order) {
                        ways += by(here, cls, step, j);
                    }
                    at(here, cls, j) = ways;
                }
            }
        }
    }
    std::vector<Step> steps;
    CrossingIndex here{0, 0};
    int last = None;
    int rest = k;
    while (here != goal) {
        const auto next = std::find_if(Order.begin(), Order.end(),
                                       [&](Step step) { return by(here, last, step, rest) > 0; });
        if (next == Order.end()) {
            return std::nullopt;
        }
        rest -= Increment(statistic, last, *next);
        last = ClassOf(statistic, *next);
        here = After(here, *next);
        steps.push_back(*next);
    }
    return steps;
}

} // namespace trassola
