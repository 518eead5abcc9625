// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercisevariant.h"

#include "seededrandom.h"

#include <algorithm>
#include <optional>

namespace trassola {

namespace {

constexpr std::size_t At(int v) {
    return static_cast<std::size_t>(v);
}

// The crossings of the family's part of the grid, column by column, without the start and
// the goal where `inner`.
std::vector<CrossingIndex> FamilyCrossings(const Lattice &lattice, bool inner) {
    std::vector<CrossingIndex> crossings;
    for (int x = 0; x <= lattice.SizeX(); ++x) {
        for (int y = 0; y <= lattice.SizeY(); ++y) {
            const bool end = (x == 0 && y == 0) || (x == lattice.SizeX() && y == lattice.SizeY());
            if (lattice.InFamily(x, y) && !(inner && end)) {
                crossings.push_back({x, y});
            }
        }
    }
    return crossings;
}

// The streets the grid draws, by their first crossing column by column, then by step.
std::vector<Street> DrawnStreets(const Lattice &lattice) {
    const DrawnGrid drawn{lattice.SizeX(), lattice.SizeY(), lattice.Bounded(), lattice.Diagonals()};
    std::vector<Street> streets;
    for (const CrossingIndex from : FamilyCrossings(lattice, false)) {
        for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
            if (drawn.Draws(Street{from, step})) {
                streets.push_back({from, step});
            }
        }
    }
    return streets;
}

// Takes `count` of the items at random, each once, in the order drawn; as many as there
// are where there are fewer.
template <class T>
std::vector<T> Draw(std::vector<T> &items, std::size_t count, SeededRandom &random) {
    std::vector<T> drawn;
    while (drawn.size() < count && !items.empty()) {
        const auto i = static_cast<std::ptrdiff_t>(random.Below(items.size()));
        drawn.push_back(items[static_cast<std::size_t>(i)]);
        items.erase(items.begin() + i);
    }
    return drawn;
}

// What the template's grid holds, to be matched.
struct Likeness {
    std::size_t blocks = 0;
    std::size_t streets = 0;
    std::size_t waypoints = 0;
};

Likeness LikenessOf(const GridState &grid) {
    const Lattice lattice = CountedLattice(grid);
    Likeness like;
    for (const CrossingIndex c : FamilyCrossings(lattice, true)) {
        like.blocks += lattice.At(c.x, c.y).Open ? 0U : 1U;
    }
    for (const Street street : DrawnStreets(lattice)) {
        like.streets += lattice.StreetClosed(street) ? 1U : 0U;
    }
    like.waypoints = lattice.Waypoints().size();
    return like;
}

// One crossing drawn among the inner ones paths pass (any inner one where a grid without
// paths is allowed); none where there is none.
std::optional<CrossingIndex> DrawPassed(const Lattice &lattice, bool allowNoPaths,
                                        SeededRandom &random) {
    std::vector<CrossingIndex> candidates;
    for (const CrossingIndex c : FamilyCrossings(lattice, true)) {
        if (allowNoPaths || lattice.PathsThrough(c.x, c.y) > 0) {
            candidates.push_back(c);
        }
    }
    const std::vector<CrossingIndex> drawn = Draw(candidates, 1, random);
    return drawn.empty() ? std::nullopt : std::optional(drawn.front());
}

// The parts on the new grid; none where a part cannot be asked on it.
std::optional<std::vector<ExercisePart>> DrawParts(const ExerciseTemplate &t, const GridState &grid,
                                                   SeededRandom &random) {
    const Lattice lattice = CountedLattice(grid);
    std::vector<ExercisePart> parts;
    for (ExercisePart part : t.exercise.parts) {
        if (part.kind == PartKind::Numbers && !part.crossings.empty()) {
            std::vector<CrossingIndex> all = FamilyCrossings(lattice, false);
            part.crossings = Draw(all, part.crossings.size(), random);
        } else if (part.kind == PartKind::Through) {
            const std::optional<CrossingIndex> at = DrawPassed(lattice, t.allowNoPaths, random);
            if (!at) {
                return std::nullopt;
            }
            part.at = *at;
        } else if (part.kind == PartKind::Path) {
            if (part.via) {
                part.via = DrawPassed(lattice, false, random);
                if (!part.via) {
                    return std::nullopt;
                }
            }
            const Lattice through = part.via ? CountedThrough(grid, *part.via) : lattice;
            if (through.GoalPaths() == 0) {
                return std::nullopt;
            }
            if (part.k != ExercisePart::AnyValue) {
                const Distribution split = DistributionOf(through, part.statistic);
                std::vector<int> values;
                for (std::size_t i = 0; i < split.counts.size(); ++i) {
                    if (split.counts[i] > 0) {
                        values.push_back(split.KOf(i));
                    }
                }
                part.k = Draw(values, 1, random).front();
            }
        }
        parts.push_back(part);
    }
    return parts;
}

// One draw of a grid and its parts; none where it fails.
std::optional<Exercise> DrawOnce(const ExerciseTemplate &t, const Likeness &like,
                                 SeededRandom &random) {
    GridState grid;
    grid.family = t.exercise.lesson.grid.family;
    grid.sizeX = random.Between(t.minSizeX, t.maxSizeX);
    const int mostY =
        StaysBelowDiagonal(grid.family) ? std::min(t.maxSizeY, grid.sizeX) : t.maxSizeY;
    if (mostY < t.minSizeY) {
        return std::nullopt;
    }
    grid.sizeY = random.Between(t.minSizeY, mostY);
    Lattice lattice = CountedLattice(grid);
    std::vector<CrossingIndex> inner = FamilyCrossings(lattice, true);
    for (const CrossingIndex c : Draw(inner, like.blocks, random)) {
        grid.blocked[At(c.x)][At(c.y)] = true;
    }
    for (const CrossingIndex c : Draw(inner, like.waypoints, random)) {
        grid.waypoints[At(c.x)][At(c.y)] = true;
    }
    std::vector<Street> streets = DrawnStreets(lattice);
    for (const Street street : Draw(streets, like.streets, random)) {
        grid.SetStreet(street, true);
    }
    if (!t.allowNoPaths && CountedLattice(grid).GoalPaths() == 0) {
        return std::nullopt;
    }
    std::optional<std::vector<ExercisePart>> parts = DrawParts(t, grid, random);
    if (!parts) {
        return std::nullopt;
    }
    Exercise variant = t.exercise;
    variant.lesson.grid = grid;
    variant.lesson.path.clear();
    variant.lesson.views.step = 0;
    variant.parts = *parts;
    return variant;
}

} // namespace

