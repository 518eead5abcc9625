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
            for (const Step taken : {Step::East, Step::North, Step::Diagonal}) {
                const CrossingIndex from{x - (taken == Step::North ? 0 : 1),
                                         y - (taken == Step::East ? 0 : 1)};
                const bool diagonal = taken == Step::Diagonal;
                if (lattice.InFamily(from.x, from.y) && (!diagonal || lattice.Diagonals()) &&
                    lattice.StepOpen(from.x, from.y, taken)) {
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
    const Step step = b.x == a.x ? Step::North : b.y == a.y ? Step::East : Step::Diagonal;
    if (!lattice.StepOpen(a.x, a.y, step)) {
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

namespace {

// Paths of the open grid (the family's bounds, no block, no closed street, no waypoint)
// from p to every crossing: from[x][y], 0 where (x, y) does not lie up and right of p.
using CountTable = std::array<std::array<std::int64_t, TableSize>, TableSize>;
CountTable OpenPathsFrom(const Lattice &lattice, CrossingIndex p) {
    CountTable from{};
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
                          (lattice.Diagonals() && x > p.x && y > p.y ? from[ux - 1][uy - 1] : 0);
        }
    }
    return from;
}

} // namespace

InclusionExclusion ExpandBlocks(const Lattice &lattice, int maxBlocks) {
    InclusionExclusion result;
    for (int x = 0; x <= lattice.SizeX(); ++x) {
        for (int y = 0; y <= lattice.SizeY(); ++y) {
            if (!(x == 0 && y == 0) && !lattice.At(x, y).Open && lattice.InFamily(x, y)) {
                result.blocks.push_back({x, y});
            }
        }
    }
    for (const Street street : lattice.ClosedStreets()) {
        const CrossingIndex to = street.To();
        if (lattice.InFamily(street.from.x, street.from.y) && lattice.InFamily(to.x, to.y) &&
            (street.step != Step::Diagonal || lattice.Diagonals())) {
            result.streets.push_back(street);
        }
    }
    const int n = static_cast<int>(result.blocks.size() + result.streets.size());
    if (n > maxBlocks) {
        result.tooMany = true;
        return result;
    }
    // Each element of a term is passed from its entry to its exit: a block at one crossing,
    // a street from its first crossing to its last. The waypoints are in every term.
    struct Element {
        CrossingIndex entry;
        CrossingIndex exit;
    };
    std::vector<Element> elements;
    for (const CrossingIndex b : result.blocks) {
        elements.push_back({b, b});
    }
    for (const Street street : result.streets) {
        elements.push_back({street.from, street.To()});
    }
    std::vector<Element> always;
    for (const CrossingIndex w : lattice.Waypoints()) {
        always.push_back({w, w});
    }
    // Paths in the open grid between the points that matter, each counted once from the
    // earlier point onward.
    std::vector<CrossingIndex> points{{0, 0}, {lattice.SizeX(), lattice.SizeY()}};
    for (const Element &e : elements) {
        points.push_back(e.entry);
        points.push_back(e.exit);
    }
    for (const Element &e : always) {
        points.push_back(e.entry);
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const auto indexOf = [&](CrossingIndex c) {
        return static_cast<std::size_t>(std::lower_bound(points.begin(), points.end(), c) -
                                        points.begin());
    };
    const std::size_t count = points.size();
    std::vector<std::vector<std::int64_t>> between(count, std::vector<std::int64_t>(count, 0));
    for (std::size_t i = 0; i < count; ++i) {
        const CountTable from = OpenPathsFrom(lattice, points[i]);
        for (std::size_t j = 0; j < count; ++j) {
            between[i][j] =
                from[static_cast<std::size_t>(points[j].x)][static_cast<std::size_t>(points[j].y)];
        }
    }
    // Subsets by size, each size in the order of the elements (binary counting within it).
    std::vector<unsigned> subsets;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        subsets.push_back(mask);
    }
    std::stable_sort(subsets.begin(), subsets.end(),
                     [](unsigned a, unsigned b) { return std::popcount(a) < std::popcount(b); });
    const auto blocks = static_cast<int>(result.blocks.size());
    for (const unsigned mask : subsets) {
        InclusionExclusion::Term term;
        std::vector<Element> chain = always;
        for (int b = 0; b < n; ++b) {
            if ((mask >> b) & 1u) {
                if (b < blocks) {
                    term.through.push_back(result.blocks[static_cast<std::size_t>(b)]);
                } else {
                    term.along.push_back(result.streets[static_cast<std::size_t>(b - blocks)]);
                }
                chain.push_back(elements[static_cast<std::size_t>(b)]);
            }
        }
        // Elements in path order: a path passes them by growing x and y, so sorting by x
        // then y (entry first, then exit) gives the only order it could take them in; two
        // that no path links give 0.
        std::sort(chain.begin(), chain.end(), [](const Element &a, const Element &b) {
            return a.entry != b.entry ? a.entry < b.entry : a.exit < b.exit;
        });
        std::int64_t paths = 1;
        CrossingIndex at{0, 0};
        for (const Element &e : chain) {
            // A product of counts of consecutive stretches is the count of whole paths
            // through them, so it never exceeds the open grid's count.
            paths *= between[indexOf(at)][indexOf(e.entry)];
            at = e.exit;
            if (paths == 0) {
                break;
            }
        }
        paths *= between[indexOf(at)][indexOf({lattice.SizeX(), lattice.SizeY()})];
        term.paths = paths;
        term.sign = (term.through.size() + term.along.size()) % 2 == 0 ? 1 : -1;
        result.terms.push_back(std::move(term));
    }
    return result;
}

WaypointProduct ProductOverWaypoints(const Lattice &lattice) {
    WaypointProduct product;
    const std::vector<CrossingIndex> waypoints = lattice.Waypoints();
    if (waypoints.empty()) {
        return product;
    }
    product.points.push_back({0, 0});
    product.points.insert(product.points.end(), waypoints.begin(), waypoints.end());
    product.points.push_back({lattice.SizeX(), lattice.SizeY()});
    for (std::size_t k = 0; k + 1 < product.points.size(); ++k) {
        const CrossingIndex p = product.points[k];
        const CrossingIndex q = product.points[k + 1];
        // The leg's paths: from p within the box up to q, by the steps paths may take.
        CountTable from{};
        for (int x = p.x; x <= q.x; ++x) {
            for (int y = p.y; y <= q.y; ++y) {
                const auto ux = static_cast<std::size_t>(x);
                const auto uy = static_cast<std::size_t>(y);
                if (x == p.x && y == p.y) {
                    from[ux][uy] = lattice.Admissible(x, y) ? 1 : 0;
                    continue;
                }
                if (!lattice.Admissible(x, y)) {
                    continue;
                }
                std::int64_t sum = 0;
                for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
                    const int fx = x - (step == Step::North ? 0 : 1);
                    const int fy = y - (step == Step::East ? 0 : 1);
                    if (fx >= p.x && fy >= p.y && (step != Step::Diagonal || lattice.Diagonals()) &&
                        lattice.StepOpen(fx, fy, step)) {
                        sum += from[static_cast<std::size_t>(fx)][static_cast<std::size_t>(fy)];
                    }
                }
                from[ux][uy] = sum;
            }
        }
        product.legs.push_back(
            q.x >= p.x && q.y >= p.y
                ? from[static_cast<std::size_t>(q.x)][static_cast<std::size_t>(q.y)]
                : 0);
    }
    return product;
}

} // namespace trassola
