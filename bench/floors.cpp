// SPDX-License-Identifier: GPL-3.0-or-later
#include "floors.h"

#include <cstdio>
#include <cstdlib>

namespace floors {

namespace {

// Recomputes the path counts, the numbered path and the smallest cut from a flat mask and holds
// them against the core's answers. MaskOf turns a lattice into a MaskedGrid, and the counting,
// walking and cutting functions read that grid instead of the lattice. UnrankWalk also needs the
// table CountBackward filled from the same grid. The Check functions run both sides, and a
// difference is printed to stderr and aborts the program.
constexpr int Cells = Stride * Stride;

// Going column by column, each cell's west, south and south-west neighbours are final when read.
// The mask replaces a branch: & -1 keeps a sum, & 0 clears it. On an open 2 × 2 grid without
// diagonals the columns become 1 1 1, 1 2 3 and 1 3 6; with diagonals 1 1 1, 1 3 5 and 1 5 13.
template <bool Diagonal> void Forward(const MaskedGrid &grid, std::int64_t *p) {
    const std::int64_t *m = grid.mask.data();
    p[0] = 1;
    for (int y = 1; y <= grid.sizeY; ++y) {
        p[y] = p[y - 1] & m[y];
    }
    for (int x = 1; x <= grid.sizeX; ++x) {
        const int column = x * Stride;
        // Row 0 can only be entered from the west. Counting it apart keeps i - 1 from reaching
        // into the previous column's border.
        p[column] = p[column - Stride] & m[column];
        for (int i = column + 1; i <= column + grid.sizeY; ++i) {
            std::int64_t sum = p[i - Stride] + p[i - 1];
            if constexpr (Diagonal) {
                sum += p[i - Stride - 1];
            }
            p[i] = sum & m[i];
        }
    }
}

// Forward mirrored, from the goal down to the start. Cells beyond the grid are neither read nor
// written, so they keep what the caller put there.
template <bool Diagonal> void Backward(const MaskedGrid &grid, std::int64_t *p) {
    const std::int64_t *m = grid.mask.data();
    const int last = grid.sizeX * Stride;
    // The goal counts one way on, the empty path; if it is blocked, this 0 spreads to the whole
    // grid.
    p[last + grid.sizeY] = 1 & m[last + grid.sizeY];
    for (int i = last + grid.sizeY - 1; i >= last; --i) {
        p[i] = p[i + 1] & m[i];
    }
    for (int column = last - Stride; column >= 0; column -= Stride) {
        p[column + grid.sizeY] = p[column + Stride + grid.sizeY] & m[column + grid.sizeY];
        for (int i = column + grid.sizeY - 1; i >= column; --i) {
            std::int64_t sum = p[i + Stride] + p[i + 1];
            if constexpr (Diagonal) {
                sum += p[i + Stride + 1];
            }
            p[i] = sum & m[i];
        }
    }
}

[[noreturn]] void Mismatch(const char *what, int x, int y, long long floor, long long core) {
    std::fprintf(stderr, "floor and core differ: %s at (%d, %d): floor %lld, core %lld\n", what, x,
                 y, floor, core);
    std::abort();
}

// Every crossing of the grid in `floor` against the core's value there.
template <class Core>
void CompareGrid(const trassola::Lattice &lattice, const Flat &floor, const char *what, Core core) {
    // Blocked crossings are compared too, so the core must report 0 there.
    for (int x = 0; x <= lattice.SizeX(); ++x) {
        for (int y = 0; y <= lattice.SizeY(); ++y) {
            const std::int64_t expected = floor[static_cast<std::size_t>(x * Stride + y)];
            if (expected != core(x, y)) {
                Mismatch(what, x, y, expected, core(x, y));
            }
        }
    }
}

} // namespace

// Only crossings are copied, not the gates of single steps, so the floors count as if every street
// were open. Cells outside the grid keep the 0 of the initialiser.
MaskedGrid MaskOf(const trassola::Lattice &lattice) {
    MaskedGrid grid;
    grid.sizeX = lattice.SizeX();
    grid.sizeY = lattice.SizeY();
    grid.diagonal = lattice.Diagonals();
    for (int x = 0; x <= grid.sizeX; ++x) {
        for (int y = 0; y <= grid.sizeY; ++y) {
            // A bounded family keeps (3, 2) but not (2, 3).
            const bool region = !lattice.Bounded() || x >= y;
            const bool open = (x == 0 && y == 0) || lattice.At(x, y).Open;
            grid.mask[static_cast<std::size_t>(x * Stride + y)] = region && open ? -1 : 0;
        }
    }
    return grid;
}

void CountForward(const MaskedGrid &grid, Flat &paths) {
    // The family is tested once here, so the inner loops carry no test for diagonals.
    grid.diagonal ? Forward<true>(grid, paths.data()) : Forward<false>(grid, paths.data());
}

void CountBackward(const MaskedGrid &grid, Flat &onward) {
    grid.diagonal ? Backward<true>(grid, onward.data()) : Backward<false>(grid, onward.data());
}

// At each crossing the numbers fall into blocks: first the paths going on east, then north, then
// diagonally. On an open 2 × 2 grid without diagonals, number 4 of 0 to 5 skips the 3 paths
// starting east and goes north with 1 left, then east (1 < 2), north (after skipping 1) and east.
std::vector<trassola::Step> UnrankWalk(const MaskedGrid &grid, const Flat &onward,
                                       std::int64_t index) {
    using trassola::Step;
    const std::int64_t *t = onward.data();
    std::vector<Step> steps;
    steps.reserve(static_cast<std::size_t>(grid.sizeX + grid.sizeY));
    const int goal = grid.sizeX * Stride + grid.sizeY;
    // index stays below t[i], so the walk cannot enter a blocked crossing. At the grid's edge the
    // zero beyond it is never chosen, which is why onward must be zero there.
    for (int i = 0; i != goal;) {
        if (index < t[i + Stride]) {
            steps.push_back(Step::East);
            i += Stride;
            continue;
        }
        index -= t[i + Stride];
        if (index < t[i + 1]) {
            steps.push_back(Step::North);
            i += 1;
            continue;
        }
        index -= t[i + 1];
        steps.push_back(Step::Diagonal);
        i += Stride + 1;
    }
    return steps;
}

std::vector<trassola::CrossingIndex> SmallestCut(const MaskedGrid &grid) {
    // Node 2c is the entry of crossing c, 2c + 1 its exit. A crossing carries at most one
    // unit of flow, so a crossing's entry is fed by at most one step (the goal's entry is
    // the sink and is never left).
    std::array<char, Cells> carries{};
    std::array<int, Cells> feeder;
    feeder.fill(-1);
    std::array<char, 2 * Cells> seen;
    std::array<int, 2 * Cells> parent;
    std::array<int, 2 * Cells> stack;
    const int goal = grid.sizeX * Stride + grid.sizeY;
    // Starting at the start's exit and ending at the goal's entry leaves both without a capacity
    // limit.
    const int source = 1;
    const int sink = 2 * goal;
    // Tried in reverse: the diagonal first, then east, then north.
    const int steps[] = {1, Stride, Stride + 1};
    const int stepCount = grid.diagonal ? 3 : 2;
    const auto open = [&grid](int c) { return grid.mask[static_cast<std::size_t>(c)] != 0; };
    const auto search = [&]() {
        seen.fill(0);
        int top = 0;
        // Marking a node when it is pushed puts it on the stack at most once, so 2 * Cells slots
        // suffice, and parent is set before it is read.
        const auto reach = [&](int node, int from) {
            if (!seen[static_cast<std::size_t>(node)]) {
                seen[static_cast<std::size_t>(node)] = 1;
                parent[static_cast<std::size_t>(node)] = from;
                stack[static_cast<std::size_t>(top++)] = node;
            }
        };
        reach(source, -1);
        while (top > 0) {
            const int node = stack[static_cast<std::size_t>(--top)];
            const int c = node / 2;
            const auto uc = static_cast<std::size_t>(c);
            if (node % 2 == 1) {
                if (carries[uc]) {
                    reach(node - 1, node);
                }
                for (int s = 0; s < stepCount; ++s) {
                    if (open(c + steps[s])) {
                        reach(2 * (c + steps[s]), node);
                    }
                }
            } else {
                // A unit already enters here, so the search may go back to the exit it came from
                // and send that unit another way.
                if (feeder[uc] >= 0) {
                    reach(2 * feeder[uc] + 1, node);
                }
                if (!carries[uc]) {
                    reach(node + 1, node);
                }
            }
            if (seen[static_cast<std::size_t>(sink)]) {
                return true;
            }
        }
        return false;
    };
    // Each success adds one unit. A step straight from start to goal would pass no crossing of
    // capacity 1 and be found again forever, hence the precondition.
    while (search()) {
        // Back from the sink, so a cancelled step into a crossing is undone before the
        // new step into it is recorded.
        for (int v = sink; v != source;) {
            const int u = parent[static_cast<std::size_t>(v)];
            const auto cu = static_cast<std::size_t>(u / 2);
            const auto cv = static_cast<std::size_t>(v / 2);
            if (cu == cv) {
                carries[cu] = u % 2 == 0 ? 1 : 0;
            } else if (u % 2 == 1) {
                feeder[cv] = u / 2;
            } else {
                // The search went backwards over the step cv to cu. If a fed cu and the new path
                // enters from b, this clears a first and the next turn records b.
                feeder[cu] = -1;
            }
            v = u;
        }
    }
    std::vector<trassola::CrossingIndex> cut;
    for (int x = 0; x <= grid.sizeX; ++x) {
        for (int y = 0; y <= grid.sizeY; ++y) {
            const int c = x * Stride + y;
            // seen is left from the search that failed: an entry reached without its exit is a
            // crossing already full.
            if (c != 0 && c != goal && open(c) && seen[static_cast<std::size_t>(2 * c)] &&
                !seen[static_cast<std::size_t>(2 * c + 1)]) {
                cut.push_back({x, y});
            }
        }
    }
    return cut;
}

void CheckCount(const trassola::Lattice &lattice) {
    Flat paths{};
    CountForward(MaskOf(lattice), paths);
    CompareGrid(lattice, paths, "paths from the start",
                [&lattice](int x, int y) { return lattice.At(x, y).Paths; });
}

void CheckCountToGoal(const trassola::Lattice &lattice) {
    Flat onward{};
    CountBackward(MaskOf(lattice), onward);
    CompareGrid(lattice, onward, "paths to the goal",
                [&lattice](int x, int y) { return lattice.PathsToGoal(x, y); });
}

void CheckBottleneck(const trassola::Lattice &lattice) {
    const auto floor = SmallestCut(MaskOf(lattice));
    const trassola::Bottleneck core = trassola::FindBottleneck(lattice);
    const bool cut = core.kind == trassola::Bottleneck::Cut;
    // An empty floor cut means no path, so exactly one of cut and floor.empty() may hold; equal
    // values are a mismatch.
    if (floor.size() != core.crossings.size() || cut == floor.empty()) {
        Mismatch("size of the smallest cut", 0, 0, static_cast<long long>(floor.size()),
                 cut ? static_cast<long long>(core.crossings.size()) : -1);
    }
    // Comparing in order works because both sides list the cut nearest the start, column by
    // column.
    for (std::size_t i = 0; i < floor.size(); ++i) {
        if (!(floor[i] == core.crossings[i])) {
            Mismatch("crossing of the smallest cut", floor[i].x, floor[i].y, core.crossings[i].x,
                     core.crossings[i].y);
        }
    }
}

void CheckUnrank(const trassola::Lattice &lattice, const std::vector<std::int64_t> &indices) {
    const MaskedGrid grid = MaskOf(lattice);
    // Zeroed because UnrankWalk reads one step beyond the grid; one table serves all the indices.
    Flat onward{};
    CountBackward(grid, onward);
    for (const std::int64_t index : indices) {
        const auto core = trassola::Unrank(lattice, index);
        const auto floor = UnrankWalk(grid, onward, index);
        // A core that returns no path counts as a difference, and is tested before it is
        // dereferenced.
        if (!core || *core != floor) {
            std::fprintf(stderr, "floor and core differ: the path numbered %lld\n",
                         static_cast<long long>(index));
            std::abort();
        }
    }
}

} // namespace floors
