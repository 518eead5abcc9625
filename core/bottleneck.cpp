// SPDX-License-Identifier: GPL-3.0-or-later
#include "bottleneck.h"

#include <array>
#include <limits>
#include <queue>
#include <utility>

namespace trassola {

namespace {

constexpr int Unbounded = std::numeric_limits<int>::max() / 4;
// East, north, diagonal.
constexpr std::array<std::pair<int, int>, 3> Steps{{{1, 0}, {0, 1}, {1, 1}}};

struct Network {
    struct Arc {
        int to;
        int capacity;
        int reverse; // index of the opposite arc in adjacency[to]
    };
    std::vector<std::vector<Arc>> adjacency;

    explicit Network(int nodes)
        : adjacency(static_cast<std::size_t>(nodes)) {}

    void Add(int from, int to, int capacity) {
        auto &out = adjacency[static_cast<std::size_t>(from)];
        auto &in = adjacency[static_cast<std::size_t>(to)];
        out.push_back({to, capacity, static_cast<int>(in.size())});
        in.push_back({from, 0, static_cast<int>(out.size()) - 1});
    }

    // One augmenting path by breadth-first search; marks what it reached in `reached`.
    // Returns whether it found one (and pushed one unit along it).
    bool Augment(int source, int sink, std::vector<char> &reached) {
        const std::size_t n = adjacency.size();
        reached.assign(n, 0);
        std::vector<std::pair<int, int>> via(n, {-1, -1}); // node and arc it came by
        std::queue<int> queue;
        queue.push(source);
        reached[static_cast<std::size_t>(source)] = 1;
        while (!queue.empty()) {
            const int node = queue.front();
            queue.pop();
            const auto &arcs = adjacency[static_cast<std::size_t>(node)];
            for (std::size_t i = 0; i < arcs.size(); ++i) {
                const Arc &arc = arcs[i];
                const auto to = static_cast<std::size_t>(arc.to);
                if (arc.capacity > 0 && !reached[to]) {
                    reached[to] = 1;
                    via[to] = {node, static_cast<int>(i)};
                    queue.push(arc.to);
                }
            }
        }
        if (!reached[static_cast<std::size_t>(sink)]) {
            return false;
        }
        for (int node = sink; node != source;) {
            const auto [from, index] = via[static_cast<std::size_t>(node)];
            Arc &arc = adjacency[static_cast<std::size_t>(from)][static_cast<std::size_t>(index)];
            arc.capacity -= 1;
            adjacency[static_cast<std::size_t>(node)][static_cast<std::size_t>(arc.reverse)]
                .capacity += 1;
            node = from;
        }
        return true;
    }
};

} // namespace

Bottleneck FindBottleneck(const Lattice &lattice) {
    Bottleneck result;
    if (lattice.GoalPaths() == 0) {
        return result; // NoPaths
    }
    const int sx = lattice.SizeX();
    const int sy = lattice.SizeY();
    const CrossingIndex goal{sx, sy};
    const auto admissible = [&lattice](int x, int y) { return lattice.Admissible(x, y); };
    // A single step from the start to the goal cannot be cut (and would let the flow grow
    // without bound). Sizes start at 1, so only the diagonal of a 1 × 1 grid does this.
    if (sx == 1 && sy == 1 && lattice.Diagonals()) {
        result.kind = Bottleneck::Adjacent;
        return result;
    }
    const auto entry = [sy](int x, int y) { return 2 * (x * (sy + 1) + y); };
    const auto exit = [&entry](int x, int y) { return entry(x, y) + 1; };
    Network network(2 * (sx + 1) * (sy + 1));
    for (int x = 0; x <= sx; ++x) {
        for (int y = 0; y <= sy; ++y) {
            if (!admissible(x, y)) {
                continue;
            }
            const bool end = (x == 0 && y == 0) || CrossingIndex{x, y} == goal;
            network.Add(entry(x, y), exit(x, y), end ? Unbounded : 1);
            for (const auto &[dx, dy] : Steps) {
                if (dx == 1 && dy == 1 && !lattice.Diagonals()) {
                    continue;
                }
                if (admissible(x + dx, y + dy)) {
                    network.Add(exit(x, y), entry(x + dx, y + dy), Unbounded);
                }
            }
        }
    }
    const int source = exit(0, 0);
    const int sink = entry(sx, sy);
    std::vector<char> reached;
    while (network.Augment(source, sink, reached)) {
    }
    // The last search reached the source's side of a minimum cut.
    result.kind = Bottleneck::Cut;
    for (int x = 0; x <= sx; ++x) {
        for (int y = 0; y <= sy; ++y) {
            if (admissible(x, y) && reached[static_cast<std::size_t>(entry(x, y))] &&
                !reached[static_cast<std::size_t>(exit(x, y))]) {
                result.crossings.push_back({x, y});
            }
        }
    }
    return result;
}

} // namespace trassola