bool IsValid(const ExerciseTemplate &t) {
    const auto range = [](int least, int most) {
        return least >= MinSize && least <= most && most <= MaxSize;
    };
    return IsValid(t.exercise) && range(t.minSizeX, t.maxSizeX) && range(t.minSizeY, t.maxSizeY) &&
           (!StaysBelowDiagonal(t.exercise.lesson.grid.family) || t.minSizeY <= t.maxSizeX);
}

Exercise Variant(const ExerciseTemplate &t, std::uint64_t seed) {
    SeededRandom random(seed);
    Likeness like = LikenessOf(t.exercise.lesson.grid);
    // Where the draws find no grid with paths (more blocks than a grid of the sizes can
    // take), one fewer of the most numerous of blocks, streets and waypoints, until an open
    // grid, which always has paths, and with them every part.
    for (;;) {
        for (int draw = 0; draw < DrawsPerLikeness; ++draw) {
            if (std::optional<Exercise> variant = DrawOnce(t, like, random)) {
                return *variant;
            }
        }
        std::size_t &most =
            std::max({&like.blocks, &like.streets, &like.waypoints},
                     [](const std::size_t *a, const std::size_t *b) { return *a < *b; })[0];
        if (most == 0) {
            return t.exercise;
        }
        --most;
    }
}

} // namespace trassola
