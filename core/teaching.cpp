// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching.h"

#include <algorithm>
#include <bit>

namespace trassola {

std::vector<CountStep> CountingSteps(const Lattice &lattice) {
    std::vector<CountStep> steps;
    const auto add = [&](int x, int y) {
        if (!lattice.InFamily(x, y)) {
            return;
        }
        CountStep step;
        step.at = {x, y};
        step.start = x == 0 && y == 0;
        step.blocked = !step.start && !lattice.At(x, y).Open;
        if (!step.start) {
            for (const CrossingIndex from :
                 {CrossingIndex{x - 1, y}, CrossingIndex{x, y - 1}, CrossingIndex{x - 1, y - 1}}) {
                const bool diagonal = from.x != x && from.y != y;
                if (lattice.InFamily(from.x, from.y) && (!diagonal || lattice.Diagonals())) {
                    const auto i = static_cast<std::size_t>(step.summands++);
                    step.from[i] = from;
                    step.values[i] = lattice.At(from.x, from.y).Paths;
                }
            }
        }
        step.value = lattice.At(x, y).Paths;
        steps.push_back(step);
    };
    add(0, 0);
    for (int x = 1; x <= lattice.SizeX(); ++x) {
        add(x, 0);
    }
    for (int y = 1; y <= lattice.SizeY(); ++y) {
        add(0, y);
    }
    for (int x = 1; x <= lattice.SizeX(); ++x) {
        for (int y = 1; y <= lattice.SizeY(); ++y) {
            add(x, y);
        }
    }
    return steps;
}

std::int64_t PathsAlong(const Lattice &lattice, CrossingIndex a, CrossingIndex b) {
    if (!lattice.InFamily(a.x, a.y) || !lattice.InFamily(b.x, b.y) ||
        (b.x != a.x && b.y != a.y && !lattice.Diagonals())) {
        return 0;
    }
    return lattice.At(a.x, a.y).Paths * lattice.PathsToGoal(b.x, b.y);
}

std::int64_t InclusionExclusion::Sum() const {
    // The partial sums may leave 64 bits on the way; the total does not. Unsigned sums
    // wrap modulo 2^64, so the total comes out exact.
    std::uint64_t sum = 0;
    for (const Term &term : terms) {
        const auto paths = static_cast<std::uint64_t>(term.paths);
        sum = term.sign > 0 ? sum + paths : sum - paths;
    }
    return static_cast<std::int64_t>(sum);
}

InclusionExclusion ExpandBlocks(const Lattice &lattice, int maxBlocks) {
    InclusionExclusion result;
    for (int x = 0; x <= lattice.SizeX(); ++x) {
        for (int y = 0; y <= lattice.SizeY(); ++y) {
            if (!(x == 0 && y == 0) && !lattice.At(x, y).Open && lattice.InFamily(x, y)) {
                result.blocks.push_back({x, y});
            }
        }
    }
    const int n = static_cast<int>(result.blocks.size());
    if (n > maxBlocks) {
        result.tooMany = true;
        return result;
    }
    // Paths in the open grid between the points that matter (start, blocks, goal), each
    // pair counted once from the earlier point onward.
    std::vector<CrossingIndex> points{{0, 0}};
    points.insert(points.end(), result.blocks.begin(), result.blocks.end());
    points.push_back({lattice.SizeX(), lattice.SizeY()});
    const std::size_t count = points.size();
    std::vector<std::vector<std::int64_t>> between(count, std::vector<std::int64_t>(count, 0));
    for (std::size_t i = 0; i < count; ++i) {
        std::array<std::array<std::int64_t, TableSize>, TableSize> from{};
        const CrossingIndex p = points[i];
        for (int x = p.x; x <= lattice.SizeX(); ++x) {
            for (int y = p.y; y <= lattice.SizeY(); ++y) {
                if (!lattice.InFamily(x, y)) {
                    continue;
                }
                const auto ux = static_cast<std::size_t>(x);
                const auto uy = static_cast<std::size_t>(y);
                from[ux][uy] =
                    (x == p.x && y == p.y)
                        ? 1
                        : (x > p.x ? from[ux - 1][uy] : 0) + (y > p.y ? from[ux][uy - 1] : 0) +
                              (lattice.Diagonals() && x > p.x && y > p.y ? from[ux - 1][uy - 1]
                                                                         : 0);
            }
        }
        for (std::size_t j = 0; j < count; ++j) {
            const CrossingIndex q = points[j];
            if (q.x >= p.x && q.y >= p.y) {
                between[i][j] = from[static_cast<std::size_t>(q.x)][static_cast<std::size_t>(q.y)];
            }
        }
    }
    // Subsets by size, each size in the order of the blocks (binary counting within it).
    std::vector<unsigned> subsets;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        subsets.push_back(mask);
    }
    std::stable_sort(subsets.begin(), subsets.end(),
                     [](unsigned a, unsigned b) { return std::popcount(a) < std::popcount(b); });
    for (const unsigned mask : subsets) {
        InclusionExclusion::Term term;
        // Points in path order: a path passes them by growing x and y, so sorting by x then
        // y gives the only order it could take them in; two that no path links give 0.
        std::vector<std::size_t> chain{0};
        for (int b = 0; b < n; ++b) {
            if ((mask >> b) & 1u) {
                term.through.push_back(result.blocks[static_cast<std::size_t>(b)]);
                chain.push_back(static_cast<std::size_t>(b) + 1);
            }
        }
        chain.push_back(count - 1);
        std::stable_sort(chain.begin() + 1, chain.end() - 1,
                         [&](std::size_t a, std::size_t b) { return points[a] < points[b]; });
        std::int64_t paths = 1;
        for (std::size_t k = 0; k + 1 < chain.size() && paths != 0; ++k) {
            // A product of counts of consecutive stretches is the count of whole paths
            // through them, so it never exceeds the open grid's count.
            paths *= between[chain[k]][chain[k + 1]];
        }
        term.paths = paths;
        term.sign = term.through.size() % 2 == 0 ? 1 : -1;
        result.terms.push_back(std::move(term));
    }
    return result;
}

} // namespace trassola
