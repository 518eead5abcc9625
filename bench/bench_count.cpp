// SPDX-License-Identifier: GPL-3.0-or-later
// How long one count takes, per family and size, open and with a few blocks; and the
// search for the fewest blocks that cut all paths.
//
// The count split by a statistic beside as many plain counts as it has bars: the split is
// one walk over the lattice with the statistic as one more dimension, so "one count per
// bar" is what it may cost at most twice (bench/run_all.py prints the ratio).
//
// The hot paths of core/ side by side with their floors (floors.h): "count/grid/50" and
// "floor_count/grid/50" are the same work on the same lattice, and each pair is checked
// to agree before either is timed. bench/run_all.py prints their ratios.
#include "bottleneck.h"
#include "distribution.h"
#include "floors.h"
#include "lattice.h"
#include "pathrank.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

trassola::Lattice Prepared(int size, bool schroeder, bool blocked) {
    trassola::Lattice lattice;
    lattice.ResetCrossings();
    lattice.SetSize(size, size);
    lattice.family = trassola::FamilyOf(true, schroeder);
    if (blocked) {
        for (int i = 1; i < size; i += 3) {
            lattice.ToggleCrossing(i, i / 2);
            lattice.ToggleCrossing(i, i);
        }
    }
    return lattice;
}

void Count(benchmark::State &state, bool schroeder, bool blocked) {
    trassola::Lattice lattice = Prepared(static_cast<int>(state.range(0)), schroeder, blocked);
    for (auto _ : state) {
        if (schroeder) {
            lattice.CountSchroeder();
        } else {
            lattice.CountDelannoy();
        }
        benchmark::DoNotOptimize(lattice.GoalPaths());
        benchmark::ClobberMemory();
    }
}

void CountDelannoyOpen(benchmark::State &s) {
    Count(s, false, false);
}
void CountDelannoyBlocked(benchmark::State &s) {
    Count(s, false, true);
}
void CountSchroederOpen(benchmark::State &s) {
    Count(s, true, false);
}
void CountSchroederBlocked(benchmark::State &s) {
    Count(s, true, true);
}

