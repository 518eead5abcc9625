// SPDX-License-Identifier: GPL-3.0-or-later
// How long one count takes, per family and size, open and with a few blocks.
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

BENCHMARK(CountDelannoyOpen)->Arg(4)->Arg(10)->Arg(25);
BENCHMARK(CountDelannoyBlocked)->Arg(4)->Arg(10)->Arg(25);
BENCHMARK(CountSchroederOpen)->Arg(4)->Arg(10)->Arg(25);
BENCHMARK(CountSchroederBlocked)->Arg(4)->Arg(10)->Arg(25);

} // namespace

BENCHMARK_MAIN();
