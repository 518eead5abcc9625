// SPDX-License-Identifier: GPL-3.0-or-later
#include "bottleneck.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace trassola {

namespace {

// The flow network of the lattice, never built as arcs: a crossing's steps are found from
// its place in a flat table, and the residual arcs from two small records per crossing.
class VertexFlow {
public:
    explicit VertexFlow(const Lattice &lattice)
        : sizeX_(lattice.SizeX())
        , sizeY_(lattice.SizeY())
        , goal_(Cell(sizeX_, sizeY_))
        , stepCount_(lattice.Diagonals() ? 3 : 2) {
        // Admissible crossings, copied without a branch on the flags: the start always,
        // and for bounded families nothing above the diagonal.
        for (int x = 0; x <= sizeX_; ++x) {
            const auto &column = lattice.Crossings()[At(x)];
            const int lastRow = lattice.Bounded() ? std::min(x, sizeY_) : sizeY_;
            for (int y = 0; y <= lastRow; ++y) {
                open_[At(Cell(x, y))] = column[At(y)].Open;
            }
        }
        open_[0] = true;
        // Where streets are closed or waypoints count, a step the gates forbid is no arc.
        if (lattice.Gated()) {
            std::copy(lattice.StepGates().begin(), lattice.StepGates().end(), gates_.begin());
        } else {
            gates_.fill(AllSteps);
        }
        // The one street that joins the start to the goal, taken out of the network: it
        // is cut by closing it.
        if (sizeX_ == 1 && sizeY_ == 1) {
            gates_[0] = static_cast<std::uint8_t>(gates_[0] & ~(1U << DiagonalBit));
        }
        feeder_.fill(None);
    }

    // Pushes one more unit from the start to the goal along a path of the residual
    // network, found depth first; false when there is none, and then Reached() holds the
    // start's side of a minimum cut.
    bool Augment() {
        if (!Search()) {
            return false;
        }
        // Back from the goal, so that a cancelled step into a crossing is undone before
        // the step that now feeds it is recorded.
        for (int node = Entry(goal_); node != Exit(0);) {
            const int from = parent_[At(node)];
            const int crossing = node >> 1;
            const int previous = from >> 1;
            if (crossing == previous) {
                carries_[At(crossing)] = IsExit(node); // entry to exit: the unit passes
            } else if (IsExit(from)) {
                feeder_[At(crossing)] = static_cast<std::int16_t>(previous);
            } else {
                feeder_[At(previous)] = None; // the step previous <- crossing cancelled
            }
            node = from;
        }
        return true;
    }

    // The crossings whose entry the last search reached and whose exit it did not, column
    // by column: a smallest cut once Augment has returned false.
    std::vector<CrossingIndex> Cut() const {
        std::vector<CrossingIndex> cut;
        for (int x = 0; x <= sizeX_; ++x) {
            for (int y = 0; y <= sizeY_; ++y) {
                const int c = Cell(x, y);
                if (seen_[At(Entry(c))] && !seen_[At(Exit(c))] && c != goal_) {
                    cut.push_back({x, y});
                }
            }
        }
        return cut;
    }

private:
    // Crossing (x, y) at x * Stride + y: a row and a column more than the table, blocked,
    // so that every step from the grid lands on a crossing of the table.
    static constexpr int Stride = TableSize + 1;
    static constexpr int Cells = Stride * Stride;
    static constexpr std::int16_t None = -1;
    // North, east, diagonal: pushed in this order, so the diagonal is tried first; with
    // their bits in the lattice's gates (Step's order).
    static constexpr std::array<int, 3> Steps{1, Stride, Stride + 1};
    static constexpr std::array<unsigned, 3> StepBits{1, 0, 2};
    static constexpr unsigned DiagonalBit = 2;
    static constexpr std::uint8_t AllSteps = 7;

    static int Cell(int x, int y) { return x * Stride + y; }
    static std::size_t At(int index) { return static_cast<std::size_t>(index); }
    // Every crossing is split in two: its entry (2c) and its exit (2c + 1), joined by
    // capacity 1, or unbounded at the start and the goal; a step joins an exit to an entry
    // with unbounded capacity.
    static int Entry(int c) { return 2 * c; }
    static int Exit(int c) { return 2 * c + 1; }
    static bool IsExit(int node) { return (node & 1) != 0; }

    void Reach(int node, int from) {
        if (!seen_[At(node)]) {
            seen_[At(node)] = 1;
            parent_[At(node)] = static_cast<std::int16_t>(from);
            stack_[At(top_++)] = static_cast<std::int16_t>(node);
        }
    }

    bool Search() {
        seen_.fill(0);
        top_ = 0;
        Reach(Exit(0), None);
        const int sink = Entry(goal_);
        while (top_ > 0 && !seen_[At(sink)]) {
            const int node = stack_[At(--top_)];
            const int c = node >> 1;
            if (IsExit(node)) {
                // A unit passing c may be sent back; every step leads on.
                if (carries_[At(c)]) {
                    Reach(Entry(c), node);
                }
                for (int s = 0; s < stepCount_; ++s) {
                    const int next = c + Steps[At(s)];
                    if (open_[At(next)] &&
                        (static_cast<unsigned>(gates_[At(c)]) >> StepBits[At(s)] & 1U) != 0) {
                        Reach(Entry(next), node);
                    }
                }
            } else {
                // The step that feeds c may be cancelled; c passes a unit if it has none.
                if (feeder_[At(c)] != None) {
                    Reach(Exit(feeder_[At(c)]), node);
                }
                if (!carries_[At(c)]) {
                    Reach(Exit(c), node);
                }
            }
        }
        return seen_[At(sink)] != 0;
    }

    int sizeX_;
    int sizeY_;
    int goal_;
    int stepCount_;
    int top_ = 0;
    std::array<bool, Cells> open_{};
    std::array<std::uint8_t, Cells> gates_{};
    // Whether a unit passes the crossing (from its entry to its exit). At most one does,
    // so at most one step feeds the crossing's entry: feeder_ names where it comes from.
    std::array<bool, Cells> carries_{};
    std::array<std::int16_t, Cells> feeder_;
    std::array<char, 2 * Cells> seen_;
    std::array<std::int16_t, 2 * Cells> parent_;
    std::array<std::int16_t, 2 * Cells> stack_;
};

} // namespace

Bottleneck FindBottleneck(const Lattice &lattice) {
    Bottleneck result;
    if (lattice.GoalPaths() == 0) {
        return result; // NoPaths
    }
    // A single step from the start to the goal is cut by closing its street (no crossing
    // cuts it, and it would let the flow grow without bound). Sizes start at 1, so only the
    // diagonal of a 1 × 1 grid does this; the flow then runs without it.
    if (lattice.SizeX() == 1 && lattice.SizeY() == 1 && lattice.Diagonals() &&
        lattice.StepOpen(0, 0, Step::Diagonal)) {
        result.streets.push_back({{0, 0}, Step::Diagonal});
    }
    VertexFlow flow(lattice);
    while (flow.Augment()) {
    }
    result.kind = Bottleneck::Cut;
    result.crossings = flow.Cut();
    return result;
}

} // namespace trassola
