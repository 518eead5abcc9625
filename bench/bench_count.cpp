// SPDX-License-Identifier: GPL-3.0-or-later
// How long one count takes, per family and size, open and with a few blocks; and the
// search for the fewest blocks that cut all paths.
#include "bottleneck.h"
#include "lattice.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