// Every family through Count() at 25 × 25 (0 Delannoy, 1 Schröder, 2 lattice, 3 Dyck
// paths), with the blocks above.
void CountFamily(benchmark::State &state) {
    trassola::Lattice lattice = Prepared(25, false, true);
    lattice.family = static_cast<trassola::Family>(state.range(0));
    for (auto _ : state) {
        lattice.Count();
        benchmark::DoNotOptimize(lattice.GoalPaths());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CountFamily)->ArgName("delannoy_schroeder_grid_dyck")->DenseRange(0, 3);

// The fewest blocks that cut all paths at 25 × 25, open and with blocks, per family.
void Bottleneck(benchmark::State &state) {
    trassola::Lattice lattice = Prepared(25, false, state.range(1) != 0);
    lattice.family = static_cast<trassola::Family>(state.range(0));
    lattice.Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(trassola::FindBottleneck(lattice));
    }
}
BENCHMARK(Bottleneck)
    ->ArgNames({"family", "blocks"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(CountDelannoyOpen)->Arg(4)->Arg(10)->Arg(25);
BENCHMARK(CountDelannoyBlocked)->Arg(4)->Arg(10)->Arg(25);
BENCHMARK(CountSchroederOpen)->Arg(4)->Arg(10)->Arg(25);
BENCHMARK(CountSchroederBlocked)->Arg(4)->Arg(10)->Arg(25);

// ---- Against the floors -------------------------------------------------------------------

constexpr std::array<const char *, 4> FamilyNames{"delannoy", "schroeder", "grid", "dyck"};

// 25 × 25 in this family with `blocks` distinct crossings blocked, drawn with a fixed seed
// from all but the start and the goal; counted both ways.
trassola::Lattice WithRandomBlocks(trassola::Family family, int blocks) {
    trassola::Lattice lattice;
    lattice.ResetCrossings();
    lattice.SetSize(trassola::MaxSize, trassola::MaxSize);
    lattice.family = family;
    std::mt19937 random(20261215);
    while (blocks > 0) {
        const auto drawn = static_cast<int>(random() % (trassola::TableSize * trassola::TableSize));
        const int x = drawn / trassola::TableSize;
        const int y = drawn % trassola::TableSize;
        const bool end = (x == 0 && y == 0) || (x == trassola::MaxSize && y == trassola::MaxSize);
        if (!end && lattice.At(x, y).Open) {
            lattice.ToggleCrossing(x, y);
            --blocks;
        }
    }
    lattice.Count();
    lattice.CountToGoal();
    return lattice;
}

// The lattice with 12 streets closed, drawn with a fixed seed, and two waypoints on the
// diagonal; counted.
trassola::Lattice WithStreetsAndWaypoints(trassola::Lattice lattice) {
    std::mt19937 random(20261216);
    for (int closed = 0; closed < 12;) {
        const trassola::Street street{
            {static_cast<int>(random() % 25), static_cast<int>(random() % 25)},
            static_cast<trassola::Step>(random() % 3)};
        if (!lattice.StreetClosed(street) && lattice.ToggleStreet(street)) {
            ++closed;
        }
    }
    lattice.ToggleWaypoint(8, 8);
    lattice.ToggleWaypoint(17, 17);
    lattice.Count();
    lattice.CountToGoal();
    return lattice;
}

// Registers `name`, timing one call of `work` an iteration; the core's measures and their
// floors all go through here, so their loops are the same.
template <class Work> void Time(const std::string &name, Work work) {
    benchmark::RegisterBenchmark(name.c_str(), [work](benchmark::State &state) mutable {
        for (auto _ : state) {
            benchmark::DoNotOptimize(work());
            benchmark::ClobberMemory();
        }
    });
}

bool RegisterAgainstFloors() {
    for (int f = 0; f < 4; ++f) {
        const auto family = static_cast<trassola::Family>(f);
        for (const int blocks : {0, 50, 300}) {
            const std::string name = std::string(FamilyNames[static_cast<std::size_t>(f)]) + "/" +
                                     std::to_string(blocks);
            trassola::Lattice lattice = WithRandomBlocks(family, blocks);
            floors::CheckCount(lattice);
            floors::CheckCountToGoal(lattice);
            const floors::MaskedGrid grid = floors::MaskOf(lattice);
            Time("count/" + name, [lattice]() mutable {
                lattice.Count();
                return lattice.GoalPaths();
            });
            Time("floor_count/" + name, [grid, paths = floors::Flat{}]() mutable {
                floors::CountForward(grid, paths);
                return paths.data();
            });
            Time("count_to_goal/" + name, [lattice]() mutable {
                lattice.CountToGoal();
                return lattice.PathsToGoal(0, 0);
            });
            Time("floor_count_to_goal/" + name, [grid, onward = floors::Flat{}]() mutable {
                floors::CountBackward(grid, onward);
                return onward.data();
            });
            if (blocks == 50) {
                // With closed streets and waypoints the counts read the gates; their floor
                // is the plain count of the same lattice without them.
                trassola::Lattice gated = WithStreetsAndWaypoints(lattice);
                Time("streets_count/" + name, [gated]() mutable {
                    gated.Count();
                    return gated.GoalPaths();
                });
                Time("floor_streets_count/" + name, [lattice]() mutable {
                    lattice.Count();
                    return lattice.GoalPaths();
                });
            }
            if (lattice.GoalPaths() == 0) {
                continue; // nothing to cut or to number
            }
            floors::CheckBottleneck(lattice);
            Time("bottleneck/" + name, [lattice] { return trassola::FindBottleneck(lattice); });
            Time("floor_bottleneck/" + name, [grid] { return floors::SmallestCut(grid); });
            // The same 256 numbers, drawn with a fixed seed, for the core and the floor.
            std::vector<std::int64_t> indices(256);
            std::mt19937_64 random(20261215);
            for (auto &index : indices) {
                index = static_cast<std::int64_t>(random() %
                                                  static_cast<std::uint64_t>(lattice.GoalPaths()));
            }
            floors::CheckUnrank(lattice, indices);
            Time("unrank/" + name, [lattice, indices, next = std::size_t{0}]() mutable {
                return trassola::Unrank(lattice, indices[next++ % indices.size()]);
            });
            floors::Flat onward{};
            floors::CountBackward(grid, onward);
            Time("floor_unrank/" + name, [grid, onward, indices, next = std::size_t{0}]() mutable {
                return floors::UnrankWalk(grid, onward, indices[next++ % indices.size()]);
            });
        }
    }
    return true;
}

[[maybe_unused]] const bool registered = RegisterAgainstFloors();

// "distribution/FAMILY/STATISTIC" and "count_per_bar/FAMILY/STATISTIC" at 25 × 25 with 50
// random blocks, each statistic the window offers for the family.
bool RegisterDistributions() {
    constexpr std::array<const char *, 3> StatisticNames{"diagonals", "turns", "peaks"};
    for (int f = 0; f < 4; ++f) {
        const auto family = static_cast<trassola::Family>(f);
        trassola::Lattice lattice = WithRandomBlocks(family, 50);
        for (const trassola::Statistic statistic : trassola::StatisticsFor(family)) {
            const std::string name = std::string(FamilyNames[static_cast<std::size_t>(f)]) + "/" +
                                     StatisticNames[static_cast<std::size_t>(statistic)];
            const trassola::Distribution split = trassola::DistributionOf(lattice, statistic);
            if (split.Total() != lattice.GoalPaths()) {
                std::fprintf(stderr, "distribution/%s: the bars miss the count\n", name.c_str());
                std::abort();
            }
            Time("distribution/" + name, [lattice, statistic] {
                return trassola::DistributionOf(lattice, statistic).counts.back();
            });
            Time("count_per_bar/" + name, [lattice, bars = split.counts.size()]() mutable {
                std::int64_t sum = 0;
                for (std::size_t bar = 0; bar < bars; ++bar) {
                    lattice.Count();
                    sum += lattice.GoalPaths();
                }
                return sum;
            });
        }
    }
    return true;
}

[[maybe_unused]] const bool distributions = RegisterDistributions();

} // namespace

BENCHMARK_MAIN();
